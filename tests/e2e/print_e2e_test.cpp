// End to end: `ostrilo print` of 25 Code 128 codes on 3 x 8 A4 labels through real CUPS (the
// printer testbed: a PDF printer and a raster-only printer) and through the built-in "PDF file"
// printer. What arrives is read back as a printer would: the PDF rasterised by Ghostscript at the
// job's resolution, the PWG raster as it is; every page must equal the sheet image the program
// draws, dot for dot, in the printable area (white outside it), and every label must scan as its
// code, in order, at the place the layout gives it.
#include "cli/cli_barcode.h"
#include "common/decode.h"
#include "common/raster.h"
#include "common/test_util.h"
#include "common/testbed.h"
#include "printing/prn_man.h"
#include "printing/system_printers.h"
#include "sheet/label_renderer.h"
#include "sheet/sheet_settings.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace ostrilo;
using namespace ostrilo::test;

namespace {

constexpr int kCodes = 25, kCols = 3, kRows = 8;
const char* const kType = "Code 128B";

// 25 codes no other job has: a random stem and a running number.
QStringList uniqueCodes()
{
    const QString stem = QStringLiteral("E%1").arg(QRandomGenerator::global()->bounded(0x100000), 5, 16, QLatin1Char('0')).toUpper();
    QStringList codes;
    for (int i = 1; i <= kCodes; ++i)
        codes << QStringLiteral("%1-%2").arg(stem).arg(i, 2, 10, QLatin1Char('0'));
    return codes;
}

QString writeCodes(const QTemporaryDir& dir, const QStringList& codes)
{
    const QString path = dir.filePath(QStringLiteral("codes.txt"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((codes.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return path;
}

// A4 as every printer names it.
QString a4(const QString&)
{
    return QStringLiteral("A4");
}

QStringList printArgs(const QString& printer, const QString& codesFile)
{
    return {QStringLiteral("print"),  QStringLiteral("--printer"), printer,
            QStringLiteral("--codes"), codesFile,                 QStringLiteral("--type"),
            QString::fromLatin1(kType), QStringLiteral("--paper"),  a4(printer),
            QStringLiteral("--columns"), QString::number(kCols),   QStringLiteral("--rows"),
            QString::number(kRows)};
}

// The printer as the program sees it with its defaults (A4 portrait here), and the sheets it
// draws for `codes`: the images sent to the printer, before the hard-margin cut.
struct Expected {
    PaperGeometry paper;
    SheetLayout layout;
    std::vector<QImage> sheets;
};

Expected expectedSheets(const QString& printer, const QStringList& codes)
{
    Expected e;
    PrinterManager man(systemPrinters());
    const int index = man.findPrinterIndexByName(printer);
    EXPECT_GE(index, 0) << printer.toStdString();
    if (index < 0)
        return e;
    man.setActivePrinter(index);
    const auto paper = std::find_if(man.Papers.begin(), man.Papers.end(),
                                    [&](const PrinterPaper& p) { return p.Name == a4(printer); });
    EXPECT_NE(paper, man.Papers.end()) << printer.toStdString() << " has no A4";
    if (paper != man.Papers.end())
        man.setPaperSize(paper->ID);
    e.paper = man.PaperInfo;
    // A4 at the printer's resolution, as CUPS makes it (4961 x 7016 dots at 600 dpi).
    EXPECT_EQ(e.paper.PhysPageSize, (QSize{int32_t(std::lround(21000.0 * e.paper.PixelsPerInch.width() / 2540)),
                                           int32_t(std::lround(29700.0 * e.paper.PixelsPerInch.height() / 2540))}));
    SheetSettings s;
    s.typ = int(cli::parseBarcodeType(QString::fromLatin1(kType)));
    qsizetype codeIndex = 0;
    while (codeIndex < codes.size()) {
        QImage page;
        renderSheet(page, s, e.paper, kRows, kCols, RunCodes(codes), codeIndex);
        e.sheets.push_back(page);
    }
    e.layout = layoutSheet(s, e.paper, kCols, kRows);
    return e;
}

// The page as it must come out of the printer: the sheet image in the printable area, white
// paper around it.
QImage expectedPaper(const QImage& sheet, const PaperGeometry& paper)
{
    QImage out(paper.PhysPageSize.width(), paper.PhysPageSize.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    const QRect printable(paper.OffsetStart.width(), paper.OffsetStart.height(), paper.PageSize.width(), paper.PageSize.height());
    p.drawImage(printable.topLeft(), sheet, printable);
    return out;
}

// Every label of the page scans as its code at its cell; cells past the end of the list are blank.
void expectLabels(const QImage& page, const Expected& e, const QStringList& codes, int sheet)
{
    for (int k = 0; k < kCols * kRows; ++k) {
        const int at = sheet * kCols * kRows + k;
        const QRect cell(e.layout.cellX(k), e.layout.cellY(k), e.layout.w, e.layout.h);
        const QImage label = page.copy(cell);
        if (at >= codes.size()) {
            EXPECT_TRUE(label.convertToFormat(QImage::Format_Grayscale8) == [&] {
                QImage white(label.size(), QImage::Format_Grayscale8);
                white.fill(255);
                return white;
            }()) << "cell " << k << " of sheet " << sheet + 1 << " is not blank";
            continue;
        }
        const Decoded d = decodeImage(label);
        EXPECT_TRUE(d.ok && d.text == codes[at])
            << "cell " << k << " of sheet " << sheet + 1 << ": expected " << codes[at].toStdString()
            << ", read " << (d.ok ? d.text.toStdString() : std::string("nothing"));
    }
}

// The file a testbed printer received since `before` whose first label reads `firstCode`:
// waits up to two minutes for the job to arrive with its attributes (written by the device after
// the document). On failure `report` says what did arrive and what its first label read.
QString arrivedJob(const QString& spool, const SpoolSnapshot& before, const QString& suffix,
                   const std::function<QString(const QString&)>& firstLabel, const QString& firstCode, QString* report)
{
    QElapsedTimer clock;
    clock.start();
    QHash<QString, QString> tried;  // name, size and time -> what its first label read
    while (clock.elapsed() < 120000) {
        const QFileInfoList files = QDir(spool).entryInfoList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Time);
        for (const QFileInfo& file : files) {
            const QFileInfo attrs(file.filePath() + QStringLiteral(".attrs"));
            const QString key = QStringLiteral("%1 (%2 bytes, %3)")
                                    .arg(file.fileName())
                                    .arg(file.size())
                                    .arg(file.lastModified().toString(Qt::ISODateWithMs));
            if (!before.arrivedSince(file) || !attrs.exists() || !before.arrivedSince(attrs) || tried.contains(key))
                continue;
            const QString read = firstLabel(file.filePath());
            tried.insert(key, read);
            if (read == firstCode)
                return file.filePath();
        }
        QThread::msleep(250);
    }
    *report = QStringLiteral("no job whose first label reads %1 arrived in %2").arg(firstCode, spool);
    for (auto it = tried.cbegin(); it != tried.cend(); ++it)
        *report += QStringLiteral("; %1 read \"%2\"").arg(it.key(), it.value());
    return {};
}

std::map<QString, QString> readAttrs(const QString& path)
{
    std::map<QString, QString> attrs;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                attrs[QString::fromUtf8(line.left(eq))] = QString::fromUtf8(line.mid(eq + 1));
        }
    return attrs;
}

void expectCompletedRun(const ProcessResult& r)
{
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Printing page 1...")) && r.err.contains(QStringLiteral("Printing page 2...")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Completed successfully, 2 sheets were printed")))
        << r.err.toStdString();
}

// Checks a PDF document against the sheets: two pages of the exact paper size, each equal to
// its sheet in the printable area, every label readable.
void expectPdfMatches(const QString& pdf, const Expected& e, const QStringList& codes)
{
    EXPECT_EQ(qpdfCheckFaults(pdf).toStdString(), "");
    QString error;
    const auto pages = rasterisePdf(pdf, e.paper.PixelsPerInch.width(), e.paper.PixelsPerInch.height(), &error);
    ASSERT_EQ(pages.size(), 2u) << error.toStdString();
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        ASSERT_EQ(pages[i].size(), QSize(e.paper.PhysPageSize.width(), e.paper.PhysPageSize.height()));
        const QImage paper = expectedPaper(e.sheets[i], e.paper);
        EXPECT_EQ(firstDifference(paper, pages[i], paper.rect()).toStdString(), "");
        expectLabels(pages[i], e, codes, int(i));
    }
}

