// The encoders: worked examples, the check digits, the texts a build stores back, and the
// errors for data a symbology cannot carry.
#include "barcode/barcode.h"
#include "barcode/bcchksum.h"
#include "barcode/encoders.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

// Builds one pattern on a fresh Barcode. When after is given, it copies out the text the build
// stores back, which can differ from the input by padding or an appended check digit.
QString build(Symbology typ, const QString& text, bool checksum = false, QString* after = nullptr)
{
    Barcode b;
    b.setSymbology(typ);
    b.setChecksum(checksum);
    b.setText(text);
    const QString p = b.buildPattern();
    if (after)
        *after = b.text();
    return p;
}

// widthsToElements turns each width count into one element character, so the result is as long as
// the input.
QString elements(const char* counts)
{
    return QString::fromStdString(encoders::widthsToElements(counts));
}

// The Code 128 check symbol: the six elements before the seven of the stop.
QString code128Check(const QString& pattern)
{
    // Counting from the end keeps the slice right for any data length, as the stop takes the last
    // seven elements.
    return pattern.mid(pattern.size() - 13, 6);
}

TEST(Patterns, WorkedExamples)
{
    struct Case {
        Symbology typ;
        const char* text;
        bool checksum;
        QString pattern;
        const char* textAfter;
    };
    // star is the Code 39 start and stop character and codeA the character A. In the "A" case with
    // Checksum, A appears twice because the check character of a lone A, value 10 modulo 43, is A
    // itself.
    const QString star = "515060605", codeA = "605051506";
    const Case cases[] = {
        {Symbology::Interleaved2of5, "12", false, "5050" "6051505061" "605", "12"},
        {Symbology::Interleaved2of5, "", false, "5050605", ""},
        {Symbology::Industrial2of5, "", false, "606050605060", ""},
        {Symbology::Matrix2of5, "", false, "70505070505", ""},
        {Symbology::Code39, "", false, star + "0" + star, ""},
        {Symbology::Code39, "A", true, star + "0" + codeA + "0" + codeA + "0" + star, "A"},
        {Symbology::MSI, "1234", false, "60" "51515160" "51516051" "51516060" "51605151" "51605151" "515", "1234"},
        {Symbology::MSI, "12", false, "60" "51515160" "51516051" "51605160" "515", "12"},
        {Symbology::PostNet, "0", false, "51" "5151A1A1A1" "5", "0"},
        {Symbology::PostNet, "0", true, "51" "5151A1A1A1" "5151A1A1A1" "5", "0"},
        {Symbology::Codabar, "12", false, "5061515" "0" "5050615" "0" "5051506" "0" "5151506", "12"},
        {Symbology::Codabar, "C1D", false, "5051516" "0" "5050615" "0" "5051615", "C1D"},
        {Symbology::EAN8, "9638507", true,
         "505" "2506" "0508" "0805" "0607" "05050" "5170" "7150" "5251" "5071" "505", "96385074"},
        {Symbology::EAN8, "123", false,
         "505" "2605" "2605" "2605" "2605" "05050" "7150" "6160" "6061" "5350" "505", "00000123"},
    };
    // Each case checks the whole pattern and the stored text together. Empty texts still give
    // start and stop, and EAN-8 "123" without Checksum is padded to eight digits.
    for (const Case& c : cases) {
        QString after;
        EXPECT_EQ(build(c.typ, c.text, c.checksum, &after), c.pattern) << SymbologyTable[c.typ].Name << " " << c.text;
        EXPECT_EQ(after, c.textAfter) << SymbologyTable[c.typ].Name << " " << c.text;
    }

    // Full ASCII spells characters with two Code 39 characters.
    EXPECT_EQ(build(Symbology::Code39Extended, "a"), build(Symbology::Code39, "+A"));
    // Full ASCII spells "-" as "/M".
    EXPECT_EQ(build(Symbology::Code39Extended, "-"), build(Symbology::Code39, "/M"));
    // With Checksum the check character is computed over the two-character spelling, so both
    // builds still match.
    EXPECT_EQ(build(Symbology::Code39Extended, "a", true), build(Symbology::Code39, "+A", true));

    // Code 93 carries both check characters whatever Checksum says: start, data, C, K, stop.
    for (bool cs : {false, true})
        EXPECT_EQ(build(Symbology::Code93, "TEST", cs).size(), 6 + 4 * 6 + 2 * 6 + 7);

    // Code 128: weighted sums modulo 103.
    QString after;
    // Start B is worth 104, "A" 33 at weight 1 and "b" 66 at weight 2: 104 + 33 + 132 = 269.
    EXPECT_EQ(code128Check(build(Symbology::Code128B, "Ab")), elements("111224"));  // 269 % 103 = 63
    // "123" is padded to "0123" for the pairs 01 and 23: start C 105 + 1 + 2 × 23 = 152, and 152 %
    // 103 = 49.
    EXPECT_EQ(code128Check(build(Symbology::Code128C, "123", false, &after)), elements("211331"));  // 49
    EXPECT_EQ(after, "0123");
    // Start C 105 plus FNC1 102 at weight 1 plus the pair 12 at weight 2: 105 + 102 + 24 = 231.
    EXPECT_EQ(code128Check(build(Symbology::EAN128C, "12")), elements("321122"));  // 231 % 103 = 25

    // EAN-13: the first digit selects the parities ABAABB; the text shows the check digit.
    const QString ean13 = build(Symbology::EAN13, "400638133393", true, &after);
    // Weighting from the right by 3 and 1, the digits of 400638133393 sum to 89, and 10 - 9 = 1.
    EXPECT_EQ(after, "4006381333931");
    // The full thirteen digits without Checksum give the same pattern, since a given last digit is
    // checked, not replaced.
    EXPECT_EQ(ean13, build(Symbology::EAN13, "4006381333931"));
    // mid(3, 24) skips the three-element start guard and takes the six digits after the leading
    // one, four elements each.
    EXPECT_EQ(ean13.mid(3, 24), "2605" "0517" "0508" "0805" "2515" "0616");  // 0 0 6 3 8 1

    // The five-digit add-on: check digit 1 gives the parities EoEoo (row 1 without column 1).
    EXPECT_EQ(build(Symbology::UPCSupp5, "52495"), "506" "0715" "05" "1516" "05" "1705" "05" "2506" "05" "0625");
    // The two-digit add-on: 34 % 4 = 2 gives Eo.
    EXPECT_EQ(build(Symbology::UPCSupp2, "34"), "506" "0535" "05" "0526");
}

