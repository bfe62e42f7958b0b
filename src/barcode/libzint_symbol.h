#pragma once
// Encoding a text with libzint into rows of modules. Internal to the barcode layer.
#include "barcode/symbology.h"

#include <QString>
#include <string>
#include <vector>

namespace ostrilo::libzint {

// A symbol as rows of modules, top first.
struct Symbol {
    int width = 0;                  // modules per row
    std::vector<std::string> rows;  // '1' dark, '0' light, `width` characters each
    // Height of each row in modules; empty for a linear symbol, whose one row is as tall as the
    // bar height.
    std::vector<double> rowHeights;
    QString humanReadable;          // the line under the symbol
};

// Encodes `text` as the libzint type `t` with its options (defaults where absent). What
// libzint refuses becomes an Error naming the position and the reason.
Symbol encode(Symbology t, const QString& text, const OptionValues& options);

} // namespace ostrilo::libzint
