// `ostrilo print` where the job goes: standard output and named pipes for the "PDF file" printer,
// a paused CUPS queue (the job waits there and the user is told so), and a print server that
// cannot be reached (said as such, not as a missing printer).
#include "common/test_util.h"
#include "common/testbed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace ostrilo {
namespace {

using test::runOstrilo;

struct PrintCommand : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile f(codes());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A-1\nA-2\nA-3\n");
    }
    QString codes() const { return dir.filePath(QStringLiteral("codes.txt")); }
    QStringList pdfFile(const QString& output) const
    {
        return {"print", "--printer", "PDF file", "--codes", codes(), "--output", output};
    }
    QTemporaryDir dir;
};

TEST_F(PrintCommand, DashWritesThePdfToStandardOutput)
{
    const auto r = runOstrilo(pdfFile(QStringLiteral("-")));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.outBytes.startsWith("%PDF-")) << r.outBytes.left(20).toStdString();
    EXPECT_TRUE(r.outBytes.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(r.outBytes.contains("/Title (codes.txt)"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Completed successfully"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("-"))));
}

TEST_F(PrintCommand, NamedPipeIsWrittenIntoAndStaysAPipe)
{
    const QString fifo = dir.filePath(QStringLiteral("labels.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile f(fifo);
        if (f.open(QIODevice::ReadOnly))
            received = f.readAll();
    });
    const auto r = runOstrilo(pdfFile(fifo));
    reader.join();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(received.startsWith("%PDF-"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{"codes.txt", "labels.fifo"}));
}

TEST_F(PrintCommand, UnreachablePrintServerIsNamedAsTheCause)
{
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("no-cups.sock"))));
    const auto r = runOstrilo({"print", "--printer", "testbed-office", "--codes", codes()});
    if (saved.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", saved);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("printer \"testbed-office\" is not available: the print server ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot be reached (No such file or directory)"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("Success")));
}

// Runs a CUPS administration program (root only); false when it cannot.
bool cupsAdmin(const QString& program, const QStringList& args, QString* out = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return ok;
}

// A queue of its own, paused (it accepts jobs and holds them): other tests keep their queues.
TEST_F(PrintCommand, PausedQueueKeepsTheJobAndSaysSo)
{
    OSTRILO_REQUIRE_TESTBED();
    const QString queue = QStringLiteral("ostrilo-paused-%1").arg(QCoreApplication::applicationPid());
    if (!cupsAdmin(QStringLiteral("lpadmin"), {"-p", queue, "-E", "-v", "ipp://localhost:8631/ipp/print", "-m", "raw"}))
        GTEST_SKIP() << "cannot add a queue with lpadmin (needs root)";
    struct Remove {
        QString queue;
        ~Remove()  // also when the test stops early
        {
            cupsAdmin(QStringLiteral("cancel"), {"-a", queue});
            cupsAdmin(QStringLiteral("lpadmin"), {"-x", queue});
        }
    } remove{queue};
    ASSERT_TRUE(cupsAdmin(QStringLiteral("cupsdisable"), {queue}));

    const auto r = runOstrilo({"print", "--printer", queue, "--codes", codes()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("The printer \"%1\" is paused: the job (number ").arg(queue)))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("waits in its queue and prints when the printer is resumed")));
    EXPECT_FALSE(r.err.contains(QStringLiteral("Completed successfully"))) << r.err.toStdString();
    QString jobs;
    cupsAdmin(QStringLiteral("lpstat"), {"-o", queue}, &jobs);
    EXPECT_TRUE(jobs.contains(queue + QLatin1Char('-'))) << "the job is not kept: " << jobs.toStdString();
}

} // namespace
} // namespace ostrilo
