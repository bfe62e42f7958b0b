// Feeds random images, row by row, to the row deflater of the PDF writer: zlib must inflate
// its stream to exactly the rows given, whatever the row length, pixel size and repetition.
//   cmake --build build-fuzz --target fuzz_row_deflater
//   build-fuzz/fuzz/fuzz_row_deflater -max_total_time=600 /tmp/row-deflater-corpus
#include "printing/row_deflater.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Layout of an input: the row length (two bytes), the pixel size, then rows: a control byte
// (even: a new row from the next bytes; odd: the previous row again, mostly unchanged, with the
// next byte written at a position the one after gives), so that repeated rows and runs are common.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const size_t rowBytes = 1 + ((size_t(data[0]) << 8 | data[1]) % 2048);
    const size_t pixelBytes = size_t(1) + data[2] % 4;
    size_t at = 3;
    std::vector<uint8_t> row(rowBytes, 0), all;
    ostrilo::RowDeflater z(rowBytes, pixelBytes);
    std::string out;
    int rows = 0;
    while (at < size && rows < 4096) {
        const uint8_t control = data[at++];
        if (control % 2 == 0) {
            for (size_t i = 0; i < rowBytes; ++i)
                row[i] = at < size ? data[at++] : uint8_t(i * control);
        } else if (at + 1 < size) {
            row[data[at + 1] * rowBytes / 256] = data[at];
            at += 2;
        }
        z.addRow(row.data());
        all.insert(all.end(), row.begin(), row.end());
        ++rows;
        if (control % 7 == 0) { // the caller takes the output out part way
            out += z.output();
            z.output().clear();
        }
    }
    z.finish();
    out += z.output();

    std::vector<uint8_t> back(all.size() + 1);
    uLongf length = uLongf(back.size());
    const int rc = uncompress(back.data(), &length, reinterpret_cast<const Bytef*>(out.data()), uLong(out.size()));
    if (rc != Z_OK || length != all.size() || (!all.empty() && std::memcmp(back.data(), all.data(), all.size()) != 0))
        std::abort();
    return 0;
}
