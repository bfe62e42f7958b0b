#pragma once
// A symbol as the drawing sees it: areas of bar or background colour in dots, unrotated.
// Internal to the barcode layer.
#include <QString>
#include <vector>

namespace ostrilo {

// The area [x0, x1) × [y0, y1) of the unrotated symbol, in dots.
struct SymbolElement {
    long long x0, x1;
    long long y0, y1;
    bool bar;
};

struct SymbolGeometry {
    std::vector<SymbolElement> elements;
    long long width = 0;   // of the symbol, in dots
    long long height = 0;  // the bar height, or the height of the module rows
    bool shortBars = false;
    // The human-readable line and the symbology name stand above and below the symbol (matrix
    // and stacked symbols, whose modules must stay clear), `gap` dots away from it; otherwise
    // the line is written over the top or bottom end of the bars.
    bool textBeside = false;
    int gap = 0;
    QString text;  // the human-readable line
};

} // namespace ostrilo
