// The types encoded by libzint: every symbol zxing-cpp reads decodes to the text it was given
// (UTF-8 included) at each right angle, drawn as a label shows it; every module is drawn as a
// square of whole dots of the module size at its place; what libzint refuses becomes our
// message with the position and the reason.
#include "barcode/barcode.h"
#include "barcode/barcode_image.h"
#include "barcode/symbology.h"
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

// Splits the list on spaces, dropping empty items, and passes each "name=value" item to
// parseTypeOption. An empty list gives an empty OptionValues. An item that parseTypeOption refuses
// throws out of here.
OptionValues optionsOf(const char* list)
{
    OptionValues options;
    for (const QString& item : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parseTypeOption(item, options);
    return options;
}

// Sets every Barcode field the tests rely on, with the text set last. The height of 40 modules is
// the bar height that the DataBar Limited case in ModulesAreWholeDotsAtTheirPlace expects as its
// single row. The label text is placed bottom centre.
void configure(Barcode& bc, Symbology type, const QString& text, const char* options, int modul,
               double angle, TextShown show = TextShown::Both)
{
    bc.setHeight(40 * modul);
    bc.setAngle(angle);
    bc.setModuleWidth(modul);
    bc.setSymbology(type);
    bc.setOptions(optionsOf(options));
    bc.setShowText(show);
    bc.setShowTextPosition(TextPosition::BottomCenter);
    bc.setText(text);
}

// The test literals are UTF-8 source text. Decoding them with fromUtf8 keeps ü, 日本 and the emoji
// as single characters, where fromLatin1 would turn each byte into a character of its own.
QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(LibZintTypes, ListedAfterTheTwentyThreeWithTheirOptions)
{
    // Index 22 is the last of the first twenty-three list entries, so the libzint types come after
    // it. The list and SymbologyTable are indexed by the same Symbology values, and
    // kBarcodeTypeCount - 1 is the last entry of all.
    EXPECT_STREQ(SymbologyListItems[22], "EAN-128C");
    EXPECT_STREQ(SymbologyListItems[Symbology::Code128], "Code 128");
    EXPECT_STREQ(SymbologyListItems[Symbology::QRCode], "QR Code");
    EXPECT_STREQ(SymbologyTable[Symbology::QRCode].Name, "QR Code");
    EXPECT_STREQ(SymbologyListItems[kBarcodeTypeCount - 1], "GS1 DataBar Expanded Stacked");
    EXPECT_TRUE(SymbologyTable[Symbology::DataBar].num);
    EXPECT_FALSE(SymbologyTable[Symbology::GS1_128].num);

    // QR Code has exactly two options, and the first one defaults to M. A type without options
    // gives an empty list rather than throwing.
    ASSERT_EQ(symbologyOptions(Symbology::QRCode).size(), 2u);
    EXPECT_STREQ(symbologyOptions(Symbology::QRCode)[0].name, "ecc");  // the one the window shows
    EXPECT_STREQ(symbologyOptions(Symbology::QRCode)[1].name, "gs1-digital-link");
    EXPECT_EQ(symbologyOptions(Symbology::QRCode)[0].defaultValue(), "M");
    EXPECT_EQ(symbologyOptions(Symbology::MicroQRCode)[0].values.size(), 3u);  // no H
    EXPECT_STREQ(symbologyOptions(Symbology::DataMatrix)[0].name, "shape");
    EXPECT_EQ(symbologyOptions(Symbology::MicroPDF417)[0].values.size(), 5u);  // automatic, 1 to 4
    EXPECT_TRUE(symbologyOptions(Symbology::EAN13).empty());
    EXPECT_TRUE(symbologyOptions(Symbology::Code128).empty());

    // usesBarHeight separates symbols whose height comes from the height field from those whose
    // modules fix it. The quiet zone figures, in modules, are what ModulesAreWholeDotsAtTheirPlace
    // multiplies by the module size to find the clear band under a symbol.
    EXPECT_TRUE(usesBarHeight(Symbology::EAN13));
    EXPECT_TRUE(usesBarHeight(Symbology::GS1_128));
    EXPECT_FALSE(usesBarHeight(Symbology::QRCode));
    EXPECT_FALSE(usesBarHeight(Symbology::PDF417));
    EXPECT_EQ(quietZoneModules(Symbology::QRCode), 4);
    EXPECT_EQ(quietZoneModules(Symbology::DataMatrix), 1);
    EXPECT_EQ(quietZoneModules(Symbology::PDF417), 2);
}

TEST(LibZintTypes, EverySymbolReadsAsTheTextGiven)
{
    // Each case is rendered and decoded with every format enabled, and must come back under the
    // named format with the expected text.
    struct Case {
        Symbology type;
        const char* text;
        const char* options;
        const char* format;
        // Set when the reader returns something other than the input. "0950110153000" gains its
        // check digit 3: weighting from the right by 3 and 1 gives 47, and 10 - 7 = 3. The GS1
        // texts lose their brackets.
        const char* scanned = nullptr;  // null: the text
        // Compared only when set. "]d2" and "]C1" are the AIM symbology identifiers for GS1 data
        // in Data Matrix and in Code 128.
        const char* symbologyId = nullptr;
    };
    // One string holding two-byte, three-byte and four-byte UTF-8 characters, so each symbology
    // given it must carry all of them through to the reader.
    const char* const greeting = "Grüße 日本 😀";
    const Case cases[] = {
        {Symbology::QRCode, "https://example.com/labels?id=0042", "", "QRCode"},
        {Symbology::QRCode, greeting, "ecc=H", "QRCode"},
        {Symbology::QRCode, "日本", "ecc=L", "QRCode"},
        {Symbology::QRCode, "Grüße", "", "QRCode"},
        {Symbology::DataMatrix, "Hello, Data Matrix", "", "DataMatrix"},
        {Symbology::DataMatrix, "Hello, Data Matrix", "shape=rectangle", "DataMatrix"},
        {Symbology::DataMatrix, greeting, "shape=any", "DataMatrix"},
        {Symbology::GS1DataMatrix, "(01)09501101530003(17)261231(10)ABC123", "", "DataMatrix",
         "010950110153000317261231" "10ABC123", "]d2"},
        {Symbology::PDF417, "Shipping label 12345", "columns=4", "PDF417"},
        {Symbology::PDF417, greeting, "", "PDF417"},
        {Symbology::Aztec, "Hello Aztec 123", "ecc=50", "Aztec"},
        {Symbology::Aztec, greeting, "", "Aztec"},
        {Symbology::DataBar, "0950110153000", "", "DataBar", "09501101530003"},
        {Symbology::DataBar, "09501101530003", "", "DataBar"},
        {Symbology::DataBarExpanded, "(01)09501101530003(17)261231", "", "DataBarExpanded"},
        {Symbology::Code128, "Hello 1234567890 world", "", "Code128"},
        {Symbology::Code128, "Grüße", "", "Code128"},
        {Symbology::GS1_128, "(01)09501101530003(17)261231(10)AB-12", "", "Code128",
         "010950110153000317261231" "10AB-12", "]C1"},
    };
    for (const Case& c : cases) {
        // Each case runs at all four right angles, so the turning of the canvas is checked
        // together with the encoding.
        for (double angle : {0.0, 90.0, 180.0, 270.0}) {
            SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " \"" << c.text << "\" " << c.options
                                            << " at " << angle << "°");
            Barcode bc;
            // Module size 3 with the default TextShown::Both, so the reader must find the symbol
            // with the label text drawn beside it.
            configure(bc, c.type, utf8(c.text), c.options, 3, angle);
            // The font is the label font for the same module size passed to configure.
            const QImage image = renderBarcodeImage(bc, labelFont(3));
            DecodeOptions o;
            // With every format enabled, a symbol read as the wrong type fails the format check
            // below instead of simply going unread.
            o.allFormats = true;
            const auto d = decodeImage(image, o);
            EXPECT_TRUE(d.ok) << "not read";
            EXPECT_EQ(d.format.toStdString(), c.format);
            // When scanned is null the decoded text must equal the input exactly, UTF-8 included.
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
    // For w = 4 and h = 2 at 90°, dot (0, 0) lands at (0, 3), the bottom left of a canvas 2 wide
    // and 4 high, and dot (3, 1) lands at (1, 0). 180° mirrors both axes, and 270° undoes a 90°
    // turn. Any other angle, 0 included, leaves the dot where it is.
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
    // Each case encodes the text twice, once straight through libzint with zintEncode and once
    // through Barcode. It then compares the module rows and every dot of the rendered image.
    struct Case {
        Symbology type;
        // zintSymbology and option1 go only to zintEncode, yet the rows must match Barcode's
        // exactly. So option1 has to agree with what options selects: Micro QR pairs 2 with ecc=M,
        // and QR Code pairs 2 with no option, whose default is M.
        int zintSymbology;
        int option1;
        const char* text;
        const char* options;
        std::vector<int> rowModules;  // height of each row in modules, or one for every row
    };
    // Every dot count below is a module count times this size. For example, DataBar Stacked rows
    // of 5, 1 and 7 modules become 15, 3 and 21 dots, 39 in all.
    const int modul = 3;
    const Case cases[] = {
        {Symbology::MicroQRCode, BARCODE_MICROQR, 0, "12345", "", {1}},
        {Symbology::MicroQRCode, BARCODE_MICROQR, 2, "HELLO", "ecc=M", {1}},
        {Symbology::QRCode, BARCODE_QRCODE, 2, "module check", "", {1}},
        {Symbology::DataMatrix, BARCODE_DATAMATRIX, 0, "DM", "", {1}},
        {Symbology::Aztec, BARCODE_AZTEC, 0, "Az", "", {1}},
        {Symbology::MicroPDF417, BARCODE_MICROPDF417, 0, "micro", "", {2}},
        {Symbology::DataBarStacked, BARCODE_DBAR_STK, 0, "0950110153000", "", {5, 1, 7}},
        {Symbology::DataBarLimited, BARCODE_DBAR_LTD, 0, "0950110153000", "", {40}},  // the bar height
    };
    for (const Case& c : cases) {
        // Encoded once per case, outside the angle loop. An rc below ZINT_ERROR lets warnings
        // through but stops the case on an error, printing libzint's message.
        const test::ZintSymbol z = test::zintEncode(c.zintSymbology, c.text, 0, UNICODE_MODE, c.option1);
        ASSERT_LT(z.rc, ZINT_ERROR) << z.error;
        // Linear symbols are drawn without text, and the quiet-zone check further down is skipped
        // for them. The other types show the code so that the gap under the symbol can be tested.
        const bool linear = usesBarHeight(c.type);
        for (int angle : {0, 90, 180, 270}) {
            SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " at " << angle << "°");
            Barcode bc;
            configure(bc, c.type, QString::fromLatin1(c.text), c.options, modul, angle, linear ? TextShown::None : TextShown::Code);
            const QImage image = renderBarcodeImage(bc, labelFont(modul));
            // buildPattern gives one line of '0' and '1' per module row, the same form as z.rows,
            // so the two are compared as strings row by row.
            const QStringList rows = bc.buildPattern().split(QLatin1Char('\n'));
            ASSERT_EQ(size_t(rows.size()), z.rows.size());
            // w is the unturned width in dots, and bc.width() must equal it at every angle.
            const int w = int(z.rows[0].size()) * modul;
            EXPECT_EQ(bc.width(), w);
            // rowOfDot[y] is the pattern row that dot row y of the unturned symbol belongs to. A
            // one-entry rowModules applies that height to every row.
            std::vector<int> rowOfDot;
            for (int r = 0; r < rows.size(); ++r) {
                EXPECT_EQ(rows[r].toStdString(), z.rows[size_t(r)]);
                const int m = c.rowModules.size() == 1 ? c.rowModules[0] : c.rowModules[size_t(r)];
                rowOfDot.insert(rowOfDot.end(), size_t(m * modul), r);
            }
            // h is the unturned height in dots: 39 for the DataBar Stacked case, and 40 × 3 = 120
            // for DataBar Limited's single row.
            const int h = int(rowOfDot.size());
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // x / modul picks the module column. A dark module must be pure black and a
                    // light one pure white, so any blended or shifted dot counts as wrong.
                    const bool dark = rows[rowOfDot[size_t(y)]][x / modul] == QLatin1Char('1');
                    wrong += image.pixel(turned(x, y, w, h, angle)) != (dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                }
            // Counting instead of asserting per dot keeps one fault from flooding the output, and
            // any count above zero fails the case.
            EXPECT_EQ(wrong, 0);
            if (linear)
                continue;
            // The line under the symbol begins a quiet zone below it.
            const int box = angle % 180 == 0 ? h : w;
            // box is the symbol's extent down the turned canvas: h at 0° and 180°, w at 90° and
            // 270°. A type with no quiet zone still gets one module of clear band. For QR Code at
            // module size 3 the band is 4 × 3 = 12 dot rows, and for Data Matrix 3.
            const int gap = std::max(1, quietZoneModules(c.type)) * modul;
            for (int y = box; y < box + gap; ++y)
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << "dot " << x << ", " << y;
            // The image must reach past the band, which shows the text is drawn below it rather
            // than left out.
            EXPECT_GT(image.height(), box + gap);
        }
    }
}

// The height field does not stretch a matrix symbol; a linear libzint symbol takes it.
TEST(LibZintTypes, BarHeightAppliesToLinearSymbolsOnly)
{
    Barcode qr;
    configure(qr, Symbology::QRCode, QStringLiteral("x"), "", 2, 0, TextShown::None);
    qr.setHeight(500);
    // The smallest QR Code is 21 modules square, so at 2 dots a module and without text the canvas
    // is 42 high, and setHeight(500) changes nothing.
    EXPECT_EQ(qr.canvasHeight(), 21 * 2 + 0);
    EXPECT_EQ(qr.width(), 42);

    Barcode gs1;
    configure(gs1, Symbology::GS1_128, QStringLiteral("(01)09501101530003"), "", 2, 0, TextShown::None);
    gs1.setHeight(77);
    EXPECT_EQ(gs1.canvasHeight(), 78);  // 77 rounds up to even, as for every linear symbol
}

TEST(LibZintTypes, RefusalsNameThePositionAndTheReason)
{
    struct Case {
        Symbology type;
        const char* text;
        const char* options;
        const char* message;
    };
    // Positions count characters from 1. "(01)" and 14 digits fill 18 characters, so the unclosed
    // "(" of "(17" is at 19. In "(10)AB)C" the stray ")" is at 7. In the Data Matrix case the
    // month "13" begins at 25, after 18 characters, "(17)" and "26". A wrong 14th DataBar digit is
    // reported at 14, while a letter gets a message without a position.
    const Case cases[] = {
        {Symbology::QRCode, "", "", "QR Code cannot encode an empty text"},
        {Symbology::Code128, "ab日本", "", "Code 128 cannot encode the character \"日\" at position 3"},
        {Symbology::GS1_128, "01)09501101530003", "",
         "GS1-128 cannot encode the text at position 1: the text must begin with an application identifier in "
         "brackets, such as (01)"},
        {Symbology::GS1_128, "(01)09501101530003(17", "",
         "GS1-128 cannot encode the text at position 19: the bracket is not closed"},
        {Symbology::GS1_128, "(1)123", "",
         "GS1-128 cannot encode the text at position 1: \"(1)\" is not an application identifier of 2 to 4 digits"},
        {Symbology::GS1_128, "(01)09501101530003(10)", "",
         "GS1-128 cannot encode the text at position 19: the element (10) has no data"},
        {Symbology::GS1_128, "(10)AB)C", "", "GS1-128 cannot encode the text at position 7: the bracket has no opening bracket"},
        {Symbology::GS1_128, "(10)Grüße", "", "GS1-128 cannot encode the character \"ü\" at position 7"},
        {Symbology::GS1_128, "(01)09501101530004", "",
         "GS1-128 cannot encode the text at position 18: bad checksum '4', expected '3' in the element (01)"},
        {Symbology::GS1DataMatrix, "(01)09501101530003(17)261331", "",
         "GS1 Data Matrix cannot encode the text at position 25: invalid month '13' in the element (17)"},
        {Symbology::GS1_128, "(01)0950110153000", "",
         "GS1-128 cannot encode the text at position 1: invalid data length in the element (01)"},
        {Symbology::DataBar, "09501101530004", "", "GS1 DataBar cannot encode the text at position 14: the check digit is 4, it should be 3"},
        {Symbology::DataBar, "0950110153000a", "", "Barcode must be numeric"},
        {Symbology::DataBar, "095011015300031", "", "GS1 DataBar takes at most 14 characters; the text has 15"},
        {Symbology::MicroQRCode, "this text is far too long for any Micro QR symbol", "",
         "Micro QR: the text is too long for the largest symbol (49 characters)"},
        {Symbology::QRCode, "x", "ecc=X", "QR Code: \"X\" is not a value of the option ecc; it takes L, M, Q, H"},
        // GS1 Digital Link addresses, with gs1-digital-link=on.
        {Symbology::QRCode, "https://id.gs1.org/01/09501101530004/10/ABC", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: the check digit of (01) 09501101530004 is 4, it should be 3"},
        {Symbology::QRCode, "www.example.com/01/09501101530003", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: it does not begin with https:// or http://"},
        {Symbology::QRCode, "https://example.com/product/123", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: its path names no primary key such as /01/ and a GTIN"},
        {Symbology::QRCode, "https://id.gs1.org/01/09501101530", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: (01) takes 8 or 12 or 13 or 14 digits, not \"09501101530\""},
        {Symbology::QRCode, "https://id.gs1.org/01/09501101530003/10", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: the path ends with \"10\" without its value"},
        {Symbology::QRCode, "https://id.gs1.org/01/09501101530003/10/AB%7E?17=261331", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: (10) cannot hold the character \"~\" (in \"AB~\")"},
        {Symbology::QRCode, "https://id.gs1.org/01/09501101530003?17=261331", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: (17) 261331 is not a date YYMMDD"},
        {Symbology::QRCode, "https://id.gs1.org/414/9501101530004", "gs1-digital-link=on",
         "QR Code: the text is not a GS1 Digital Link address: the check digit of (414) 9501101530004 is 4, it should be 3"},
        {Symbology::PDF417, "x", "columns=31", "PDF417: \"31\" is not a value of the option columns; it takes auto, 1, 2, 3, "
                                          "4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, "
                                          "24, 25, 26, 27, 28, 29, 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " \"" << c.text << "\"");
        Barcode bc;
        // Module size 1 and angle 0, since only the error matters here.
        configure(bc, c.type, utf8(c.text), c.options, 1, 0);
        try {
            // canvasWidth is the call expected to throw. A build that succeeds reaches
            // ADD_FAILURE, and the message must match in full.
            bc.canvasWidth();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// With gs1-digital-link=on, sound GS1 Digital Link addresses are encoded as they are; off, any text.
TEST(LibZintTypes, DigitalLinkAddressesThatAreSoundAreEncoded)
{
    // Each address has correct check digits. The list covers a plain http host with a query and
    // linkType, an SSCC under /00/ and a GLN under /414/.
    for (const char* uri : {"https://id.gs1.org/01/09501101530003/10/ABC", "https://id.gs1.org/01/09501101530003",
                            "http://example.com/shop/01/9501101530003/21/X-1?17=261231&linkType=gs1:pip",
                            "https://id.gs1.org/00/106141411234567897", "https://id.gs1.org/414/9501101530003"}) {
        SCOPED_TRACE(uri);
        Barcode bc;
        configure(bc, Symbology::QRCode, QString::fromLatin1(uri), "gs1-digital-link=on", 1, 0);
        EXPECT_NO_THROW(bc.canvasWidth());
    }
    // Without the option, the check digit 4 refused in RefusalsNameThePositionAndTheReason passes,
    // so the address check runs only with gs1-digital-link=on.
    Barcode any;
    configure(any, Symbology::QRCode, QStringLiteral("https://id.gs1.org/01/09501101530004"), "", 1, 0);
    EXPECT_NO_THROW(any.canvasWidth());
}

// A type's own options are taken where it has them; another type's are left alone in the
// settings, but the command line refuses them.
TEST(LibZintTypes, OptionsOfOtherTypesAreLeftAloneUnlessStrict)
{
    const OptionValues shape = optionsOf("shape=rectangle");
    // With strict false an option the type lacks is passed over. With strict true the message
    // lists the type's own options in the order symbologyOptions gives them.
    EXPECT_NO_THROW(checkTypeOptions(Symbology::QRCode, shape, false));
    try {
        checkTypeOptions(Symbology::QRCode, shape, true);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "QR Code has no option \"shape\"; its options are: ecc, gs1-digital-link");
    }
    try {
        // A type without options gets a shorter message naming only the option given.
        checkTypeOptions(Symbology::Code128, shape, true);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Code 128 has no options (\"shape\" given)");
    }
    OptionValues o;
    // An item without '=' is refused. Spaces around the name and value are dropped, and the value
    // keeps its case, lower-case "h" here.
    EXPECT_THROW(parseTypeOption(QStringLiteral("ecc"), o), Error);
    parseTypeOption(QStringLiteral(" ecc = h "), o);
    EXPECT_EQ(o.value(QStringLiteral("ecc")), "h");
    EXPECT_NO_THROW(checkTypeOptions(Symbology::QRCode, o, true));  // values in either case
}
