#pragma once
// Lengths between the user's unit, millimetres, inches, printer dots and points: the one place
// every layer converts them. A length in dots is rounded half to even, as the sheet's fields are.
#include "support/numeric.h"

#include <cstdint>

namespace ostrilo {

// The unit the user types lengths in; its number is what settings and jobs store.
enum class Unit { Mm = 0, In = 1 };

inline const char* unitName(Unit u) { return u == Unit::In ? "in" : "mm"; }

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;

// Millimetres as a length in `unit`, and back.
constexpr double mmToUnit(double mm, Unit unit) { return unit == Unit::In ? mm / kMmPerInch : mm; }
constexpr double unitToMm(double value, Unit unit) { return unit == Unit::In ? value * kMmPerInch : value; }

// Dots at `ppi` for a length in `unit` along one axis (in millimetres the value is divided by
// 25.4 first, so a length reads the same dots however it was converted before).
inline int32_t unitToDots(double value, Unit unit, int32_t ppi)
{
    return roundHalfEven(unit == Unit::In ? ppi * value : ppi * (value / kMmPerInch));
}
// A length in dots at `ppi` as a length in `unit`.
inline double dotsToUnit(int32_t dots, Unit unit, int32_t ppi)
{
    const double inches = double(dots) / ppi;
    return unit == Unit::In ? inches : inches * kMmPerInch;
}
// Dots at `ppi` as millimetres, unrounded.
constexpr double dotsToMm(double dots, double ppi) { return dots * kMmPerInch / ppi; }

} // namespace ostrilo
