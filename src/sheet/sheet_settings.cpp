#include "sheet/sheet_settings.h"

#include "support/errors.h"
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

const std::array<LengthField, 8>& lengthFieldNames()
{
    static const std::array<LengthField, 8> names = {{
        {&SheetSettings::height, "Barcode height"},
        {&SheetSettings::modul, "Module thickness"},
        {&SheetSettings::labelW, "Label width"},
        {&SheetSettings::labelH, "Label height"},
        {&SheetSettings::sepH, "Horizontal separation"},
        {&SheetSettings::sepV, "Vertical separation"},
        {&SheetSettings::marginH, "Horizontal margin"},
        {&SheetSettings::marginV, "Vertical margin"},
    }};
    return names;
}

double readLengthField(const SheetSettings& s, QString SheetSettings::*field)
{
    const QString& text = s.*field;
    try {
        return readLength(text);
    } catch (const ConvertError&) {
        const char* caption = "Length";
        for (const LengthField& f : lengthFieldNames())
            if (f.field == field)
                caption = f.caption;
        throw ConvertError(QStringLiteral("%1: '%2' is not a number of %3")
                               .arg(QLatin1String(caption), text,
                                    s.unit == UnitIn ? QStringLiteral("inches") : QStringLiteral("millimetres")));
    }
}

namespace {
void normalizeOne(SheetSettings& s, QString SheetSettings::*field)
{
    s.*field = FormatUnitValue(float(readLengthField(s, field)), s.unit == UnitIn);
}
} // namespace

void normalizeDimensionFields(SheetSettings& s)
{
    for (size_t i = 0; i < 6; ++i)
        normalizeOne(s, lengthFieldNames()[i].field);
}

void normalizeFields(SheetSettings& s)
{
    normalizeDimensionFields(s);
    for (QString SheetSettings::*f : {&SheetSettings::marginH, &SheetSettings::marginV})
        if (!(s.*f).isEmpty())
            normalizeOne(s, f);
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
            values[i] = float(readLengthField(s, lengthFieldNames()[i].field));

    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i]->isEmpty())
            *fields[i] = FormatUnitValue(values[i] * factor, newUnit == UnitIn);
    s.unit = newUnit;
}

Counters computeCounters(int codes, const QString& cols, const QString& rows)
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
    l.w = man.UnitsToDotsX(ppi, float(readLengthField(s, &SheetSettings::labelW)));
    l.h = man.UnitsToDotsY(ppi, float(readLengthField(s, &SheetSettings::labelH)));
    l.s = man.UnitsToDotsX(ppi, float(readLengthField(s, &SheetSettings::sepH)));
    l.t = man.UnitsToDotsY(ppi, float(readLengthField(s, &SheetSettings::sepV)));
    // Centring is on the whole physical page; C++ division truncates toward zero as required.
    const long long gridW = (long long)cols * l.w + (long long)l.s * (cols - 1);
    const long long gridH = (long long)rows * l.h + (long long)l.t * (rows - 1);
    l.x0 = s.marginH.isEmpty() ? int((paper.PhysPageSize.cx - gridW) / 2)
                               : man.UnitsToDotsX(ppi, float(readLengthField(s, &SheetSettings::marginH)));
    l.y0 = s.marginV.isEmpty() ? int((paper.PhysPageSize.cy - gridH) / 2)
                               : man.UnitsToDotsY(ppi, float(readLengthField(s, &SheetSettings::marginV)));
    return l;
}

} // namespace ostrilo
