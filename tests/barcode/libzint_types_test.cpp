// The types encoded by libzint: every symbol zxing-cpp reads decodes to the text it was given
// (UTF-8 included) at each right angle, drawn as a label shows it; every module is drawn as a
// square of whole dots of the module size at its place; what libzint refuses becomes our
// message with the position and the reason.
#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "cli/cli_barcode.h"
#include "common/decode.h"
#include "common/zint_oracle.h"
#include "support/errors.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <vector>
#include <zint.h>

using namespace ostrilo;
using ostrilo::test::decodeImage;
using ostrilo::test::DecodeOptions;

namespace {

TTypeOptions optionsOf(const char* list)
{
    TTypeOptions options;
    for (const QString& item : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ParseTypeOption(item, options);
    return options;
}

void configure(TKelBarcode& bc, TBarcodeType type, const QString& text, const char* options, int modul,
               double angle, TBarcodeOption show = bcoBoth)
{
    bc.setHeight(40 * modul);
    bc.setAngle(angle);
    bc.setModul(modul);
    bc.setTyp(type);
    bc.setOptions(optionsOf(options));
    bc.setShowText(show);
    bc.setShowTextPosition(stpBottomCenter);
    bc.setText(text);
}

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(LibZintTypes, ListedAfterTheTwentyThreeWithTheirOptions)
{
    EXPECT_STREQ(SymbologyListItems[22], "EAN-128C");
    EXPECT_STREQ(SymbologyListItems[bcCode128], "Code 128");
    EXPECT_STREQ(SymbologyListItems[bcCodeQR], "QR Code");
    EXPECT_STREQ(SymbologyTable[bcCodeQR].Name, "QR Code");
    EXPECT_STREQ(SymbologyListItems[kBarcodeTypeCount - 1], "GS1 DataBar Expanded Stacked");
    EXPECT_TRUE(SymbologyTable[bcCodeDataBar].num);
    EXPECT_FALSE(SymbologyTable[bcCodeGS1_128].num);

    ASSERT_EQ(TypeOptions(bcCodeQR).size(), 2u);
    EXPECT_STREQ(TypeOptions(bcCodeQR)[0].name, "ecc");  // the one the window shows
    EXPECT_STREQ(TypeOptions(bcCodeQR)[1].name, "gs1-digital-link");
    EXPECT_EQ(TypeOptions(bcCodeQR)[0].defaultValue(), "M");
    EXPECT_EQ(TypeOptions(bcCodeMicroQR)[0].values.size(), 3u);  // no H
    EXPECT_STREQ(TypeOptions(bcCodeDataMatrix)[0].name, "shape");
    EXPECT_EQ(TypeOptions(bcCodeMicroPDF417)[0].values.size(), 5u);  // automatic, 1 to 4
    EXPECT_TRUE(TypeOptions(bcCodeEAN13).empty());
    EXPECT_TRUE(TypeOptions(bcCode128).empty());

    EXPECT_TRUE(UsesBarHeight(bcCodeEAN13));
    EXPECT_TRUE(UsesBarHeight(bcCodeGS1_128));
    EXPECT_FALSE(UsesBarHeight(bcCodeQR));
    EXPECT_FALSE(UsesBarHeight(bcCodePDF417));
    EXPECT_EQ(QuietZoneModules(bcCodeQR), 4);
    EXPECT_EQ(QuietZoneModules(bcCodeDataMatrix), 1);
    EXPECT_EQ(QuietZoneModules(bcCodePDF417), 2);
}

TEST(LibZintTypes, EverySymbolReadsAsTheTextGiven)
{
    struct Case {
        TBarcodeType type;
        const char* text;
        const char* options;
        const char* format;
        const char* scanned = nullptr;  // null: the text
        const char* symbologyId = nullptr;
    };
    const char* const greeting = "Grüße 日本 😀";
    const Case cases[] = {
        {bcCodeQR, "https://example.com/labels?id=0042", "", "QRCode"},
        {bcCodeQR, greeting, "ecc=H", "QRCode"},
        {bcCodeQR, "日本", "ecc=L", "QRCode"},
        {bcCodeQR, "Grüße", "", "QRCode"},
        {bcCodeDataMatrix, "Hello, Data Matrix", "", "DataMatrix"},
        {bcCodeDataMatrix, "Hello, Data Matrix", "shape=rectangle", "DataMatrix"},
        {bcCodeDataMatrix, greeting, "shape=any", "DataMatrix"},
        {bcCodeGS1DataMatrix, "(01)09501101530003(17)261231(10)ABC123", "", "DataMatrix",
         "010950110153000317261231" "10ABC123", "]d2"},
        {bcCodePDF417, "Shipping label 12345", "columns=4", "PDF417"},
        {bcCodePDF417, greeting, "", "PDF417"},
        {bcCodeAztec, "Hello Aztec 123", "ecc=50", "Aztec"},
        {bcCodeAztec, greeting, "", "Aztec"},
        {bcCodeDataBar, "0950110153000", "", "DataBar", "09501101530003"},
        {bcCodeDataBar, "09501101530003", "", "DataBar"},
        {bcCodeDataBarExpanded, "(01)09501101530003(17)261231", "", "DataBarExpanded"},
        {bcCode128, "Hello 1234567890 world", "", "Code128"},
        {bcCode128, "Grüße", "", "Code128"},
        {bcCodeGS1_128, "(01)09501101530003(17)261231(10)AB-12", "", "Code128",
         "010950110153000317261231" "10AB-12", "]C1"},
    };
    for (const Case& c : cases) {
        for (double angle : {0.0, 90.0, 180.0, 270.0}) {
            SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " \"" << c.text << "\" " << c.options
                                            << " at " << angle << "°");
            TKelBarcode bc;
            configure(bc, c.type, utf8(c.text), c.options, 3, angle);
            const QImage image = cli::renderBarcodeImage(bc, cli::labelFont(3));
            DecodeOptions o;
            o.allFormats = true;
            const auto d = decodeImage(image, o);
            EXPECT_TRUE(d.ok) << "not read";
            EXPECT_EQ(d.format.toStdString(), c.format);
            EXPECT_EQ(d.text.toStdString(), c.scanned ? c.scanned : c.text);
            if (c.symbologyId) {
                EXPECT_EQ(d.symbologyId, QLatin1String(c.symbologyId));
            }
        }
    }
}

namespace {

// Where dot (x, y) of the unturned symbol lies on a canvas turned by `angle` (a right angle),
// for a symbol w × h dots.
QPoint turned(int x, int y, int w, int h, int angle)
{
    switch (angle) {
    case 90: return {y, w - 1 - x};
    case 180: return {w - 1 - x, h - 1 - y};
    case 270: return {h - 1 - y, x};
    default: return {x, y};
    }
}

} // namespace

// Each module is drawn as whole dots at its place, in the bar or background colour only, at
// every right angle: a square of the module size in a matrix symbol, a block as high as its
// row in a stacked one, a bar as high as the bar height in a linear one; the text under a
// matrix or stacked symbol stands clear of it by its quiet zone. The module rows are
// libzint's own, read independently of our encoder. These are also the types zxing-cpp does
// not read (Micro QR, MicroPDF417, GS1 DataBar Limited and Stacked).
TEST(LibZintTypes, ModulesAreWholeDotsAtTheirPlace)
{
    struct Case {
        TBarcodeType type;
        int zintSymbology;
        int option1;
        const char* text;
        const char* options;
        std::vector<int> rowModules;  // height of each row in modules, or one for every row
    };
    const int modul = 3;
    const Case cases[] = {
        {bcCodeMicroQR, BARCODE_MICROQR, 0, "12345", "", {1}},
        {bcCodeMicroQR, BARCODE_MICROQR, 2, "HELLO", "ecc=M", {1}},
        {bcCodeQR, BARCODE_QRCODE, 2, "module check", "", {1}},
        {bcCodeDataMatrix, BARCODE_DATAMATRIX, 0, "DM", "", {1}},
        {bcCodeAztec, BARCODE_AZTEC, 0, "Az", "", {1}},
        {bcCodeMicroPDF417, BARCODE_MICROPDF417, 0, "micro", "", {2}},
        {bcCodeDataBarStacked, BARCODE_DBAR_STK, 0, "0950110153000", "", {5, 1, 7}},
        {bcCodeDataBarLimited, BARCODE_DBAR_LTD, 0, "0950110153000", "", {40}},  // the bar height
    };
    for (const Case& c : cases) {
        const test::ZintSymbol z = test::zintEncode(c.zintSymbology, c.text, 0, UNICODE_MODE, c.option1);
        ASSERT_LT(z.rc, ZINT_ERROR) << z.error;
        const bool linear = UsesBarHeight(c.type);
        for (int angle : {0, 90, 180, 270}) {
            SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " at " << angle << "°");
            TKelBarcode bc;
            configure(bc, c.type, QString::fromLatin1(c.text), c.options, modul, angle, linear ? bcoNone : bcoCode);
            const QImage image = cli::renderBarcodeImage(bc, cli::labelFont(modul));
            const QStringList rows = bc.BuildPattern().split(QLatin1Char('\n'));
            ASSERT_EQ(size_t(rows.size()), z.rows.size());
            const int w = int(z.rows[0].size()) * modul;
            EXPECT_EQ(bc.Width(), w);
            std::vector<int> rowOfDot;
            for (int r = 0; r < rows.size(); ++r) {
                EXPECT_EQ(rows[r].toStdString(), z.rows[size_t(r)]);
                const int m = c.rowModules.size() == 1 ? c.rowModules[0] : c.rowModules[size_t(r)];
                rowOfDot.insert(rowOfDot.end(), size_t(m * modul), r);
            }
            const int h = int(rowOfDot.size());
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool dark = rows[rowOfDot[size_t(y)]][x / modul] == QLatin1Char('1');
                    wrong += image.pixel(turned(x, y, w, h, angle)) != (dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                }
            EXPECT_EQ(wrong, 0);
            if (linear)
                continue;
            // The line under the symbol begins a quiet zone below it.
            const int box = angle % 180 == 0 ? h : w;
            const int gap = std::max(1, QuietZoneModules(c.type)) * modul;
            for (int y = box; y < box + gap; ++y)
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << "dot " << x << ", " << y;
            EXPECT_GT(image.height(), box + gap);
        }
    }
}

