// EAN-8, EAN-13, UPC-A, UPC-E (number systems 0 and 1) and the UPC two- and five-digit
// add-ons. Digits are drawn from three number sets of seven modules each.
#include "barcode/encoders.h"

#include "barcode/bcchksum.h"
#include "support/errors.h"

#include <functional>
#include <iterator>

#include <QCoreApplication>

namespace ostrilo::encoders {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

// Space first, four elements per digit: set A the odd set, set B the even set, set C the
// right-hand set.
constexpr const char* kEanSetA[] = {"2605", "1615", "1516", "0805", "0526",
                                    "0625", "0508", "0706", "0607", "2506"};
constexpr const char* kEanSetB[] = {"0517", "0616", "1606", "0535", "1705",
                                    "0715", "3505", "1525", "2515", "1507"};
constexpr const char* kEanSetC[] = {"7150", "6160", "6061", "5350", "5071",
                                    "5170", "5053", "5251", "5152", "7051"};
static_assert(std::size(kEanSetA) == 10 && std::size(kEanSetB) == 10 && std::size(kEanSetC) == 10);
static_assert(rowsHaveLength(kEanSetA, itself, 4) && rowsHaveLength(kEanSetB, itself, 4) &&
              rowsHaveLength(kEanSetC, itself, 4));

// The set (A or B) of each of the six left-hand digits, selected by the first digit.
constexpr const char* kEan13ParityTable[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                             "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
static_assert(std::size(kEan13ParityTable) == 10 && rowsHaveLength(kEan13ParityTable, itself, 6));

// Parity of the six UPC-E digits (number system 0) selected by the check digit: "E" even,
// "o" odd. The five-digit add-on reads the last five columns.
constexpr const char* kUpcEParityTable[] = {"EEEooo", "EEoEoo", "EEooEo", "EEoooE", "EoEEoo",
                                            "EooEEo", "EoooEE", "EoEoEo", "EoEooE", "EooEoE"};
static_assert(std::size(kUpcEParityTable) == 10 && rowsHaveLength(kUpcEParityTable, itself, 6));

constexpr const char* kGuard = "505";
constexpr const char* kCentreGuard = "05050";
constexpr const char* kUpcEEndGuard = "050505";
constexpr const char* kAddOnStart = "506";
constexpr const char* kAddOnSeparator = "05";

// The text has more digits than the symbology holds.
[[noreturn]] void raiseLength(const char* name)
{
    throw Error(QStringLiteral("Invalid Text len (%1)").arg(QLatin1String(name)));
}

size_t digit(const QString& t, qsizetype i)
{
    return size_t(t[i].unicode() - u'0');
}

QChar lastChar(const QString& t)
{
    return t[t.size() - 1];
}

// The modulo-10 check digit of EAN and UPC numbers.
QChar mod10(const QString& digits)
{
    return lastChar(appendMod10CheckDigit(digits));
}

// The UPC-A number (eleven digits, without check) that the six UPC-E digits stand for.
QString expandUpcE(QChar numberSystem, const QString& d)
{
    const QString z4 = QStringLiteral("0000");
    QString mid;
    switch (d[5].unicode()) {
    case u'0':
    case u'1':
    case u'2': mid = d.mid(0, 2) + d[5] + z4 + d.mid(2, 3); break;
    case u'3': mid = d.mid(0, 3) + z4 + QLatin1Char('0') + d.mid(3, 2); break;
    case u'4': mid = d.mid(0, 4) + z4 + QLatin1Char('0') + d[4]; break;
    default: mid = d.mid(0, 5) + z4 + d[5]; break;
    }
    return numberSystem + mid;
}

// The text of an EAN or UPC number with its check digit: the data digits padded on the left
// to `dataLength`, then the check digit appended (Checksum) or the typed one verified. The
// result is stored as the text, so the human-readable line shows what the symbol holds.
// `fullLengthReplaces`: with Checksum, a text that already has dataLength + 1 digits has its
// last digit replaced (UPC), instead of being too long (EAN).
QString numberWithCheck(Input& in, int dataLength, const char* name, bool fullLengthReplaces,
                        const std::function<QChar(const QString&)>& check)
{
    const auto tooLong = [&] { raiseLength(name); };
    const bool compute = in.checksum && in.method != ChecksumMethod::None;
    QString full;
    if (compute) {
        QString data = in.checkDigitAdded && !in.text.isEmpty() ? in.text.chopped(1) : in.text;
        const bool replaces = fullLengthReplaces && data.size() == dataLength + 1;
        if (replaces)
            data.chop(1);
        data = padLeftZeros(data, dataLength);
        if (data.size() > dataLength)
            tooLong();
        full = data + check(data);
        // The next build must take the appended digit as such, not as data.
        in.checkDigitAdded = !replaces;
    } else {
        full = padLeftZeros(in.text, dataLength + 1);
        if (full.size() > dataLength + 1)
            tooLong();
        const QChar expected = check(full.left(dataLength));
        if (lastChar(full) != expected)
            raise(Say::tr("%1 check digit of %2 is wrong: the last digit should be %3 "
                                 "(\"Add checksum\" computes it)")
                      .arg(QLatin1String(name), full, expected));
    }
    in.text = full;
    return full;
}

// Three-part symbols: guard, left digits, centre guard, right digits in set C, guard.
Pattern eanSymbol(const QString& left, const char* leftSets, const QString& right)
{
    Pattern p = kGuard;
    for (qsizetype i = 0; i < left.size(); ++i)
        p += (leftSets[i] == 'B' ? kEanSetB : kEanSetA)[digit(left, i)];
    p += kCentreGuard;
    for (qsizetype i = 0; i < right.size(); ++i)
        p += kEanSetC[digit(right, i)];
    p += kGuard;
    return p;
}

Pattern encodeUpcE(Input& in, QChar numberSystem)
{
    const char* name = numberSystem == QLatin1Char('0') ? "UPC_E0" : "UPC_E1";
    // The check digit is that of the UPC-A number the six digits stand for.
    const auto check = [numberSystem](const QString& d) { return mod10(expandUpcE(numberSystem, d)); };
    const QString full = numberWithCheck(in, 6, name, true, check);
    const char* parity = kUpcEParityTable[digit(full, 6)];
    // Number system 1 reads the parity the other way round.
    const char even = numberSystem == QLatin1Char('0') ? 'E' : 'o';
    Pattern p = kGuard;
    for (qsizetype i = 0; i < 6; ++i)
        p += (parity[i] == even ? kEanSetB : kEanSetA)[digit(full, i)];
    p += kUpcEEndGuard;
    return p;
}

// Add-ons: start, then the digits in set A or B by `parity` ("E" set B), separated.
Pattern addOnSymbol(const QString& digits, const char* parity)
{
    Pattern p = kAddOnStart;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0)
            p += kAddOnSeparator;
        p += (parity[i] == 'E' ? kEanSetB : kEanSetA)[digit(digits, i)];
    }
    return p;
}

