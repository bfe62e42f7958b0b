#pragma once
// What the headless barcode commands share: reading a barcode type, its options and the text
// options; and drawing one configured barcode component into an image.
#include "barcode/barcode.h"
#include "cli/args.h"

#include <QFont>
#include <QImage>
#include <QMap>
#include <QString>

namespace ostrilo::cli {

// A barcode type given as its ordinal (0 to 37), as its text in the symbology list ("Code 128B")
// or as its symbology name ("Code128B"); case, blanks, "-" and "_" do not matter.
// Anything else raises an Error naming the text.
Symbology parseBarcodeType(const QString& text);

// The row of --option NAME=VALUE in a command's table, and its values for type `t`: an option
// the type does not have, or a value it does not take, raises an Error naming it.
Option typeOptionRow();
QMap<QString, QString> readTypeOptions(const Args& args, Symbology t);

// The --modul option (`fallback` when absent): 1 to 49 dots, anything else raises an Error.
int readModul(const Args& args, int fallback);

// "text", "type", "both" or "none" (what the human-readable line shows).
TextShown parseShowOption(const QString& text);

// The font of the human-readable line: "Arial", 6 pixels high per module (at least 8), like
// the automatic font, which is about six modules of a usual module width.
QFont labelFont(int modul);

// Draws the component as it is configured, for the tests and benchmarks of the barcode
// component (the commands draw labels through the label renderer): sets Top to the height of
// "X" in `font` when the symbology name is shown (0 otherwise) and gives the component the
// font; then an image CanvasWidth wide and CanvasHeight + Top high, filled with the background
// colour, receives DrawBarcode. Raises the component's errors, and an Error when the image
// would be too large to hold.
QImage renderBarcodeImage(Barcode& barcode, const QFont& font);

} // namespace ostrilo::cli
