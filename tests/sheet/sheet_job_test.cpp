// Partly used sheets, the printer offset, the calibration page and the pages of the real
// preview, which must be the sheets of the print job dot for dot.
#include "barcode/barcode.h"
#include "common/fake_printers.h"
#include "sheet/calibration.h"
#include "sheet/print_run.h"
#include "sheet/printer_offset.h"
#include "sheet/readiness.h"
#include "sheet/sheet_job.h"
#include "support/errors.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrilo;
using ostrilo::test::FakePrinter;
using ostrilo::test::FakePrinters;

namespace {

// A4 at 100 dpi with hard margins of 20 dots on every side.
PaperGeometry a4At100()
{
    PaperGeometry p;
    p.PixelsPerInch = {100, 100};
    p.PhysPageSize = {827, 1169};
    p.HardMargins = {20, 20, 20, 20};
    p.OffsetStart = {20, 20};
    p.PageSize = {827 - 40, 1169 - 40};
    p.Loaded = true;
    return p;
}

QStringList codes(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

// Dots of the bars' colour (index 1) inside `r` of a sheet image.
int inkIn(const QImage& page, QRect r)
{
    r = r.intersected(page.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += page.pixelIndex(x, y) != 0;
    return n;
}

QRect cell(const SheetLayout& l, int k)
{
    return QRect(l.cellX(k), l.cellY(k), l.w, l.h);
}

} // namespace

TEST(PartlyUsedSheet, FirstLabelCountsInSheetsAndCounters)
{
    const struct {
        int codes;
        const char* first;
        int sheets;       // of the job
        const char* pages;  // the counter
    } cases[] = {
        {24, "1", 1, "1"}, {24, "7", 2, "2"}, {18, "7", 1, "1"}, {19, "7", 2, "2"}, {1, "24", 1, "1"}, {2, "24", 2, "2"},
        {0, "7", 0, "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + std::to_string(c.codes));
        SheetSettings s;
        s.firstLabel = QLatin1String(c.first);
        const SheetJob job = makeSheetJob(codes(c.codes), s, a4At100());
        EXPECT_EQ(job.sheetCount(), c.sheets);
        EXPECT_EQ(Counters::show(computeCounters(c.codes, s.cols, s.rows, s.firstLabel).pages), c.pages);
    }
    // A first label that is no label of the sheet stops the job, naming the field; the counters
    // take it as 1 while the user types.
    for (const char* bad : {"0", "25", "", "x"}) {
        SheetSettings s;
        s.firstLabel = QLatin1String(bad);
        try {
            makeSheetJob(codes(3), s, a4At100());
            ADD_FAILURE() << "accepted first label '" << bad << "'";
        } catch (const Error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("First label: '%1'").arg(QLatin1String(bad))))
                << e.what();
        }
        EXPECT_EQ(computeCounters(25, "3", "8", QLatin1String(bad)).pages, 2);
    }
}

TEST(PartlyUsedSheet, PrintRunStartsAtTheFirstLabelAndKeepsBlankMarkersAndEntryNumbers)
{
    FakePrinter printer = test::fakeOfficePrinter();
    printer.defaults.printQuality = 100;
    printer.defaults.yResolution = 100;
    printer.dpi = {100, 100};
    auto platform = std::make_shared<FakePrinters>(std::vector<FakePrinter>{printer});
    PrinterManager man(platform->printers());
    man.setActivePrinter(0);

    SheetSettings s;
    s.cols = QStringLiteral("2");
    s.rows = QStringLiteral("2");
    s.firstLabel = QStringLiteral("3");
    PrintRunInput input;
    input.dataList = {QStringLiteral("A1"), QString(), QStringLiteral("|"), QStringLiteral("B2"), QStringLiteral("C3")};
    const PrintRunResult r = printAll(input, s, man);
    EXPECT_EQ(r.sheets, 2);  // 2 used + A1, "|" on the first sheet; B2, C3 on the second
    const auto& doc = platform->documents.at(0);
    ASSERT_EQ(doc.pages.size(), 2u);
    const SheetLayout l = makeSheetJob(input.dataList, s, man.PaperInfo).layout();
    const QImage first = doc.pages[0].image;
    const QImage second = doc.pages[1].image;
    EXPECT_EQ(inkIn(first, cell(l, 0)), 0);
    EXPECT_EQ(inkIn(first, cell(l, 1)), 0);
    EXPECT_GT(inkIn(first, cell(l, 2)), 0);  // A1
    EXPECT_EQ(inkIn(first, cell(l, 3)), 0);  // the blank marker
    EXPECT_GT(inkIn(second, cell(l, 0)), 0);
    EXPECT_GT(inkIn(second, cell(l, 1)), 0);

    // A refused code is named by its entry in the data list, not by its cell.
    s.typ = 0;  // Interleaved 2 of 5 takes digits only
    input.dataList = {QStringLiteral("12"), QStringLiteral("AB")};
    try {
        printAll(input, s, man);
        ADD_FAILURE() << "printed a code the symbology refuses";
    } catch (const Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Entry 2 of the list, \"AB\""))) << e.what();
    }
}

