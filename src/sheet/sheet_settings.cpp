/*
 * Turns the window's text fields into checked numbers and writes them back as text. Every length
 * is read through readLengthField, whose ConvertError names the field by its caption in
 * lengthFieldNames, and the order of that table drives both normalisation passes and the unit
 * switch. Offset fields go through offsetValue, which keeps their unit and refuses values beyond
 * kMaxOffsetMm. The counters turn grid and first label into codes per page and pages without
 * raising, while skippedLabels and layoutSheet raise Error. layoutSheet converts lengths to
 * printer dots, centres the grid on the physical page when a margin is empty, adds the offset and
 * refuses corners beyond kMaxLayoutDots.
 */
#include "sheet/sheet_settings.h"

#include "support/errors.h"
#include "support/numeric.h"
#include "support/units.h"

#include <algorithm>
#include <cmath>

#include <limits>
#include <vector>

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // The context "SheetSettings" is the one QT_TRANSLATE_NOOP marks the captions with below, so
    // Say::tr finds their translations.
    Q_DECLARE_TR_FUNCTIONS(SheetSettings)
};

} // namespace

QFont SheetSettings::defaultFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(48);
    return f;
}

// The pointers point into this object and are valid only while it lives; their order is that of
// the first six entries of lengthFieldNames.
std::array<QString*, 6> SheetSettings::dimensionFields()
{
    return {&height, &modul, &labelW, &labelH, &sepH, &sepV};
}

std::array<QString*, 8> SheetSettings::lengthFields()
{
    return {&height, &modul, &labelW, &labelH, &sepH, &sepV, &marginH, &marginV};
}

QString dimensionHint(Unit unit)
{
    return QStringLiteral("[ ") + QLatin1String(unitName(unit)) + QStringLiteral(" ]");
}

// Built once, on first call. The order is relied on by index: entries 0 to 5 are the dimension
// fields normalizeDimensionFields walks, entries 6 onward may be empty.
const std::array<LengthField, 10>& lengthFieldNames()
{
    static const std::array<LengthField, 10> names = {{
        {&SheetSettings::height, QT_TRANSLATE_NOOP("SheetSettings", "Barcode height")},
        {&SheetSettings::modul, QT_TRANSLATE_NOOP("SheetSettings", "Module thickness")},
        {&SheetSettings::labelW, QT_TRANSLATE_NOOP("SheetSettings", "Label width")},
        {&SheetSettings::labelH, QT_TRANSLATE_NOOP("SheetSettings", "Label height")},
        {&SheetSettings::sepH, QT_TRANSLATE_NOOP("SheetSettings", "Horizontal separation")},
        {&SheetSettings::sepV, QT_TRANSLATE_NOOP("SheetSettings", "Vertical separation")},
        {&SheetSettings::marginH, QT_TRANSLATE_NOOP("SheetSettings", "Horizontal margin")},
        {&SheetSettings::marginV, QT_TRANSLATE_NOOP("SheetSettings", "Vertical margin")},
        {&SheetSettings::offsetX, QT_TRANSLATE_NOOP("SheetSettings", "Offset right")},
        {&SheetSettings::offsetY, QT_TRANSLATE_NOOP("SheetSettings", "Offset down")},
    }};
    return names;
}

namespace {
// Linear search by member pointer; a field missing from the table is called "Length".
QString fieldCaption(QString SheetSettings::*field)
{
    for (const LengthField& f : lengthFieldNames())
        if (f.field == field)
            return Say::tr(f.caption);
    return Say::tr("Length");
}
} // namespace

// The message of readLength's ConvertError is dropped and replaced by one naming the caption and
// the form's unit, so every caller reports the field the same way.
double readLengthField(const SheetSettings& s, QString SheetSettings::*field)
{
    const QString& text = s.*field;
    try {
        return readLength(text);
    } catch (const ConvertError&) {
        throw ConvertError((s.unit == Unit::In ? Say::tr("%1: '%2' is not a number of inches")
                                               : Say::tr("%1: '%2' is not a number of millimetres"))
                               .arg(fieldCaption(field), text));
    }
}

namespace {
// The value passes through float before formatting, so the rewritten text is the 32-bit value, in
// the form's unit.
void normalizeOne(SheetSettings& s, QString SheetSettings::*field)
{
    s.*field = formatUnitValue(float(readLengthField(s, field)), s.unit == Unit::In);
}
} // namespace

void normalizeDimensionFields(SheetSettings& s)
{
    // Hard-coded 6: the first six entries of lengthFieldNames are the dimension fields.
    for (size_t i = 0; i < 6; ++i)
        normalizeOne(s, lengthFieldNames()[i].field);
}

