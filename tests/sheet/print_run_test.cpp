/*
 * Tests the whole print run through printAll against a fake printer platform: how many sheets are
 * printed, progress texts, job titles, copy limits, refusals before anything starts, warnings the
 * user confirms, printer failures and cancelling. The PrintRun fixture sets up one fake printer at
 * 100 dpi, makes it active and records every hook call into lists that each test compares
 * afterwards. Documents the fake platform receives are inspected through onlyDocument. The
 * fixture's lists and documents persist between calls, so tests that run several cases clear them
 * before each one.
 */
#include "barcode/barcode.h"
#include "common/decode.h"
#include "common/fake_printers.h"
#include "sheet/label_renderer.h"
#include "sheet/print_run.h"
#include "support/errors.h"

#include <gtest/gtest.h>

using namespace ostrilo;
using ostrilo::test::FakeDocument;
using ostrilo::test::FakePrinter;
using ostrilo::test::FakePrinters;

namespace {

// Builds "C01", "C02", … up to n with the number padded to two digits, so codes(25) ends with
// "C25"; rightJustified does not truncate by default, so numbers above 99 keep all three digits.
QStringList codes(int n, const QString& prefix = QStringLiteral("C"))
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << prefix + QString::number(i).rightJustified(2, QLatin1Char('0'));
    return list;
}

// The default sheet (3 × 8 labels of Code 39 Extended) on A4 at 100 dpi, so sheets stay small,
// on a printer with hard margins of 100 dots left and 120 top.
struct PrintRun : ::testing::Test {
    // Declared before man so it is initialised first: man's initialiser reads
    // platform->printers(), which would dereference a null pointer if the order were swapped.
    std::shared_ptr<FakePrinters> platform;
    PrinterManager man;
    SheetSettings s;
    QStringList progress;
    QStringList sheetProgress;  // "k/n"
    int eventRounds = 0;
    PrintRunHooks hooks;

    PrintRun() : platform(makePlatform()), man(platform->printers())
    {
        // Selects the only fake printer; the NoPaper case depends on a manager built without this
        // call.
        man.setActivePrinter(0);
        hooks.progress = [this](const QString& text) { progress << text; };
        // Records each sheet as "k/n" so a whole run compares as one list, such as {"1/2", "2/2"}.
        hooks.sheetProgress = [this](int k, int n) { sheetProgress << QStringLiteral("%1/%2").arg(k).arg(n); };
        // Only counts rounds; SheetsProgressAndCompletion requires at least one round per sheet
        // plus one more.
        hooks.processEvents = [this] { ++eventRounds; };
    }
    static std::shared_ptr<FakePrinters> makePlatform()
    {
        FakePrinter p = test::fakeOfficePrinter();
        // Quality, vertical resolution and dpi are all 100, which keeps an A4 page at 827 × 1169
        // dots instead of a 600 dpi bitmap.
        p.defaults.printQuality = 100;
        p.defaults.yResolution = 100;
        p.dpi = {100, 100};
        p.maxCopies = 3;
        return std::make_shared<FakePrinters>(std::vector<FakePrinter>{p});
    }

    // An empty codeListFile makes the job title count the codes instead of naming a file.
    PrintRunResult run(const QStringList& list, const QString& copies = QStringLiteral("1"), int maxCopies = 3,
                       const QString& codeListFile = {})
    {
        PrintRunInput input;
        input.dataList = list;
        input.codeListFile = codeListFile;
        input.copiesText = copies;
        input.maxCopies = maxCopies;
        return printAll(input, s, man, hooks);
    }
    const FakeDocument& onlyDocument() const
    {
        // Every test here starts at most one job, so a second document points to a stray run.
        EXPECT_EQ(platform->documents.size(), 1u);
        return platform->documents.front();
    }
};

