#include "sheet/sheet_settings.h"

#include "support/numeric.h"

#include <limits>
#include <vector>

namespace ostrilo {

QFont SheetSettings::defaultFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(48);
    return f;
}

std::array<QString*, 6> SheetSettings::dimensionFields()
{
    return {&height, &modul, &labelW, &labelH, &sepH, &sepV};
}

std::array<QString*, 8> SheetSettings::lengthFields()
{
    return {&height, &modul, &labelW, &labelH, &sepH, &sepV, &marginH, &marginV};
}

QString dimensionHint(TUnit unit)
{
    return QStringLiteral("[ ") + QLatin1String(unitName(unit)) + QStringLiteral(" ]");
}

namespace {
void normalizeOne(QString& field, TUnit unit)
{
    field = FormatUnitValue(float(readLength(field)), unit == UnitIn);
}
} // namespace

void normalizeDimensionFields(SheetSettings& s)
{
    for (QString* f : s.dimensionFields())
        normalizeOne(*f, s.unit);
}

void normalizeFields(SheetSettings& s)
{
    normalizeDimensionFields(s);
    for (QString* f : {&s.marginH, &s.marginV})
        if (!f->isEmpty())
            normalizeOne(*f, s.unit);
}

void switchUnit(SheetSettings& s, TUnit newUnit)
{
    float factor = 1.0f;
    if (s.unit == UnitIn && newUnit == UnitMm)
        factor = 25.4f;
    else if (s.unit == UnitMm && newUnit == UnitIn)
        factor = 0.03937008f;

    // Read every field before touching any, so a bad one leaves the form as it was.
    const auto fields = s.lengthFields();
    std::vector<float> values(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i]->isEmpty())
            values[i] = float(readLength(*fields[i]));

    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i]->isEmpty())
            *fields[i] = FormatUnitValue(values[i] * factor, newUnit == UnitIn);
    s.unit = newUnit;
}

Counters computeCounters(int codes, const QString& cols, const QString& rows)
{
    return computeCounters(codes, readCount(cols, 0), readCount(rows, 0));
}

Counters computeCounters(int codes, int n, int m)
{
    Counters c;
    c.codes = codes > 0 ? codes : 0;
    if (n <= 0 || m <= 0)
        return c;
    const long long perPage = (long long)n * m;
    if (perPage > std::numeric_limits<int>::max())
        return c;
    c.codesPerPage = int(perPage);
    if (c.codes > 0)
        c.pages = int((c.codes + perPage - 1) / perPage);
    return c;
}

SheetLayout layoutSheet(const SheetSettings& s, const TPaperInfo& paper, const cPrnMan& man, int cols, int rows)
{
    const TSize ppi = paper.PixelsPerInch;
    SheetLayout l;
    l.cols = cols;
    l.rows = rows;
    l.w = man.UnitsToDotsX(ppi, float(readLength(s.labelW)));
    l.h = man.UnitsToDotsY(ppi, float(readLength(s.labelH)));
    l.s = man.UnitsToDotsX(ppi, float(readLength(s.sepH)));
    l.t = man.UnitsToDotsY(ppi, float(readLength(s.sepV)));
    // Centring is on the whole physical page; C++ division truncates toward zero as required.
    const long long gridW = (long long)cols * l.w + (long long)l.s * (cols - 1);
    const long long gridH = (long long)rows * l.h + (long long)l.t * (rows - 1);
    l.x0 = s.marginH.isEmpty() ? int((paper.PhysPageSize.cx - gridW) / 2)
                               : man.UnitsToDotsX(ppi, float(readLength(s.marginH)));
    l.y0 = s.marginV.isEmpty() ? int((paper.PhysPageSize.cy - gridH) / 2)
                               : man.UnitsToDotsY(ppi, float(readLength(s.marginV)));
    return l;
}

} // namespace ostrilo
