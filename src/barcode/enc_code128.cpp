// Code 128 and EAN-128 (Code 128 led by FNC1) in the three start sets: six modules' worth of
// three bars and three spaces per symbol, a weighted modulo-103 check symbol always.
#include "barcode/encoders.h"

#include "barcode/bcchksum.h"
#include "support/errors.h"

#include <iterator>

#include <QCoreApplication>

namespace ostrilo::encoders {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

// Module counts of the symbol values 0 to 105 (the last three start code sets A, B, C), bar
// first.
constexpr const char* kCode128Table[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
static_assert(std::size(kCode128Table) == 106);
static_assert(rowsHaveLength(kCode128Table, itself, 6));

constexpr int kStartA = 103;  // B and C follow
constexpr int kFnc1 = 102;
constexpr int kCodeB = 100;
constexpr const char* kStop = "2331112";   // with the termination bar

// Value of a character in code set A or B, or -1 when the set lacks it.
int valueInSet(char16_t c, bool setA)
{
    if (c >= 32 && c <= 95)
        return c - 32;
    if (setA)
        return c < 32 ? c + 64 : -1;
    return c >= 96 && c <= 126 ? c - 32 : -1;
}

// Collects the symbols and the weighted sum of the check.
struct Symbols {
    std::string counts;
    long long sum = 0;
    long long weight = 1;

    void start(int value)
    {
        counts = kCode128Table[value];
        sum = value;
    }
    void add(int value)
    {
        counts += kCode128Table[value];
        sum = (sum + value * weight) % 103;
        ++weight;
    }
};

// The text is exactly one GS1 element whose last digit is a check digit: an SSCC ("00" and 17
// digits) or a GTIN-14 ("01" or "02" and 13 digits), still without its check digit.
bool isCheckedGs1Element(const QString& t)
{
    const qsizetype digits = t.startsWith(QLatin1String("00")) ? 17
                             : t.startsWith(QLatin1String("01")) || t.startsWith(QLatin1String("02")) ? 13
                                                                                                      : -1;
    if (t.size() != 2 + digits)
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// An SSCC (00) or GTIN (01, 02) at the start of an EAN-128 text must end with its own check
// digit, or scanners reject the label: the element is checked once it is there in full.
void checkLeadingGs1Element(const char* symbology, const QString& t)
{
    const qsizetype length = t.startsWith(QLatin1String("00")) ? 20
                             : t.startsWith(QLatin1String("01")) || t.startsWith(QLatin1String("02")) ? 16
                                                                                                      : 0;
    if (length == 0 || t.size() < length)
        return;
    for (qsizetype i = 0; i < length; ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return;
    const QChar expected = appendMod10CheckDigit(t.mid(2, length - 3)).back();
    if (t[length - 1] != expected)
        raise(Say::tr("%1 check digit of the element (%2) %3 is wrong: the last digit should be %4 "
                             "(\"Add checksum\" computes it for the element given without it)")
                  .arg(QLatin1String(symbology), t.left(2), t.mid(2, length - 2))
                  .arg(expected));
}

} // namespace

Pattern encodeCode128(Input& in)
{
    bool ean = false;
    char set = 'A';
    switch (in.typ) {
    case Symbology::EAN128A: ean = true; [[fallthrough]];
    case Symbology::Code128A: set = 'A'; break;
    case Symbology::EAN128B: ean = true; [[fallthrough]];
    case Symbology::Code128B: set = 'B'; break;
    case Symbology::EAN128C: ean = true; [[fallthrough]];
    case Symbology::Code128C: set = 'C'; break;
    default: throw Error(QStringLiteral("Barcode: wrong BarcodeType in Code_128"));
    }

    Symbols s;
    s.start(kStartA + (set - 'A'));
    s.counts.reserve(size_t(in.text.size()) * 6 + 40);

    if (ean) {
        s.add(kFnc1);
        // The data's check digit goes into the text once; a later build finds it there. For
        // one SSCC or GTIN element the digit is the element's own, computed over its data
        // without the application identifier, as GS1 defines it.
        if (in.checksum && in.method != ChecksumMethod::None && !in.checkDigitAdded) {
            in.text = isCheckedGs1Element(in.text) ? in.text.left(2) + applyCheckMethod(in.method, in.text.mid(2))
                                                   : applyCheckMethod(in.method, in.text);
            in.checkDigitAdded = true;
        }
        checkLeadingGs1Element(SymbologyTable[in.typ].Name, in.text);
    }

    const QString& t = in.text;
    if (set == 'C') {
        // Plain Code 128C takes an odd count with a leading "0"; EAN-128 must not, as that
        // would change its application identifier, so its last digit goes in code set B.
        if (t.size() % 2 != 0 && !ean)
            in.text.prepend(QLatin1Char('0'));
        qsizetype i = 0;
        for (; i + 1 < t.size(); i += 2)
            s.add((t[i].unicode() - u'0') * 10 + (t[i + 1].unicode() - u'0'));
        if (i < t.size()) {
            s.add(kCodeB);
            s.add(valueInSet(t[i].unicode(), false));
        }
    } else {
        for (qsizetype i = 0; i < t.size(); ++i) {
            const int v = valueInSet(t[i].unicode(), set == 'A');
            if (v < 0)
                raiseUnencodable(SymbologyTable[size_t(in.typ)].Name, t, i);
            s.add(v);
        }
    }

    s.counts += kCode128Table[s.sum % 103];
    s.counts += kStop;
    return widthsToElements(s.counts);
}

} // namespace ostrilo::encoders
