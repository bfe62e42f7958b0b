/*
 * Keeps the table of standard papers and the lookups over it, the names a paper is listed and
 * shown by, and the conversion of a paper and its margins into device dots. Each lookup walks the
 * table in its order and returns the first entry that matches. paperMetrics turns the size and
 * margins for landscape before converting hundredths of a mm to dots. modeMetrics chains
 * requestedResolution into paperMetrics for a device mode. customPaperProblem checks a user's size
 * against the limits the printer's tenth-of-a-mm fields allow.
 */
#include "printing/paper.h"

#include "support/numeric.h"
#include "support/units.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
// There are 2540 hundredths of a mm in an inch. For example, an A4 width of 21000 at 300 dpi gives
// 21000 × 300 / 2540 = 2480.31, which rounds to 2480 dots.
int32_t toDots(int32_t hundredthsMm, int32_t dpi) { return roundHalfEven(double(hundredthsMm) * dpi / 2540); }
} // namespace

const std::vector<StandardPaper>& standardPapers()
{
    // The names are the ones job files, settings and the command line use; the window shows
    // them translated (paperWindowName).
    static const std::vector<StandardPaper> papers = {
        {QT_TRANSLATE_NOOP("Paper", "Letter"), PaperCode::Letter, {21590, 27940}},
        {QT_TRANSLATE_NOOP("Paper", "Tabloid"), 3, {27940, 43180}},
        {QT_TRANSLATE_NOOP("Paper", "Legal"), PaperCode::Legal, {21590, 35560}},
        {QT_TRANSLATE_NOOP("Paper", "Statement"), 6, {13970, 21590}},
        {QT_TRANSLATE_NOOP("Paper", "Executive"), 7, {18415, 26670}},
        {QT_TRANSLATE_NOOP("Paper", "A3"), PaperCode::A3, {29700, 42000}},
        {QT_TRANSLATE_NOOP("Paper", "A4"), PaperCode::A4, {21000, 29700}},
        {QT_TRANSLATE_NOOP("Paper", "A5"), PaperCode::A5, {14800, 21000}},
        {QT_TRANSLATE_NOOP("Paper", "B4 (JIS)"), 12, {25700, 36400}},
        {QT_TRANSLATE_NOOP("Paper", "B5 (JIS)"), 13, {18200, 25700}},
        {QT_TRANSLATE_NOOP("Paper", "Folio"), 14, {21590, 33020}},
        {QT_TRANSLATE_NOOP("Paper", "Envelope #10"), 20, {10478, 24130}},
        {QT_TRANSLATE_NOOP("Paper", "Envelope DL"), 27, {11000, 22000}},
        {QT_TRANSLATE_NOOP("Paper", "Envelope C5"), 28, {16200, 22900}},
        {QT_TRANSLATE_NOOP("Paper", "Envelope C4"), 30, {22900, 32400}},
        {QT_TRANSLATE_NOOP("Paper", "Envelope C6"), 31, {11400, 16200}},
        {QT_TRANSLATE_NOOP("Paper", "Envelope B5"), 34, {17600, 25000}},
        {QT_TRANSLATE_NOOP("Paper", "Envelope Monarch"), 37, {9843, 19050}},
        {QT_TRANSLATE_NOOP("Paper", "B4 (ISO)"), 42, {25000, 35300}},
        {QT_TRANSLATE_NOOP("Paper", "Japanese Postcard"), 43, {10000, 14800}},
        {QT_TRANSLATE_NOOP("Paper", "A6"), 70, {10500, 14800}},
    };
    return papers;
}

const StandardPaper* standardPaperOfSize(QSize size)
{
    // A size within 100 hundredths (1 mm) of an entry on both sides matches that entry. Where more
    // than one entry would match, the earlier one in the table wins.
    for (const StandardPaper& p : standardPapers())
        if (samePaperSize(p.size, size))
            return &p;
    return nullptr;
}

const StandardPaper* standardPaperOfCode(int16_t code)
{
    for (const StandardPaper& p : standardPapers())
        if (p.code == code)
            return &p;
    return nullptr;
}

const StandardPaper* standardPaperNamed(QLatin1StringView name)
{
    // The comparison is exact and case-sensitive against the untranslated name, so a translated
    // name shown in the window is not found here.
    for (const StandardPaper& p : standardPapers())
        if (name == QLatin1StringView(p.name))
            return &p;
    return nullptr;
}

int16_t regionalPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? PaperCode::Letter : PaperCode::A4;
}

QString paperWindowName(const QString& listName, int16_t code)
{
    const auto shown = [](const char* text) { return QCoreApplication::translate("Paper", text); };
    // The custom entry is translated only when both the code is Custom and the text is the
    // untranslated custom name.
    if (code == PaperCode::Custom && listName == QLatin1StringView(kCustomPaperName))
        return shown(kCustomPaperName);
    const StandardPaper* standard = standardPaperOfCode(code);
    if (!standard)
        return listName;
    const QLatin1StringView name(standard->name);
    if (listName == name)
        return shown(standard->name);
    // For example, "A4 (Borderless)" is shown as the translated "%1 (Borderless)" pattern filled
    // with the translated "A4". Any other name under a standard code, such as a printer's own
    // spelling, is returned unchanged.
    if (listName == name + QLatin1StringView(kBorderlessSuffix))
        return shown(QT_TRANSLATE_NOOP("Paper", "%1 (Borderless)")).arg(shown(standard->name));
    return listName;
}

