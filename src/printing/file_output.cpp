#include "printing/file_output.h"

#include "support/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrilo {

namespace {
constexpr qsizetype kBufferSize = 1 << 16;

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
        return;
    }
    const QFileInfo info(path);
    m_target = QFile::encodeName(info.exists() ? info.canonicalFilePath() : path);
    struct stat st {};
    const bool exists = ::stat(m_target.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        throw Error(QStringLiteral("Cannot write the file \"%1\": it is a folder").arg(QDir::toNativeSeparators(path)));
    if (exists && !S_ISREG(st.st_mode)) {
        // A named pipe or a device takes the bytes as they come: it is written, not replaced.
        m_fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0)
            fail(errno);
        return;
    }
    m_regular = true;
    m_fd = openTemporary(m_target, m_temp);
    if (m_fd < 0) {
        const int error = errno;
        m_temp.clear();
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
    if (m_toStdout)
        throw Error(QStringLiteral("Cannot write the PDF to standard output: %1").arg(reason(error)));
    throw Error(QStringLiteral("Cannot write the file \"%1\": %2").arg(QDir::toNativeSeparators(m_path), reason(error)));
}

void FileOutput::write(const char* data, size_t size)
{
    if (m_fd < 0)
        throw Error(QStringLiteral("Cannot write the file \"%1\": it is closed").arg(QDir::toNativeSeparators(m_path)));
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

void FileOutput::writeAll(const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(n < 0 ? errno : EIO);
        data += n;
        size -= size_t(n);
    }
}

void FileOutput::commit()
{
    if (m_fd < 0)
        throw Error(QStringLiteral("Cannot write the file \"%1\": it is closed").arg(QDir::toNativeSeparators(m_path)));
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
