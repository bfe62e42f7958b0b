// Every symbol that a decoder reads decodes to the data its human-readable line shows:
// symbols drawn as a label shows them (the render-label way), read back with zxing-cpp.
#include "barcode/barcode.h"
#include "barcode/barcode_image.h"
#include "common/decode.h"
#include "common/row_name.h"
#include "common/zint_oracle.h"
#include "support/errors.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <zint.h>

using namespace ostrilo;
using ostrilo::test::decodeImage;
using ostrilo::test::DecodeOptions;

namespace {

struct LabelCase {
    Symbology type;
    const char* text;
    bool checksum = false;
    const char* shown = nullptr;  // the human-readable text after the build (null: as given)
    int modul = 2;
    double angle = 0;
};

void configure(Barcode& bc, const LabelCase& c)
{
    bc.setHeight(50 * c.modul);
    bc.setAngle(c.angle);
    bc.setModuleWidth(c.modul);
    bc.setRatio(2.0);
    bc.setSymbology(c.type);
    bc.setChecksum(c.checksum);
    bc.setShowText(TextShown::Both);
    bc.setShowTextPosition(TextPosition::BottomCenter);
    bc.setText(QString::fromUtf8(c.text));
}

// What a scanner returns for a symbol whose human-readable line shows `shown`.
QString scannedFor(Symbology type, const QString& shown)
{
    switch (type) {
    case Symbology::UPCE0: return QLatin1Char('0') + shown;  // the number system, then the seven digits
    case Symbology::UPCE1: return QLatin1Char('1') + shown;
    case Symbology::Codabar: {
        // Start and stop characters typed with the data are shown but not part of the data.
        QString s = shown;
        auto isStartStop = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('D'); };
        if (!s.isEmpty() && isStartStop(s.front()))
            s.remove(0, 1);
        if (!s.isEmpty() && isStartStop(s.back()))
            s.chop(1);
        return s;
    }
    default: return shown;
    }
}

const char* formatOf(Symbology type)
{
    switch (type) {
    case Symbology::Interleaved2of5: return "ITF";
    case Symbology::Code39:
    case Symbology::Code39Extended: return "Code39";
    case Symbology::Code93:
    case Symbology::Code93Extended: return "Code93";
    case Symbology::Codabar: return "Codabar";
    case Symbology::EAN8: return "EAN-8";
    case Symbology::EAN13: return "EAN-13";
    case Symbology::UPCA: return "UPC-A";
    case Symbology::UPCE0:
    case Symbology::UPCE1: return "UPC-E";
    default: return "Code128";
    }
}

DecodeOptions optionsFor(const LabelCase& c)
{
    DecodeOptions o;
    o.code39FullAscii = c.type == Symbology::Code39Extended;
    o.code39CheckDigit = (c.type == Symbology::Code39 || c.type == Symbology::Code39Extended) && c.checksum;
    return o;
}

