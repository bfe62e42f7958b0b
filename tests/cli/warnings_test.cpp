// Warnings on stderr and --strict, and the sheets print refuses before anything is written:
// one table of command lines run in a folder with a code list, a script and a PDF file to write.
#include "common/row_name.h"
#include "common/test_util.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ostrilo::test::runOstrilo;

namespace {

// One command line, run in a folder with a code list, a script and a PDF file to write.
struct CommandRun {
    const char* name;
    QStringList args;
    int exitCode;
    const char* err;  // a line stderr holds
    const char* out;  // stdout
    bool pdfWritten;
};

const QStringList kPdf = {"--printer", "PDF file", "--paper", "A4", "--output", "out.pdf"};

const CommandRun kRuns[] = {
    {"a dropped script line is a warning", {"generate", "--script", "gen.txt"}, 0,
     "ostrilo: warning: line 2, \"foo 1\": \"foo\" is not a command; the line is left out\n", "1\n2\n3\n", false},
    {"the dropped line is an error with --strict, before any output",
     {"generate", "--script", "gen.txt", "--strict"}, 1, "ostrilo: 1 warning and --strict: nothing was done\n", "",
     false},
    {"print --script names the script", QStringList{"print", "--script", "gen.txt", "--strict"} + kPdf, 1,
     "ostrilo: warning: script \"gen.txt\", line 2, \"foo 1\": \"foo\" is not a command", "", false},
    {"a sheet that may not scan prints with a warning",
     QStringList{"print", "--codes", "codes.txt", "--bar-height", "3"} + kPdf, 0,
     "ostrilo: warning: Barcode height: 3 mm is lower than the 5 mm a scanner reads well\n", "", true},
    {"that sheet stops with --strict",
     QStringList{"print", "--codes", "codes.txt", "--bar-height", "3", "--strict"} + kPdf, 1,
     "ostrilo: 1 warning and --strict: nothing was done\n", "", false},
    {"a label of zero size is refused", QStringList{"print", "--codes", "codes.txt", "--label-width", "0"} + kPdf, 1,
     "a label of zero size prints nothing\n", "", false},
    {"margins that push every label off the paper are refused",
     QStringList{"print", "--codes", "codes.txt", "--margin-h", "300"} + kPdf, 1, "None of the 24 labels", "", false},
    {"a list of only empty lines has nothing to print", QStringList{"print", "--codes", "empty.txt"} + kPdf, 1,
     "ostrilo: the list holds no codes: nothing to print\n", "", false},
    // Numbers headless runs cannot convert take their defaults, and say so.
    {"a count beyond 32 bits in a script is a warning", {"generate", "--script", "wide.txt"}, 0,
     "ostrilo: warning: line 1, \"seq 4294967296 1 3 1\": \"4294967296\" is not a whole number from -2147483648 to "
     "2147483647; 1 is taken\n", "1\n2\n3\n", false},
    {"a num line beyond 32 bits is a warning too", {"generate", "--script", "bignum.txt", "--strict"}, 1,
     "ostrilo: warning: the number of codes \"4294967296\" is not a whole number from 0 to 2147483647; 1 is taken\n",
     "", false},
    // A job's script reads its files beside the job file, wherever the command runs.
    {"a job's script reads the files of its folder",
     QStringList{"print", "--job", "job/gen.ostrilo", "--type", "Code 39", "--strict"} + kPdf, 0, "", "", true},
};

class CommandWarnings : public ::testing::TestWithParam<CommandRun> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("job"));
        write("codes.txt", "A1\nB2\nC3\n");
        write("empty.txt", "\n\n\n");
        write("gen.txt", "seq 1 1 3\nfoo 1\nnum 3\n");
        write("wide.txt", "seq 4294967296 1 3 1\nnum 3\n");
        write("bignum.txt", "seq 1 1 3\nnum 4294967296\n");
        write("data.txt", "abc\n");  // not Code 39: a run that read this file would be refused
        write("job/data.txt", "J1\nJ2\n");
        write("job/gen.ostrilo",
              R"({"format": "ostrilo job", "version": 1, "script": {"lines": ["txt 1 \"data.txt\""], "number": "2"}})");
    }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QTemporaryDir dir;
};

} // namespace

TEST_P(CommandWarnings, GoToStderrAndStrictMakesThemErrors)
{
    const CommandRun& c = GetParam();
    SCOPED_TRACE(c.name);
    const auto r = runOstrilo(c.args, dir.path());
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8(c.out));
    EXPECT_EQ(QFile::exists(dir.filePath("out.pdf")), c.pdfWritten);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandWarnings, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<CommandRun>& row) {
                             return ostrilo::test::rowName(row.param.name, row.index);
                         });
