#pragma once
// The printer manager: lists the printers, makes one active, reads its capabilities and
// paper geometry and holds the job settings. This file so far holds its unit of measure and
// the conversions between lengths in that unit and printer dots.
#include "printing/units.h"

namespace ostrilo {

class cPrnMan {
public:
    TUnit UnitMeas() const { return FUnitMeas; }
    void setUnitMeas(TUnit unit) { FUnitMeas = unit; }

    TSize UnitsToDots(TSize PixelsPerInch, TSizeFloat Val) const;
    TSizeFloat DotsToUnits(TSize PixelsPerInch, TSize Val) const;
    int32_t UnitsToDotsX(TSize PixelsPerInch, float Val) const;
    int32_t UnitsToDotsY(TSize PixelsPerInch, float Val) const;
    float DotsToUnitsX(TSize PixelsPerInch, int32_t Val) const;
    float DotsToUnitsY(TSize PixelsPerInch, int32_t Val) const;

private:
    TUnit FUnitMeas = UnitMm;
};

} // namespace ostrilo
