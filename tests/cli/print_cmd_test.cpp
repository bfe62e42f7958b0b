// `ostrilo print` where the job goes: standard output and named pipes for the "PDF file" printer,
// a paused CUPS queue (the job waits there and the user is told so), and a print server that
// cannot be reached (said as such, not as a missing printer); and every error it reports.
#include "common/named_pipe.h"
#include "common/test_util.h"
#include "common/testbed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace ostrilo {
namespace {

using test::runOstrilo;

// Each test gets a fresh temporary directory that holds codes.txt with the three codes A-1, A-2
// and A-3; the directory and everything in it go away with the fixture.
struct PrintCommand : ::testing::Test {
    void SetUp() override
    {
        // The directory must exist before the codes file can be written into it.
        ASSERT_TRUE(dir.isValid());
        QFile f(codes());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A-1\nA-2\nA-3\n");
    }
    QString codes() const { return dir.filePath(QStringLiteral("codes.txt")); }
    // Builds a print command for the "PDF file" printer on the fixture's codes; output is passed
    // through as given, including "-".
    QStringList pdfFile(const QString& output) const
    {
        return {"print", "--printer", "PDF file", "--codes", codes(), "--output", output};
    }
    QTemporaryDir dir;
};

// "-" sends the PDF to standard output. Progress text must go to standard error so that standard
// output carries only PDF bytes, and no file literally named "-" may appear.
TEST_F(PrintCommand, DashWritesThePdfToStandardOutput)
{
    const auto r = runOstrilo(pdfFile(QStringLiteral("-")));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // outBytes is used rather than out because the PDF is binary.
    EXPECT_TRUE(r.outBytes.startsWith("%PDF-")) << r.outBytes.left(20).toStdString();
    EXPECT_TRUE(r.outBytes.trimmed().endsWith("%%EOF"));
    // The document title is the name of the codes file.
    EXPECT_TRUE(r.outBytes.contains("/Title (codes.txt)"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Completed successfully"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("-"))));
}

// The PDF must arrive through the FIFO, and the FIFO must not be replaced by a regular file of the
// same name.
TEST_F(PrintCommand, NamedPipeIsWrittenIntoAndStaysAPipe)
{
    test::NamedPipe fifo(dir.filePath(QStringLiteral("labels.fifo")));
    const auto r = runOstrilo(pdfFile(fifo.path()));
    const QByteArray& received = fifo.received();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(received.startsWith("%PDF-"));
    EXPECT_TRUE(fifo.isAPipe());
    // QDir::System makes the listing include the FIFO, and Hidden catches any leftover temporary
    // files; only the two expected entries may be there.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{"codes.txt", "labels.fifo"}));
}

// CUPS_SERVER is pointed at a socket path in the temporary directory that does not exist, so
// connecting fails with "No such file or directory".
TEST_F(PrintCommand, UnreachablePrintServerIsNamedAsTheCause)
{
    // qgetenv gives a null array when the variable is unset, which is how the restore below tells
    // unset from set-to-empty.
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("no-cups.sock"))));
    const auto r = runOstrilo({"print", "--printer", "testbed-office", "--codes", codes()});
    // The environment is restored right after the run and before any check, so later tests see the
    // original server.
    if (saved.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", saved);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("printer \"testbed-office\" is not available: the print server ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot be reached (No such file or directory)"))) << r.err.toStdString();
    // The report must give the real cause, not the text of a zero error code.
    EXPECT_FALSE(r.err.contains(QStringLiteral("Success")));
}

// Every way `ostrilo print` refuses a command line, a file or a printer: exit status 1, the
// message naming what is wrong (the start of it where it goes on to list a machine's printers
// or papers), nothing on standard output and no PDF written. Cases of a paper printer need the
// printer testbed's queues and are skipped without it. One test per row, named by the row.
struct Refusal {
    // The row's name becomes the test's name, so it may only hold characters that gtest accepts in
    // a name.
    const char* name;
    QStringList args;
    const char* message;  // after "ostrilo: ", to the end of the line unless `prefix`
    // When true, the stderr line only has to start with the message; used where it goes on to list
    // printers, papers or sources that differ between machines.
    bool prefix = false;
    // When true, the row needs the testbed's CUPS queue and is skipped if the testbed is not
    // running.
    bool paperPrinter = false;
};

// Base command for the "PDF file" printer that many rows extend by one bad option. The paths are
// relative and resolve in the test's working directory.
const QStringList kPdf = {"print", "--printer", "PDF file", "--codes", "codes.txt", "--output", "out.pdf"};