QString paperListName(QSize size, bool borderless, const QString& ownName)
{
    const StandardPaper* standard = standardPaperOfSize(size);
    if (!standard)
        return ownName;
    QString name = QString::fromLatin1(standard->name);
    if (borderless)
        name += QLatin1StringView(kBorderlessSuffix);
    return name;
}

DeviceMetrics paperMetrics(QSize size, QMargins margins, QSize dpi, bool landscape, int32_t rasterCaps)
{
    if (landscape) {
        // A landscape page lies on the sheet turned a quarter clockwise (as CUPS turns a
        // landscape-shaped page onto portrait paper): its left edge is the sheet's top edge.
        size = {size.height(), size.width()};
        // QMargins takes (left, top, right, bottom), so each margin moves one side round. The
        // portrait top becomes the landscape left, the right becomes the top, the bottom becomes
        // the right, and the left becomes the bottom.
        margins = {margins.top(), margins.right(), margins.bottom(), margins.left()};
    }
    DeviceMetrics m;
    m.rasterCaps = rasterCaps;
    m.pixelsPerInch = dpi;
    m.physicalSize = {toDots(size.width(), dpi.width()), toDots(size.height(), dpi.height())};
    m.physicalOffset = {toDots(margins.left(), dpi.width()), toDots(margins.top(), dpi.height())};
    const int32_t right = toDots(margins.right(), dpi.width());
    const int32_t bottom = toDots(margins.bottom(), dpi.height());
    // Each margin is rounded to dots on its own and subtracted from the rounded paper size, so the
    // offset, printable size and right margin always add up exactly to the physical size.
    m.printableSize = {m.physicalSize.width() - m.physicalOffset.width() - right, m.physicalSize.height() - m.physicalOffset.height() - bottom};
    return m;
}

QSize requestedResolution(const DeviceMode* mode, const std::vector<QSize>& resolutions, QSize fallback)
{
    if (!mode)
        return fallback;
    const bool hasY = (mode->fields & ModeField::YResolution) && mode->yResolution > 0;
    // A positive printQuality is read as a resolution in dots per inch. A zero or negative one
    // falls through to the yResolution handling below.
    if ((mode->fields & ModeField::PrintQuality) && mode->printQuality > 0)
        return {mode->printQuality, hasY ? mode->yResolution : mode->printQuality};
    if (!hasY)
        return fallback;
    const int32_t y = mode->yResolution;
    // With y = 600, a fallback of 300 × 300 and resolutions {1200 × 600, 600 × 600}, the first
    // loop picks 600 × 600. With only 1200 × 600 listed, the second loop picks it. With neither
    // listed, the result is 600 × 600.
    if (fallback.height() == y)
        return fallback;
    for (const QSize& r : resolutions)
        if (r.width() == y && r.height() == y)
            return r;
    for (const QSize& r : resolutions)
        if (r.height() == y)
            return r;
    return {y, y};
}

std::optional<QSize> customPaperOf(const DeviceMode* mode)
{
    if (mode && mode->paperSize == PaperCode::Custom && mode->paperWidth > 0 && mode->paperLength > 0)
        return QSize(mode->paperWidth * 10, mode->paperLength * 10);
    return std::nullopt;
}

QSize standardPaperSizeOrA4(int16_t code)
{
    const StandardPaper* p = standardPaperOfCode(code);
    // The A4 entry is in the table, so the fallback lookup never yields null.
    return (p ? p : standardPaperOfCode(PaperCode::A4))->size;
}

DeviceMetrics modeMetrics(const DeviceMode* mode, QSize size, QMargins margins, const std::vector<QSize>& resolutions,
                          QSize fallbackDpi)
{
    const QSize dpi = requestedResolution(mode, resolutions, fallbackDpi);
    const bool landscape = mode && mode->orientation == PageOrientation::Landscape;
    return paperMetrics(size, margins, dpi, landscape, RasterCap::BitBlt | RasterCap::Bitmap64 | RasterCap::DiBitmap);
}

QString customPaperProblem(const QString& given, double width, double length, Unit unit)
{
    const double mm = unit == Unit::In ? kMmPerInch : 1;
    const auto fits = [&](double v) {
        // Compared in tenths of a mm as the printer gets them.
        const double tenths = std::round(v * mm * 10);
        return std::isfinite(v) && tenths >= kMinCustomPaperMm * 10 && tenths <= kMaxCustomPaperMm * 10;
    };
    if (fits(width) && fits(length))
        return {};
    return (unit == Unit::In ? Say::tr("'%1' is not a paper size: width and height must be 1 to 3276.7 mm (0.04 to 129 in)")
                             : Say::tr("'%1' is not a paper size: width and height must be 1 to 3276.7 mm"))
        .arg(given);
}

} // namespace ostrilo
