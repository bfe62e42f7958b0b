#pragma once
// The vocabulary shared by what the user types and what is drawn on paper:
// the unit of measure, float sizes, margins and the geometry of a paper on a printer.
#include <cstdint>

namespace ostrilo {

enum class Unit { Mm = 0, In = 1 };

inline const char* unitName(Unit u) { return u == Unit::In ? "in" : "mm"; }

// A pair of signed 32-bit integers (width/height or x/y), as the platform's size record.
struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A width and a height in the current unit.
struct TSizeFloat {
    double X = 0;
    double Y = 0;
};

struct TMargins {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TMargins&, const TMargins&) = default;
};

// Geometry of a paper on a printer, all in printer dots.
struct PaperGeometry {
    TSize PixelsPerInch;   // horizontal (cx) and vertical (cy) dots per inch
    TSize PhysPageSize;    // the whole sheet
    TSize OffsetStart;     // from the sheet's left and top edges to the printable area
    TSize PageSize;        // the printable area
    TMargins HardMargins;  // the non-printable bands on the four sides
    bool Loaded = false;   // false until the geometry has been read once
};

} // namespace ostrilo
