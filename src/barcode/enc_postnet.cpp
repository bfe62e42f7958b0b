// PostNet: five bars per digit, two of them tall, each followed by a wide space, between two
// tall frame bars.
#include "barcode/encoders.h"

#include <iterator>

namespace ostrilo::encoders {

namespace {

// "5" a tall bar, "A" a short one.
constexpr const char* kPostNetTable[] = {
    "5151A1A1A1", "A1A1A15151", "A1A151A151", "A1A15151A1", "A151A1A151",
    "A151A151A1", "A15151A1A1", "51A1A1A151", "51A1A151A1", "51A151A1A1",
};
static_assert(std::size(kPostNetTable) == 10);
static_assert(rowsHaveLength(kPostNetTable, itself, 10));

} // namespace

Pattern encodePostNet(Input& in)
{
    Pattern p = "51";
    int sum = 0;
    for (QChar c : std::as_const(in.text)) {
        const int d = c.unicode() - u'0';
        p += kPostNetTable[size_t(d)];
        sum += d;
    }
    // The POSTNET check digit brings the sum of all digits to a multiple of 10.
    if (in.checksum)
        p += kPostNetTable[size_t((10 - sum % 10) % 10)];
    p += '5';
    return p;
}

} // namespace ostrilo::encoders