// The height field does not stretch a matrix symbol; a linear libzint symbol takes it.
TEST(LibZintTypes, BarHeightAppliesToLinearSymbolsOnly)
{
    TKelBarcode qr;
    configure(qr, bcCodeQR, QStringLiteral("x"), "", 2, 0, bcoNone);
    qr.setHeight(500);
    EXPECT_EQ(qr.CanvasHeight(), 21 * 2 + 0);
    EXPECT_EQ(qr.Width(), 42);

    TKelBarcode gs1;
    configure(gs1, bcCodeGS1_128, QStringLiteral("(01)09501101530003"), "", 2, 0, bcoNone);
    gs1.setHeight(77);
    EXPECT_EQ(gs1.CanvasHeight(), 78);  // 77 rounds up to even, as for every linear symbol
}

TEST(LibZintTypes, RefusalsNameThePositionAndTheReason)
{
    struct Case {
        TBarcodeType type;
        const char* text;
        const char* options;
        const char* message;
    };
    const Case cases[] = {
        {bcCodeQR, "", "", "QR Code cannot encode an empty text"},
        {bcCode128, "ab日本", "", "Code 128 cannot encode the character \"日\" at position 3"},
        {bcCodeGS1_128, "01)09501101530003", "",
         "GS1-128 cannot encode the text at position 1: the text must begin with an application identifier in "
         "brackets, such as (01)"},
        {bcCodeGS1_128, "(01)09501101530003(17", "",
         "GS1-128 cannot encode the text at position 19: the bracket is not closed"},
        {bcCodeGS1_128, "(1)123", "",
         "GS1-128 cannot encode the text at position 1: \"(1)\" is not an application identifier of 2 to 4 digits"},
        {bcCodeGS1_128, "(01)09501101530003(10)", "",
         "GS1-128 cannot encode the text at position 19: the element (10) has no data"},
        {bcCodeGS1_128, "(10)AB)C", "", "GS1-128 cannot encode the text at position 7: the bracket has no opening bracket"},
        {bcCodeGS1_128, "(10)Grüße", "", "GS1-128 cannot encode the character \"ü\" at position 7"},
        {bcCodeGS1_128, "(01)09501101530004", "",
         "GS1-128 cannot encode the text at position 18: bad checksum '4', expected '3' in the element (01)"},
        {bcCodeGS1DataMatrix, "(01)09501101530003(17)261331", "",
         "GS1 Data Matrix cannot encode the text at position 25: invalid month '13' in the element (17)"},
        {bcCodeGS1_128, "(01)0950110153000", "",
         "GS1-128 cannot encode the text at position 1: invalid data length in the element (01)"},
        {bcCodeDataBar, "09501101530004", "", "GS1 DataBar cannot encode the text at position 14: the check digit is 4, it should be 3"},
        {bcCodeDataBar, "0950110153000a", "", "Barcode must be numeric"},
        {bcCodeDataBar, "095011015300031", "", "GS1 DataBar takes at most 14 characters; the text has 15"},
        {bcCodeMicroQR, "this text is far too long for any Micro QR symbol", "",
         "Micro QR: the text is too long for the largest symbol (49 characters)"},
        {bcCodeQR, "x", "ecc=X", "QR Code: \"X\" is not a value of the option ecc; it takes L, M, Q, H"},
        // GS1 Digital Link addresses, with gs1-digital-link=on.
        {bcCodeQR, "https://id.gs1.org/01/09501101530004/10/ABC", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: the check digit of (01) 09501101530004 is 4, it should be 3"},
        {bcCodeQR, "www.example.com/01/09501101530003", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: it does not begin with https:// or http://"},
        {bcCodeQR, "https://example.com/product/123", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: its path names no primary key such as /01/ and a GTIN"},
        {bcCodeQR, "https://id.gs1.org/01/09501101530", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: (01) takes 8 or 12 or 13 or 14 digits, not \"09501101530\""},
        {bcCodeQR, "https://id.gs1.org/01/09501101530003/10", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: the path ends with \"10\" without its value"},
        {bcCodeQR, "https://id.gs1.org/01/09501101530003/10/AB%7E?17=261331", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: (10) cannot hold the character \"~\" (in \"AB~\")"},
        {bcCodeQR, "https://id.gs1.org/01/09501101530003?17=261331", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: (17) 261331 is not a date YYMMDD"},
        {bcCodeQR, "https://id.gs1.org/414/9501101530004", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: the check digit of (414) 9501101530004 is 4, it should be 3"},
        {bcCodePDF417, "x", "columns=31", "PDF417: \"31\" is not a value of the option columns; it takes auto, 1, 2, 3, "
                                          "4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, "
                                          "24, 25, 26, 27, 28, 29, 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " \"" << c.text << "\"");
        TKelBarcode bc;
        configure(bc, c.type, utf8(c.text), c.options, 1, 0);
        try {
            bc.CanvasWidth();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// With gs1-digital-link=on, sound GS1 Digital Link addresses are encoded as they are; off, any text.
TEST(LibZintTypes, DigitalLinkAddressesThatAreSoundAreEncoded)
{
    for (const char* uri : {"https://id.gs1.org/01/09501101530003/10/ABC", "https://id.gs1.org/01/09501101530003",
                            "http://example.com/shop/01/9501101530003/21/X-1?17=261231&linkType=gs1:pip",
                            "https://id.gs1.org/00/106141411234567897", "https://id.gs1.org/414/9501101530003"}) {
        SCOPED_TRACE(uri);
        TKelBarcode bc;
        configure(bc, bcCodeQR, QString::fromLatin1(uri), "gs1-digital-link=on", 1, 0);
        EXPECT_NO_THROW(bc.CanvasWidth());
    }
    TKelBarcode any;
    configure(any, bcCodeQR, QStringLiteral("https://id.gs1.org/01/09501101530004"), "", 1, 0);
    EXPECT_NO_THROW(any.CanvasWidth());
}

// A type's own options are taken where it has them; another type's are left alone in the
// settings, but the command line refuses them.
TEST(LibZintTypes, OptionsOfOtherTypesAreLeftAloneUnlessStrict)
{
    const TTypeOptions shape = optionsOf("shape=rectangle");
    EXPECT_NO_THROW(CheckTypeOptions(bcCodeQR, shape, false));
    try {
        CheckTypeOptions(bcCodeQR, shape, true);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "QR Code has no option \"shape\"; its options are: ecc, gs1-digital-link");
    }
    try {
        CheckTypeOptions(bcCode128, shape, true);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Code 128 has no options (\"shape\" given)");
    }
    TTypeOptions o;
    EXPECT_THROW(ParseTypeOption(QStringLiteral("ecc"), o), Error);
    ParseTypeOption(QStringLiteral(" ecc = h "), o);
    EXPECT_EQ(o.value(QStringLiteral("ecc")), "h");
    EXPECT_NO_THROW(CheckTypeOptions(bcCodeQR, o, true));  // values in either case
}
