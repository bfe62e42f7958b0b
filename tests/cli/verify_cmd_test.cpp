// `ostrilo print --verify`, `--verify-only`, `--min-grade` and `--verify-report`: the report on
// stderr, the CSV, and a job below the minimum refused with nothing printed.
#include "common/test_util.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ostrilo {
namespace {

using test::runOstrilo;

// Gives each test its own temporary folder; file() and job() build paths and command lines inside
// it.
struct VerifyCommand : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString& name, const QByteArray& content = {}) const
    {
        const QString path = dir.filePath(name);
        // A null array only returns the path, for an output the command is to create. A non-null
        // empty array would create an empty file.
        if (!content.isNull()) {
            QFile f(path);
            // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        return path;
    }
    // Every job prints Code 128B to the PDF file printer at 600 x 600 dpi from codes.txt, which is
    // rewritten with `codes`; `more` appends the flags under test.
    QStringList job(const QByteArray& codes, const QStringList& more = {}) const
    {
        return QStringList{"print", "--printer", "PDF file", "--resolution", "600x600", "--type", "Code 128B",
                           "--codes", file(QStringLiteral("codes.txt"), codes)} +
               more;
    }
    QTemporaryDir dir;
};

TEST_F(VerifyCommand, VerifyOnlyReportsEveryLabelAndPrintsNothing)
{
    const QString csv = file(QStringLiteral("report.csv"));
    const auto r = runOstrilo(job("GOOD-1\nGOOD-2\n", {"--verify-only", "--verify-report", csv}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The en dash column counts labels that cannot be verified. The counts add up to the labels
    // verified: 2 + 0 + 0 + 0 + 0 = 2.
    EXPECT_TRUE(r.err.contains(QStringLiteral("Verified 2 labels: A 2, B 0, C 0, F 0, \u2013 0"))) << r.err.toStdString();
    // No "Completed" line and an empty stdout show that --verify-only stops before printing.
    EXPECT_FALSE(r.err.contains(QStringLiteral("Completed")));
    EXPECT_TRUE(r.outBytes.isEmpty());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One CSV row per entry, numbered from 1; a pass leaves the reason column empty.
    EXPECT_EQ(f.readAll(), QByteArray("entry,code,grade,reason\n1,GOOD-1,A,\n2,GOOD-2,A,\n"));
}

TEST_F(VerifyCommand, LabelsBelowTheMinimumRefuseTheJob)
{
    // Light grey bars: every label reads, but scanners' red light barely sees them.
    const QString pdf = file(QStringLiteral("out.pdf"));
    // The first code holds a comma, so stderr shows it in quotes and the CSV must quote it, as
    // checked below.
    const auto r = runOstrilo(job("A,1\nA-2\n", {"--bar-color", "#E0E0E0", "--min-grade", "B", "--output", pdf}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Entry 1, \"A,1\": grade F: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("the symbol contrast is 12 % on the red channel"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Verified 2 labels: A 0, B 0, C 0, F 2, \u2013 0"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("ostrilo: 2 labels are below grade B: nothing was printed"))) << r.err.toStdString();
    // With --min-grade B both F labels refuse the job: exit code 1 and no PDF file is created.
    EXPECT_FALSE(QFile::exists(pdf));

    const QString csv = file(QStringLiteral("low.csv"));
    // Without --min-grade the same F grade is only reported, and the run exits with 0.
    const auto v = runOstrilo(job("A,1\n", {"--bar-color", "#E0E0E0", "--verify-only", "--verify-report", csv}));
    EXPECT_EQ(v.exitCode, 0) << v.err.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rows = f.readAll();
    EXPECT_TRUE(rows.startsWith("entry,code,grade,reason\n1,\"A,1\",F,")) << rows.toStdString();
    EXPECT_TRUE(rows.contains("the symbol contrast is 12 %")) << rows.toStdString();
}

TEST_F(VerifyCommand, VerifyThenPrint)
{
    const QString pdf = file(QStringLiteral("out.pdf"));
    // The grade is given in lower case, so --min-grade accepts a for A.
    const auto r = runOstrilo(job("GOOD-1\n", {"--verify", "--min-grade", "a", "--output", pdf}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Verified 1 labels: A 1")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Completed successfully")));
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(VerifyCommand, NotVerifiableLabelsPassWithAWarning)
{
    // Labels the decoder cannot read are graded with the en dash. They pass --min-grade A with one
    // warning that lists their entries.
    const auto r = runOstrilo(QStringList{"print", "--printer", "PDF file", "--type", "MSI", "--codes",
                                          file(QStringLiteral("msi.txt"), "1234\n5678\n"), "--verify-only",
                                          "--min-grade", "A"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("warning: 2 labels are not verifiable (\u2013): the decoder does not read MSI"
                                              " (entries 1, 2)")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("A 0, B 0, C 0, F 0, \u2013 2")));
}

TEST_F(VerifyCommand, Errors)
{
    // Each case is an option error that exits with 1. The first two messages end in a newline, so
    // each must end its line of stderr.
    const struct {
        QStringList more;
        const char* message;
    } cases[] = {
        {{"--min-grade", "D"}, "ostrilo: option --min-grade: 'D' is not a grade; give A, B or C\n"},
        {{"--verify-only", "--output", "x.pdf"}, "ostrilo: option --output: --verify-only prints nothing\n"},
        {{"--verify-only", "--verify-report", "/nonexistent-dir/r.csv"},
         "ostrilo: option --verify-report: cannot write \"/nonexistent-dir/r.csv\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = runOstrilo(job("X1\n", c.more));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
}

} // namespace
} // namespace ostrilo
