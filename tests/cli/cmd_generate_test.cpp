// `ostrilo generate` runs scripts headless and prints one entry per line.
#include "common/test_util.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ostrilo::test::runOstrilo;

TEST(CmdGenerate, PrintsEntriesMarkersAndEmptyLines)
{
    // The six entries come out as AAA001 four times, then a "|" line, then AAB005 twice, so the
    // marker line is printed but is not one of the six.
    auto r = runOstrilo({"generate", "--line", "seq 4 AAA ZZZ", "--line", "seq 4 1 999 +4", "--line", "bnk 1 4",
                         "--number", "6"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "AAA001\nAAA001\nAAA001\nAAA001\n|\nAAB005\nAAB005\n");

    // A script of only a comment and "num 2" still yields two entries, each printed as an empty
    // line.
    r = runOstrilo({"generate", "--line", "; nothing", "--line", "num 2"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "\n\n");

    // --seed repeats the random parts.
    const QStringList ran{"generate", "--line", "ran 1 0 zzzzzz", "--number", "5", "--seed", "42"};
    // Two runs with the same --seed must print identical text.
    const auto a = runOstrilo(ran), b = runOstrilo(ran);
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.out, b.out);
    // --number 5 gives exactly five lines.
    EXPECT_EQ(a.out.count('\n'), 5);
}

TEST(CmdGenerate, ScriptFileWithDataFilesRelativeToTheCurrentDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The CSV has CRLF line ends, quoted fields and semicolons as separators.
    write("data.csv", "0;\"A\";\"00DAW001\";\r\n1;\"B\";\"00DAW002\";\r\n");
    write("names.txt", "x\ny\nz\n");
    // The script also ends its lines with CRLF and names its data files relatively, so they are
    // found in the working directory passed to runOstrilo.
    write("script.txt", "; EXAMPLE\r\ncsv 2 \"data.csv\" 3 semicolon\r\ncon \"-\"\r\ntxt 1 names.txt\r\nnum 4\r\n");
    const auto r = runOstrilo({"generate", "--script", "script.txt"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Each CSV value appears twice while the names cycle x, y, z, x.
    EXPECT_EQ(r.out, "00DAW001-x\n00DAW001-y\n00DAW002-z\n00DAW002-x\n");
}

TEST(CmdGenerate, Errors)
{
    struct Case {
        QStringList args;
        const char* message;
    };
    // The cases are: neither or both of --script and --line, a script that cannot be opened, too
    // many codes, and a --seed that is not a number.
    const Case cases[] = {
        {{"generate"}, "give either --script FILE or one or more --line TEXT"},
        {{"generate", "--script", "a", "--line", "b"}, "give either --script FILE or one or more --line TEXT"},
        {{"generate", "--script", "/nonexistent/s.txt"}, "ostrilo: Cannot open file \"/nonexistent/s.txt\""},
        {{"generate", "--line", "con x", "--number", "5000000"}, "ostrilo: Cannot generate 5000000 codes"},
        {{"generate", "--line", "con x", "--seed", "abc"}, "option --seed"},
    };
    for (const Case& c : cases) {
        const auto r = runOstrilo(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        // Only part of the message is matched; standard output must stay empty, so nothing is
        // printed before the error.
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
