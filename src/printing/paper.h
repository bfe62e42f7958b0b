#pragma once
// Paper geometry in one place: the standard papers with their names and codes, matching a size
// to them, and the dots of a paper with its margins at a resolution in either orientation.
// Sizes are in hundredths of a mm as the paper lies in portrait unless said otherwise.
#include "printing/printer_driver.h"
#include "support/units.h"

#include <QSizeF>
#include <QString>
#include <cstdlib>
#include <optional>
#include <vector>

namespace ostrilo {

// The papers with a code of their own, in code order.
struct StandardPaper {
    const char* name;  // the name every printer lists it by ("A4", "Letter")
    int16_t code;
    QSize size{0, 0};
};
const std::vector<StandardPaper>& standardPapers();

// True when two sizes agree within 1 mm on both sides (drivers round their sizes differently).
inline bool samePaperSize(QSize a, QSize b) { return std::abs(a.width() - b.width()) <= 100 && std::abs(a.height() - b.height()) <= 100; }
// The standard paper of that size (see samePaperSize); null when none.
const StandardPaper* standardPaperOfSize(QSize size);
// The standard paper with that code; null when none.
const StandardPaper* standardPaperOfCode(int16_t code);
// The standard paper listed by that name ("A4"); null when none.
const StandardPaper* standardPaperNamed(QLatin1StringView name);
// A standard paper's size in millimetres (width, length as it lies in portrait).
inline QSizeF paperSizeMm(const StandardPaper& p) { return {p.size.width() / 100.0, p.size.height() / 100.0}; }
// The paper of the user's region: Letter where the US measurement system is used, else A4.
int16_t regionalPaper();
// A size in hundredths of a mm as tenths of a mm, rounded.
inline QSize tenthsOfMm(QSize hundredths) { return {(hundredths.width() + 5) / 10, (hundredths.height() + 5) / 10}; }

// The name a paper is listed by, the same on every printer: the standard paper's name for its
// size ("A4"), followed by " (Borderless)" for a paper the printer lists without margins; a
// paper of no standard size keeps `ownName`, the printer's own name for it.
QString paperListName(QSize size, bool borderless, const QString& ownName);
inline constexpr char kBorderlessSuffix[] = " (Borderless)";
// The list's entry for a size of the user's own, after the printer's papers.
inline constexpr char kCustomPaperName[] = QT_TRANSLATE_NOOP("Paper", "< Custom size >");

// The name the window shows for the paper listed as `listName` with `code`: our own names (a
// standard paper's, with " (Borderless)", and the custom size's) in the user's language; a name
// the printer gave stays as it is. Jobs, settings and the command line keep `listName`.
QString paperWindowName(const QString& listName, int16_t code);

// The geometry of a paper of `size` (width x length) with `margins` (left, top, right, bottom),
// both in hundredths of a mm as the paper lies in portrait, at `dpi`, turned for landscape.
// Dots are round(hundredths x dpi / 2540), with the horizontal dpi across and the vertical dpi
// down the page.
DeviceMetrics paperMetrics(QSize size, QMargins margins, QSize dpi, bool landscape, int32_t rasterCaps);

// The custom size a device mode asks for, in hundredths of a mm as the paper lies in portrait;
// nothing when it asks for a paper by its code (or for a custom size without both sides).
std::optional<QSize> customPaperOf(const DeviceMode* mode);
// The size of the standard paper with `code`, else of A4.
QSize standardPaperSizeOrA4(int16_t code);

// The resolution a device mode asks for: a positive printQuality is the horizontal resolution
// (with yResolution, or the same, vertically); a quality code keeps the chosen vertical
// resolution (the first listed resolution with it, preferring a square one); otherwise `fallback`.
QSize requestedResolution(const DeviceMode* mode, const std::vector<QSize>& resolutions, QSize fallback);

// The geometry of a paper of `size` with `margins` (hundredths of a mm, portrait) as a device
// mode (null: the printer's defaults) asks for it: at its requested resolution (the printer's
// `resolutions`, else `fallbackDpi`) and in its orientation. Both drivers describe their pages
// by this, as one device-independent bitmap printer.
DeviceMetrics modeMetrics(const DeviceMode* mode, QSize size, QMargins margins, const std::vector<QSize>& resolutions,
                          QSize fallbackDpi);

// A custom paper's sides: the printer takes each in tenths of a mm in a 16-bit field, so 1 to
// 3,276.7 mm. The problem with `width` x `length` in `unit` (the text names them as `given`),
// empty when both fit.
constexpr double kMinCustomPaperMm = 1;
constexpr double kMaxCustomPaperMm = 3276.7;
QString customPaperProblem(const QString& given, double width, double length, Unit unit);

} // namespace ostrilo
