// Every command's output file (print --output, preview --out, render-label --out) goes through
// one writer: a named pipe or a device is written into and stays what it is, "-" is standard
// output, an output that is one of the job's own files is refused before anything is written,
// and Ctrl+C or termination ends a command that waits for a pipe. Devices are made in a
// temporary folder (the system's own are never touched).
#include "common/named_pipe.h"
#include "common/test_util.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace ostrilo {
namespace {

using test::runOstrilo;

struct OutputWriter : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        write(QStringLiteral("codes.txt"), "A-1\nA-2\nA-3\n");
        write(QStringLiteral("gen.txt"), "seq 1 1 3\n");
        write(QStringLiteral("job.ostrilo"), R"({"format": "ostrilo job", "version": 1})");
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The command writing to `out`, with the signature its output starts with.
    static QStringList command(const QString& which, const QString& out, const QString& codes = QStringLiteral("codes.txt"))
    {
        if (which == QLatin1String("print"))
            return {"print", "--printer", "PDF file", "--codes", codes, "--output", out};
        if (which == QLatin1String("preview"))
            return {"preview", "--printer", "PDF file", "--codes", codes, "--dpi", "30", "--out", out};
        return {"render-label", "--type", "Code 128B", "--text", "A-1", "--out", out};
    }
    static QByteArray signature(const QString& which)
    {
        return which == QLatin1String("print") ? QByteArray("%PDF-") : QByteArray("\x89PNG");
    }
    // No temporary file of the writer is left in the folder.
    void expectNoLeftovers() const
    {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden))
            EXPECT_FALSE(name.contains(QStringLiteral(".ostrilo-"))) << name.toStdString();
    }
    QTemporaryDir dir;
    const QStringList commands{"print", "preview", "render-label"};
};

TEST_F(OutputWriter, PipesAndDevicesAreWrittenIntoAndDashIsStandardOutput)
{
    const QByteArray nullDevice = QFile::encodeName(dir.filePath(QStringLiteral("null")));
    const bool device = ::mknod(nullDevice.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null
    for (const QString& which : commands) {
        SCOPED_TRACE(which.toStdString());
        test::NamedPipe fifo(dir.filePath(which + QStringLiteral(".fifo")));
        const auto piped = runOstrilo(command(which, fifo.path()), dir.path());
        EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
        EXPECT_TRUE(fifo.received().startsWith(signature(which)));
        EXPECT_TRUE(fifo.isAPipe());

        if (device) {
            const auto r = runOstrilo(command(which, QStringLiteral("null")), dir.path());
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            struct stat st {};
            EXPECT_TRUE(::stat(nullDevice.constData(), &st) == 0 && S_ISCHR(st.st_mode)) << "the device was replaced";
        }

        const auto dash = runOstrilo(command(which, QStringLiteral("-")), dir.path());
        EXPECT_EQ(dash.exitCode, 0) << dash.err.toStdString();
        EXPECT_TRUE(dash.outBytes.startsWith(signature(which)));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("-"))));
    }
    if (!device)
        std::fprintf(stderr, "(no device node: mknod needs root)\n");
    expectNoLeftovers();
}

// The output named as one of the files the job reads, by its name or through a link, is
// refused before anything is written, and the file keeps its bytes.
TEST_F(OutputWriter, AnOutputThatIsOneOfTheJobsFilesIsRefusedAndKept)
{
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("codes.txt")), dir.filePath(QStringLiteral("link.txt"))));
    struct Case {
        QStringList args;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {command("print", "codes.txt"), "codes.txt",
         "ostrilo: Cannot write the file \"codes.txt\": it is the code list the job reads; give another file\n"},
        {command("print", "link.txt"), "codes.txt",
         "ostrilo: Cannot write the file \"link.txt\": it is the code list the job reads; give another file\n"},
        {{"print", "--printer", "PDF file", "--script", "gen.txt", "--output", "gen.txt"}, "gen.txt",
         "ostrilo: Cannot write the file \"gen.txt\": it is the generator script the job reads; give another file\n"},
        {{"print", "--job", "job.ostrilo", "--printer", "PDF file", "--codes", "codes.txt", "--output", "job.ostrilo"},
         "job.ostrilo", "ostrilo: Cannot write the file \"job.ostrilo\": it is the job file the job reads; give another file\n"},
        {command("preview", "codes.txt"), "codes.txt",
         "ostrilo: Cannot write the file \"codes.txt\": it is the code list the job reads; give another file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QByteArray before = read(QLatin1String(c.file));
        const auto r = runOstrilo(c.args, dir.path());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.toStdString(), c.message);
        EXPECT_EQ(read(QLatin1String(c.file)), before);
    }
    expectNoLeftovers();
}

