#include "sheet/sheet_settings.h"

#include "support/errors.h"
#include "support/numeric.h"

#include <algorithm>
#include <cmath>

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
    for (QString* f : {&s.marginH, &s.marginV, &s.offsetX, &s.offsetY})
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
    const auto lengths = s.lengthFields();
    std::vector<QString*> fields(lengths.begin(), lengths.end());
    fields.push_back(&s.offsetX);
    fields.push_back(&s.offsetY);
    std::vector<float> values(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i]->isEmpty())
            values[i] = float(readLength(*fields[i]));

    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i]->isEmpty())
            *fields[i] = FormatUnitValue(values[i] * factor, newUnit == UnitIn);
    s.unit = newUnit;
}

int skippedLabels(const SheetSettings& s, int cols, int rows)
{
    const long long cells = (long long)std::max(cols, 0) * std::max(rows, 0);
    bool ok = false;
    const long long first = s.firstLabel.trimmed().toLongLong(&ok);
    if (!ok || first < 1 || first > cells)
        throw Error(QStringLiteral("First label: '%1' is not a label of the sheet (1 to %2, counted row by row from "
                                   "the top left)")
                        .arg(s.firstLabel)
                        .arg(cells));
    return int(first - 1);
}

namespace {
// The value of an offset field in its unit, 0 when empty, checked against the limit.
double offsetValue(const QString& field, TUnit unit, const char* axis)
{
    if (field.trimmed().isEmpty())
        return 0;
    const double value = readLength(field);
    const double mm = unit == UnitIn ? value * 25.4 : value;
    // In inches the limit is shown as 0.394, a little over 10 mm: what is shown is accepted.
    const double slack = unit == UnitIn ? 0.0005 * 25.4 : 1e-6;
    if (!std::isfinite(mm) || std::abs(mm) > kMaxOffsetMm + slack)
        throw Error(QStringLiteral("The %1 printer offset, %2 %3, is beyond the %4 %3 a printer may be corrected by")
                        .arg(QLatin1String(axis), field, QLatin1String(unitName(unit)),
                             unit == UnitIn ? QStringLiteral("±0.394") : QStringLiteral("±10")));
    return value;
}
} // namespace

void setOffsetFields(SheetSettings& s, PrinterOffset offset)
{
    auto field = [&](double mm) {
        if (mm == 0)
            return QString();
        return FormatUnitValue(float(s.unit == UnitIn ? mm / 25.4 : mm), s.unit == UnitIn);
    };
    s.offsetX = field(offset.x);
    s.offsetY = field(offset.y);
}

PrinterOffset offsetFromFields(const SheetSettings& s)
{
    const double factor = s.unit == UnitIn ? 25.4 : 1.0;
    return {offsetValue(s.offsetX, s.unit, "horizontal") * factor, offsetValue(s.offsetY, s.unit, "vertical") * factor};
}

TSize offsetDots(const SheetSettings& s, const cPrnMan& man, TSize ppi)
{
    return {man.UnitsToDotsX(ppi, float(offsetValue(s.offsetX, s.unit, "horizontal"))),
            man.UnitsToDotsY(ppi, float(offsetValue(s.offsetY, s.unit, "vertical")))};
}

Counters computeCounters(int codes, const QString& cols, const QString& rows, const QString& firstLabel)
{
    Counters c;
    c.codes = codes > 0 ? codes : 0;
    const int n = readCount(cols, 0);
    const int m = readCount(rows, 0);
    if (n <= 0 || m <= 0)
        return c;
    const long long perPage = (long long)n * m;
    if (perPage > std::numeric_limits<int>::max())
        return c;
    c.codesPerPage = int(perPage);
    bool ok = false;
    const long long first = firstLabel.trimmed().toLongLong(&ok);
    const long long skipped = ok && first >= 1 && first <= perPage ? first - 1 : 0;
    if (c.codes > 0)
        c.pages = int((c.codes + skipped + perPage - 1) / perPage);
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
    const TSize offset = offsetDots(s, man, ppi);
    l.x0 += offset.cx;
    l.y0 += offset.cy;
    return l;
}

} // namespace ostrilo
