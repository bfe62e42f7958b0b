#pragma once
// zint as an independent reference for linear symbols: the module rows it encodes for a
// symbology and data, as strings of '1' (bar) and '0' (space), one character per module.
#include <QByteArray>
#include <string>
#include <vector>

namespace ostrilo::test {

struct ZintSymbol {
    int rc = -1;                    // 0 on success, a zint warning (1..4) or error (5 and up)
    std::string error;              // zint's message
    std::string text;               // zint's human-readable text
    std::vector<std::string> rows;  // module rows, top first
};

// Encodes `data` with zint's C API. `option2`, `inputMode` and `option1` are zint's fields of
// the same name (check digits for some symbologies; GS1_MODE etc.; error correction levels).
ZintSymbol zintEncode(int symbology, const QByteArray& data, int option2 = 0, int inputMode = 0, int option1 = 0);

// Run lengths of a module row; the row must begin with a bar.
std::vector<int> runLengths(const std::string& row);

} // namespace ostrilo::test