TEST(Patterns, CheckDigitRoutines)
{
    // For "12": 2 × 3 + 1 = 7, so the check digit is 3. "" gets 0. "9638507" sums to 86 and gets
    // 4.
    const std::pair<const char*, const char*> mod10[] = {
        {"400638133393", "4006381333931"}, {"9638507", "96385074"}, {"12", "123"},
        {"", "0"},                         {"0000000", "00000000"},
    };
    for (const auto& [in, out] : mod10)
        EXPECT_EQ(appendMod10CheckDigit(in), out) << in;
    // For "52495": 3 × (5 + 4 + 5) + 9 × (2 + 9) = 42 + 99 = 141, whose last digit 1 is appended.
    EXPECT_EQ(appendAddOnCheckDigit("52495"), "524951");
    EXPECT_EQ(appendAddOnCheckDigit("34"), "349");
    EXPECT_EQ(encoders::applyCheckMethod(ChecksumMethod::None, "12"), "12");
    EXPECT_EQ(encoders::applyCheckMethod(ChecksumMethod::Modulo10, "12"), "123");
    // A non-digit throws ConvertError carrying the message of the integer conversion.
    try {
        appendMod10CheckDigit("12A");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'A' is not a valid integer value");
    }
    // EAN-128 B with Checksum needs digits for its check digit.
    EXPECT_THROW(build(Symbology::EAN128B, "12A", true), ConvertError);
}

// The check digits of the published symbologies where the original rules differed.
TEST(Patterns, StandardCheckDigits)
{
    // MSI doubles the digits at odd positions counted from the right, for every length.
    const std::pair<const char*, const char*> msi[] = {
        {"1234", "51605151"}, {"12", "51605160"}, {"123", "51515151"}, {"80523", "51605151"},
    };
    // The check digit is the eight elements before the three-element stop.
    for (const auto& [text, check] : msi) {
        const QString p = build(Symbology::MSI, text);
        EXPECT_EQ(p.mid(p.size() - 11, 8), check) << text;
    }
    // PostNet with Checksum: the digits and the check digit add up to a multiple of 10.
    EXPECT_EQ(build(Symbology::PostNet, "12345", true), build(Symbology::PostNet, "123455"));
    // UPC-E: the check digit of the expanded UPC-A number, with its number system.
    QString after;
    // Per the comments below, UPC-E0 and UPC-E1 differ only in the number system, which alone
    // turns the check digit from 5 to 2.
    build(Symbology::UPCE0, "123456", true, &after);  // 0 12345 0000 6
    EXPECT_EQ(after, "1234565");
    build(Symbology::UPCE1, "123456", true, &after);  // 1 12345 0000 6
    EXPECT_EQ(after, "1234562");
    build(Symbology::UPCE0, "123453", true, &after);  // 0 123 00000 45
    EXPECT_EQ(after, "1234531");
}

