// End to end with a two-dimensional type: `ostrilo print` of a sheet of 24 QR Codes (web
// addresses and UTF-8 text) through the built-in "PDF file" printer, the PDF rasterised by
// Ghostscript at the page's resolution, and every label decoded at the place the layout gives
// it.
#include "cli/cli_barcode.h"
#include "common/decode.h"
#include "common/raster.h"
#include "common/test_util.h"
#include "printing/prn_man.h"
#include "printing/system_printers.h"
#include "sheet/sheet_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace ostrilo;
using namespace ostrilo::test;

TEST(QrSheetEndToEnd, EveryLabelOfThePdfScansAtItsPlace)
{
    constexpr int kCols = 3, kRows = 8;
    QStringList codes;
    for (int i = 1; i <= kCols * kRows; ++i)
        codes << (i % 3 == 0 ? QStringLiteral("Grüße 日本 😀 %1").arg(i)
                             : QStringLiteral("https://example.com/asset/%1?lot=A%2").arg(i).arg(i * 7));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString codesFile = dir.filePath(QStringLiteral("codes.txt"));
    {
        QFile f(codesFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((codes.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    const QString pdf = dir.filePath(QStringLiteral("qr.pdf"));
    const ProcessResult r = runOstrilo({QStringLiteral("print"), QStringLiteral("--printer"), QStringLiteral("PDF file"),
                                        QStringLiteral("--codes"), codesFile, QStringLiteral("--type"),
                                        QStringLiteral("QR Code"), QStringLiteral("--option"), QStringLiteral("ecc=Q"),
                                        QStringLiteral("--paper"), QStringLiteral("A4"),
                                        QStringLiteral("--columns"), QString::number(kCols), QStringLiteral("--rows"),
                                        QString::number(kRows), QStringLiteral("--output"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // Where the labels lie: the layout of the default sheet on A4 of the "PDF file" printer.
    PrinterManager man(systemPrinters());
    const int index = man.findPrinterIndexByName(QStringLiteral("PDF file"));
    ASSERT_GE(index, 0);
    man.setActivePrinter(index);
    const auto a4 = std::find_if(man.Papers.begin(), man.Papers.end(),
                                 [](const PrinterPaper& p) { return p.Name == QLatin1String("A4"); });
    ASSERT_NE(a4, man.Papers.end());
    man.setPaperSize(a4->ID);
    const PaperGeometry paper = man.PaperInfo;
    SheetSettings s;
    s.typ = int(cli::parseBarcodeType(QStringLiteral("QR Code")));
    const SheetLayout layout = layoutSheet(s, paper, kCols, kRows);

    QString error;
    const auto pages = rasterisePdf(pdf, paper.PixelsPerInch.width(), paper.PixelsPerInch.height(), &error);
    ASSERT_EQ(pages.size(), 1u) << error.toStdString();
    DecodeOptions o;
    o.allFormats = true;
    for (int k = 0; k < kCols * kRows; ++k) {
        const Decoded d = decodeImage(pages[0].copy(layout.cellX(k), layout.cellY(k), layout.w, layout.h), o);
        EXPECT_TRUE(d.ok && d.format == QLatin1String("QRCode") && d.text == codes[k])
            << "cell " << k << ": expected " << codes[k].toStdString() << ", read "
            << (d.ok ? d.text.toStdString() : std::string("nothing"));
    }
}
