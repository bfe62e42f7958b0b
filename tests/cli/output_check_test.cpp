// What a command writes to standard output must arrive: when the output's file cannot grow (a
// full disk, here a file-size limit on a file in a temporary folder), the command fails with the
// system's reason instead of ending with success and the output lost.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

TEST(CommandOutput, AnOutputThatCannotBeWrittenFailsTheCommandWithTheReason)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    const QStringList commands[] = {
        {"generate", "--line", "seq 1 1 99999", "--number", "5000"},
        {"pattern", "--type", "3", "--text", "ABC"},
        {"render-label", "--type", "3", "--text", "ABC"},
        {"symbologies"},
        {"print", "--help"},
        {"--help"},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QProcess p;
        p.setStandardOutputFile(out);
        // The output file may hold 16 bytes; writing past them fails with "File too large".
        p.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16, 16};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        p.start(QStringLiteral(OSTRILO_BINARY), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("File too large"))) << err.toStdString();
        EXPECT_EQ(err.count(QStringLiteral("ostrilo: ")), 1) << err.toStdString();
    }
}
