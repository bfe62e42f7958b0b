// The CUPS platform against the printer testbed (real cupsd, simulated printers): the queues with
// their papers, trays and resolutions, the geometry of a paper in dots, and jobs that arrive.
#include "common/raster.h"
#include "common/testbed.h"
#include "printing/cups_platform.h"
#include "printing/paper.h"
#include "printing/prn_man.h"
#include "printing/system_printers.h"
#include "support/errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace ostrilo {
namespace {

struct Testbed : ::testing::Test {
    void SetUp() override
    {
        OSTRILO_REQUIRE_TESTBED();
        man = std::make_unique<PrinterManager>(systemPrinters());
        ASSERT_TRUE(man->listError().isEmpty()) << man->listError().toStdString();
    }
    void activate(const QString& name)
    {
        const int i = man->findPrinterIndexByName(name);
        ASSERT_GE(i, 0) << name.toStdString();
        man->setActivePrinter(i);
    }
    std::unique_ptr<PrinterManager> man;
};

TEST_F(Testbed, ListsTheQueuesThenThePdfPrinter)
{
    for (const char* q : {"testbed-office", "testbed-raster", "testbed-label", "testbed-pdf"})
        EXPECT_GE(man->findPrinterIndexByName(q), 0) << q;
    EXPECT_EQ(man->PrinterList.last(), "PDF file");
    // The manager starts on CUPS's default queue.
    EXPECT_EQ(man->PrinterList.value(man->printerIndex()), "testbed-office");
}

TEST_F(Testbed, OfficeQueueWithPapersTraysResolutionsAndDescription)
{
    activate("testbed-office");
    struct Expected {
        int16_t id;
        QSize size{0, 0};
        const char* name;  // as the "PDF file" printer names it too
    } papers[] = {{PaperCode::A4, {2100, 2970}, "A4"}, {PaperCode::Letter, {2159, 2794}, "Letter"},
                  {PaperCode::A5, {1480, 2100}, "A5"}, {PaperCode::Legal, {2159, 3556}, "Legal"},
                  {PaperCode::Custom, {0, 0}, "< Custom size >"}};
    for (const Expected& e : papers) {
        auto it = std::find_if(man->Papers.begin(), man->Papers.end(), [&](const PrinterPaper& p) { return p.ID == e.id; });
        ASSERT_NE(it, man->Papers.end()) << e.id;
        EXPECT_EQ(it->Size, e.size) << e.id;
        EXPECT_EQ(it->Name, e.name) << e.id;
    }
    // 4 x 6 in has no code of its own: it gets one of the printer's own codes above 256.
    auto own = std::find_if(man->Papers.begin(), man->Papers.end(), [](const PrinterPaper& p) { return p.ID > PaperCode::Custom; });
    ASSERT_NE(own, man->Papers.end());
    EXPECT_EQ(own->Size, (QSize{1016, 1524}));
    EXPECT_EQ(man->Papers.size(), 6u);
    EXPECT_EQ(man->Papers.back().Name, "< Custom size >");

    ASSERT_EQ(man->Bins.size(), 4u);
    const int16_t bins[] = {SourceCode::Auto, SourceCode::FirstOwn + 1, SourceCode::FirstOwn + 2, SourceCode::Manual};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(man->Bins[i].ID, bins[i]) << man->Bins[i].Name.toStdString();
    EXPECT_EQ(man->Resolutions, (PrinterResolutions{{600, 600}}));

    EXPECT_EQ(man->PrinterInfo.PrinterName, "testbed-office");
    EXPECT_EQ(man->PrinterInfo.PortName, "ipp://localhost:8631/ipp/print");
    EXPECT_EQ(man->PrinterInfo.Comment, "Testbed Office Laser (simulated IPP Everywhere, PDF)");
    EXPECT_EQ(man->PrinterInfo.Location, "Testbed rack");
    EXPECT_TRUE(man->copiesAssignable());
    EXPECT_TRUE(man->orientationAssignable());
    EXPECT_EQ(man->getMaxCopies(), 9999);
    EXPECT_EQ(man->bin(), SourceCode::Auto);
    EXPECT_EQ(int32_t(man->printQuality()), QualityCode::Medium);  // print-quality-default normal
}

TEST_F(Testbed, OfficeA4At600DpiHasTheMeasuredHardMargins)
{
    activate("testbed-office");
    EXPECT_EQ(man->paperSize(), PaperCode::A4);  // the queue's default medium, not Letter
    const PaperGeometry& pi = man->PaperInfo;
    EXPECT_EQ(pi.PixelsPerInch, (QSize{600, 600}));
    EXPECT_EQ(pi.PhysPageSize, (QSize{4961, 7016}));
    EXPECT_EQ(pi.HardMargins, (QMargins{80, 118, 99, 150}));
    EXPECT_EQ(pi.OffsetStart, (QSize{80, 118}));
    EXPECT_EQ(pi.PageSize, (QSize{4961 - 80 - 99, 7016 - 118 - 150}));

    man->setPaperSize(PaperCode::Letter);
    EXPECT_EQ(man->PaperInfo.PhysPageSize, (QSize{5100, 6600}));
    EXPECT_EQ(man->PaperInfo.HardMargins, (QMargins{80, 118, 99, 150}));

    // 1200 x 600 dpi: left and right use the horizontal resolution.
    man->setPaperSize(PaperCode::A4);
    man->setResolution({1200, 600});
    EXPECT_EQ(man->PaperInfo.PhysPageSize, (QSize{9921, 7016}));
    EXPECT_EQ(man->PaperInfo.HardMargins, (QMargins{161, 118, 198, 150}));

    // Landscape: CUPS turns the page a quarter clockwise onto the sheet, so the page's left
    // margin is the sheet's top one.
    man->setResolution({600, 600});
    man->setOrientation(PageOrientation::Landscape);
    EXPECT_EQ(man->PaperInfo.PhysPageSize, (QSize{7016, 4961}));
    EXPECT_EQ(man->PaperInfo.HardMargins, (QMargins{118, 99, 150, 80}));
}

TEST_F(Testbed, OtherQueuesListTheirResolutionsAndPapers)
{
    activate("testbed-pdf");
    EXPECT_EQ(man->Resolutions, (PrinterResolutions{{150, 150}, {300, 300}, {600, 600}, {1200, 1200}, {2400, 2400}}));
    EXPECT_TRUE(man->Bins.empty());
    EXPECT_EQ(man->paperSize(), PaperCode::A4);
    EXPECT_EQ(man->PaperInfo.PixelsPerInch, (QSize{300, 300}));
    EXPECT_EQ(man->PaperInfo.HardMargins, (QMargins{0, 0, 0, 0}));
    EXPECT_EQ(man->findPaperNameById(PaperCode::A5), "A5 (Borderless)");  // cups-pdf's A5 is 148.52 x 209.9 mm

    activate("testbed-label");
    EXPECT_EQ(man->Resolutions, (PrinterResolutions{{203, 203}, {300, 300}, {600, 600}}));
    EXPECT_EQ(man->PaperInfo.PixelsPerInch, (QSize{203, 203}));
    EXPECT_GT(man->Papers.size(), 50u);
    // The default medium (4 x 5 in) is one of the printer's own papers.
    EXPECT_GT(man->paperSize(), PaperCode::Custom);
    EXPECT_EQ(man->PaperInfo.PhysPageSize, (QSize{812, 1015}));
}

// Waits (bounded) for the files that the office printer writes for a job title.
// The device writes the document first and its attributes last; a job has arrived when both
// files are there and their sizes have stopped changing (a loaded machine writes slowly).
QStringList waitForSpool(const QString& title, int timeoutMs = 120000, const char* device = "office")
{
    const QDir spool(test::testbedDir() + QStringLiteral("/spool/") + QLatin1String(device));
    QElapsedTimer t;
    t.start();
    QString lastSizes;
    while (t.elapsed() < timeoutMs) {
        const QFileInfoList found =
            spool.entryInfoList({QStringLiteral("*-") + title + QStringLiteral(".*")}, QDir::Files, QDir::Name);
        QString sizes;
        QStringList paths;
        bool empty = false;
        for (const QFileInfo& f : found) {
            sizes += QString::number(f.size()) + QLatin1Char(' ');
            paths << f.filePath();
            empty = empty || f.size() == 0;
        }
        const bool complete = found.size() >= 2 && !empty;
        if (complete && sizes == lastSizes)
            return paths;
        lastSizes = complete ? sizes : QString();
        QThread::msleep(complete ? 500 : 200);
    }
    return {};
}

QString uniqueTitle(const char* what)
{
    return QStringLiteral("ostrilo-%1-%2-%3").arg(QLatin1String(what)).arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
}

// The bounding box of the dark dots of a page (grey level below half).
QRect darkBox(const QImage& image)
{
    const QImage page = image.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (row[x] < 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The dark dots' bounding box of the first page of a PDF rasterised at 600 dpi.
QRect darkBox(const QString& pdf, QSize* pageSize)
{
    QString error;
    const std::vector<QImage> pages = test::rasterisePdf(pdf, 600, 600, &error);
    if (pages.empty()) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    *pageSize = pages.front().size();
    return darkBox(pages.front());
}

// One sheet to testbed-office with a tray, copies and quality: the job arrives as one PDF page of
// exactly the paper, with the options in its attributes, and a 300 x 150 dot bar drawn 600 dots
// inside the printable area lands there on the sheet, unscaled (turned with a landscape page).
TEST_F(Testbed, OnePageJobArrivesWithItsOptionsAndDotExact)
{
    struct Case {
        int orientation;
        QRect onSheet;  // where the bar lands on the portrait A4 sheet at 600 dpi
    } cases[] = {
        {PageOrientation::Portrait, QRect(80 + 600, 118 + 600, 300, 150)},
        // The landscape page lies turned clockwise: page (x, y) is sheet (4961 - 1 - y, x).
        {PageOrientation::Landscape, QRect(4961 - (99 + 600) - 150, 118 + 600, 150, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        activate("testbed-office");
        man->setBin(SourceCode::FirstOwn + 2);  // tray-2
        man->setCopies(2);
        man->setPrintQuality(uint32_t(int32_t(QualityCode::High)));
        man->setOrientation(c.orientation);
        const QString title = uniqueTitle("job");
        const PaperGeometry& pi = man->PaperInfo;

        QImage sheet(pi.PhysPageSize.width(), pi.PhysPageSize.height(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter(&sheet).fillRect(QRect(pi.OffsetStart.width() + 600, pi.OffsetStart.height() + 600, 300, 150), Qt::black);
        auto doc = man->beginDoc({title, {}});
        EXPECT_TRUE(man->printing());
        doc->page(sheet, {pi.OffsetStart.width(), pi.OffsetStart.height()}, {0, 0});
        EXPECT_EQ(doc->end(), QString());
        EXPECT_FALSE(man->printing());

        const QStringList files = waitForSpool(title);
        ASSERT_EQ(files.size(), 2) << "the job did not arrive: " << title.toStdString();
        QFile attrs(files.filter(QStringLiteral(".attrs")).value(0));
        ASSERT_TRUE(attrs.open(QIODevice::ReadOnly));
        const QString a = QString::fromUtf8(attrs.readAll());
        for (const char* expected : {"CONTENT_TYPE=application/pdf", "PAGES=1", "IPP_COPIES=2", "media-source=tray-2",
                                     "x-dimension=21000 y-dimension=29700", "IPP_PRINT_QUALITY=high"})
            EXPECT_TRUE(a.contains(QLatin1String(expected))) << expected << " not in\n" << a.toStdString();

        QSize pageSize;
        const QRect box = darkBox(files.filter(QRegularExpression(QStringLiteral("\\.pdf$"))).value(0), &pageSize);
        EXPECT_EQ(pageSize, QSize(4961, 7016));
        EXPECT_EQ(box, c.onSheet);
        for (const QString& f : files)
            QFile::remove(f);
    }
}

// A raster-only printer gets the page rasterised by CUPS at the resolution of the sheet image.
TEST_F(Testbed, RasterPrinterGetsThePageAtTheChosenResolution)
{
    activate("testbed-raster");
    man->setPaperSize(PaperCode::A4);
    const PaperGeometry& pi = man->PaperInfo;
    ASSERT_EQ(pi.PixelsPerInch, (QSize{600, 600}));
    QImage sheet(pi.PhysPageSize.width(), pi.PhysPageSize.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter(&sheet).fillRect(QRect(pi.OffsetStart.width() + 1000, pi.OffsetStart.height() + 2000, 7, 3), Qt::black);
    const QString title = uniqueTitle("raster");
    auto doc = man->beginDoc({title, {}});
    doc->page(sheet, {pi.OffsetStart.width(), pi.OffsetStart.height()}, {0, 0});
    doc->end();

    const QStringList files = waitForSpool(title, 90000, "raster");
    ASSERT_EQ(files.size(), 2) << "the job did not arrive: " << title.toStdString();
    QString error;
    const std::vector<test::RasterPage> pages = test::readPwgRaster(files.filter(QRegularExpression("\\.pwg$")).value(0), &error);
    ASSERT_EQ(pages.size(), 1u) << error.toStdString();
    EXPECT_EQ(pages[0].xdpi, 600);
    EXPECT_EQ(pages[0].ydpi, 600);
    EXPECT_EQ(pages[0].image.size(), QSize(4961, 7016));
    const QRect box = darkBox(pages[0].image);
    // Every dot is kept. The queue's PPD rounds A4 to 595 x 842 pt and CUPS lays the page on
    // that bottom-aligned, so the sheet can move down by up to one dot (0.92 dot for A4 at 600).
    EXPECT_EQ(box.size(), QSize(7, 3));
    EXPECT_EQ(box.left(), 80 + 1000);
    EXPECT_GE(box.top(), 118 + 2000);
    EXPECT_LE(box.top(), 118 + 2000 + 1);
    for (const QString& f : files)
        QFile::remove(f);
}

TEST(CupsMapping, PaperCodesAndNamesBySizeWithinOneMillimetre)
{
    const struct {
        QSize size{0, 0};
        int16_t code;
        bool borderless;
        const char* name;  // listed by; "own" keeps the printer's own name
    } cases[] = {
        {{21000, 29700}, PaperCode::A4, false, "A4"},
        {{20990, 29704}, PaperCode::A4, true, "A4 (Borderless)"},
        {{14852, 20990}, PaperCode::A5, false, "A5"},
        {{21590, 27940}, PaperCode::Letter, false, "Letter"},
        {{18274, 25647}, 13, false, "B5 (JIS)"},
        {{29704, 42016}, PaperCode::A3, false, "A3"},
        {{21101, 29700}, 0, false, "own"},
        {{10160, 15240}, 0, true, "own"},
        {{29700, 21000}, 0, false, "own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        const StandardPaper* p = standardPaperOfSize(c.size);
        EXPECT_EQ(p ? p->code : 0, c.code);
        EXPECT_EQ(paperListName(c.size, c.borderless, QStringLiteral("own")), QLatin1String(c.name));
    }
}

TEST(CupsMapping, TrayCodesByMediaSource)
{
    const struct {
        const char* keyword;
        int position;
        int16_t code;
    } cases[] = {
        {"auto", 0, SourceCode::Auto},     {"main", 3, SourceCode::Upper},   {"top", 1, SourceCode::Upper},
        {"bottom", 0, SourceCode::Lower},  {"middle", 0, SourceCode::Middle}, {"manual", 5, SourceCode::Manual},
        {"envelope", 0, SourceCode::Envelope}, {"large-capacity", 0, SourceCode::LargeCapacity},
        {"tray-1", 1, 257},          {"tray-12", 0, 268},        {"by-pass-tray", 4, 360},
        {"roll-1", 0, 356},
    };
    for (const auto& c : cases)
        EXPECT_EQ(binCode(QLatin1String(c.keyword), c.position), c.code) << c.keyword;
}

TEST_F(Testbed, CustomSizeTakesTheQueuesMarginsAndAnOutOfRangeSizeIsRefused)
{
    activate("testbed-office");
    man->setPaperWidth(100);
    man->setPaperLength(150);
    man->setPaperSize(PaperCode::Custom);
    EXPECT_EQ(man->PaperInfo.PhysPageSize, (QSize{2362, 3543}));
    EXPECT_EQ(man->PaperInfo.HardMargins, (QMargins{80, 118, 99, 150}));

    // 300 x 500 mm is beyond the queue's custom range (up to 8.5 x 14 in): CUPS would print on
    // the default paper, so the document is refused before any job exists.
    man->setPaperWidth(300);
    man->setPaperLength(500);
    man->setPaperSize(PaperCode::Custom);
    try {
        man->beginDoc();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "The printer \"testbed-office\" cannot print on paper of 300 x 500 mm");
    }
    EXPECT_FALSE(man->printing());
}

TEST_F(Testbed, AbortedJobLeavesNothingQueued)
{
    activate("testbed-office");
    const QString title = uniqueTitle("abort");
    auto doc = man->beginDoc({title, {}});
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::black);
    doc->page(img, {0, 0}, {0, 0});
    doc->abort();
    EXPECT_FALSE(man->printing());
    EXPECT_TRUE(waitForSpool(title, 3000).isEmpty());
}

} // namespace
} // namespace ostrilo