// What the first label of a page reads ("" when nothing scans): tells our job from others.
QString firstLabel(const QImage& page, const Expected& e)
{
    const Decoded d = decodeImage(page.copy(e.layout.cellX(0), e.layout.cellY(0), e.layout.w, e.layout.h));
    return d.ok ? d.text : QString();
}

QString firstLabelOfPdf(const QString& pdf, const Expected& e)
{
    const auto pages = rasterisePdf(pdf, e.paper.PixelsPerInch.width(), e.paper.PixelsPerInch.height());
    return pages.empty() ? QString() : firstLabel(pages[0], e);
}

// One run to print: codes no other job has, in a file, the sheets the program draws for them
// on `printer`, and what the printer's spool held before (for a testbed queue).
struct Job {
    explicit Job(const QString& printerName, const QString& spoolName = {})
        : printer(printerName), codes(uniqueCodes()), codesFile(writeCodes(dir, codes)),
          expected(expectedSheets(printer, codes))
    {
        if (!spoolName.isEmpty()) {
            spool = testbedDir() + QStringLiteral("/spool/") + spoolName;
            before = SpoolSnapshot(spool);
        }
    }
    QStringList args() const { return printArgs(printer, codesFile); }

    QString printer;
    QTemporaryDir dir;
    QStringList codes;
    QString codesFile;
    Expected expected;
    QString spool;
    SpoolSnapshot before;
};

} // namespace

