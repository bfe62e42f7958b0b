// Every symbology against zint: the bars and spaces of our pattern must be zint's module
// sequence for the same data. The four-width symbologies (Code 93, Code 128, EAN/UPC) are
// compared module for module at ratio 2.0; the two-width ones only by narrow/wide class,
// since zint's wide-to-narrow ratio differs from ours; PostNet by its tall and short bars.
#include "barcode/barcode.h"
#include "common/row_name.h"
#include "common/zint_oracle.h"

#include <gtest/gtest.h>
#include <map>
#include <zint.h>

namespace ostrilo {
namespace {

using test::runLengths;
using test::zintEncode;

enum class Compare { Modules, Classes, PostNet };

// How zint is given the data, from our text after the build.
enum class Feed {
    AsIs,
    Codabar,     // zint wants the start and stop characters in the data
    Gs1,         // "[AI]rest": the first two digits as the application identifier
    UpcE0,       // number system digit in front
    UpcE1,
    DropCheck,   // without the add-on check digit that Checksum put into the text
};

struct Case {
    Symbology typ;
    const char* text;
    bool checksum;
    int zintType;
    Compare how;
    Feed feed = Feed::AsIs;
    int option2 = 0;
    int inputMode = DATA_MODE;
};

struct Element {
    bool bar;
    bool shortBar;
    int cls;  // 0..3: narrow, wide, 1.5 x wide, 2 x wide
};

std::vector<Element> elementsOf(const QString& pattern)
{
    std::vector<Element> out;
    for (QChar ch : pattern) {
        const char c = char(ch.unicode());
        if (c >= '0' && c <= '3')
            out.push_back({false, false, c - '0'});
        else if (c >= '5' && c <= '8')
            out.push_back({true, false, c - '5'});
        else if (c >= 'A' && c <= 'D')
            out.push_back({true, true, c - 'A'});
        else
            ADD_FAILURE() << "not an element: " << c;
    }
    return out;
}

QByteArray feedOf(const Case& c, const QString& text)
{
    QByteArray t = text.toLatin1();
    switch (c.feed) {
    case Feed::AsIs: return t;
    case Feed::Codabar:
        if (t.isEmpty() || t[0] < 'A' || t[0] > 'D')
            t.prepend('A');
        if (t.size() < 2 || t.back() < 'A' || t.back() > 'D')
            t.append('B');
        return t;
    case Feed::Gs1: return "[" + t.left(2) + "]" + t.mid(2);
    case Feed::UpcE0: return "0" + t;
    case Feed::UpcE1: return "1" + t;
    case Feed::DropCheck: return c.checksum ? t.chopped(1) : t;
    }
    return t;
}

// Our elements must alternate bar and space from a bar, as a module row does.
void expectAlternating(const std::vector<Element>& ours)
{
    for (size_t i = 0; i < ours.size(); ++i)
        ASSERT_EQ(ours[i].bar, i % 2 == 0) << "element " << i;
}

void compareModules(const std::vector<Element>& ours, const std::string& row)
{
    std::string mine;
    for (const Element& e : ours)
        mine.append(size_t(e.cls + 1), e.bar ? '1' : '0');
    EXPECT_EQ(mine, row);
}

// zint's widths and our classes must correspond one to one, in the same order.
void compareClasses(std::vector<Element> ours, const std::string& row)
{
    // A trailing space shows nothing: industrial 2 of 5 ends in one, zint's Codabar too.
    if (!ours.empty() && !ours.back().bar)
        ours.pop_back();
    const std::vector<int> runs = runLengths(row.substr(0, row.find_last_of('1') + 1));
    ASSERT_EQ(ours.size(), runs.size());
    std::map<int, int> widthToClass, classToWidth;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto [a, newA] = widthToClass.emplace(runs[i], ours[i].cls);
        const auto [b, newB] = classToWidth.emplace(ours[i].cls, runs[i]);
        ASSERT_EQ(a->second, ours[i].cls) << "element " << i << " of width " << runs[i];
        ASSERT_EQ(b->second, runs[i]) << "element " << i << " of class " << ours[i].cls;
    }
    int lastClass = -1;
    for (const auto& [width, cls] : widthToClass) {
        EXPECT_GT(cls, lastClass) << "width " << width;
        lastClass = cls;
    }
}

// PostNet: zint's first row holds the tall parts, its last row every bar. zint always
// appends the check digit; without Checksum ours has none, so its five bars are left out.
void comparePostNet(const std::vector<Element>& ours, const std::vector<std::string>& rows, bool checksum)
{
    ASSERT_EQ(rows.size(), 2u);
    std::string theirs;
    for (size_t c = 0; c < rows[1].size(); ++c)
        if (rows[1][c] == '1')
            theirs += rows[0][c] == '1' ? 'T' : 's';
    if (!checksum)
        theirs.erase(theirs.size() - 6, 5);
    std::string mine;
    for (const Element& e : ours) {
        if (e.bar)
            mine += e.shortBar ? 's' : 'T';
        EXPECT_EQ(e.cls, e.bar ? 0 : 1);  // narrow bars, wide spaces
    }
    EXPECT_EQ(mine, theirs);
}

void check(const Case& c)
{
    Barcode b;
    b.setSymbology(c.typ);
    b.setChecksum(c.checksum);
    b.setText(QString::fromLatin1(c.text));
    const QString pattern = b.buildPattern();
    const std::vector<Element> ours = elementsOf(pattern);
    const QByteArray data = feedOf(c, b.text());
    SCOPED_TRACE(std::string(SymbologyTable[c.typ].Name) + " \"" + c.text + "\"" +
                 (c.checksum ? " +checksum" : "") + ", zint gets \"" + data.toStdString() + "\"");
    const test::ZintSymbol z = zintEncode(c.zintType, data, c.option2, c.inputMode);
    ASSERT_LT(z.rc, ZINT_ERROR) << z.error;
    ASSERT_FALSE(z.rows.empty());
    if (c.how == Compare::PostNet)
        return comparePostNet(ours, z.rows, c.checksum);
    ASSERT_EQ(z.rows.size(), 1u);
    expectAlternating(ours);
    if (c.how == Compare::Modules)
        compareModules(ours, z.rows[0]);
    else
        compareClasses(ours, z.rows[0]);
}

constexpr int kGs1 = GS1_MODE | GS1NOCHECK_MODE;

// The full-ASCII forms write "$", "%", "+", "-", ".", "/" with shift pairs, where zint writes
// them as they are; both read the same, so the data here avoids them.
const Case kCases[] = {
    {Symbology::Interleaved2of5, "12345", false, BARCODE_C25INTER, Compare::Classes},
    {Symbology::Interleaved2of5, "0123456789", true, BARCODE_C25INTER, Compare::Classes},
    {Symbology::Industrial2of5, "0123456789", false, BARCODE_C25IND, Compare::Classes},
    {Symbology::Industrial2of5, "7", false, BARCODE_C25IND, Compare::Classes},
    {Symbology::Matrix2of5, "0123456789", false, BARCODE_C25STANDARD, Compare::Classes},
    {Symbology::Matrix2of5, "42", false, BARCODE_C25STANDARD, Compare::Classes},
    {Symbology::Code39, "CODE-39. $/+%", false, BARCODE_CODE39, Compare::Classes},
    {Symbology::Code39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", true, BARCODE_CODE39, Compare::Classes, Feed::AsIs, 1},
    {Symbology::Code39, "A", true, BARCODE_CODE39, Compare::Classes, Feed::AsIs, 1},
    {Symbology::Code39Extended, "Hello, World!\x01\x7f", false, BARCODE_EXCODE39, Compare::Classes},
    {Symbology::Code39Extended, "a{}|~`@[\\]^_:;<=>?\"#&'()*,\x1b\x1f", true, BARCODE_EXCODE39, Compare::Classes,
     Feed::AsIs, 1},
    {Symbology::Code128A, "\x01" "ABC 12", false, BARCODE_CODE128, Compare::Modules},
    {Symbology::Code128A, "\x1f" "_^]\x10@", false, BARCODE_CODE128, Compare::Modules},
    {Symbology::Code128B, "Ab", false, BARCODE_CODE128B, Compare::Modules},
    {Symbology::Code128B, "hello world ~{}|` 12345", true, BARCODE_CODE128B, Compare::Modules},
    {Symbology::Code128C, "1234", false, BARCODE_CODE128, Compare::Modules},
    {Symbology::Code128C, "12345", true, BARCODE_CODE128, Compare::Modules},
    {Symbology::Code93, "CODE 93-$/+%.", false, BARCODE_CODE93, Compare::Modules},
    {Symbology::Code93, "TEST93", true, BARCODE_CODE93, Compare::Modules},
    {Symbology::Code93, "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789", false, BARCODE_CODE93, Compare::Modules},
    {Symbology::Code93Extended, "Hello world!\x01\x7f", false, BARCODE_CODE93, Compare::Modules},
    {Symbology::Code93Extended, "a{}|~`@[\\]^_:;<=>?\"#&'()*,\x1b\x1f", true, BARCODE_CODE93, Compare::Modules},
    {Symbology::MSI, "1234", false, BARCODE_MSI_PLESSEY, Compare::Classes, Feed::AsIs, 1},
    {Symbology::MSI, "123", false, BARCODE_MSI_PLESSEY, Compare::Classes, Feed::AsIs, 1},
    {Symbology::MSI, "8052", true, BARCODE_MSI_PLESSEY, Compare::Classes, Feed::AsIs, 1},
    {Symbology::MSI, "9", false, BARCODE_MSI_PLESSEY, Compare::Classes, Feed::AsIs, 1},
    {Symbology::PostNet, "12345", true, BARCODE_POSTNET, Compare::PostNet},
    {Symbology::PostNet, "123456789", false, BARCODE_POSTNET, Compare::PostNet},
    {Symbology::PostNet, "55555", true, BARCODE_POSTNET, Compare::PostNet},
    {Symbology::Codabar, "12", false, BARCODE_CODABAR, Compare::Classes, Feed::Codabar},
    {Symbology::Codabar, "A40156B", false, BARCODE_CODABAR, Compare::Classes, Feed::Codabar},
    {Symbology::Codabar, "C0123456789-$:/.+D", true, BARCODE_CODABAR, Compare::Classes, Feed::Codabar},
    {Symbology::EAN8, "9638507", true, BARCODE_EANX_CHK, Compare::Modules},
    {Symbology::EAN8, "96385074", false, BARCODE_EANX_CHK, Compare::Modules},
    {Symbology::EAN8, "123", true, BARCODE_EANX_CHK, Compare::Modules},
    {Symbology::EAN13, "400638133393", true, BARCODE_EANX_CHK, Compare::Modules},
    {Symbology::EAN13, "4006381333931", false, BARCODE_EANX_CHK, Compare::Modules},
    {Symbology::EAN13, "590123412345", true, BARCODE_EANX_CHK, Compare::Modules},
    {Symbology::EAN13, "12345678901", true, BARCODE_EANX_CHK, Compare::Modules},  // padded
    {Symbology::UPCA, "03600029145", true, BARCODE_UPCA_CHK, Compare::Modules},
    {Symbology::UPCA, "036000291450", true, BARCODE_UPCA_CHK, Compare::Modules},
    {Symbology::UPCA, "036000291452", false, BARCODE_UPCA_CHK, Compare::Modules},
    {Symbology::UPCE0, "123456", true, BARCODE_UPCE_CHK, Compare::Modules, Feed::UpcE0},
    {Symbology::UPCE1, "123456", true, BARCODE_UPCE_CHK, Compare::Modules, Feed::UpcE1},
    {Symbology::UPCSupp2, "34", false, BARCODE_EANX, Compare::Modules},
    {Symbology::UPCSupp2, "34", true, BARCODE_EANX, Compare::Modules, Feed::DropCheck},
    {Symbology::UPCSupp2, "7", false, BARCODE_EANX, Compare::Modules},
    {Symbology::UPCSupp5, "52495", false, BARCODE_EANX, Compare::Modules},
    {Symbology::UPCSupp5, "52495", true, BARCODE_EANX, Compare::Modules, Feed::DropCheck},
    {Symbology::UPCSupp5, "90000", false, BARCODE_EANX, Compare::Modules},
    {Symbology::EAN128B, "90abc", false, BARCODE_GS1_128, Compare::Modules, Feed::Gs1, 0, kGs1},
    {Symbology::EAN128B, "10AB-12x", false, BARCODE_GS1_128, Compare::Modules, Feed::Gs1, 0, kGs1},
    {Symbology::EAN128C, "0112345678901231", false, BARCODE_GS1_128, Compare::Modules, Feed::Gs1, 0, kGs1},
    {Symbology::EAN128C, "01123", false, BARCODE_GS1_128, Compare::Modules, Feed::Gs1, 0, kGs1},
    {Symbology::EAN128C, "011234", true, BARCODE_GS1_128, Compare::Modules, Feed::Gs1, 0, kGs1},
    {Symbology::EAN128C, "011234567890123", true, BARCODE_GS1_128, Compare::Modules, Feed::Gs1, 0, kGs1},
};

// One test per row of the table, named by its symbology and row number.
class ZintCompareRow : public ::testing::TestWithParam<Case> {};

TEST_P(ZintCompareRow, MatchesZint)
{
    check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EverySymbology, ZintCompareRow, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             return test::rowName(SymbologyTable[row.param.typ].Name, row.index);
                         });

// UPC-E: the check digit of the expanded UPC-A number selects the parity; one case for
// every check digit 0 to 9, in both number systems. zint takes only the shortest form of a
// number, which the data here is by ending in 5 to 9 with no zero before.
TEST(ZintCompare, UpcEEveryCheckDigit)
{
    for (Symbology typ : {Symbology::UPCE0, Symbology::UPCE1}) {
        std::set<QChar> seen;
        for (int n = 111115; seen.size() < 10 && n < 199999; n += 13) {
            if (QString::number(n).contains(QLatin1Char('0')) || n % 10 < 5)
                continue;
            Barcode b;
            b.setSymbology(typ);
            b.setChecksum(true);
            b.setText(QString::number(n));
            b.buildPattern();
            const QChar checkDigit = b.text().back();
            if (!seen.insert(checkDigit).second)
                continue;
            const QByteArray text = QString::number(n).toLatin1();
            check({typ, text.constData(), true, BARCODE_UPCE_CHK, Compare::Modules,
                   typ == Symbology::UPCE0 ? Feed::UpcE0 : Feed::UpcE1});
        }
        EXPECT_EQ(seen.size(), 10u);
    }
}

// Code 128 value patterns as zint draws them: the check symbol of a two-character Code 128B
// symbol whose sum gives the value.
std::map<std::string, int> zintCode128Values(std::vector<std::string>& byValue)
{
    std::map<std::string, int> values;
    byValue.assign(103, {});
    for (int v = 0; v < 103; ++v) {
        // 104 + a + 2b = v (mod 103), with a and b below 95 (printable in set B)
        int b = 0, a = ((v - 1 - 2 * b) % 103 + 103) % 103;
        if (a > 94)
            b = 10, a -= 20;
        QByteArray data;
        data.append(char(32 + a)).append(char(32 + b));
        const std::string row = zintEncode(BARCODE_CODE128B, data).rows.at(0);
        byValue[size_t(v)] = row.substr(33, 11);
        values[byValue[size_t(v)]] = v;
    }
    return values;
}

// EAN-128A: zint chooses code set B for data without control characters, which GS1 data
// cannot hold. Its symbol differs from ours in the start symbol (A, value 103, instead of B,
// 104) and therefore in the check symbol, one value lower; both are replaced by zint's own
// drawings of those symbols before comparing.
TEST(ZintCompare, Ean128AMatchesZintWithStartA)
{
    std::vector<std::string> byValue;
    const std::map<std::string, int> values = zintCode128Values(byValue);
    const std::string startA = zintEncode(BARCODE_CODE128, "\x01").rows.at(0).substr(0, 11);
    for (const char* text : {"90ABC", "10XY-7 _", "21A1B2C3"}) {
        SCOPED_TRACE(text);
        Barcode b;
        b.setSymbology(Symbology::EAN128A);
        b.setText(text);
        const std::vector<Element> ours = elementsOf(b.buildPattern());
        std::string theirs =
            zintEncode(BARCODE_GS1_128, feedOf({Symbology::EAN128A, text, false, 0, Compare::Modules, Feed::Gs1}, b.text()),
                       0, kGs1)
                .rows.at(0);
        theirs.replace(0, 11, startA);
        const size_t checkAt = theirs.size() - 24;
        const int zintCheck = values.at(theirs.substr(checkAt, 11));
        theirs.replace(checkAt, 11, byValue[size_t((zintCheck + 102) % 103)]);
        compareModules(ours, theirs);
    }
}

} // namespace
} // namespace ostrilo