// Unless prefix is set, a row matches only if one whole line of standard error equals "ostrilo: "
// followed by the message.
const Refusal kRefusals[] = {
    // printer and its settings
    {"NoSuchPrinter", {"print", "--printer", "No Such", "--codes", "codes.txt"},
     "option --printer: there is no printer \"No Such\"; the printers are: ", true},
    {"NoSuchPaper", kPdf + QStringList{"--paper", "B9"},
     "option --paper: printer \"PDF file\" has no paper \"B9\"; its papers are: \"A3\", \"A4\"", true},
    {"PaperNotWidthByHeight", kPdf + QStringList{"--paper", "10x"}, "option --paper: '10x' is not WIDTHxHEIGHT in mm"},
    {"NoSuchResolution", kPdf + QStringList{"--resolution", "601x601"},
     "option --resolution: printer \"PDF file\" has no resolution '601x601'; it has: 300x300, 600x600, 1200x1200"},
    {"NoSuchQuality", kPdf + QStringList{"--quality", "best"},
     "option --quality: 'best' is not one of high, medium, low, draft"},
    {"NoSuchBin", kPdf + QStringList{"--bin", "Nowhere"},
     "option --bin: printer \"PDF file\" has no paper source \"Nowhere\"; its sources are: none"},
    {"NoSuchOrientation", kPdf + QStringList{"--orientation", "sideways"},
     "option --orientation: 'sideways' is neither portrait nor landscape"},
    {"CopiesNotANumber", kPdf + QStringList{"--copies", "abc"}, "option --copies: 'abc' is not a whole number"},
    // where the PDF goes
    {"PdfFileWithoutOutput", {"print", "--printer", "PDF file", "--codes", "codes.txt"},
     "printer \"PDF file\" writes a PDF file: give it with --output FILE"},
    {"PaperPrinterWithOutput", {"print", "--printer", "testbed-office", "--codes", "codes.txt", "--output", "out.pdf"},
     "option --output: printer \"testbed-office\" prints on paper, not to a file", false, true},
    {"OutputIsAFolder", {"print", "--printer", "PDF file", "--codes", "codes.txt", "--output", "folder"},
     "Cannot write the file \"folder\": it is a folder"},
    {"OutputInAMissingFolder",
     {"print", "--printer", "PDF file", "--codes", "codes.txt", "--output", "no/such/out.pdf"},
     "Cannot write the file \"no/such/out.pdf\": No such file or directory"},
    // the codes
    {"NoCodes", {"print", "--printer", "PDF file", "--output", "out.pdf"},
     "give --codes FILE, --script FILE or a --job FILE that holds codes (see 'ostrilo print --help')"},
    {"CodesAndScript", kPdf + QStringList{"--script", "gen.txt"},
     "give either --codes FILE or --script FILE, not both (see 'ostrilo print --help')"},
    {"NumberWithoutScript", kPdf + QStringList{"--number", "3"}, "option --number goes with --script only"},
    {"MissingCodesFile", {"print", "--printer", "PDF file", "--codes", "missing.txt", "--output", "out.pdf"},
     "Cannot open file \"missing.txt\". No such file or directory"},
    {"MissingScript", {"print", "--printer", "PDF file", "--script", "missing.txt", "--output", "out.pdf"},
     "Cannot open file \"missing.txt\". No such file or directory"},
    {"MissingJob", kPdf + QStringList{"--job", "missing.ostrilo"},
     "Cannot open file \"missing.ostrilo\". No such file or directory"},
    {"CodeTheTypeRefuses", kPdf + QStringList{"--type", "EAN-13"},
     "Entry 1 of the list, \"A-1\", cannot be printed: Barcode must be numeric (the same for 3 entries: 1, 2, 3)"},
    // the sheet
    {"FirstLabelOutsideTheSheet", kPdf + QStringList{"--first-label", "0"},
     "First label: '0' is not a label of the sheet (1 to 24, counted row by row from the top left)"},
    {"FirstLabelNotANumber", kPdf + QStringList{"--first-label", "x"},
     "option --first-label: 'x' is not a whole number"},
    {"OffsetBeyondLimit", kPdf + QStringList{"--offset", "11,0"},
     "option --offset: The horizontal printer offset, 11 mm, is beyond the ±10 mm a printer may be corrected by"},
    {"OffsetNotXY", kPdf + QStringList{"--offset", "1"}, "option --offset: '1' is not X,Y in mm (e.g. 1.5,-2)"},
    {"NoColumns", kPdf + QStringList{"--columns", "0"},
     "A sheet needs at least one column and one row (columns: 0, rows: 8)"},
    {"NoSuchUnit", kPdf + QStringList{"--unit", "cm"}, "option --unit: 'cm' is neither mm nor in"},
    {"NoSuchType", kPdf + QStringList{"--type", "99"},
     "unknown barcode type '99': give 0 to 37 or a name such as \"Code 128B\""},
    {"OptionTheTypeLacks", kPdf + QStringList{"--option", "ecc=H"}, "Code 39 Extended has no options (\"ecc\" given)"},
    {"BackgroundNotAColour", kPdf + QStringList{"--background", "red"},
     "option --background: 'red' is not a colour of the form #RRGGBB"},
    {"FontNotFamilyPixels", kPdf + QStringList{"--font", "Arial"},
     "option --font: 'Arial' is not of the form FAMILY,PIXELS (e.g. Tahoma,48)"},
    {"NoSuchTemplate", kPdf + QStringList{"--template", "Nobody 0000"},
     "option --template: there is no label product \"Nobody 0000\" (see 'ostrilo templates --search TEXT')"},
    {"ExtraArgument", kPdf + QStringList{"extra"}, "unexpected argument 'extra'"},
};

