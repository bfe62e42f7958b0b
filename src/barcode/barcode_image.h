#pragma once
// One configured barcode component drawn into an image of its own: how `ostrilo render-label`
// draws it, and how the tests and benchmarks of the component look at what it draws.
#include "barcode/barcode.h"

#include <QFont>
#include <QImage>

namespace ostrilo {

// The font of the human-readable line: "Arial", 6 pixels high per module (at least 8), like
// the automatic font, which is about six modules of a usual module width.
QFont labelFont(int modul);

// Draws the component as it is configured (sheets draw labels through the label renderer):
// sets Top to the height of "X" in `font` when the symbology name is shown (0 otherwise) and
// gives the component the font; then an image canvasWidth wide and canvasHeight + Top high,
// filled with the background colour, receives drawBarcode. Raises the component's errors, and
// an Error when the image would be too large to hold.
QImage renderBarcodeImage(Barcode& barcode, const QFont& font);

} // namespace ostrilo
