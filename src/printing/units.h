#pragma once
// The vocabulary shared by what the user types and what is drawn on paper:
// the unit of measure, float sizes, margins and the geometry of a paper on a printer.
#include <cstdint>

namespace ostrilo {

enum Unit { Unit::Mm = 0, Unit::In = 1 };

inline const char* unitName(Unit u) { return u == Unit::In ? "in" : "mm"; }

// A pair of signed 32-bit integers (width/height or x/y), as the platform's size record.
struct QSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const QSize&, const QSize&) = default;
};

// A width and a height in the current unit.
struct QSizeF {
    double X = 0;
    double Y = 0;
};

struct QMargins {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const QMargins&, const QMargins&) = default;
};

// Geometry of a paper on a printer, all in printer dots.
struct PaperGeometry {
    QSize PixelsPerInch{0, 0};   // horizontal (cx) and vertical (cy) dots per inch
    QSize PhysPageSize{0, 0};    // the whole sheet
    QSize OffsetStart{0, 0};     // from the sheet's left and top edges to the printable area
    QSize PageSize{0, 0};        // the printable area
    QMargins HardMargins;  // the non-printable bands on the four sides
    bool Loaded = false;   // false until the geometry has been read once
};

} // namespace ostrilo