// Texts the builds store back, and a second build that finds them so.
TEST(Patterns, StoredTextsAndCheckDigits)
{
    // Each case builds twice and also asks for width, and the stored text must be unchanged after
    // each step. So a text that already holds its check digit never gets a second one.
    struct Case {
        Symbology typ;
        const char* text;
        bool checksum;
        const char* textAfter;
    };
    // Interleaved 2 of 5 and Code 128C pad an odd number of digits with a leading zero so they
    // form pairs. EAN-8 "7" becomes "0000007" and gets 9, since 3 × 7 = 21. UPC-A "12" becomes
    // "00000000012" and gets 3, since 2 × 3 + 1 = 7.
    const Case cases[] = {
        {Symbology::Interleaved2of5, "12345", false, "012345"},
        {Symbology::Code128C, "12345", false, "012345"},
        {Symbology::EAN128C, "123", false, "123"},  // no "0" in front of the application identifier
        {Symbology::EAN128B, "12", true, "123"},
        {Symbology::EAN128C, "12", true, "123"},
        {Symbology::EAN8, "9638507", true, "96385074"},
        {Symbology::EAN8, "7", true, "00000079"},
        {Symbology::EAN13, "123", false, "0000000000123"},
        {Symbology::UPCA, "036000291450", true, "036000291452"},  // a full-length text: replaced
        {Symbology::UPCA, "03600029145", true, "036000291452"},   // eleven data digits: appended
        {Symbology::UPCA, "12", true, "000000000123"},
        {Symbology::UPCE0, "1234560", true, "1234565"},
        {Symbology::UPCE0, "12", true, "0000125"},  // 0 00 2 0000 001
        {Symbology::UPCE0, "1234565", false, "1234565"},
        {Symbology::UPCSupp5, "52495", true, "524951"},
        {Symbology::UPCSupp5, "7", false, "00007"},
        {Symbology::UPCSupp2, "34", true, "349"},
        {Symbology::UPCSupp2, "5", false, "05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SymbologyTable[c.typ].Name) + " " + c.text + (c.checksum ? " +checksum" : ""));
        Barcode b;
        b.setSymbology(c.typ);
        b.setChecksum(c.checksum);
        b.setText(c.text);
        const QString first = b.buildPattern();
        EXPECT_EQ(b.text(), c.textAfter);
        EXPECT_EQ(b.buildPattern(), first);
        EXPECT_EQ(b.text(), c.textAfter);
        b.width();
        EXPECT_EQ(b.text(), c.textAfter);
    }

    // A new text is data again: the component appends a digit to it.
    Barcode b;
    // "45" gets 5 × 3 + 4 = 19, check digit 1, so the "123" stored by the first build is not
    // reused.
    b.setSymbology(Symbology::EAN128B);
    b.setChecksum(true);
    b.setText("12");
    b.buildPattern();
    b.setText("45");
    b.buildPattern();
    EXPECT_EQ(b.text(), "451");
    // Without Checksum an add-on gives back the digit it appended.
    b.setSymbology(Symbology::UPCSupp2);
    // Checksum is still true from above, so "349" keeps its appended digit. Switching Checksum off
    // makes the next build drop it again.
    b.setText("34");
    b.buildPattern();
    EXPECT_EQ(b.text(), "349");
    b.setChecksum(false);
    b.buildPattern();
    EXPECT_EQ(b.text(), "34");
}

// Every type and a few texts, with and without Checksum: a second build gives the same
// pattern and text as the first.
TEST(Patterns, SecondBuildChangesNothing)
{
    // Empty, short, long, digit and letter texts, so each type meets texts it refuses as well as
    // texts it takes.
    const char* texts[] = {"", "7", "12", "123", "1234567", "123456789012", "A12B", "Hello"};
    for (int t = 0; t < kBarcodeTypeCount; ++t) {
        for (const char* text : texts) {
            for (bool cs : {false, true}) {
                Barcode b;
                b.setSymbology(Symbology(t));
                b.setChecksum(cs);
                b.setText(text);
                QString first;
                // Only the first build is inside the try. If the second build throws after the
                // first did not, the test fails.
                try {
                    first = b.buildPattern();
                } catch (const Error&) {
                    continue;  // the errors have their own tests
                }
                const QString textAfter = b.text();
                EXPECT_EQ(b.buildPattern(), first) << t << " " << text << " " << cs;
                EXPECT_EQ(b.text(), textAfter) << t << " " << text << " " << cs;
            }
        }
    }
}

// Builds and expects an Error whose message, read as UTF-8, equals the given one. A build that
// succeeds adds a failure and the loop goes on.
void expectError(Symbology typ, const QString& text, bool checksum, const QString& message)
{
    try {
        build(typ, text, checksum);
        ADD_FAILURE() << SymbologyTable[typ].Name << " " << text.toStdString() << ": no error";
    } catch (const Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), message) << SymbologyTable[typ].Name;
    }
}

