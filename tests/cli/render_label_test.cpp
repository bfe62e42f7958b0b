// ostrilo render-label: the PNG is the label renderer's drawing of the barcode, and bad
// options are refused with a message naming them.
#include "cli/cli_barcode.h"
#include "common/decode.h"
#include "common/test_util.h"
#include "support/errors.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrilo;
using ostrilo::test::runOstrilo;

TEST(RenderLabel, WritesTheLabelDrawingAsPng)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("label.png"));
    const auto r = runOstrilo({"render-label", "--type", "Interleaved 2 of 5", "--text", "12345", "--modul", "3",
                               "--height", "120", "--show", "both", "--out", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"012345\""))) << r.out.toStdString();

    // The same drawing in process: CanvasWidth × CanvasHeight + Top, the name's band on top.
    TKelBarcode bc;
    bc.setHeight(120);
    bc.setModul(3);
    bc.setTyp(bcCode_2_5_interleaved);
    bc.setShowText(bcoBoth);
    bc.setShowTextPosition(stpBottomCenter);
    bc.setText(QStringLiteral("12345"));
    const QImage want = cli::renderBarcodeImage(bc, cli::labelFont(3));
    EXPECT_GT(bc.Top(), 0);
    EXPECT_EQ(want.size(), QSize(bc.CanvasWidth(), bc.CanvasHeight() + bc.Top()));
    const QImage got(png);
    ASSERT_FALSE(got.isNull());
    EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), want);
    const auto d = test::decodeImage(got);
    EXPECT_EQ(d.text, QStringLiteral("012345"));

    // Without the name there is no band; turned by 90° the box is turned too.
    const auto turned = runOstrilo({"render-label", "--type", "0", "--text", "123456", "--angle", "90",
                                    "--show", "none", "--height", "60", "--out", png});
    ASSERT_EQ(turned.exitCode, 0) << turned.err.toStdString();
    const QImage t(png);
    bc.setShowText(bcoNone);
    bc.setModul(2);
    bc.setText(QStringLiteral("123456"));
    EXPECT_EQ(t.size(), QSize(60, bc.Width()));
}

TEST(RenderLabel, RefusesBadOptionsNamingThem)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    struct Case {
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {{"--type", "Code 42", "--text", "1"}, "unknown barcode type 'Code 42'"},
        {{"--type", "38", "--text", "1"}, "unknown barcode type '38'"},
        {{"--text", "1"}, "option --type is required"},
        {{"--type", "EAN-13", "--text", "12a4"}, "Barcode must be numeric"},
        {{"--type", "0", "--text", "12", "--modul", "50"}, "option --modul: 50 is outside 1 to 49"},
        {{"--type", "0", "--text", "12", "--height", "0"}, "option --height: 0"},
        {{"--type", "0", "--text", "12", "--angle", "nan"}, "option --angle: 'nan'"},
        {{"--type", "0", "--text", "12", "--show", "all"}, "--show: 'all'"},
        {{"--type", "0", "--text", "12", "--out", dir.filePath("no/such/dir/x.png")}, "cannot write"},
    };
    for (const Case& c : cases) {
        const auto r = runOstrilo(QStringList{"render-label"} + c.args + (c.args.contains("--out") ? QStringList()
                                                                          : QStringList{"--out", png}));
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(r.err.contains(QStringLiteral("ostrilo: ") + c.message)) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(png));
}

TEST(RenderLabel, ReadsTypesByOrdinalListTextOrName)
{
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("6")), bcCode128B);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("Code 128B")), bcCode128B);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("code128b")), bcCode128B);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("EAN-13")), bcCodeEAN13);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("UPC Supp5")), bcCodeUPC_Supp5);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("Codebar")), bcCodeCodabar);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("2_5_interleaved")), bcCode_2_5_interleaved);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("22")), bcCodeEAN128C);
    for (const char* bad : {"-1", "", "Code", "EAN-14"})
        EXPECT_THROW(cli::parseBarcodeType(QString::fromLatin1(bad)), Error) << bad;
}