// On top of the base fixture, adds a script file and an empty folder, so that the CodesAndScript
// row and the OutputIsAFolder row reach the error they test. The folder also lets the test check
// that nothing was written inside it.
class PrintRefusal : public PrintCommand, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override
    {
        PrintCommand::SetUp();
        QFile gen(dir.filePath(QStringLiteral("gen.txt")));
        ASSERT_TRUE(gen.open(QIODevice::WriteOnly));
        // A one-line script, enough for the file to exist and be readable.
        gen.write("seq 1 1 3\n");
        gen.close();
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    }
};

TEST_P(PrintRefusal, NamesWhatIsWrongAndWritesNothing)
{
    const Refusal& c = GetParam();
    // Every failure report carries the row's command line.
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    if (c.paperPrinter && !test::testbedRunning())
        GTEST_SKIP() << "needs the printer testbed's queues";
    // Runs in the temporary directory so that codes.txt, gen.txt, folder and out.pdf in the rows
    // resolve there.
    const auto r = runOstrilo(c.args, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    const QString want = QStringLiteral("ostrilo: ") + QString::fromUtf8(c.message);
    // The message may be one line among several, so each line is tested on its own.
    const QStringList lines = r.err.split(u'\n');
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& l) { return c.prefix ? l.startsWith(want) : l == want; }))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    // A refused command must not leave a PDF behind, must not replace the folder with a file, and
    // must not write into the folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("folder"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

// The name generator turns each row's name into its test's suffix.
INSTANTIATE_TEST_SUITE_P(PrintCommand, PrintRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

// Runs a CUPS administration program (root only); false when it cannot.
bool cupsAdmin(const QString& program, const QStringList& args, QString* out = nullptr)
{
    // Waits up to 20 seconds. The result is true only for a normal exit with code 0; a program
    // that cannot start or times out gives false. Standard output is still handed back when the
    // call fails.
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
    // The process id makes the queue name unique to this run, so concurrent runs do not share a
    // queue.
    const QString queue = QStringLiteral("ostrilo-paused-%1").arg(QCoreApplication::applicationPid());
    // lpadmin adds the queue (-p), enables it (-E), points it at the testbed's IPP address (-v)
    // and uses the raw model (-m). Without root the test is skipped instead of failed.
    if (!cupsAdmin(QStringLiteral("lpadmin"), {"-p", queue, "-E", "-v", "ipp://localhost:8631/ipp/print", "-m", "raw"}))
        GTEST_SKIP() << "cannot add a queue with lpadmin (needs root)";
    // The destructor runs when the test function returns, including through a failed ASSERT. It
    // first cancels all jobs on the queue, then deletes the queue.
    struct Remove {
        QString queue;
        ~Remove()  // also when the test stops early
        {
            cupsAdmin(QStringLiteral("cancel"), {"-a", queue});
            cupsAdmin(QStringLiteral("lpadmin"), {"-x", queue});
        }
    } remove{queue};
    // cupsdisable stops the queue from printing while it still accepts jobs, so the job stays held
    // in it.
    ASSERT_TRUE(cupsAdmin(QStringLiteral("cupsdisable"), {queue}));

    const auto r = runOstrilo({"print", "--printer", queue, "--codes", codes()});
    // A paused queue is not an error: exit code 0, and the notice goes to standard error instead
    // of the usual completion message.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("The printer \"%1\" is paused: the job (number ").arg(queue)))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("waits in its queue and prints when the printer is resumed")));
    EXPECT_FALSE(r.err.contains(QStringLiteral("Completed successfully"))) << r.err.toStdString();
    QString jobs;
    // lpstat -o lists held jobs as QUEUE-NUMBER, so a line holding the queue name followed by '-'
    // shows that the job is kept.
    cupsAdmin(QStringLiteral("lpstat"), {"-o", queue}, &jobs);
    EXPECT_TRUE(jobs.contains(queue + QLatin1Char('-'))) << "the job is not kept: " << jobs.toStdString();
}

} // namespace
} // namespace ostrilo