// The cases: odd and even lengths, with and without Checksum, the edges of each character set.
std::vector<LabelCase> labelCases()
{
    std::vector<LabelCase> cases = {
        // (zxing reads interleaved 2 of 5 from six digits on)
        {Symbology::Interleaved2of5, "123456"},
        {Symbology::Interleaved2of5, "1234567890"},
        {Symbology::Interleaved2of5, "12345", false, "012345"},
        {Symbology::Interleaved2of5, "1234567", true, "01234567"},
        {Symbology::Interleaved2of5, "00998877", false, nullptr, 1},
        {Symbology::Code39, "CODE39"},
        {Symbology::Code39, "A-1 $/+%."},
        {Symbology::Code39, "HELLO", true},
        {Symbology::Code39, "1", true, nullptr, 3},
        {Symbology::Code39Extended, "Hello, World!"},
        {Symbology::Code39Extended, "abc", true},
        {Symbology::Code39Extended, "x{|}~`@"},
        {Symbology::Code128A, "ABC 123"},
        {Symbology::Code128A, "TAB\tEND"},
        {Symbology::Code128B, "Hello World"},
        {Symbology::Code128B, "a", true},
        {Symbology::Code128C, "1234"},
        {Symbology::Code128C, "12345", false, "012345"},
        {Symbology::Code128C, "9", true, "09", 1},
        {Symbology::Code93, "CODE 93"},
        {Symbology::Code93, "TEST-93.$/+%"},
        {Symbology::Code93, "A", true},
        {Symbology::Code93Extended, "hello"},
        {Symbology::Code93Extended, "Mixed Case 123!"},
        {Symbology::Codabar, "123456"},
        {Symbology::Codabar, "1-2$3:4/5.6+"},
        {Symbology::Codabar, "40156", true},
        {Symbology::Codabar, "C1234D"},
        {Symbology::Codabar, "A40156B", false, nullptr, 1},
        {Symbology::EAN8, "96385074"},
        {Symbology::EAN8, "9638507", true},
        {Symbology::EAN8, "123", true},
        {Symbology::EAN13, "5901234123457"},
        {Symbology::EAN13, "590123412345", true},
        {Symbology::EAN13, "12345", true},
        {Symbology::EAN13, "4006381333931", false, nullptr, 1},
        {Symbology::UPCA, "036000291452"},
        {Symbology::UPCA, "03600029145", true, "036000291452"},
        {Symbology::UPCE0, "1234565"},
        {Symbology::UPCE1, "1234562"},
        {Symbology::EAN128A, "10ABC"},
        {Symbology::EAN128B, "10abc123"},
        {Symbology::EAN128C, "0112345678901231"},
        {Symbology::EAN128C, "123"},
        {Symbology::EAN128C, "011234567890123", true},
        {Symbology::EAN128A, "1012345", true},
        // Turned labels read the same.
        {Symbology::Code128B, "Turned", false, nullptr, 2, 90},
        {Symbology::EAN13, "5901234123457", false, nullptr, 2, 180},
        {Symbology::Code39, "TURNED", false, nullptr, 2, 270},
    };
    // UPC-E with Checksum for every last digit, which selects how the number expands.
    static const char* const upcE[] = {"123450", "123451", "123452", "123453", "123454",
                                       "123455", "123456", "123457", "123458", "123459"};
    for (const char* t : upcE) {
        cases.push_back({Symbology::UPCE0, t, true});
        cases.push_back({Symbology::UPCE1, t, true});
    }
    return cases;
}

// One test per row of each table, named by its symbology and row number.
template <class Row>
std::string symbologyRowName(const ::testing::TestParamInfo<Row>& row)
{
    return ostrilo::test::rowName(SymbologyListItems[row.param.type], row.index);
}

class EverySymbol : public ::testing::TestWithParam<LabelCase> {};

} // namespace

TEST_P(EverySymbol, ReadsAsItsHumanReadableLine)
{
    const LabelCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " \"" << c.text << "\""
                                    << (c.checksum ? " with checksum" : "") << " modul " << c.modul
                                    << " at " << c.angle << "°");
    Barcode bc;
    configure(bc, c);
    const QImage image = renderBarcodeImage(bc, labelFont(c.modul));
    const QString shown = bc.text();
    if (c.shown) {
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
    } else if (!c.checksum) {
        EXPECT_EQ(shown, QString::fromUtf8(c.text));
    }
    auto d = decodeImage(image, optionsFor(c));
    if (c.type == Symbology::EAN13 && d.format == QLatin1String("UPC-A")) {
        // An EAN-13 number beginning with 0 is a UPC-A number: the decoder says so.
        d.format = QStringLiteral("EAN-13");
        d.text.prepend(QLatin1Char('0'));
    }
    EXPECT_TRUE(d.ok) << "not read";
    EXPECT_EQ(d.format.toStdString(), formatOf(c.type));
    EXPECT_EQ(d.text, scannedFor(c.type, shown));
    if (c.type >= Symbology::EAN128A) {
        EXPECT_EQ(d.symbologyId, QStringLiteral("]C1")) << "no FNC1 in first position";
    }
}

INSTANTIATE_TEST_SUITE_P(BarcodeDecoding, EverySymbol, ::testing::ValuesIn(labelCases()), symbologyRowName<LabelCase>);