void normalizeFields(SheetSettings& s)
{
    normalizeDimensionFields(s);
    // Empty margins (centred) and empty offsets (none) are left empty instead of being read as
    // numbers.
    for (size_t i = 6; i < lengthFieldNames().size(); ++i)
        if (const auto f = lengthFieldNames()[i].field; !(s.*f).isEmpty())
            normalizeOne(s, f);
}

void switchUnit(SheetSettings& s, Unit newUnit)
{
    float factor = 1.0f;
    // With the same unit on both sides the factor stays 1 and the non-empty fields are still
    // rewritten by formatUnitValue. Example: 64 mm to inches is 64 × 0.03937008 = 2.5196851 before
    // formatting.
    if (s.unit == Unit::In && newUnit == Unit::Mm)
        factor = float(kMmPerInch);
    else if (s.unit == Unit::Mm && newUnit == Unit::In)
        factor = 0.03937008f;

    // Read every field before touching any, so a bad one leaves the form as it was.
    const auto& fields = lengthFieldNames();
    std::vector<float> values(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        if (!(s.*fields[i].field).isEmpty())
            values[i] = float(readLengthField(s, fields[i].field));

    for (size_t i = 0; i < fields.size(); ++i)
        if (!(s.*fields[i].field).isEmpty())
            s.*fields[i].field = formatUnitValue(values[i] * factor, newUnit == Unit::In);
    // The unit changes last, after every field holds its converted text.
    s.unit = newUnit;
}

int skippedLabels(const SheetSettings& s, int cols, int rows)
{
    // Negative counts are clamped to 0, so a grid without cells refuses every first label.
    // Example: 3 × 8 gives 24 cells; "5" returns 4 and "25" is refused as outside 1 to 24.
    const long long cells = (long long)std::max(cols, 0) * std::max(rows, 0);
    bool ok = false;
    const long long first = s.firstLabel.trimmed().toLongLong(&ok);
    if (!ok || first < 1 || first > cells)
        throw Error(Say::tr("First label: '%1' is not a label of the sheet (1 to %2, counted row by row from "
                                   "the top left)")
                        .arg(s.firstLabel)
                        .arg(cells));
    return int(first - 1);
}

namespace {
// The value of an offset field in its unit, 0 when empty, checked against the limit.
double offsetValue(const QString& field, Unit unit, bool across)
{
    // The value is returned in the field's own unit; only the limit is checked in millimetres.
    // Non-finite values are refused too.
    if (field.trimmed().isEmpty())
        return 0;
    const double value = readLength(field);
    const double mm = unit == Unit::In ? value * kMmPerInch : value;
    // In inches the limit is shown as 0.394, a little over 10 mm: what is shown is accepted.
    const double slack = unit == Unit::In ? 0.0005 * kMmPerInch : 1e-6;
    if (!std::isfinite(mm) || std::abs(mm) > kMaxOffsetMm + slack)
        throw Error((across ? Say::tr("The horizontal printer offset, %1 %2, is beyond the %3 %2 a printer may be "
                                      "corrected by")
                            : Say::tr("The vertical printer offset, %1 %2, is beyond the %3 %2 a printer may be "
                                      "corrected by"))
                        .arg(field, QLatin1String(unitName(unit)),
                             unit == Unit::In ? QStringLiteral("±0.394") : QStringLiteral("±10")));
    return value;
}
} // namespace

void setOffsetFields(SheetSettings& s, PrinterOffset offset)
{
    auto field = [&](double mm) {
        // Zero becomes the empty text, the form offsetValue reads back as no offset.
        if (mm == 0)
            return QString();
        return formatUnitValue(float(s.unit == Unit::In ? mm / kMmPerInch : mm), s.unit == Unit::In);
    };
    s.offsetX = field(offset.x);
    s.offsetY = field(offset.y);
}

PrinterOffset offsetFromFields(const SheetSettings& s)
{
    const double factor = s.unit == Unit::In ? kMmPerInch : 1.0;
    return {offsetValue(s.offsetX, s.unit, true) * factor, offsetValue(s.offsetY, s.unit, false) * factor};
}

QSize offsetDots(const SheetSettings& s, QSize ppi)
{
    // Goes through unitToDots like every layout length, so the offset rounds the same way as the
    // labels it moves.
    return {unitToDots(float(offsetValue(s.offsetX, s.unit, true)), s.unit, ppi.width()),
            unitToDots(float(offsetValue(s.offsetY, s.unit, false)), s.unit, ppi.height())};
}

Counters computeCounters(int codes, const QString& cols, const QString& rows, const QString& firstLabel)
{
    const int n = readCount(cols, 0);
    const int m = readCount(rows, 0);
    bool ok = false;
    const long long first = firstLabel.trimmed().toLongLong(&ok);
    const long long cells = (long long)std::max(n, 0) * std::max(m, 0);
    // Unlike skippedLabels this never raises: a first label outside the grid counts as label 1,
    // and a count that is not a number reads as 0, unknown.
    return computeCounters(codes, n, m, ok && first >= 1 && first <= cells ? int(first - 1) : 0);
}

Counters computeCounters(int codes, int n, int m, int skipped)
{
    Counters c;
    c.codes = codes > 0 ? codes : 0;
    if (n <= 0 || m <= 0)
        return c;
    const long long perPage = (long long)n * m;
    // A grid too large for int leaves codesPerPage and pages at 0, shown as "?".
    if (perPage > std::numeric_limits<int>::max())
        return c;
    c.codesPerPage = int(perPage);
    if (c.codes > 0)
        c.pages = int((c.codes + (long long)std::max(skipped, 0) + perPage - 1) / perPage);
    return c;
}

QString noGridMessage(const QString& cols, const QString& rows)
{
    return Say::tr("A sheet needs at least one column and one row (columns: %1, rows: %2)").arg(cols, rows);
}

SheetLayout layoutSheet(const SheetSettings& s, const PaperGeometry& paper, int cols, int rows)
{
    if (cols < 1 || rows < 1)
        throw Error(noGridMessage(QString::number(cols), QString::number(rows)));
    const QSize ppi = paper.PixelsPerInch;
    SheetLayout l;
    l.cols = cols;
    l.rows = rows;
    // The cells' corners are computed in 32 bits wherever the sheet is drawn: a length or a
    // grid reaching beyond kMaxLayoutDots (kilometres of paper) is refused before any of them
    // could overflow.
    const auto dots = [&](QString SheetSettings::*field, bool across) {
        const double value = readLengthField(s, field);
        const int dpi = across ? ppi.width() : ppi.height();
        const double exact = (s.unit == Unit::In ? value : value / kMmPerInch) * dpi;
        // Written as a negated comparison so a NaN length is refused along with one that is too
        // long.
        if (!(std::abs(exact) <= kMaxLayoutDots))
            throw Error(Say::tr("%1: %2 %3 is %4 dots at %5 dpi, more than the %6 dots a sheet can span")
                            .arg(fieldCaption(field), s.*field, QLatin1String(unitName(s.unit)))
                            .arg(exact, 0, 'f', 0)
                            .arg(dpi)
                            .arg(kMaxLayoutDots));
        return unitToDots(float(value), s.unit, dpi);
    };
    l.w = dots(&SheetSettings::labelW, true);
    l.h = dots(&SheetSettings::labelH, false);
    l.s = dots(&SheetSettings::sepH, true);
    l.t = dots(&SheetSettings::sepV, false);
    const auto tooFar = [](long long v) { return v > kMaxLayoutDots || v < -kMaxLayoutDots; };
    const auto refuse = [&](long long reach) {
        return Error(Say::tr("The labels of the sheet reach %1 dots from the corner of the page, more than the "
                                    "%2 a sheet can span (label %3 × %4 dots, separation %5 × %6 dots, %7 columns, "
                                    "%8 rows at %9 × %10 dpi)")
                         .arg(reach)
                         .arg(kMaxLayoutDots)
                         .arg(l.w)
                         .arg(l.h)
                         .arg(l.s)
                         .arg(l.t)
                         .arg(cols)
                         .arg(rows)
                         .arg(ppi.width())
                         .arg(ppi.height()));
    };
    // Centring is on the whole physical page; C++ division truncates toward zero as required.
    const long long gridW = (long long)cols * l.w + (long long)l.s * (cols - 1);
    const long long gridH = (long long)rows * l.h + (long long)l.t * (rows - 1);
    // An empty margin centres the grid on the physical page; a grid wider than the page gives a
    // negative start. A margin is checked against the limit like any length.
    long long x0 = s.marginH.isEmpty() ? (paper.PhysPageSize.width() - gridW) / 2 : dots(&SheetSettings::marginH, true);
    long long y0 = s.marginV.isEmpty() ? (paper.PhysPageSize.height() - gridH) / 2 : dots(&SheetSettings::marginV, false);
    const QSize offset = offsetDots(s, ppi);
    // The offset is added after centring, so it moves the labels whether or not a margin was
    // given.
    x0 += offset.width();
    y0 += offset.height();
    // Both corners of the first and of the last cell on each axis.
    const long long lastX = x0 + ((long long)l.w + l.s) * (cols - 1), lastY = y0 + ((long long)l.h + l.t) * (rows - 1);
    // A cell's position is linear in its column and row, so the first and last cells hold the
    // extremes even with negative separations; checking their eight corner values covers every
    // cell.
    for (long long v : {x0, y0, lastX, lastY, x0 + l.w, y0 + l.h, lastX + l.w, lastY + l.h})
        if (tooFar(v))
            throw refuse(v);
    l.x0 = int(x0);
    l.y0 = int(y0);
    return l;
}

} // namespace ostrilo