TEST(Patterns, UnencodableCharactersAreNamed)
{
    struct Case {
        Symbology typ;
        QString text;
        const char* message;
    };
    // Positions count characters, not UTF-16 units, so an emoji is one character. Characters
    // without a printable form are named by their code. Codabar takes "C1D" in WorkedExamples, yet
    // refuses "A" in the middle of "1A2". Code 93 reports the whole text in angle brackets,
    // without a position.
    const Case cases[] = {
        {Symbology::Code39, "abc", "Barcode: Code39 cannot encode the character \"a\" at position 1"},
        {Symbology::Code39, "A*B", "Barcode: Code39 cannot encode the character \"*\" at position 2"},
        {Symbology::Code39, "A\x01", "Barcode: Code39 cannot encode the character with code 1 at position 2"},
        {Symbology::Code39Extended, "Ab\u00e9", "Barcode: Code39 Extended cannot encode the character \"\u00e9\" at position 3"},
        {Symbology::Code93Extended, "\u20ac", "Barcode: Code93 Extended cannot encode the character \"\u20ac\" at position 1"},
        {Symbology::Code39Extended, QString::fromUtf8("\U0001F600a\U0001F600"),
         "Barcode: Code39 Extended cannot encode the character \"\U0001F600\" at position 1"},
        {Symbology::Code128B, QString::fromUtf8("\U0001F600a\U0001F600"),
         "Barcode: Code128B cannot encode the character \"\U0001F600\" at position 1"},
        {Symbology::Code39, QString::fromUtf8("\U0001F600"),  // the pair counts as one character
         "Barcode: Code39 cannot encode the character \"\U0001F600\" at position 1"},
        {Symbology::Codabar, QString::fromUtf8("1\U0001F600"),
         "Barcode: Codabar cannot encode the character \"\U0001F600\" at position 2"},
        {Symbology::Code128A, "Ab", "Barcode: Code128A cannot encode the character \"b\" at position 2"},
        {Symbology::Code128B, "A\x7f", "Barcode: Code128B cannot encode the character with code 127 at position 2"},
        {Symbology::Code128B, "\x09", "Barcode: Code128B cannot encode the character with code 9 at position 1"},
        {Symbology::EAN128A, "10x", "Barcode: EAN128A cannot encode the character \"x\" at position 3"},
        {Symbology::EAN128B, "10\u00e4", "Barcode: EAN128B cannot encode the character \"\u00e4\" at position 3"},
        {Symbology::Codabar, "12x", "Barcode: Codabar cannot encode the character \"x\" at position 3"},
        {Symbology::Codabar, "1A2", "Barcode: Codabar cannot encode the character \"A\" at position 2"},
        {Symbology::Codabar, "a12b", "Barcode: Codabar cannot encode the character \"a\" at position 1"},
        {Symbology::Code93, "abc", "Barcode: Code93 bad Data <abc>"},
        {Symbology::Code93, "A[B", "Barcode: Code93 bad Data <A[B>"},
    };
    for (const Case& c : cases)
        expectError(c.typ, c.text, false, QString::fromUtf8(c.message));
    // Code 128A holds the control characters, Code 128B the lower case.
    EXPECT_NO_THROW(build(Symbology::Code128A, "A\x01\x1f"));
    // Code 128A takes codes 1 and 31, and Code 128B takes lower case and "~".
    EXPECT_NO_THROW(build(Symbology::Code128B, "ab~"));
}

