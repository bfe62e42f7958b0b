// ostrilo render-label: the PNG is the label renderer's drawing of the barcode, and bad
// options are refused with a message naming them.
#include "cli/cli_barcode.h"
#include "common/decode.h"
#include "common/test_util.h"
#include "support/errors.h"

#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrilo;
using ostrilo::test::runOstrilo;

TEST(renderLabel, WritesTheLabelDrawingAsPng)
{
    QTemporaryDir dir;
    // 3780 dots per metre is 96 dpi. Measuring the font on this 1 × 1 image gives the band height
    // at the resolution the label canvas uses.
    QImage png96(1, 1, QImage::Format_RGB32);  // a label canvas measures its font at 96 dpi
    png96.setDotsPerMeterX(3780);
    png96.setDotsPerMeterY(3780);
    const QString png = dir.filePath(QStringLiteral("label.png"));
    // The command reports the text after the build, where "12345" has become "012345".
    const auto r = runOstrilo({"render-label", "--type", "Interleaved 2 of 5", "--text", "12345", "--modul", "3",
                               "--height", "120", "--show", "both", "--out", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"012345\""))) << r.out.toStdString();

    // The label renderer's drawing: canvasWidth × canvasHeight + Top with the name's band on
    // top, in the sheet's two colours only (no anti-aliased text).
    Barcode bc;
    // The Barcode is set up as the command's options ask. The text position is set to
    // BottomCenter, which is the position the command is expected to draw at when no position
    // option is given.
    bc.setHeight(120);
    bc.setModuleWidth(3);
    bc.setSymbology(Symbology::Interleaved2of5);
    bc.setShowText(TextShown::Both);
    bc.setShowTextPosition(TextPosition::BottomCenter);
    bc.setText(QStringLiteral("12345"));
    // The band is one line of labelFont(3), measured at 96 dpi.
    const int band = QFontMetrics(cli::labelFont(3), &png96).height();
    const QImage got(png);
    ASSERT_FALSE(got.isNull());
    // The image is the canvas plus the band on top.
    EXPECT_EQ(got.size(), QSize(bc.canvasWidth(), bc.canvasHeight() + band));
    // Every pixel is gathered into a set: only pure white and pure black may appear, so any
    // anti-aliased text would show up as extra colours.
    QSet<QRgb> colours;
    const QImage rgb = got.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    EXPECT_EQ(colours, (QSet<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)}));
    // The drawing must still scan as the built text.
    const auto d = test::decodeImage(got);
    EXPECT_EQ(d.text, QStringLiteral("012345"));

    // Without the name there is no band; turned by 90° the box is turned too, however short
    // the bars.
    const auto turned = runOstrilo({"render-label", "--type", "0", "--text", "123456", "--angle", "90",
                                    "--show", "none", "--height", "5", "--out", png});
    ASSERT_EQ(turned.exitCode, 0) << turned.err.toStdString();
    const QImage t(png);
    // The same Barcode is reused. Module width 2 and the other settings match the second command,
    // which gives no --modul.
    bc.setShowText(TextShown::None);
    bc.setModuleWidth(2);
    bc.setHeight(5);
    bc.setAngle(90);
    bc.setSymbology(Symbology::Interleaved2of5);
    bc.setText(QStringLiteral("123456"));
    // With no text shown there is no band, so the image is exactly the canvas.
    EXPECT_EQ(t.size(), QSize(bc.canvasWidth(), bc.canvasHeight()));
    // At 90° the barcode's width becomes the image's height, even with bars only 5 dots tall.
    EXPECT_EQ(t.height(), bc.width());
}

TEST(renderLabel, TypeOptionsReachTheDrawing)
{
    // A higher error correction level takes a larger QR Code for the same text; both scan.
    QTemporaryDir dir;
    // Sizes are stored in loop order: index 0 for ecc=L, index 1 for ecc=H.
    QSize sizes[2];
    int i = 0;
    for (const char* ecc : {"ecc=L", "ecc=H"}) {
        const QString png = dir.filePath(QString::fromLatin1(ecc) + QStringLiteral(".png"));
        const auto r = runOstrilo({"render-label", "--type", "QR Code", "--text", "https://example.org/label/0042",
                                   "--option", ecc, "--show", "none", "--out", png});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QImage image(png);
        test::DecodeOptions twoD;
        // allFormats lets the decoder look for 2D symbols such as QR Code.
        twoD.allFormats = true;
        EXPECT_EQ(test::decodeImage(image, twoD).text, QStringLiteral("https://example.org/label/0042")) << ecc;
        sizes[i++] = image.size();
    }
    // Level H must produce a wider symbol than level L.
    EXPECT_LT(sizes[0].width(), sizes[1].width());
}

// Each row must exit with 1 and name its problem after "ostrilo: ". The match is by containment,
// so a row may give only the start of its message.
TEST(renderLabel, RefusesBadOptionsNamingThem)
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
        {{"--type", "0", "--text", "12", "--height", "16777217"},
         "option --height: 16777217 dots is more than an image can hold"},
        {{"--type", "0", "--text", "12", "--angle", "nan"}, "option --angle: 'nan'"},
        {{"--type", "0", "--text", "12", "--show", "all"}, "--show: 'all'"},
        {{"--type", "0", "--text", "12", "--out", dir.filePath("no/such/dir/x.png")}, "Cannot write the file"},
    };
    for (const Case& c : cases) {
        // --out png is added unless the row gives its own output path.
        const auto r = runOstrilo(QStringList{"render-label"} + c.args + (c.args.contains("--out") ? QStringList()
                                                                          : QStringList{"--out", png}));
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(r.err.contains(QStringLiteral("ostrilo: ") + c.message)) << r.err.toStdString();
    }
    // No refused row may have written the PNG.
    EXPECT_FALSE(QFile::exists(png));
}

// A type can be given by ordinal ("6", "22"), by display name, in lower case without spaces, or by
// other spellings such as "Codebar" and "2_5_interleaved". A negative number, an empty string, a
// partial name or an unknown name throws Error.
TEST(renderLabel, ReadsTypesByOrdinalListTextOrName)
{
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("6")), Symbology::Code128B);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("Code 128B")), Symbology::Code128B);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("code128b")), Symbology::Code128B);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("EAN-13")), Symbology::EAN13);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("UPC Supp5")), Symbology::UPCSupp5);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("Codebar")), Symbology::Codabar);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("2_5_interleaved")), Symbology::Interleaved2of5);
    EXPECT_EQ(cli::parseBarcodeType(QStringLiteral("22")), Symbology::EAN128C);
    for (const char* bad : {"-1", "", "Code", "EAN-14"})
        EXPECT_THROW(cli::parseBarcodeType(QString::fromLatin1(bad)), Error) << bad;
}