// The data digits of an add-on, padded to `length`; with Checksum the add-on check digit is
// appended to the text (shown in the human-readable line, not encoded).
QString addOnData(Input& in, int length, const char* name)
{
    QString data = in.text;
    if (in.checkDigitAdded && !data.isEmpty()) {
        data.chop(1);  // the digit this component appended on an earlier build
        in.checkDigitAdded = false;
    }
    data = padLeftZeros(data, length);
    if (data.size() > length)
        raiseLength(name);
    if (in.checksum) {
        in.text = appendAddOnCheckDigit(data);
        in.checkDigitAdded = true;
    } else {
        in.text = data;
    }
    return data;
}

} // namespace

Pattern encodeEan8(Input& in)
{
    const QString full = numberWithCheck(in, 7, "EAN8", false, mod10);
    return eanSymbol(full.left(4), "AAAA", full.mid(4));
}

Pattern encodeEan13(Input& in)
{
    const QString full = numberWithCheck(in, 12, "EAN13", false, mod10);
    return eanSymbol(full.mid(1, 6), kEan13ParityTable[digit(full, 0)], full.mid(7));
}

Pattern encodeUpcA(Input& in)
{
    const QString full = numberWithCheck(in, 11, "UPC_A", true, mod10);
    return eanSymbol(full.left(6), "AAAAAA", full.mid(6));
}

Pattern encodeUpcE0(Input& in)
{
    return encodeUpcE(in, QLatin1Char('0'));
}

Pattern encodeUpcE1(Input& in)
{
    return encodeUpcE(in, QLatin1Char('1'));
}

Pattern encodeUpcSupp5(Input& in)
{
    const QString data = addOnData(in, 5, "UPC Supp5");
    const QString withCheck = appendAddOnCheckDigit(data);
    return addOnSymbol(data, kUpcEParityTable[digit(withCheck, 5)] + 1);
}

Pattern encodeUpcSupp2(Input& in)
{
    static constexpr const char* kParity[] = {"oo", "oE", "Eo", "EE"};
    const QString data = addOnData(in, 2, "UPC Supp2");
    return addOnSymbol(data, kParity[(digit(data, 0) * 10 + digit(data, 1)) % 4]);
}

} // namespace ostrilo::encoders
