#pragma once
// Where the "PDF file" printer puts a document, with every write, flush, sync and close checked:
// - a regular file (or a new one) is replaced only once the whole document is written: the bytes
//   go to a temporary file beside it, which is synced and then renamed over it, so a failure
//   (a full disk) leaves the old file as it was and no temporary file behind;
// - a special file that exists (a named pipe, a device) is written directly, never replaced;
// - "-" is standard output;
// - a folder is refused.
// Errors name the file and carry the system's reason ("No space left on device").
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace ostrilo {

class FileOutput {
public:
    // Opens the output; raises Error when it cannot be written.
    explicit FileOutput(const QString& path);
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Raises Error with the system's reason; the output is then to be cancelled.
    void write(const char* data, size_t size);
    // Writes what is buffered, syncs and closes, and puts a regular file in place.
    void commit();
    // Drops the output: the temporary file is removed. Never raises.
    void cancel() noexcept;

private:
    [[noreturn]] void fail(int error);
    void writeAll(const char* data, size_t size);

    QString m_path;        // as the user gave it
    QByteArray m_target;   // the file finally written (links followed)
    QByteArray m_temp;     // the temporary file; empty when writing directly
    int m_fd = -1;
    bool m_toStdout = false;
    bool m_regular = false;
    QByteArray m_buffer;
};

} // namespace ostrilo
