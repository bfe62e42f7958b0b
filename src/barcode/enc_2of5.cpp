// 2 of 5 interleaved, industrial and matrix. Each digit is five elements, two of them wide.
#include "barcode/encoders.h"

#include <iterator>

namespace ostrilo::encoders {

namespace {

// Width flags of each digit, '1' = wide.
constexpr const char* kTwoOfFiveTable[] = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010",
};
static_assert(std::size(kTwoOfFiveTable) == 10);
static_assert(rowsHaveLength(kTwoOfFiveTable, itself, 5));

const char* flags(QChar digit)
{
    return kTwoOfFiveTable[size_t(digit.unicode() - u'0')];
}

} // namespace

Pattern encodeInterleaved25(Input& in)
{
    // Digits go in pairs, the first of a pair in the bars and the second in the spaces; an
    // odd count gets a leading "0", which the text keeps so the human-readable line matches.
    if (in.text.size() % 2 != 0)
        in.text.prepend(QLatin1Char('0'));
    Pattern p = "5050";
    for (qsizetype i = 0; i + 1 < in.text.size(); i += 2) {
        const char* bars = flags(in.text[i]);
        const char* spaces = flags(in.text[i + 1]);
        for (int k = 0; k < 5; ++k) {
            p += bars[k] == '1' ? '6' : '5';
            p += spaces[k] == '1' ? '1' : '0';
        }
    }
    p += "605";
    return p;
}

Pattern encodeIndustrial25(Input& in)
{
    // Only the bars carry data; every bar is followed by a narrow space.
    Pattern p = "606050";
    for (QChar c : std::as_const(in.text)) {
        const char* f = flags(c);
        for (int k = 0; k < 5; ++k)
            p += f[k] == '1' ? "60" : "50";
    }
    p += "605060";
    return p;
}

Pattern encodeMatrix25(Input& in)
{
    // Bars and spaces alternate within a digit (three bars, two spaces), then a narrow gap.
    Pattern p = "705050";
    for (QChar c : std::as_const(in.text)) {
        const char* f = flags(c);
        for (int k = 0; k < 5; ++k) {
            const bool wide = f[k] == '1';
            p += k % 2 == 0 ? (wide ? '6' : '5') : (wide ? '1' : '0');
        }
        p += '0';
    }
    p += "70505";
    return p;
}

} // namespace ostrilo::encoders
