#pragma once
// A named pipe made for a test, with a reader on its own thread that takes everything written
// into it: what is given the pipe as its output file can then be checked.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <thread>

#include <gtest/gtest.h>

namespace ostrilo::test {

class NamedPipe {
public:
    explicit NamedPipe(QString path) : m_path(std::move(path))
    {
        m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
        EXPECT_TRUE(m_made) << m_path.toStdString();
        if (m_made)
            m_reader = std::thread([this] {
                QFile f(m_path);
                if (f.open(QIODevice::ReadOnly))
                    m_received = f.readAll();
            });
    }
    ~NamedPipe()
    {
        if (m_reader.joinable())
            m_reader.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& path() const { return m_path; }
    // Everything written, once the writer has closed the pipe.
    const QByteArray& received()
    {
        if (m_reader.joinable())
            m_reader.join();
        return m_received;
    }
    // True while the path is still a named pipe (was not replaced by a regular file).
    bool isAPipe() const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    QString m_path;
    bool m_made = false;
    QByteArray m_received;
    std::thread m_reader;
};

} // namespace ostrilo::test