TEST(Patterns, WrongLengthsAndCheckDigitsAreErrors)
{
    struct Case {
        Symbology typ;
        const char* text;
        bool checksum;
        const char* message;
    };
    // EAN-13 with Checksum refuses thirteen digits, as the component would append a fourteenth.
    // Without Checksum thirteen digits are the full text, and the last one must be the right check
    // digit. The UPC-E0 message shows "0123456", with the number system 0 put before the six
    // digits.
    const Case cases[] = {
        {Symbology::EAN13, "4006381333931", true, "Invalid Text len (EAN13)"},
        {Symbology::EAN13, "40063813339310", false, "Invalid Text len (EAN13)"},
        {Symbology::EAN8, "96385074", true, "Invalid Text len (EAN8)"},
        {Symbology::EAN8, "963850741", false, "Invalid Text len (EAN8)"},
        {Symbology::UPCA, "0360002914521", true, "Invalid Text len (UPC_A)"},
        {Symbology::UPCA, "0360002914521", false, "Invalid Text len (UPC_A)"},
        {Symbology::UPCE0, "12345656", true, "Invalid Text len (UPC_E0)"},
        {Symbology::UPCE1, "12345656", false, "Invalid Text len (UPC_E1)"},
        {Symbology::UPCSupp2, "123", false, "Invalid Text len (UPC Supp2)"},
        {Symbology::UPCSupp2, "349", true, "Invalid Text len (UPC Supp2)"},
        {Symbology::UPCSupp5, "524951", false, "Invalid Text len (UPC Supp5)"},
        {Symbology::EAN13, "4006381333932", false,
         "Barcode: EAN13 check digit of 4006381333932 is wrong: the last digit should be 1 (\"Add checksum\" computes it)"},
        {Symbology::EAN8, "96385075", false,
         "Barcode: EAN8 check digit of 96385075 is wrong: the last digit should be 4 (\"Add checksum\" computes it)"},
        {Symbology::UPCA, "036000291450", false,
         "Barcode: UPC_A check digit of 036000291450 is wrong: the last digit should be 2 (\"Add checksum\" computes it)"},
        {Symbology::UPCE0, "123456", false,
         "Barcode: UPC_E0 check digit of 0123456 is wrong: the last digit should be 7 (\"Add checksum\" computes it)"},
        {Symbology::UPCE1, "1234565", false,
         "Barcode: UPC_E1 check digit of 1234565 is wrong: the last digit should be 2 (\"Add checksum\" computes it)"},
        // The SSCC and GTIN elements of EAN-128 carry their own check digit, whatever follows them.
        {Symbology::EAN128C, "0109501101530004", false,
         "Barcode: EAN128C check digit of the element (01) 09501101530004 is wrong: the last digit should be 3 "
         "(\"Add checksum\" computes it for the element given without it)"},
        {Symbology::EAN128C, "0209501101530004" "3712", true,
         "Barcode: EAN128C check digit of the element (02) 09501101530004 is wrong: the last digit should be 3 "
         "(\"Add checksum\" computes it for the element given without it)"},
        {Symbology::EAN128A, "00106141411234567891", false,
         "Barcode: EAN128A check digit of the element (00) 106141411234567891 is wrong: the last digit should be 7 "
         "(\"Add checksum\" computes it for the element given without it)"},
    };
    for (const Case& c : cases)
        expectError(c.typ, c.text, c.checksum, c.message);
    // Right check digits, elements not yet whole, and identifiers without one pass.
    EXPECT_NO_THROW(build(Symbology::EAN128B, "0109501101530003" "10AB"));
    // "010950110153" holds only part of the (01) element, and the (03) identifier carries no check
    // digit, so none of the three is checked.
    for (const char* ok : {"010950110153", "00106141411234567897", "0309501101530004"})
        EXPECT_NO_THROW(build(Symbology::EAN128C, ok)) << ok;
}

TEST(Patterns, WidthsToElementsAndPadding)
{
    // Seven counts give seven element characters and eight give eight.
    EXPECT_EQ(elements("2331112"), "6270506");
    EXPECT_EQ(elements("11223344"), "50617283");
    // A text already longer than the width comes back unchanged, not cut.
    EXPECT_EQ(encoders::padLeftZeros("12", 5), "00012");
    EXPECT_EQ(encoders::padLeftZeros("123456", 5), "123456");
    EXPECT_EQ(encoders::digitSum(0), 0);
    // 48 gives 4 + 8 = 12.
    EXPECT_EQ(encoders::digitSum(48), 12);
}

} // namespace
} // namespace ostrilo