// Where the output cannot be made, the message names what is wrong: a folder that takes no new
// file (the file in it may well be writable, as /proc/version is readable), a folder missing;
// the file there keeps its bytes.
TEST_F(OutputWriter, AnOutputThatCannotBeMadeIsNamedWithItsFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    write(QStringLiteral("locked/old.png"), "old");
    const QByteArray locked = QFile::encodeName(dir.filePath(QStringLiteral("locked")));
    ASSERT_EQ(::chmod(locked.constData(), 0555), 0);
    for (const QString& which : commands) {
        SCOPED_TRACE(which.toStdString());
        const auto proc = runOstrilo(command(which, QStringLiteral("/proc/version")), dir.path());
        EXPECT_EQ(proc.exitCode, 1);
        // (print says "Printing..." first)
        EXPECT_TRUE(proc.err.contains(QStringLiteral(
            "ostrilo: Cannot write the file \"/proc/version\": the folder \"/proc\" does not take a new file (")))
            << proc.err.toStdString();
        const auto missing = runOstrilo(command(which, QStringLiteral("no/such/x.png")), dir.path());
        EXPECT_TRUE(missing.err.endsWith("ostrilo: Cannot write the file \"no/such/x.png\": No such file or directory\n"))
            << missing.err.toStdString();
        if (::geteuid() != 0) {  // root writes into any folder
            const auto r = runOstrilo(command(which, QStringLiteral("locked/old.png")), dir.path());
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.err.contains(QStringLiteral("the folder \"%1\" does not take a new file (Permission denied)")
                                           .arg(dir.filePath(QStringLiteral("locked")))))
                << r.err.toStdString();
            EXPECT_EQ(read(QStringLiteral("locked/old.png")), "old");
        }
    }
    ::chmod(locked.constData(), 0755);
}

// A command waiting for a named pipe's reader, or for a reader that does not read, ends within
// a second of SIGINT or SIGTERM (5 s allowed for slow builds), with a message and no leftovers.
TEST_F(OutputWriter, InterruptEndsACommandWaitingForAPipe)
{
    QByteArray many;
    for (int i = 1; i <= 3000; ++i)
        many += "CODE-" + QByteArray::number(i) + '\n';
    write(QStringLiteral("many.txt"), many);
    int n = 0;
    for (const QString& which : commands) {
        for (const bool reader : {false, true}) {
            if (reader && which != QLatin1String("print"))
                continue;  // only the PDF of many codes outgrows what a pipe holds
            for (const int signal : {SIGINT, SIGTERM}) {
                SCOPED_TRACE((which + (reader ? QStringLiteral(" with a reader that does not read") : QString())
                              + QStringLiteral(", signal %1").arg(signal))
                                 .toStdString());
                const QString fifo = dir.filePath(QStringLiteral("wait%1.fifo").arg(n++));
                ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
                // Opened for reading without blocking: the writer finds a reader that never reads.
                const int held = reader ? ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK) : -1;
                QProcess p;
                p.setWorkingDirectory(dir.path());
                p.start(QStringLiteral(OSTRILO_BINARY), command(which, fifo, QStringLiteral("many.txt")));
                ASSERT_TRUE(p.waitForStarted());
                // Until it waits: the run has begun and nothing more comes.
                EXPECT_FALSE(p.waitForFinished(which == QLatin1String("print") ? 4000 : 2500));
                QElapsedTimer clock;
                clock.start();
                ::kill(pid_t(p.processId()), signal);
                const bool ended = p.waitForFinished(5000);
                if (!ended) {
                    p.kill();
                    p.waitForFinished();
                }
                if (held >= 0)
                    ::close(held);
                EXPECT_TRUE(ended) << "still running 5 s after the signal";
                const QString err = QString::fromUtf8(p.readAllStandardError());
                if (p.exitStatus() == QProcess::CrashExit && which != QLatin1String("print")) {
                    // On a slow machine the signal may come while the image is still drawn, before
                    // its writer catches it: the signal's own ending, with nothing written yet.
                    EXPECT_EQ(p.exitCode(), signal);
                    continue;
                }
                EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(p.exitCode(), 1);
                EXPECT_TRUE(err.contains(QStringLiteral("interrupted"))) << err.toStdString();
            }
        }
    }
    expectNoLeftovers();
}

} // namespace
} // namespace ostrilo
