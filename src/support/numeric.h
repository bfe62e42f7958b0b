#pragma once
// Number handling shared by the sheet, the printer panels and the preview:
// rounding to whole dots, and reading and writing the lengths the user types.
#include <QString>

namespace ostrilo {

// Nearest integer, an exact half going to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
int roundHalfEven(double value);
// The same for a value held as a 32-bit float: the float's own value is rounded,
// so 0.5f, 1.5f and 2.5f round exactly as their doubles do.
int roundHalfEven(float value);

// Makes either decimal separator acceptable: with "." as the locale's separator every ","
// becomes "."; otherwise every "." becomes the locale's separator. Nothing else changes.
QString normalizeDecimal(const QString& text);

// Writes a length for a field: "0.##" in millimetres, "0.###" in inches (at least one
// integer digit, no trailing zeros), with the locale's decimal separator.
QString formatUnitValue(float value, bool inches);

// Reads a length typed by the user: normalizeDecimal, then conversion under the locale.
// A text that is not a number, the empty text included, raises ConvertError naming it.
double readLength(const QString& text);

// Reads a count (columns, rows) as a decimal integer; a text that is not one gives `fallback`.
int readCount(const QString& text, int fallback);

} // namespace ostrilo
