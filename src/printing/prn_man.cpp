#include "printing/prn_man.h"

#include "support/numeric.h"

namespace ostrilo {

namespace {
// Dots for a length along one axis: in millimetres the value is divided by 25.4 first.
int32_t toDots(TUnit unit, int32_t ppi, double value)
{
    return roundHalfEven(unit == UnitIn ? ppi * value : ppi * (value / 25.4));
}

double toUnits(TUnit unit, int32_t ppi, int32_t dots)
{
    const double inches = double(dots) / ppi;
    return unit == UnitIn ? inches : inches * 25.4;
}
} // namespace

TSize cPrnMan::UnitsToDots(TSize ppi, TSizeFloat Val) const
{
    return {toDots(FUnitMeas, ppi.cx, Val.X), toDots(FUnitMeas, ppi.cy, Val.Y)};
}

TSizeFloat cPrnMan::DotsToUnits(TSize ppi, TSize Val) const
{
    return {toUnits(FUnitMeas, ppi.cx, Val.cx), toUnits(FUnitMeas, ppi.cy, Val.cy)};
}

int32_t cPrnMan::UnitsToDotsX(TSize ppi, float Val) const { return toDots(FUnitMeas, ppi.cx, Val); }
int32_t cPrnMan::UnitsToDotsY(TSize ppi, float Val) const { return toDots(FUnitMeas, ppi.cy, Val); }
float cPrnMan::DotsToUnitsX(TSize ppi, int32_t Val) const { return float(toUnits(FUnitMeas, ppi.cx, Val)); }
float cPrnMan::DotsToUnitsY(TSize ppi, int32_t Val) const { return float(toUnits(FUnitMeas, ppi.cy, Val)); }

} // namespace ostrilo
