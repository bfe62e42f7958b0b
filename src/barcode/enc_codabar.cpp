// Codabar: seven elements per character with a narrow gap between characters, framed by one
// of the start/stop characters "A" to "D".
#include "barcode/encoders.h"

#include <iterator>

namespace ostrilo::encoders {

namespace {

struct CodabarRow {
    char16_t ch;
    const char* elements;  // bar first
};

constexpr CodabarRow kCodabarTable[] = {
    {u'1', "5050615"}, {u'2', "5051506"}, {u'3', "6150505"}, {u'4', "5060515"},
    {u'5', "6050515"}, {u'6', "5150506"}, {u'7', "5150605"}, {u'8', "5160505"},
    {u'9', "6051505"}, {u'0', "5050516"}, {u'-', "5051605"}, {u'$', "5061505"},
    {u':', "6050606"}, {u'/', "6060506"}, {u'.', "6060605"}, {u'+', "5060606"},
    {u'A', "5061515"}, {u'B', "5151506"}, {u'C', "5051516"}, {u'D', "5051615"},
};
static_assert(std::size(kCodabarTable) == 20);
static_assert(rowsHaveLength(kCodabarTable, [](const CodabarRow& r) { return r.elements; }, 7));

const char* elementsOf(char16_t c)
{
    for (const CodabarRow& row : kCodabarTable)
        if (row.ch == c)
            return row.elements;
    return nullptr;
}

bool isStartStop(char16_t c)
{
    return c >= u'A' && c <= u'D';
}

} // namespace

Pattern encodeCodabar(Input& in)
{
    // "A" to "D" frame the data: a leading one replaces the start "A", a trailing one the
    // stop "B"; anywhere else a scanner would end the symbol there.
    const QString& t = in.text;
    qsizetype first = 0, last = t.size();
    char16_t start = u'A', stop = u'B';
    if (last > 0 && isStartStop(t[0].unicode()))
        start = t[first++].unicode();
    if (last > first && isStartStop(t[last - 1].unicode()))
        stop = t[--last].unicode();

    Pattern p = elementsOf(start);
    p += '0';
    for (qsizetype i = first; i < last; ++i) {
        const char16_t c = t[i].unicode();
        const char* e = elementsOf(c);
        if (!e || isStartStop(c))
            raiseUnencodable("Codabar", t, i);
        p += e;
        p += '0';
    }
    p += elementsOf(stop);
    return p;
}

} // namespace ostrilo::encoders
