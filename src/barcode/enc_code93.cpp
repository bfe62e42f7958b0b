// Code 93 and its full-ASCII form: six modules' worth of three bars and three spaces per
// character, two check characters always.
#include "barcode/encoders.h"

#include "support/errors.h"

#include <iterator>
#include <vector>

namespace ostrilo::encoders {

namespace {

struct Code93Row {
    char16_t ch;         // "[", "]", "{", "}" stand for the shifts ($), (%), (/), (+)
    const char* counts;  // module counts, bar first
};

// Row index = the character's value in the check sums.
constexpr Code93Row kCode93Table[] = {
    {u'0', "131112"}, {u'1', "111213"}, {u'2', "111312"}, {u'3', "111411"}, {u'4', "121113"},
    {u'5', "121212"}, {u'6', "121311"}, {u'7', "111114"}, {u'8', "131211"}, {u'9', "141111"},
    {u'A', "211113"}, {u'B', "211212"}, {u'C', "211311"}, {u'D', "221112"}, {u'E', "221211"},
    {u'F', "231111"}, {u'G', "112113"}, {u'H', "112212"}, {u'I', "112311"}, {u'J', "122112"},
    {u'K', "132111"}, {u'L', "111123"}, {u'M', "111222"}, {u'N', "111321"}, {u'O', "121122"},
    {u'P', "131121"}, {u'Q', "212112"}, {u'R', "212211"}, {u'S', "211122"}, {u'T', "211221"},
    {u'U', "221121"}, {u'V', "222111"}, {u'W', "112122"}, {u'X', "112221"}, {u'Y', "122121"},
    {u'Z', "123111"}, {u'-', "121131"}, {u'.', "311112"}, {u' ', "311211"}, {u'$', "321111"},
    {u'/', "112131"}, {u'+', "113121"}, {u'%', "211131"}, {u'[', "121221"}, {u']', "312111"},
    {u'{', "311121"}, {u'}', "122211"},
};
static_assert(std::size(kCode93Table) == 47);
static_assert(rowsHaveLength(kCode93Table, [](const Code93Row& r) { return r.counts; }, 6));
constexpr int kFirstShift = 43;

// Full ASCII spells a character as Code 39 full ASCII does, with Code 93's own shift
// characters in place of "$", "%", "/" and "+".
char16_t shiftOf(char c)
{
    switch (c) {
    case '$': return u'[';
    case '%': return u']';
    case '/': return u'{';
    case '+': return u'}';
    default: return char16_t(c);
    }
}

int valueOf(char16_t c)
{
    for (size_t i = 0; i < std::size(kCode93Table); ++i)
        if (kCode93Table[i].ch == c)
            return int(i);
    return -1;
}

// Start, the values, the check characters C and K, stop with its termination bar.
Pattern encodeValues(const std::vector<int>& values)
{
    std::string counts = "111141";
    counts.reserve(values.size() * 6 + 25);
    for (int v : values)
        counts += kCode93Table[size_t(v)].counts;
    int sumC = 0, sumK = 0, weightC = 1, weightK = 2;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sumC = (sumC + *it * weightC) % 47;
        sumK = (sumK + *it * weightK) % 47;
        weightC = weightC == 20 ? 1 : weightC + 1;
        weightK = weightK == 15 ? 1 : weightK + 1;
    }
    // K also weighs C, which stands right of the data with weight 1.
    const int checkC = sumC;
    const int checkK = (sumK + sumC) % 47;
    counts += kCode93Table[size_t(checkC)].counts;
    counts += kCode93Table[size_t(checkK)].counts;
    counts += "1111411";
    return widthsToElements(counts);
}

} // namespace

Pattern encodeCode93(Input& in)
{
    // The shift characters belong to the full-ASCII form: typed here, a scanner would read
    // them with the next character as one control character, not as the text shows them.
    std::vector<int> values;
    values.reserve(size_t(in.text.size()));
    for (QChar c : std::as_const(in.text)) {
        const int v = valueOf(c.unicode());
        if (v < 0 || v >= kFirstShift)
            throw Error(QStringLiteral("Barcode: Code93 bad Data <%1>").arg(in.text));
        values.push_back(v);
    }
    return encodeValues(values);
}

Pattern encodeCode93FullAscii(Input& in)
{
    std::vector<int> values;
    values.reserve(size_t(in.text.size()) * 2);
    for (qsizetype i = 0; i < in.text.size(); ++i) {
        const char16_t c = in.text[i].unicode();
        if (c > 127)
            raiseUnencodable("Code93 Extended", in.text, i);
        const char* spelled = code39FullAsciiSpelling(c);
        values.push_back(valueOf(spelled[1] ? shiftOf(spelled[0]) : char16_t(spelled[0])));
        if (spelled[1])
            values.push_back(valueOf(char16_t(spelled[1])));
    }
    return encodeValues(values);
}

} // namespace ostrilo::encoders