TEST(RealPreviewPages, AreTheSheetsOfThePrintJobDotForDot)
{
    FakePrinter printer = test::fakeOfficePrinter();
    printer.defaults.printQuality = 150;
    printer.defaults.yResolution = 150;
    printer.dpi = {150, 150};
    printer.margins = {40, 50, 30, 60};
    auto platform = std::make_shared<FakePrinters>(std::vector<FakePrinter>{printer});
    PrinterManager man(platform->printers());
    man.setActivePrinter(0);

    SheetSettings s;
    s.firstLabel = QStringLiteral("5");
    s.offsetX = QStringLiteral("1.5");
    s.offsetY = QStringLiteral("-2");
    s.perimeter = true;
    QStringList list = codes(40);
    list.insert(10, QStringLiteral("|"));
    PrintRunInput input;
    input.dataList = list;
    printAll(input, s, man);
    const auto& doc = platform->documents.at(0);

    const SheetJob job = makeSheetJob(list, s, man.PaperInfo);
    ASSERT_EQ(job.sheetCount(), int(doc.pages.size()));
    for (int i = 0; i < job.sheetCount(); ++i) {
        QImage page;
        renderJobSheet(job, i, page);
        const QImage printed = doc.pages[size_t(i)].image;
        ASSERT_EQ(page.size(), printed.size());
        EXPECT_TRUE(page == printed) << "sheet " << i + 1 << " differs";
        // Reduced to its own size, every pixel keeps its colour.
        EXPECT_TRUE(reduceSheet(page, page.size()).convertToFormat(QImage::Format_RGB32)
                    == page.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(RealPreviewPages, ReducingGivesEachPixelTheShareOfBarsUnderIt)
{
    QImage page(4, 2, QImage::Format_Indexed8);
    page.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 255)});
    page.fill(0u);
    // Left 2 × 2 block all bars, right block one bar dot in four.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(3, 1)})
        page.setPixel(p, 1);
    const QImage small = reduceSheet(page, QSize(2, 1));
    EXPECT_EQ(small.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(small.pixel(1, 0), qRgb(191, 191, 255));
    // Enlarged, a dot becomes a block of its own colour.
    const QImage big = reduceSheet(page, QSize(8, 4));
    EXPECT_EQ(big.pixel(7, 3), qRgb(0, 0, 255));
    EXPECT_EQ(big.pixel(5, 3), qRgb(255, 255, 255));
}

// The labels the preview marks: those whose symbol will not scan, on the sheet and with the
// entry they print; blank labels and the labels a partly used sheet leaves free never.
TEST(RealPreviewPages, MarkTheLabelsThatFailTheReadinessChecks)
{
    const QString wide(22, u'W');  // Code 128B at 1 dot a module: 277 dots on a 252-dot label
    const struct {
        const char* firstLabel;
        const char* marginH;
        QStringList codes;
        int sheet;
        std::vector<int> cells;
        std::vector<qsizetype> entries;
        const char* problem;
    } cases[] = {
        {"1", "", {"C01", wide, "|", "C04"}, 0, {1}, {1}, "wider than its label"},
        {"3", "", {wide, "C02", wide}, 0, {2, 4}, {0, 2}, "wider than its label"},
        {"1", "", codes(24) + QStringList{"C25", wide}, 1, {1}, {25}, "wider than its label"},
        {"1", "", codes(24), 0, {}, {}, ""},
        // Columns 2 and 3 run off the printable area; the blank label there prints nothing.
        {"1", "100", {"C01", "C02", "|", "C04"}, 0, {1}, {1}, "outside the printable area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes.join(' ').toStdString());
        SheetSettings s;
        s.typ = int(Symbology::Code128B);
        s.firstLabel = QLatin1String(c.firstLabel);
        s.marginH = QLatin1String(c.marginH);
        const SheetJob job = makeSheetJob(c.codes, s, a4At100());
        const std::vector<FailingLabel> failing = failingLabels(job, c.sheet);
        std::vector<int> cells;
        std::vector<qsizetype> entries;
        for (const FailingLabel& f : failing) {
            cells.push_back(f.cell);
            entries.push_back(f.entry);
            EXPECT_EQ(f.code, c.codes[f.entry]);
            EXPECT_TRUE(f.problem.contains(QLatin1String(c.problem))) << f.problem.toStdString();
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(entries, c.entries);
    }
}

TEST(PrinterOffset, MovesEveryLabelByTheOffsetRoundedToDots)
{
    const PaperGeometry paper = a4At100();
    SheetSettings s;
    normalizeFields(s);
    const SheetLayout plain = layoutSheet(s, paper, 3, 8);
    const struct {
        Unit unit;
        const char *x, *y;
        int dx, dy;
    } cases[] = {
        {Unit::Mm, "1.5", "-2", 6, -8},   // 5.9 and −7.87 dots
        {Unit::Mm, "10", "-10", 39, -39}, // the limits
        {Unit::Mm, "", "0", 0, 0},
        {Unit::In, "0.1", "-0.394", 10, -39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        SheetSettings o = s;
        if (c.unit == Unit::In)
            switchUnit(o, Unit::In);
        o.offsetX = QLatin1String(c.x);
        o.offsetY = QLatin1String(c.y);
        const SheetLayout moved = layoutSheet(o, paper, 3, 8);
        EXPECT_EQ(moved.x0 - plain.x0, c.dx);
        EXPECT_EQ(moved.y0 - plain.y0, c.dy);
    }
    for (const char* beyond : {"10.01", "-11", "x"}) {
        SheetSettings o = s;
        o.offsetX = QLatin1String(beyond);
        EXPECT_THROW(layoutSheet(o, paper, 3, 8), Error) << beyond;
    }
}

TEST(PrinterOffset, IsRememberedPerPrinterAndAFailedWriteIsReported)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ostrilo.ini"));
    {
        QSettings store(file, QSettings::IniFormat);
        savePrinterOffset(store, QStringLiteral("office/left tray"), {1.5, -2});
        savePrinterOffset(store, QStringLiteral("PDF file"), {0.25, 0});
    }
    QSettings store(file, QSettings::IniFormat);
    const PrinterOffset a = loadPrinterOffset(store, QStringLiteral("office/left tray"));
    EXPECT_DOUBLE_EQ(a.x, 1.5);
    EXPECT_DOUBLE_EQ(a.y, -2);
    EXPECT_DOUBLE_EQ(loadPrinterOffset(store, QStringLiteral("PDF file")).x, 0.25);
    EXPECT_TRUE(loadPrinterOffset(store, QStringLiteral("office")).isNull());

    // In the window's unit and back.
    SheetSettings s;
    switchUnit(s, Unit::In);
    setOffsetFields(s, a);
    EXPECT_EQ(s.offsetX, QStringLiteral("0.059"));
    EXPECT_EQ(s.offsetY, QStringLiteral("-0.079"));
    EXPECT_NEAR(offsetFromFields(s).x, 1.4986, 1e-4);

    // A settings file that cannot be written is an error, not a silent loss.
    QDir(dir.path()).mkdir(QStringLiteral("taken.ini"));
    QSettings blocked(dir.filePath(QStringLiteral("taken.ini")), QSettings::IniFormat);
    EXPECT_THROW(savePrinterOffset(blocked, QStringLiteral("PDF file"), {1, 1}), Error);
}

TEST(PrintableArea, LabelsTheOffsetMovesOffItAreAnnounced)
{
    // 3 × 8 labels of 64 × 33.8 mm centred on A4 at 100 dpi end 5 dots above the bottom hard
    // margin (y0 = 24, rows of 133 + 8 dots); 2 mm down (8 dots) takes the last row over it.
    auto offPrintable = [&](const char* y) {
        SheetSettings s;
        s.offsetY = QLatin1String(y);
        const SheetReadiness ready(s, a4At100());
        for (const ReadinessProblem& p : ready.sheetProblems())
            if (p.kind == ReadinessProblem::LabelsOffPrintable)
                return p.message;
        return QString();
    };
    EXPECT_EQ(offPrintable(""), QString());
    EXPECT_TRUE(offPrintable("2").startsWith(QStringLiteral("3 of the 24 labels"))) << offPrintable("2").toStdString();
    EXPECT_TRUE(offPrintable("-1").isEmpty());  // 4 dots up: the first row still clears the top margin
}

TEST(CalibrationPage, CrossesAtLabelCentresMoveWithTheOffsetAndNothingLeavesThePrintableArea)
{
    const PaperGeometry paper = a4At100();
    const QRect printable(20, 20, 827 - 40, 1169 - 40);
    for (const auto& offset : {std::pair<const char*, const char*>{"", ""}, {"2.54", "-5.08"}}) {
        SheetSettings s;
        s.offsetX = QLatin1String(offset.first);
        s.offsetY = QLatin1String(offset.second);
        QImage page;
        drawCalibrationPage(page, s, paper, QStringLiteral("Office"));
        ASSERT_EQ(page.size(), QSize(827, 1169));
        const SheetLayout l = makeSheetJob({}, s, paper).layout();
        const int dx = offset.first[0] ? 10 : 0;
        EXPECT_EQ(l.y0, 24 + (offset.first[0] ? -20 : 0));
        EXPECT_EQ(l.x0, 27 + dx);
        for (int k = 0; k < 24; ++k) {
            const QPoint mid(l.cellX(k) + l.w / 2, l.cellY(k) + l.h / 2);
            if (!printable.contains(mid))
                continue;
            EXPECT_NE(page.pixelIndex(mid), 0) << "no cross at label " << k + 1;
            EXPECT_NE(page.pixelIndex(mid + QPoint(8, 0)), 0);
            EXPECT_EQ(page.pixelIndex(mid + QPoint(8, 8)), 0);
        }
        // Nothing outside the printable area.
        int outside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                outside += !printable.contains(x, y) && page.pixelIndex(x, y) != 0;
        EXPECT_EQ(outside, 0);
        // The rulers: a tick every millimetre from the paper's edge, along the top.
        const int y = 20 + 4 + 2;  // under the top of the printable area
        EXPECT_NE(page.pixelIndex(394 + dx, y), 0);  // 100 mm
        EXPECT_EQ(page.pixelIndex(392 + dx, y), 0);
    }
}