std::string decode(const QImage& img)
{
    test::DecodeOptions o;
    // Full-ASCII decoding matches the default sheet's Code 39 Extended symbols.
    o.code39FullAscii = true;
    return test::decodeImage(img, o).text.toStdString();
}

// A cell counts as empty only when every pixel has palette index 0, the page background.
bool blank(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelIndex(x, y) != 0)
                return false;
    return true;
}

} // namespace

TEST_F(PrintRun, SheetsProgressAndCompletion)
{
    // Empty entries take no label: the 23 codes still fit one sheet of 24, and the title counts 23
    // codes, not 30 entries.
    QStringList withEmpty = codes(23);
    for (int i = 0; i < 7; ++i)
        withEmpty.insert(3 * i, QString());  // 30 entries: the "Pages:" counter says 2
    // 48 "|" entries fill exactly two sheets, yet the title reports 0 codes, so "|" takes a cell
    // without counting as a code.
    const QStringList blanks(48, QStringLiteral("|"));
    struct Case {
        const char* name;
        QStringList list;
        int sheets;
        QStringList progress;
        QStringList sheetProgress;
        QString message;
        QString title;
    } cases[] = {
        {"25 codes", codes(25), 2,
         {"Printing...", "Printing page 1...", "Printing page 2...", "Completed successfully"}, {"1/2", "2/2"},
         "Completed successfully, 2 sheets were printed", "Ostrilo labels, 25 codes"},
        {"24 codes", codes(24), 1, {"Printing...", "Printing page...", "Completed successfully"}, {"1/1"},
         "Completed successfully", "Ostrilo labels, 24 codes"},
        {"30 entries, 7 empty", withEmpty, 1, {"Printing...", "Printing page 1...", "Completed successfully"}, {"1/1"},
         "Completed successfully", "Ostrilo labels, 23 codes"},
        {"all blank markers", blanks, 2,
         {"Printing...", "Printing page 1...", "Printing page 2...", "Completed successfully"}, {"1/2", "2/2"},
         "Completed successfully, 2 sheets were printed", "Ostrilo labels, 0 codes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the fixture's recorded state, which would otherwise carry over from the previous
        // case.
        platform->documents.clear();
        progress.clear();
        sheetProgress.clear();
        eventRounds = 0;
        const PrintRunResult r = run(c.list);
        EXPECT_EQ(r.status, PrintRunResult::Completed);
        EXPECT_EQ(r.sheets, c.sheets);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(sheetProgress, c.sheetProgress);
        EXPECT_GE(eventRounds, c.sheets + 1);

        const FakeDocument& doc = onlyDocument();
        EXPECT_TRUE(doc.ended);
        EXPECT_FALSE(doc.aborted);
        EXPECT_EQ(doc.pages.size(), size_t(c.sheets));
        EXPECT_EQ(doc.job.title, c.title);
    }
    // A list read from a file names the job after the file.
    platform->documents.clear();
    // Only the file name, without its directory, becomes the job title.
    run(codes(3), QStringLiteral("1"), 3, QStringLiteral("/home/user/labels/stock 2026.txt"));
    EXPECT_EQ(onlyDocument().job.title, QStringLiteral("stock 2026.txt"));
    EXPECT_EQ(pageOfText(3, 17), QStringLiteral("page 3 of 17"));
}

TEST_F(PrintRun, JobWaitingInAPausedQueueIsNotReportedAsPrinted)
{
    // The platform's end note becomes the result message word for word, and the run reports
    // Waiting instead of Completed.
    platform->endNote = QStringLiteral("The printer \"Office\" is paused: the job (number 7) waits in its queue");
    const PrintRunResult r = run(codes(25));
    EXPECT_EQ(r.status, PrintRunResult::Waiting);
    EXPECT_EQ(r.message, platform->endNote);
    EXPECT_EQ(r.sheets, 2);
    EXPECT_FALSE(progress.contains(QStringLiteral("Completed successfully")));
    EXPECT_TRUE(onlyDocument().ended);
}

TEST_F(PrintRun, LastSheetHoldsTheRemainingCodesInOrder)
{
    run(codes(25));
    const FakeDocument& doc = onlyDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    const QImage first = doc.pages[0].image;
    const QImage second = doc.pages[1].image;
    ASSERT_EQ(second.size(), QSize(827, 1169));  // the whole physical page at 100 dpi
    // Cells are cut from the whole physical page, matching the 827 × 1169 size asserted just
    // above.
    const SheetLayout l = layoutSheet(s, man.PaperInfo, 3, 8);
    auto cell = [&](const QImage& page, int k) { return page.copy(l.cellX(k), l.cellY(k), l.w, l.h); };
    EXPECT_EQ(decode(cell(first, 0)), "C01");
    EXPECT_EQ(decode(cell(first, 23)), "C24");
    EXPECT_EQ(decode(cell(second, 0)), "C25");
    for (int k = 1; k < 24; ++k)
        EXPECT_TRUE(blank(cell(second, k))) << k;
}

TEST_F(PrintRun, HardMarginsAreLeftOutOfTheTransfer)
{
    run(codes(3));
    const auto& image = onlyDocument().pages.at(0);
    // The fixture printer's hard margins of 100 left and 120 top are skipped in the source bitmap,
    // so the printer is not sent its non-printable part.
    EXPECT_EQ(image.source, QPoint(100, 120));
    EXPECT_EQ(image.dest, QPoint(0, 0));

    const struct {
        QMargins margins;
        QPoint source, dest;
    } cases[] = {{{100, 120, 0, 0}, {100, 120}, {0, 0}},
                 {{0, 0, 0, 0}, {0, 0}, {0, 0}},
                 {{-5, 7, 0, 0}, {0, 7}, {5, 0}}};
    for (const auto& c : cases) {
        const TransferOffsets o = transferOffsets(c.margins);
        EXPECT_EQ(o.source, c.source);
        EXPECT_EQ(o.dest, c.dest);
    }
}

TEST_F(PrintRun, CopiesAreHeldToWhatThePrinterAllows)
{
    const struct {
        const char* typed;
        int max, copies;
    } cases[] = {{"5", 3, 3}, {"2", 3, 2}, {"5", 1, 1}, {"5", 0, 1}, {"5", -1, 1},
                 {"0", 999, 1}, {"", 999, 1}, {"x", 999, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(copiesToPrint(QString::fromLatin1(c.typed), c.max), c.copies) << c.typed << " / " << c.max;

    // Typing 5 against a limit of 3 sets the document's mode to 3 copies.
    run(codes(2), QStringLiteral("5"), 3);
    ASSERT_TRUE(onlyDocument().mode.has_value());
    EXPECT_EQ(onlyDocument().mode->copies, 3);
}

TEST_F(PrintRun, NothingStartsWithoutCodesPaperOrCells)
{
    EXPECT_EQ(run({}).status, PrintRunResult::EmptyList);
    // A list holding only empty entries counts as empty.
    EXPECT_EQ(run({QString(), QString()}).status, PrintRunResult::EmptyList);

    s.cols = QStringLiteral("0");
    try {
        run(codes(3), QStringLiteral("2"));
        ADD_FAILURE() << "a sheet of no columns was printed";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("at least one column and one row"), std::string::npos) << e.what();
    }
    s.cols = QStringLiteral("3");

    // The manager has no active printer, and the result is NoPaper.
    PrinterManager noPrinter(platform->printers());
    PrintRunInput input;
    input.dataList = codes(3);
    EXPECT_EQ(printAll(input, s, noPrinter, hooks).status, PrintRunResult::NoPaper);

    // None of the refused runs started a document, changed the copy count or reported progress.
    EXPECT_TRUE(platform->documents.empty());
    EXPECT_FALSE(man.copiesChanged());
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(PrintRun, ACodeTheSymbologyRefusesStopsTheRunBeforeAnySheetAndIsNamed)
{
    s.typ = int(Symbology::EAN13);
    // Entry 27 is left empty so the failing code's number shows that empty entries still count in
    // the list's numbering.
    QStringList list = QStringList(30, QStringLiteral("5901234123457"));
    list[26] = QString();
    list[28] = QStringLiteral("12AB");  // on the second sheet; entry 29 of the list
    try {
        run(list);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Entry 29 of the list, \"12AB\", cannot be printed"), std::string::npos) << message;
    }
    // The whole list is checked before printing, so the bad code on the second sheet stops the run
    // before the first sheet.
    EXPECT_TRUE(platform->documents.empty());
    EXPECT_FALSE(man.copiesChanged());
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(PrintRun, SheetsThatPrintNothingAreRefusedAndWarningsAskTheUser)
{
    // Refused with the numbers, before anything starts.
    for (auto [field, value] : {std::pair{&SheetSettings::labelW, "0"}, {&SheetSettings::marginH, "400"}}) {
        SheetSettings bad = s;
        bad.*field = QString::fromLatin1(value);
        // Swaps the bad copy into s for one run and swaps it back, so s returns to the defaults
        // for the next value and for the warning checks below.
        std::swap(s, bad);
        EXPECT_THROW(run(codes(3)), Error) << value;
        std::swap(s, bad);
    }
    EXPECT_TRUE(platform->documents.empty());

    // Labels partly outside the printable area (the hard margins are 25 and 30 mm here): the
    // user is asked, and declining starts nothing.
    QStringList asked;
    hooks.confirmWarnings = [&](const QStringList& warnings) {
        asked = warnings;
        return false;
    };
    // Declining the warnings returns Declined and starts no document.
    EXPECT_EQ(run(codes(3)).status, PrintRunResult::Declined);
    ASSERT_EQ(asked.size(), 2);
    // At 100 dpi the module of 0.33 mm (1.3 dots) prints as 1 dot: said too.
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Module thickness: 0.33 mm prints as 1 dot at 100 dpi, that is 0.25 mm, "
                                                   "23 % narrower than asked")))
        << asked[0].toStdString();
    EXPECT_TRUE(asked[1].startsWith(QStringLiteral("18 of the 24 labels of a sheet lie partly or wholly outside the printable area")))
        << asked[1].toStdString();
    EXPECT_TRUE(platform->documents.empty());

    hooks.confirmWarnings = [](const QStringList&) { return true; };
    EXPECT_EQ(run(codes(3)).status, PrintRunResult::Completed);
    EXPECT_TRUE(onlyDocument().ended);
}

