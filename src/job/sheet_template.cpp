/*
 * Links label products to the sheet settings by turning millimetre lengths into field text and
 * back. applyTemplate writes a product's six lengths and its grid into the fields, and
 * sheetMatchesTemplate reads them back and compares them using the same field order. matchingPaper
 * finds a printer paper within 1 mm of a size, and chooseTemplatePaper uses it or falls back to a
 * custom size. templateFromSheet goes the other way: it builds a product from the fields and a
 * page size, rejecting grids it cannot describe.
 */
#include "job/sheet_template.h"

#include "support/errors.h"
#include "support/numeric.h"
#include "support/units.h"

#include <cmath>

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(JobFile)
};

double toUnit(double mm, Unit unit)
{
    // Any unit other than inches is taken to be millimetres already.
    return unit == Unit::In ? mm / kMmPerInch : mm;
}

double toMm(double value, Unit unit)
{
    return unit == Unit::In ? value * kMmPerInch : value;
}

QString field(double mm, Unit unit)
{
    // The value is narrowed to float before formatting, which is why sheetMatchesTemplate allows
    // 1e-6 extra.
    return formatUnitValue(float(toUnit(mm, unit)), unit == Unit::In);
}

// The Distribution lengths of a product in the order of the fields below.
std::array<double, 6> templateLengths(const LabelTemplate& t)
{
    // The order must match sheetLengths and the fields in applyTemplate, because the two arrays
    // are compared index by index.
    return {t.labelWidth, t.labelHeight, t.separationH(), t.separationV(), t.x0, t.y0};
}

std::array<const QString*, 6> sheetLengths(const SheetSettings& s)
{
    return {&s.labelW, &s.labelH, &s.sepH, &s.sepV, &s.marginH, &s.marginV};
}

} // namespace

void applyTemplate(SheetSettings& s, const LabelTemplate& t)
{
    const std::array<double, 6> mm = templateLengths(t);
    // These are mutable pointers, since sheetLengths only gives const ones.
    std::array<QString*, 6> fields = {&s.labelW, &s.labelH, &s.sepH, &s.sepV, &s.marginH, &s.marginV};
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = field(mm[i], s.unit);
    s.cols = QString::number(t.columns);
    s.rows = QString::number(t.rows);
}

bool sheetMatchesTemplate(const SheetSettings& s, const LabelTemplate& t)
{
    // The grid is checked first, and an unreadable count reads as 0, which a real product's count
    // never equals.
    if (readCount(s.cols, 0) != t.columns || readCount(s.rows, 0) != t.rows)
        return false;
    // Half the last digit a field shows, and a little for the float it is held in.
    const double tolerance = (s.unit == Unit::In ? 0.0005 : 0.005) + 1e-6;
    const std::array<double, 6> mm = templateLengths(t);
    const std::array<const QString*, 6> fields = sheetLengths(s);
    for (size_t i = 0; i < fields.size(); ++i) {
        // An empty field means a centred margin. A product always places its grid, so a centred
        // sheet never matches.
        if (fields[i]->isEmpty())
            return false;
        try {
            if (std::abs(readLength(*fields[i]) - toUnit(mm[i], s.unit)) > tolerance)
                return false;
        } catch (const ConvertError&) {
            // A field that does not convert cannot equal the product's value.
            return false;
        }
    }
    return true;
}

int matchingPaper(const PrinterPapers& papers, double width, double height)
{
    for (size_t i = 0; i < papers.size(); ++i) {
        const PrinterPaper& p = papers[i];
        // A zero size, such as the custom entry, is skipped so it cannot match.
        if (p.Size.width() <= 0 || p.Size.height() <= 0)
            continue;
        // Sizes are held in tenths of a millimetre, so 2100 × 2970 matches a 210 × 297 mm page.
        // The first paper within 1 mm wins.
        if (std::abs(p.Size.width() / 10.0 - width) <= 1.0 && std::abs(p.Size.height() / 10.0 - height) <= 1.0)
            return int(i);
    }
    return -1;
}

QString chooseTemplatePaper(PrinterManager& man, const LabelTemplate& t)
{
    const int index = matchingPaper(man.Papers, t.pageWidth, t.pageHeight);
    if (index >= 0) {
        man.setPaperSize(man.Papers[size_t(index)].ID);
        return man.Papers[size_t(index)].Name;
    }
    // The custom length and width are set in the printer's unit before the custom paper is chosen.
    man.setPaperLength(float(toUnit(t.pageHeight, man.measureUnit())));
    man.setPaperWidth(float(toUnit(t.pageWidth, man.measureUnit())));
    man.setPaperSize(PaperCode::Custom);
    return man.findPaperNameById(PaperCode::Custom);
}

LabelTemplate templateFromSheet(const SheetSettings& s, double pageWidth, double pageHeight, const QString& brand,
                                const QString& part, const QString& description)
{
    LabelTemplate t;
    t.brand = brand.simplified();
    t.part = part.simplified();
    t.description = description.simplified();
    t.pageWidth = pageWidth;
    t.pageHeight = pageHeight;
    t.paperId = QStringLiteral("Other");
    t.paperName = QStringLiteral("%1 x %2 mm").arg(pageWidth).arg(pageHeight);
    for (const TemplatePaper& p : builtInPapers()) {
        // The loop does not stop, so the last built-in paper within 1 mm wins. Its exact size
        // replaces the given one, so a 210.4 × 297 page becomes A4 at 210 × 297.
        if (std::abs(p.width - pageWidth) <= 1 && std::abs(p.height - pageHeight) <= 1) {
            t.paperId = p.id;
            t.paperName = p.name;
            t.pageWidth = p.width;
            t.pageHeight = p.height;
        }
    }
    t.labelWidth = toMm(readLength(s.labelW), s.unit);
    t.labelHeight = toMm(readLength(s.labelH), s.unit);
    t.columns = readCount(s.cols, 0);
    t.rows = readCount(s.rows, 0);
    const double sepH = toMm(readLength(s.sepH), s.unit);
    const double sepV = toMm(readLength(s.sepV), s.unit);
    // All six fields have been converted before this check, so a ConvertError takes precedence
    // over these Errors.
    if (t.labelWidth <= 0 || t.labelHeight <= 0 || t.columns < 1 || t.rows < 1)
        throw Error(Say::tr("A template needs a label size above 0 and at least one column and one row."));
    if (sepH < 0 || sepV < 0)
        throw Error(Say::tr("A template cannot hold labels that overlap: the separations must not be negative."));
    t.dx = t.labelWidth + sepH;
    t.dy = t.labelHeight + sepV;
    // A centred margin is where the centring puts the grid on this paper.
    t.x0 = s.marginH.isEmpty() ? (pageWidth - t.columns * t.labelWidth - (t.columns - 1) * sepH) / 2
                               : toMm(readLength(s.marginH), s.unit);
    t.y0 = s.marginV.isEmpty() ? (pageHeight - t.rows * t.labelHeight - (t.rows - 1) * sepV) / 2
                               : toMm(readLength(s.marginV), s.unit);
    // A negative start means the grid is wider or taller than the page.
    if (t.x0 < 0 || t.y0 < 0)
        throw Error(Say::tr("A template cannot hold labels that do not fit on the paper (%1)").arg(t.paperName));
    return t;
}

} // namespace ostrilo
