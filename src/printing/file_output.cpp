#include "printing/file_output.h"

#include "support/errors.h"
#include "support/interrupt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
constexpr qsizetype kBufferSize = 1 << 16;
// How long one wait for a pipe lasts before the interrupt flag is looked at again.
constexpr int kWaitMs = 100;

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Opens a new file beside `target` under a name no other file has; -1 with errno on failure.
int openTemporary(const QByteArray& target, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".ostrilo-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}
} // namespace

FileOutput::FileOutput(const QString& path) : m_path(path)
{
    m_buffer.reserve(kBufferSize);
    if (path == QLatin1String("-")) {
        m_fd = STDOUT_FILENO;
        m_toStdout = true;
        // Into a pipe or a terminal at most PIPE_BUF bytes at once, once poll() says there is
        // room for them: such a write does not block, so Ctrl+C is seen while the reader is slow.
        struct stat out {};
        if (::fstat(m_fd, &out) == 0 && !S_ISREG(out.st_mode))
            m_chunk = PIPE_BUF;
        return;
    }
    const QFileInfo info(path);
    m_target = QFile::encodeName(info.exists() ? info.canonicalFilePath() : path);
    struct stat st {};
    const bool exists = ::stat(m_target.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        throw Error(Say::tr("Cannot write the file \"%1\": it is a folder").arg(QDir::toNativeSeparators(path)));
    if (exists && !S_ISREG(st.st_mode)) {
        // A named pipe or a device takes the bytes as they come: it is written, not replaced.
        // Opened without blocking: a named pipe without a reader is waited for here, a tenth of
        // a second at a time, so that Ctrl+C ends the wait.
        for (;;) {
            m_fd = ::open(m_target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (m_fd >= 0)
                break;
            if (errno != ENXIO && errno != EINTR)
                fail(errno);
            if (interruptRequested())
                fail(EINTR);
            ::poll(nullptr, 0, kWaitMs);
        }
        return;
    }
    m_regular = true;
    m_fd = openTemporary(m_target, m_temp);
    if (m_fd < 0) {
        // The file itself may well be writable: it is its folder that takes no new file.
        const int error = errno;
        m_temp.clear();
        const QString folder = QFileInfo(QFile::decodeName(m_target)).absolutePath();
        if (exists || (error != ENOENT && error != ENOTDIR))
            throw Error(Say::tr("Cannot write the file \"%1\": the folder \"%2\" does not take a new file (%3)")
                            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder), reason(error)));
        fail(error);
    }
    // The new file keeps the permissions of the one it replaces.
    if (exists && ::fchmod(m_fd, st.st_mode & 07777) != 0)
        fail(errno);
}

FileOutput::~FileOutput() { cancel(); }

void FileOutput::fail(int error)
{
    cancel();
    const QString why = error == EINTR ? QStringLiteral("interrupted") : reason(error);
    if (m_toStdout)
        throw Error(Say::tr("Cannot write to standard output: %1").arg(why));
    throw Error(Say::tr("Cannot write the file \"%1\": %2").arg(QDir::toNativeSeparators(m_path), why));
}

void FileOutput::write(const char* data, size_t size)
{
    if (m_fd < 0)
        throw Error(Say::tr("Cannot write the file \"%1\": it is closed").arg(QDir::toNativeSeparators(m_path)));
    if (m_buffer.size() + qsizetype(size) <= kBufferSize) {
        m_buffer.append(data, qsizetype(size));
        return;
    }
    writeAll(m_buffer.constData(), size_t(m_buffer.size()));
    m_buffer.resize(0);
    if (qsizetype(size) < kBufferSize)
        m_buffer.append(data, qsizetype(size));
    else
        writeAll(data, size);
}

void FileOutput::waitWritable()
{
    for (;;) {
        if (interruptRequested())
            fail(EINTR);
        pollfd p{m_fd, POLLOUT, 0};
        const int n = ::poll(&p, 1, kWaitMs);
        if (n > 0)
            return;  // room, or an error the write will report
        if (n < 0 && errno != EINTR)
            fail(errno);
    }
}

void FileOutput::writeAll(const char* data, size_t size)
{
    while (size > 0) {
        if (m_chunk > 0)
            waitWritable();
        const ssize_t n = ::write(m_fd, data, m_chunk > 0 ? std::min(size, m_chunk) : size);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            if (interruptRequested())
                fail(EINTR);
            if (errno == EAGAIN)
                waitWritable();
            continue;
        }
        if (n <= 0)
            fail(n < 0 ? errno : EIO);
        data += n;
        size -= size_t(n);
    }
}

void FileOutput::refuseInputs(const QString& output, const std::vector<std::pair<QString, QString>>& inputs)
{
    if (output.isEmpty() || output == QLatin1String("-"))
        return;
    struct stat out {};
    if (::stat(QFile::encodeName(output).constData(), &out) != 0)
        return;  // a new file: it is nobody's input
    for (const auto& [path, what] : inputs) {
        struct stat in {};
        if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &in) == 0 && in.st_dev == out.st_dev
            && in.st_ino == out.st_ino)
            throw Error(Say::tr("Cannot write the file \"%1\": it is %2 the job reads; give another file")
                            .arg(QDir::toNativeSeparators(output), what));
    }
}

void FileOutput::commit()
{
    if (m_fd < 0)
        throw Error(Say::tr("Cannot write the file \"%1\": it is closed").arg(QDir::toNativeSeparators(m_path)));
    writeAll(m_buffer.constData(), size_t(m_buffer.size()));
    m_buffer.resize(0);
    if (m_regular && ::fsync(m_fd) != 0)
        fail(errno);
    if (!m_toStdout) {
        const int fd = m_fd;
        m_fd = -1;  // closed below whatever close() answers
        if (::close(fd) != 0)
            fail(errno);
    }
    m_fd = -1;
    if (m_regular && ::rename(m_temp.constData(), m_target.constData()) != 0)
        fail(errno);
    m_temp.clear();
}

void FileOutput::cancel() noexcept
{
    if (m_fd >= 0 && !m_toStdout)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(m_temp.constData());
    m_temp.clear();
}

} // namespace ostrilo
