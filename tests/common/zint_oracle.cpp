/*
 * Encodes data through zint into rows of '1'/'0' module strings, and measures the bar and space
 * runs in such rows, so tests can compare widths with their own drawing.
 */
#include "common/zint_oracle.h"

#include <memory>
#include <zint.h>

namespace ostrilo::test {

ZintSymbol zintEncode(int symbology, const QByteArray& data, int option2, int inputMode, int option1)
{
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    s->symbology = symbology;
    s->option_1 = option1;
    s->option_2 = option2;
    s->input_mode = inputMode;
    ZintSymbol out;
    out.rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                             int(data.size()));
    out.error = s->errtxt;
    out.text = reinterpret_cast<const char*>(s->text);
    // At an error code the rows stay empty; warnings below ZINT_ERROR still yield rows.
    if (out.rc >= ZINT_ERROR)
        return out;
    for (int r = 0; r < s->rows; ++r) {
        std::string row(size_t(s->width), '0');
        for (int c = 0; c < s->width; ++c)
            if ((s->encoded_data[r][c >> 3] >> (c & 7)) & 1)
                row[size_t(c)] = '1';
        out.rows.push_back(row);
    }
    return out;
}

std::vector<int> runLengths(const std::string& row)
{
    std::vector<int> runs;
    // The runs alternate by construction: "1100010" gives 2, 3, 1, 1, and an empty row gives no
    // runs.
    for (size_t i = 0; i < row.size();) {
        size_t j = i;
        while (j < row.size() && row[j] == row[i])
            ++j;
        runs.push_back(int(j - i));
        i = j;
    }
    return runs;
}

} // namespace ostrilo::test