TEST_F(PrintRun, PrinterFailureCancelsTheJob)
{
    // Loops over the page error and the end error in turn; both are cleared first so only one
    // failure is set per run.
    for (QString FakePrinters::*error : {&FakePrinters::pageError, &FakePrinters::endError}) {
        platform->documents.clear();
        platform->pageError.clear();
        platform->endError.clear();
        (*platform).*error = QStringLiteral("The printer went away");
        try {
            run(codes(25));
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "The printer went away");
        }
        EXPECT_TRUE(onlyDocument().aborted);
        EXPECT_FALSE(onlyDocument().ended);
    }
}

TEST_F(PrintRun, CancelBetweenSheetsWithdrawsTheJob)
{
    // Cancel is always requested, yet one sheet still prints: the request is acted on between
    // sheets, so 49 codes, which would need three sheets, stop after the first.
    hooks.cancelRequested = [] { return true; };
    const PrintRunResult r = run(codes(49));
    EXPECT_EQ(r.status, PrintRunResult::Cancelled);
    EXPECT_EQ(r.sheets, 1);
    const FakeDocument& doc = onlyDocument();
    EXPECT_TRUE(doc.aborted);
    EXPECT_FALSE(doc.ended);
    EXPECT_EQ(doc.pages.size(), 1u);
}
