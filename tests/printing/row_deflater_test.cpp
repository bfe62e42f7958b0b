/*
 * Checks RowDeflater by building rows of several kinds into one buffer, feeding them row by row,
 * draining the output after each row and once more after finish(), then inflating the joined bytes
 * with zlib's uncompress and comparing them with the buffer. The same bytes serve as input and as
 * the expected result.
 */
#include "printing/row_deflater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

using ostrilo::RowDeflater;

namespace {

// Inflates a whole zlib stream into a buffer 16 bytes larger than expected, so a stream that
// decodes to slightly too much data shows up as a size mismatch and not only as an error code; on
// failure it returns an empty vector.
std::vector<uint8_t> inflateAll(const std::string& z, size_t expectedSize)
{
    std::vector<uint8_t> out(expectedSize + 16);
    uLongf size = uLongf(out.size());
    const int rc = uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(z.data()), uLong(z.size()));
    EXPECT_EQ(rc, Z_OK) << "zlib refused the stream";
    out.resize(rc == Z_OK ? size : 0);
    return out;
}

} // namespace

// Whatever the rows hold, zlib's own inflater gives them back byte for byte.
TEST(RowDeflater, InflatesBackToTheSameRows)
{
    // pixelBytes goes to the deflater along with the row width; only the RGB case uses 3.
    struct Case {
        const char* name;
        size_t rowBytes;
        size_t pixelBytes;
        int rows;
        int kind; // 0 noise, 1 bars repeated with changes, 2 runs of equal pixels, 3 blank
    };
    const Case cases[] = {
        {"noise", 97, 1, 300, 0},
        {"bars over many blocks", 621, 1, 7016, 1},
        {"rows longer than the window", 40000, 1, 6, 1},
        {"runs of RGB pixels", 300, 3, 200, 2},
        {"blank", 500, 1, 400, 3},
        {"one byte rows", 1, 1, 50, 1},
        {"two byte rows", 2, 1, 50, 0},
        {"single row", 259, 1, 1, 1},
        {"no rows", 10, 1, 0, 0},
    };
    // A fixed seed gives the same rows on every run.
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> data(c.rowBytes * size_t(c.rows));
        // The row starts as noise and is carried from one row to the next, so kind 1 alters the
        // previous row instead of starting over.
        std::vector<uint8_t> row(c.rowBytes);
        for (auto& b : row)
            b = uint8_t(rng());
        for (int y = 0; y < c.rows; ++y) {
            switch (c.kind) {
            case 0:
                for (auto& b : row)
                    b = uint8_t(rng());
                break;
            case 1:
                if (rng() % 50 == 0) // a new pattern now and then, a few changed bytes more often
                    for (auto& b : row)
                        b = uint8_t(rng() & rng());
                if (rng() % 7 == 0 && !row.empty())
                    row[rng() % row.size()] ^= uint8_t(1u << (rng() % 8));
                break;
            case 2:
                for (size_t x = 0; x < row.size(); x += 3) {
                    // Each pixel picks one of two colours from its index divided by a random 1 to
                    // 9, giving irregular runs; the last pixel is cut short when the row width is
                    // not a multiple of 3.
                    const uint32_t colour = (x / 3 / (1 + rng() % 9)) % 2 ? 0x102030 : 0xFFFFFF;
                    row[x] = uint8_t(colour >> 16);
                    if (x + 1 < row.size())
                        row[x + 1] = uint8_t(colour >> 8);
                    if (x + 2 < row.size())
                        row[x + 2] = uint8_t(colour);
                }
                break;
            default:
                std::fill(row.begin(), row.end(), 0);
            }
            std::copy(row.begin(), row.end(), data.begin() + std::ptrdiff_t(size_t(y) * c.rowBytes));
        }
        RowDeflater z(c.rowBytes, c.pixelBytes);
        std::string out;
        for (int y = 0; y < c.rows; ++y) {
            z.addRow(data.data() + size_t(y) * c.rowBytes);
            out += z.output(); // taking the bytes out as they come must not disturb the stream
            z.output().clear();
        }
        // finish() ends the stream, and its last bytes must be collected after the loop.
        z.finish();
        out += z.output();
        EXPECT_EQ(inflateAll(out, data.size()), data);
        if (c.kind == 3) {
            EXPECT_LT(out.size(), size_t(c.rows) * 8) << "blank rows must cost a few bytes each";
        }
    }
}
