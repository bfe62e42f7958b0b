#pragma once
// What the headless barcode commands share: reading a barcode type, its options and the text
// options. Drawing one configured component into an image is barcode/barcode_image.h.
#include "barcode/barcode.h"
#include "barcode/barcode_image.h"
#include "cli/args.h"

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

// Drawing one configured component into an image lives with the component.
using ostrilo::labelFont;
using ostrilo::renderBarcodeImage;

} // namespace ostrilo::cli
