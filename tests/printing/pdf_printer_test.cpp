// The built-in "PDF file" printer: what it offers, its geometry, and the file it writes (in place
// only once the whole document is written; nothing left behind by an abort or a failure, a full
// disk included; special files written, not replaced).
#include "common/named_pipe.h"
#include "common/raster.h"
#include "printing/pdf_printer.h"
#include "printing/prn_man.h"
#include "support/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace ostrilo {
namespace {

// Builds a printer set whose only driver is the PDF printer, so index 0 in setActivePrinter always
// selects it.
Printers pdfOnly()
{
    Printers printers;
    printers.drivers.push_back(std::make_shared<PdfPrinter>());
    return printers;
}

PrintJob toFile(const QString& path) { return {QStringLiteral("labels"), path}; }

// Returns an empty array when the file cannot be opened, so a missing file fails the content
// comparison instead of throwing.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder and a fresh manager, so files and settings left by one
// test never reach another.
struct PdfPrinterTest : ::testing::Test {
    void SetUp() override
    {
        // An assertion in SetUp stops the test before any file is written to a folder that was
        // never made.
        ASSERT_TRUE(dir.isValid());
        man.setActivePrinter(0);
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Hidden files are listed too, so a dot-named file left beside the target would also make a
    // file-list check fail.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    PrinterManager man{pdfOnly()};
};

TEST_F(PdfPrinterTest, OffersCommonPapersResolutionsAndNoMarginsOrTrays)
{
    EXPECT_EQ(man.PrinterList, QStringList{"PDF file"});
    EXPECT_EQ(man.PrinterInfo.PrinterName, "PDF file");
    EXPECT_TRUE(man.printsToFile());
    struct {
        int16_t id;
        // The sizes are in tenths of a millimetre: A4 is 2100 x 2970, that is 210 x 297 mm.
        QSize size{0, 0};
    } expected[] = {{PaperCode::A4, {2100, 2970}}, {PaperCode::A3, {2970, 4200}}, {PaperCode::A5, {1480, 2100}},
                    {PaperCode::Letter, {2159, 2794}}, {PaperCode::Legal, {2159, 3556}}};
    for (const auto& e : expected) {
        auto it = std::find_if(man.Papers.begin(), man.Papers.end(), [&](const PrinterPaper& p) { return p.ID == e.id; });
        ASSERT_NE(it, man.Papers.end()) << e.id;
        EXPECT_EQ(it->Size, e.size) << e.id;
    }
    EXPECT_EQ(man.Papers.back().Name, "< Custom size >");
    EXPECT_EQ(man.Resolutions, (PrinterResolutions{{300, 300}, {600, 600}, {1200, 1200}}));
    EXPECT_TRUE(man.Bins.empty());
    EXPECT_EQ(man.getMaxCopies(), 999);
    EXPECT_TRUE(man.copiesAssignable());
    EXPECT_TRUE(man.orientationAssignable());
    // The test locale is en_US: Letter by default.
    EXPECT_EQ(man.paperSize(), PaperCode::Letter);
    EXPECT_EQ(man.PaperInfo.PixelsPerInch, (QSize{600, 600}));
    // Letter at 600 dpi: 8.5 in x 600 = 5100 and 11 in x 600 = 6600 dots.
    EXPECT_EQ(man.PaperInfo.PhysPageSize, (QSize{5100, 6600}));
    EXPECT_EQ(man.PaperInfo.HardMargins, (QMargins{0, 0, 0, 0}));
}

TEST_F(PdfPrinterTest, GeometryFollowsPaperResolutionOrientationAndCustomSize)
{
    struct Case {
        const char* what;
        void (*set)(PrinterManager&);
        QSize dpi, physical;
    } cases[] = {
        {"A4", [](PrinterManager& m) { m.setPaperSize(PaperCode::A4); }, {600, 600}, {4961, 7016}},
        {"A4 at 300", [](PrinterManager& m) { m.setResolution({300, 300}); }, {300, 300}, {2480, 3508}},
        {"A4 landscape at 1200", [](PrinterManager& m) { m.setResolution({1200, 1200}); m.setOrientation(PageOrientation::Landscape); },
         {1200, 1200}, {14031, 9921}},
        {"custom 100 x 150 mm", [](PrinterManager& m) { m.setPaperWidth(100); m.setPaperLength(150); m.setPaperSize(PaperCode::Custom); },
         {600, 600}, {2362, 3543}},
        {"quality keeps the resolution", [](PrinterManager& m) { m.setResolution({300, 300}); m.setPrintQuality(uint32_t(int32_t(QualityCode::High))); },
         {300, 300}, {2480, 3508}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The custom case expects 600 dpi portrait right after the 1200 dpi landscape case, so
        // this reset must bring back the default resolution and orientation.
        man.setActivePrinter(0);
        man.setPaperSize(PaperCode::A4);
        c.set(man);
        EXPECT_EQ(man.PaperInfo.PixelsPerInch, c.dpi);
        EXPECT_EQ(man.PaperInfo.PhysPageSize, c.physical);
        // With no hard margins the printable page is the whole sheet.
        EXPECT_EQ(man.PaperInfo.PageSize, c.physical);
        EXPECT_EQ(man.resolution(), c.dpi);
    }
}

TEST_F(PdfPrinterTest, WritesEveryPageAtThePaperSizeAndPutsTheFileInPlaceAtTheEnd)
{
    man.setPaperSize(PaperCode::A5);
    man.setResolution({300, 300});
    const QSize page = man.PaperInfo.PhysPageSize;
    // A5 is 148 x 210 mm; at 300 dpi that is 1748.03 and 2480.3 dots, rounded to 1748 x 2480.
    ASSERT_EQ(page, (QSize{1748, 2480}));
    const QString target = path("labels.pdf");
    QImage sheet(page.width(), page.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter(&sheet).fillRect(QRect(100, 200, 30, 40), Qt::black);

    auto doc = man.beginDoc({QStringLiteral("stock.txt"), target});
    EXPECT_TRUE(man.printing());
    EXPECT_TRUE(doc->takesMarks());  // print runs send it sheets as marks, not page images
    doc->page(sheet, {0, 0}, {0, 0});
    // The last argument moves the sheet on the paper: the expected box for this page is the first
    // one shifted 5 dots right and 7 down.
    doc->page(sheet, {0, 0}, {5, 7});
    EXPECT_FALSE(QFile::exists(target));  // still being written beside it
    doc->end();
    EXPECT_FALSE(man.printing());
    // Only the finished file remains; the file written beside it during printing is gone once
    // end() returns.
    EXPECT_EQ(files(), QStringList{"labels.pdf"});
    EXPECT_TRUE(readAll(target).contains("/Title (stock.txt)"));  // the job's name

    // An empty string means qpdf found no structural faults.
    EXPECT_EQ(test::qpdfCheckFaults(target), "");
    QString error;
    const std::vector<QImage> pages = test::rasterisePdf(target, 300, 300, &error);
    ASSERT_EQ(pages.size(), 2u) << error.toStdString();
    const QRect expected[] = {QRect(100, 200, 30, 40), QRect(105, 207, 30, 40)};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pages[i].size(), QSize(1748, 2480));
        QRect box;
        // Builds the bounding box of all dark dots on the rasterised page; it must match the
        // painted rectangle exactly, so any scaling or offset shows up.
        for (int y = 0; y < pages[i].height(); ++y)
            for (int x = 0; x < pages[i].width(); ++x)
                if (qGray(pages[i].pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        EXPECT_EQ(box, expected[i]) << i;
    }
}

TEST_F(PdfPrinterTest, AbortOrFailureLeavesNoFileAndKeepsAnOldOne)
{
    const QString target = path("old.pdf");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    auto doc = man.beginDoc(toFile(target));
    doc->page(img, {0, 0}, {0, 0});
    doc->abort();
    EXPECT_FALSE(man.printing());
    // The aborted job must neither replace nor remove the file that was already there, and it must
    // leave no partial file beside it.
    EXPECT_EQ(files(), QStringList{"old.pdf"});
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old content");

    // A document dropped without end() is aborted too.
    man.beginDoc(toFile(path("dropped.pdf")))->page(img, {0, 0}, {0, 0});
    // The dropped document never produces its target, so the folder still holds only the old file.
    EXPECT_EQ(files(), QStringList{"old.pdf"});
    EXPECT_FALSE(man.printing());
}

TEST_F(PdfPrinterTest, CopiesRepeatEachPage)
{
    // With 3 copies, each page is repeated three times in a row: the two sheets give six pages in
    // the order 1, 1, 1, 2, 2, 2, not two collated sets.
    man.setCopies(3);
    const QSize page = man.PaperInfo.PhysPageSize;
    const QString target = path("copies.pdf");
    // A quarter-page sheet; at 600 dpi the mark of sheet i covers x from 10i to 10i + 4, so x = 12
    // falls in the first mark and x = 22 in the second.
    QImage sheet(page.width() / 4, page.height() / 4, QImage::Format_RGB32);
    auto doc = man.beginDoc(toFile(target));
    for (int i = 1; i <= 2; ++i) {
        sheet.fill(Qt::white);
        QPainter(&sheet).fillRect(QRect(10 * i, 10, 5, 5), Qt::black);
        doc->page(sheet, {0, 0}, {0, 0});
    }
    doc->end();
    const std::vector<QImage> pages = test::rasterisePdf(target, 600, 600);
    ASSERT_EQ(pages.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_LT(qGray(pages[i].pixel(i < 3 ? 12 : 22, 12)), 128) << i;  // 1, 1, 1, 2, 2, 2
    // Dot 22 on the first page is white, so each sheet is filled before it is drawn and the second
    // mark never shows on the first sheet's copies.
    EXPECT_GT(qGray(pages[0].pixel(22, 12)), 128);
}

TEST_F(PdfPrinterTest, EmptyDocumentIsOneBlankPage)
{
    const QString target = path("empty.pdf");
    // A document ended without pages still gives a valid file with one page.
    man.beginDoc(toFile(target))->end();
    EXPECT_EQ(test::rasterisePdf(target, 72, 72).size(), 1u);
}

TEST_F(PdfPrinterTest, BadTargetsAreRefusedNamingTheFile)
{
    // A job without a target file is refused.
    EXPECT_THROW(man.beginDoc(), Error);
    const struct {
        QString target;
        const char* part;
    } cases[] = {
        {dir.path(), "is a folder"},
        {path("missing-folder/out.pdf"), "missing-folder"},
    };
    for (const auto& c : cases) {
        try {
            man.beginDoc(toFile(c.target));
            ADD_FAILURE() << "no error for " << c.target.toStdString();
        } catch (const Error& e) {
            // The error message must name what is wrong with the target, such as the missing
            // folder.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.part))) << e.what();
        }
        // A refused job leaves the manager idle.
        EXPECT_FALSE(man.printing());
    }
}

TEST_F(PdfPrinterTest, NamedPipeIsWrittenNotReplaced)
{
    test::NamedPipe fifo(path("labels.fifo"));
    QImage sheet(100, 100, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    {
        auto doc = man.beginDoc(toFile(fifo.path()));  // waits for the reader
        doc->page(sheet, {0, 0}, {0, 0});
        doc->end();
    }
    const QByteArray& received = fifo.received();
    // The reader received a complete PDF, from its header to its end marker.
    EXPECT_TRUE(received.startsWith("%PDF-")) << received.left(20).toStdString();
    EXPECT_TRUE(received.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(fifo.isAPipe());
    EXPECT_EQ(files(), QStringList{});  // no temporary file beside it (a pipe is no regular file)
}

// Fills a sheet with noise, so that its page takes about a byte per dot.
QImage noisySheet(QSize size)
{
    // Two-entry colour table; every dot is picked at random as white or black, so compression can
    // hardly shrink the page.
    QImage sheet(size.width(), size.height(), QImage::Format_Indexed8);
    sheet.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QRandomGenerator random(7);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.scanLine(y)[x] = uchar(random.bounded(2));
    return sheet;
}

// A full disk (a small tmpfs, where the system allows mounting one) and a file size limit: the
// error carries the system's reason, the old file stays as it was and nothing else is left.
TEST_F(PdfPrinterTest, FullDiskKeepsTheOldFileAndSaysWhy)
{
    man.setResolution({300, 300});
    // A page at 300 dpi has millions of dots, so four noisy pages far exceed both the 256 KiB
    // filesystem and the 128 KiB file size limit.
    const QImage sheet = noisySheet(man.PaperInfo.PhysPageSize);
    enum Limit { Tmpfs, FileSize };
    const struct {
        Limit limit;
        const char* reason;
    } cases[] = {{Tmpfs, "No space left on device"}, {FileSize, "File too large"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        QTemporaryDir place;
        const QByteArray mountPoint = QFile::encodeName(place.path());
        // Mounting needs privileges; when it fails, that case is skipped. The tmpfs is mounted on
        // the temporary folder itself, so the target lies on the small filesystem.
        if (c.limit == Tmpfs && ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0) {
            std::printf("no tmpfs can be mounted here; only the file size limit is tried\n");
            continue;
        }
        const QString target = place.filePath(QStringLiteral("labels.pdf"));
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the good old labels");
        }
        // The current limits are saved so they can be restored whatever the print does.
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        if (c.limit == FileSize) {
            std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing
            // Only the soft limit is lowered to 128 KiB; the hard limit is kept, so the saved soft
            // limit can be set again afterwards.
            const rlimit small{128 * 1024, saved.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        QString error;
        try {
            auto doc = man.beginDoc(toFile(target));
            for (int i = 0; i < 4; ++i)
                doc->page(sheet, {0, 0}, {0, 0});
            doc->end();
        } catch (const Error& e) {
            error = QString::fromUtf8(e.what());
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
        // The message must carry both the system's reason and the target's path.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason)) && error.contains(target)) << error.toStdString();
        EXPECT_EQ(readAll(target), "the good old labels");
        // Neither the partial output nor any temporary file is left in the folder.
        EXPECT_EQ(QDir(place.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"labels.pdf"});
        EXPECT_FALSE(man.printing());
        // The tmpfs is unmounted so the temporary folder under it can be removed.
        if (c.limit == Tmpfs)
            ::umount(mountPoint.constData());
    }
}

} // namespace
} // namespace ostrilo
