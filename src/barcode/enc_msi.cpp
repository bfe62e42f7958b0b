// MSI: each digit as its four bits, most significant first; a modulo-10 check digit always.
#include "barcode/encoders.h"

#include <iterator>

namespace ostrilo::encoders {

namespace {

// Bit 0 is a narrow bar and a wide space, bit 1 a wide bar and a narrow space.
constexpr const char* kMsiTable[] = {
    "51515151", "51515160", "51516051", "51516060", "51605151",
    "51605160", "51606051", "51606060", "60515151", "60515160",
};
static_assert(std::size(kMsiTable) == 10);
static_assert(rowsHaveLength(kMsiTable, itself, 8));

// The MSI modulo-10 check: digits at odd positions counted from the right end (the last
// digit being position 1) are doubled and their digit sums added to the other digits.
int msiCheckDigit(const QString& digits)
{
    int total = 0;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        const int d = digits[i].unicode() - u'0';
        total += (n - i) % 2 == 1 ? digitSum(unsigned(2 * d)) : d;
    }
    return (10 - total % 10) % 10;
}

} // namespace

Pattern encodeMsi(Input& in)
{
    Pattern p = "60";
    for (QChar c : std::as_const(in.text))
        p += kMsiTable[size_t(c.unicode() - u'0')];
    p += kMsiTable[size_t(msiCheckDigit(in.text))];
    p += "515";
    return p;
}

} // namespace ostrilo::encoders
