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

// The same for an output file (a full disk, here a file-size limit): the command fails with the
// system's reason, and the file there keeps its old bytes, no temporary file left beside it.
TEST(CommandOutput, AnOutputFileThatCannotBeWrittenKeepsItsOldBytes)
{
    QTemporaryDir dir;
    QFile codes(dir.filePath(QStringLiteral("codes.txt")));
    ASSERT_TRUE(codes.open(QIODevice::WriteOnly));
    codes.write("A-1\nA-2\n");
    codes.close();
    const QStringList commands[] = {
        {"render-label", "--type", "3", "--text", "ABC", "--out", "old.out"},
        {"preview", "--printer", "PDF file", "--codes", "codes.txt", "--dpi", "30", "--out", "old.out"},
        {"print", "--printer", "PDF file", "--codes", "codes.txt", "--output", "old.out"},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QFile old(dir.filePath(QStringLiteral("old.out")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
        old.close();
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        p.start(QStringLiteral(OSTRILO_BINARY), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Cannot write the file \"old.out\": File too large"))) << err.toStdString();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old bytes");
        old.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"codes.txt", "old.out"}));
    }
}