// The PDF printer of the testbed receives one PDF of two A4 pages, with the job options set.
TEST(PrintEndToEnd, PdfPrinterReceivesOneJobOfExactPages)
{
    OSTRILO_REQUIRE_TESTBED();
    const Job job(QStringLiteral("testbed-office"), QStringLiteral("office"));
    const Expected& e = job.expected;
    const QStringList& codes = job.codes;
    ASSERT_EQ(e.sheets.size(), 2u);
    QStringList args = job.args();
    args << QStringLiteral("--copies") << QStringLiteral("2") << QStringLiteral("--bin") << QStringLiteral("tray-2")
         << QStringLiteral("--quality") << QStringLiteral("high");
    expectCompletedRun(runOstrilo(args));

    QString report;
    const QString pdf = arrivedJob(job.spool, job.before, QStringLiteral(".pdf"),
                                   [&](const QString& path) { return firstLabelOfPdf(path, e); }, codes[0], &report);
    ASSERT_FALSE(pdf.isEmpty()) << report.toStdString();
    const auto attrs = readAttrs(pdf + QStringLiteral(".attrs"));
    EXPECT_EQ(attrs.at(QStringLiteral("CONTENT_TYPE")), "application/pdf");
    EXPECT_EQ(attrs.at(QStringLiteral("PAGES")), "2");
    EXPECT_EQ(attrs.at(QStringLiteral("IPP_JOB_NAME")), "codes.txt");  // the job is named after its code list
    EXPECT_EQ(attrs.at(QStringLiteral("IPP_COPIES")), "2");
    EXPECT_EQ(attrs.at(QStringLiteral("IPP_PRINT_QUALITY")), "high");
    const QString media = attrs.at(QStringLiteral("IPP_MEDIA_COL"));
    EXPECT_TRUE(media.contains(QStringLiteral("x-dimension=21000 y-dimension=29700")) &&
                media.contains(QStringLiteral("media-source=tray-2")))
        << media.toStdString();
    expectPdfMatches(pdf, e, codes);
}

// The built-in "PDF file" printer writes the same document to the file named.
TEST(PrintEndToEnd, PdfFilePrinterWritesExactPages)
{
    const Job job(QStringLiteral("PDF file"));
    ASSERT_EQ(job.expected.sheets.size(), 2u);
    const QString pdf = job.dir.filePath(QStringLiteral("labels.pdf"));
    expectCompletedRun(runOstrilo(job.args() << QStringLiteral("--output") << pdf));
    ASSERT_TRUE(QFile::exists(pdf));
    expectPdfMatches(pdf, job.expected, job.codes);
}

// The raster-only printer receives PWG raster that CUPS made from our PDF: every label scans,
// and at the printer's resolution each page is still the sheet dot for dot. CUPS places our page
// (exactly 4961 x 7016 dots) on the media's exact size in points (7015.75 dots high), which moves
// it by a fraction of a dot that its rasteriser rounds to a whole dot: allow a shift of one dot.
TEST(PrintEndToEnd, RasterPrinterReceivesScannableSheets)
{
    OSTRILO_REQUIRE_TESTBED();
    const Job job(QStringLiteral("testbed-raster"), QStringLiteral("raster"));
    const Expected& e = job.expected;
    const QStringList& codes = job.codes;
    ASSERT_EQ(e.sheets.size(), 2u);
    expectCompletedRun(runOstrilo(job.args()));

    QString report;
    const QString pwg = arrivedJob(job.spool, job.before, QStringLiteral(".pwg"), [&](const QString& path) {
        const auto pages = readPwgRaster(path);
        return pages.empty() ? QString() : firstLabel(pages[0].image, e);
    }, codes[0], &report);
    ASSERT_FALSE(pwg.isEmpty()) << report.toStdString();
    EXPECT_EQ(readAttrs(pwg + QStringLiteral(".attrs")).at(QStringLiteral("PAGES")), "2");
    QString error;
    const auto pages = readPwgRaster(pwg, &error);
    ASSERT_EQ(pages.size(), 2u) << error.toStdString();
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_EQ(pages[i].xdpi, e.paper.PixelsPerInch.width());
        EXPECT_EQ(pages[i].ydpi, e.paper.PixelsPerInch.height());
        ASSERT_EQ(pages[i].image.size(), QSize(e.paper.PhysPageSize.width(), e.paper.PhysPageSize.height()));
        const QImage paper = expectedPaper(e.sheets[i], e.paper);
        const QRect printable(e.paper.OffsetStart.width(), e.paper.OffsetStart.height(), e.paper.PageSize.width(), e.paper.PageSize.height());
        const QPoint shift = inkBounds(pages[i].image, paper.rect()).topLeft() - inkBounds(paper, printable).topLeft();
        EXPECT_TRUE(std::abs(shift.x()) <= 1 && std::abs(shift.y()) <= 1) << "page moved by " << shift.x() << ", " << shift.y();
        EXPECT_EQ(firstDifference(paper, pages[i].image, printable.adjusted(1, 1, -1, -1), shift).toStdString(), "");
        expectLabels(pages[i].image, e, codes, int(i));
    }
}
