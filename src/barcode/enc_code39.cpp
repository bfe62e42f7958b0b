// Code 39 and its full-ASCII form: nine elements per character, three of them wide, with a
// narrow gap between characters and "*" as start and stop.
#include "barcode/encoders.h"

#include <iterator>
#include <vector>

namespace ostrilo::encoders {

namespace {

struct Code39Row {
    char16_t ch;
    const char* elements;  // bar first: "5" narrow bar, "6" wide bar, "0" narrow, "1" wide space
    int check;             // value in the modulo-43 check
};

constexpr Code39Row kCode39Table[] = {
    {u'0', "505160605", 0},  {u'1', "605150506", 1},  {u'2', "506150506", 2},
    {u'3', "606150505", 3},  {u'4', "505160506", 4},  {u'5', "605160505", 5},
    {u'6', "506160505", 6},  {u'7', "505150606", 7},  {u'8', "605150605", 8},
    {u'9', "506150605", 9},  {u'A', "605051506", 10}, {u'B', "506051506", 11},
    {u'C', "606051505", 12}, {u'D', "505061506", 13}, {u'E', "605061505", 14},
    {u'F', "506061505", 15}, {u'G', "505051606", 16}, {u'H', "605051605", 17},
    {u'I', "506051605", 18}, {u'J', "505061605", 19}, {u'K', "605050516", 20},
    {u'L', "506050516", 21}, {u'M', "606050515", 22}, {u'N', "505060516", 23},
    {u'O', "605060515", 24}, {u'P', "506060515", 25}, {u'Q', "505050616", 26},
    {u'R', "605050615", 27}, {u'S', "506050615", 28}, {u'T', "505060615", 29},
    {u'U', "615050506", 30}, {u'V', "516050506", 31}, {u'W', "616050505", 32},
    {u'X', "515060506", 33}, {u'Y', "615060505", 34}, {u'Z', "516060505", 35},
    {u'-', "515050606", 36}, {u'.', "615050605", 37}, {u' ', "516050605", 38},
    {u'*', "515060605", 0},  {u'$', "515151505", 39}, {u'/', "515150515", 40},
    {u'+', "515051515", 41}, {u'%', "505151515", 42},
};
static_assert(std::size(kCode39Table) == 44);
static_assert(rowsHaveLength(kCode39Table, [](const Code39Row& r) { return r.elements; }, 9));
constexpr size_t kStartStop = 39;  // "*"

// The Code 39 characters that stand for each ASCII code in the full-ASCII form.
constexpr const char* kCode39FullAsciiTable[] = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "/M", "/N", "/O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};
static_assert(std::size(kCode39FullAsciiTable) == 128);

// Row of a data character, or -1; "*" is start and stop only.
int dataRow(char16_t c)
{
    for (size_t i = 0; i < std::size(kCode39Table); ++i)
        if (kCode39Table[i].ch == c)
            return i == kStartStop ? -1 : int(i);
    return -1;
}

// Start, the rows, the optional check character and stop.
Pattern encodeRows(const std::vector<int>& rows, bool checksum)
{
    Pattern p = kCode39Table[kStartStop].elements;
    p += '0';
    int sum = 0;
    for (int r : rows) {
        p += kCode39Table[size_t(r)].elements;
        p += '0';
        sum += kCode39Table[size_t(r)].check;
    }
    if (checksum) {
        for (const Code39Row& row : kCode39Table) {
            if (row.check == sum % 43) {
                p += row.elements;
                p += '0';
                break;
            }
        }
    }
    p += kCode39Table[kStartStop].elements;
    return p;
}

} // namespace

const char* code39FullAsciiSpelling(char16_t c)
{
    return kCode39FullAsciiTable[c];
}

Pattern encodeCode39(Input& in)
{
    std::vector<int> rows;
    rows.reserve(size_t(in.text.size()));
    for (qsizetype i = 0; i < in.text.size(); ++i) {
        const int r = dataRow(in.text[i].unicode());
        if (r < 0)
            raiseUnencodable("Code39", in.text, i);
        rows.push_back(r);
    }
    return encodeRows(rows, in.checksum);
}

Pattern encodeCode39FullAscii(Input& in)
{
    // Each character becomes one or two Code 39 characters; the text itself stays as typed.
    std::vector<int> rows;
    rows.reserve(size_t(in.text.size()) * 2);
    for (qsizetype i = 0; i < in.text.size(); ++i) {
        const char16_t c = in.text[i].unicode();
        if (c > 127)
            raiseUnencodable("Code39 Extended", in.text, i);
        for (const char* s = code39FullAsciiSpelling(c); *s; ++s)
            rows.push_back(dataRow(char16_t(*s)));
    }
    return encodeRows(rows, in.checksum);
}

} // namespace ostrilo::encoders
