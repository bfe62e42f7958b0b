#pragma once
// Where the "PDF file" printer puts a document, with every write, flush, sync and close checked:
// - a regular file (or a new one) is replaced only once the whole document is written: the bytes
//   go to a temporary file beside it, which is synced and then renamed over it, so a failure
//   (a full disk) leaves the old file as it was and no temporary file behind;
// - a special file that exists (a named pipe, a device) is written directly, never replaced;
// - "-" is standard output;
// - a folder is refused.
// Every output of the headless commands (the PDF of `print`, the images of `preview` and
// `render-label`) goes through it. Waiting for a named pipe's reader or for room in a pipe never
// blocks Ctrl+C: the wait looks at interruptRequested() several times a second and then fails.
// Errors name the file and carry the system's reason ("No space left on device").
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <utility>
#include <vector>

namespace ostrilo {

class FileOutput {
public:
    // Opens the output; raises Error when it cannot be written.
    explicit FileOutput(const QString& path);

    // Raises Error when `output` is one of the files a job reads (each given with what it is,
    // e.g. {"codes.txt", "the code list"}), before anything is written: it would be replaced.
    static void refuseInputs(const QString& output, const std::vector<std::pair<QString, QString>>& inputs);
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Raises Error with the system's reason; the output is then to be cancelled.
    void write(const char* data, size_t size);
    // Writes what is buffered, syncs and closes, and puts a regular file in place. Raises Error
    // with the system's reason when any step fails (a full disk included); the old file then stays.
    void commit();
    // Drops the output: the temporary file is removed. Never raises.
    void cancel() noexcept;

private:
    [[noreturn]] void fail(int error);
    void writeAll(const char* data, size_t size);
    void waitWritable();

    QString m_path;        // as the user gave it
    QByteArray m_target;   // the file finally written (links followed)
    QByteArray m_temp;     // the temporary file; empty when writing directly
    int m_fd = -1;
    bool m_toStdout = false;
    bool m_regular = false;
    size_t m_chunk = 0;    // the most written at once into a pipe (0: no limit)
    QByteArray m_buffer;
};

} // namespace ostrilo