namespace {

// An EAN-13 symbol followed by an add-on symbol `gap` modules to its right, both of the same
// height, without human-readable lines.
QImage withAddOn(Barcode& addOn, int modul, int gap)
{
    Barcode main;
    configure(main, {Symbology::EAN13, "5901234123457", false, nullptr, modul});
    main.setShowText(TextShown::None);
    addOn.setShowText(TextShown::None);
    const QImage left = renderBarcodeImage(main, labelFont(modul));
    const QImage right = renderBarcodeImage(addOn, labelFont(modul));
    QImage both(left.width() + gap * modul + right.width(), std::max(left.height(), right.height()),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, left);
    p.drawImage(left.width() + gap * modul, 0, right);
    return both;
}

// The two- and five-digit add-ons are read beside the main symbol they belong to; they
// carry their data digits (the five-digit one its check digit only through its parity).
struct AddOnCase {
    Symbology type;
    const char* text;
    bool checksum;
    const char* shown;
    const char* scanned;
};
const AddOnCase kAddOnCases[] = {
    {Symbology::UPCSupp2, "12", false, "12", "12"},
    {Symbology::UPCSupp2, "7", false, "07", "07"},
    {Symbology::UPCSupp2, "99", false, "99", "99"},
    {Symbology::UPCSupp5, "52495", false, "52495", "52495"},
    {Symbology::UPCSupp5, "123", false, "00123", "00123"},
    {Symbology::UPCSupp5, "90000", false, "90000", "90000"},
    // With Checksum the line also shows the add-on check digit, which the two-digit
    // add-on does not carry and the five-digit one carries only through its parity.
    {Symbology::UPCSupp2, "12", true, "125", "12"},
    {Symbology::UPCSupp5, "52495", true, "524951", "52495"},
};

class AddOn : public ::testing::TestWithParam<AddOnCase> {};

} // namespace

TEST_P(AddOn, ReadsBesideItsMainSymbol)
{
    const AddOnCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " \"" << c.text << "\""
                                    << (c.checksum ? " with checksum" : ""));
    Barcode addOn;
    configure(addOn, {c.type, c.text, c.checksum});
    const QImage image = withAddOn(addOn, 2, 9);
    EXPECT_EQ(addOn.text(), QString::fromLatin1(c.shown));
    DecodeOptions o;
    o.readAddOn = true;
    const auto d = decodeImage(image, o);
    EXPECT_TRUE(d.ok) << "not read";
    EXPECT_EQ(d.text, QStringLiteral("5901234123457 ") + QLatin1String(c.scanned));
}

INSTANTIATE_TEST_SUITE_P(BarcodeDecoding, AddOn, ::testing::ValuesIn(kAddOnCases), symbologyRowName<AddOnCase>);

namespace {

// "Add checksum" on EAN-128 with exactly one SSCC ("00" and 17 digits) or GTIN-14 ("01" or "02"
// and 13 digits) appends the element's GS1 check digit: zint takes the result as valid GS1
// data and zxing-cpp reads it as GS1-128. Every other text keeps the digit over the whole text.
struct Ean128ChecksumCase {
    Symbology type;
    const char* text;
    const char* shown;
    bool gs1;  // a valid element string
};
const Ean128ChecksumCase kEan128ChecksumCases[] = {
    {Symbology::EAN128C, "010950110153000", "0109501101530003", true},
    {Symbology::EAN128C, "010001234567890", "0100012345678905", true},
    {Symbology::EAN128B, "011061414100041", "0110614141000415", true},
    {Symbology::EAN128A, "014006381333931", "0140063813339314", true},
    {Symbology::EAN128C, "021061414100041", "0210614141000415", true},
    {Symbology::EAN128C, "0000614141123456789", "00006141411234567890", true},
    {Symbology::EAN128B, "0010614141123456789", "00106141411234567897", true},
    // Not exactly one such element: the digit over the whole text.
    {Symbology::EAN128C, "123", "1236", false},
    {Symbology::EAN128C, "01095011015300", "010950110153004", false},
    {Symbology::EAN128C, "0309501101530003", "03095011015300039", false},
};

class Ean128Checksum : public ::testing::TestWithParam<Ean128ChecksumCase> {};

} // namespace

TEST_P(Ean128Checksum, OfOneGs1ElementIsItsCheckDigit)
{
    const Ean128ChecksumCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << SymbologyListItems[c.type] << " \"" << c.text << "\"");
    Barcode bc;
    configure(bc, {c.type, c.text, true});
    const QImage image = renderBarcodeImage(bc, labelFont(2));
    EXPECT_EQ(bc.text(), QLatin1String(c.shown));
    if (c.gs1) {
        const QByteArray shown(c.shown);
        const auto z = test::zintEncode(BARCODE_GS1_128, "[" + shown.left(2) + "]" + shown.mid(2), 0, GS1_MODE);
        EXPECT_EQ(z.rc, 0) << z.error;
    }
    const auto d = decodeImage(image);
    EXPECT_TRUE(d.ok) << "not read";
    EXPECT_EQ(d.symbologyId, QStringLiteral("]C1"));
    EXPECT_EQ(d.text, QLatin1String(c.shown));
}

INSTANTIATE_TEST_SUITE_P(BarcodeDecoding, Ean128Checksum, ::testing::ValuesIn(kEan128ChecksumCases),
                         symbologyRowName<Ean128ChecksumCase>);
