#pragma once
// Drawing labels and whole sheets into images in printer dots, as they are sent to the printer.
//
// Entry points (for the preview and any other caller that needs the printed result at some
// resolution): renderLabel draws one label into a LabelCanvas, renderSheet a whole sheet into a
// page image; both take the resolution from the PaperGeometry they are given, so a PaperGeometry at
// screen resolution gives the sheet as the screen shows it. The print run draws sheets through
// drawSheet (sheet/sheet_drawing.h) instead, which describes the same sheet by its marks without
// a page image; both share the label parts of sheet/label_parts.h and must stay dot-for-dot
// equal (tests/sheet/sheet_drawing_test.cpp compares them).
//
// Sheet and label images are 8-bit indexed (QImage::Format_Indexed8) with two colours: index 0
// is the background colour and index 1 the bar colour (labels are drawn without anti-aliasing,
// so nothing else appears). A page of A4 at 600 dpi thus takes about 35 MB instead of 140.
#include "printing/printer_driver.h"
#include "support/units.h"
#include "sheet/run_codes.h"
#include "sheet/sheet_settings.h"
#include "support/errors.h"

#include <QFont>
#include <QImage>
#include <QStringList>

namespace ostrilo {

// A label image with the font its canvas currently has. A fresh canvas has the drawing
// platform's default font; the automatic font replaces it (see renderLabel).
struct LabelCanvas {
    QImage image;
    QFont font;
};

// A label whose barcode could not be drawn; `index` is the code's position in the code list
// given to renderSheet. The message is the barcode component's.
class LabelError : public Error {
public:
    LabelError(const std::string& message, qsizetype index) : Error(message), m_index(index) {}
    qsizetype index() const { return m_index; }

private:
    qsizetype m_index;
};

// Makes `label` w × h and draws the barcode of `code` into it, centred and never scaled (a
// barcode larger than the label is cut on both sides), with the frame when "Draw perimeter" is
// on, turned by `angle` degrees counter-clockwise (the labels of a sheet are upright). With the
// automatic font the chosen font `s.font` is overwritten ("Arial", 6 % of the vertical
// resolution in points) and the canvas gets a copy of it. Raises the barcode component's Error
// for a code the symbology refuses.
void renderLabel(LabelCanvas& label, int w, int h, const QString& code, SheetSettings& s,
                 const PaperGeometry& paper, double angle = 0);

// The barcode renderLabel would draw for `code`, measured before it is drawn: the dots it takes
// (the component's canvas with the band for the symbology name above it; the height is capped
// at INT_MAX) and the text of its human-readable line. `canvasFont` is the label canvas's font,
// as for renderLabel. Raises the barcode component's Error for a code the symbology refuses.
struct LabelBarcode {
    int width = 0;
    int height = 0;
    QString text;
};
LabelBarcode measureLabelBarcode(const QString& code, SheetSettings& s, const PaperGeometry& paper,
                                 QFont& canvasFont, double angle = 0);

// Draws one sheet: makes `page` the paper's physical size, normalises the fields of `s`, lays
// out `rows` × `cols` labels and draws, for each cell in row order, the code at `codeIndex`
// (nothing for "|" or past the end of the list), advancing `codeIndex` by exactly rows × cols.
// On an error `codeIndex` is left at the code that failed and a LabelError names it; a field
// that does not convert raises ConvertError before anything is drawn.
void renderSheet(QImage& page, SheetSettings& s, const PaperGeometry& paper,
                 int rows, int cols, const RunCodes& codes, qsizetype& codeIndex);

// The automatic font's size in points for a vertical resolution: ppi ÷ 16.666… as a 32-bit
// float, at least 5, rounded half to even (36 at 600 dpi, 5 at 72).
int autoFontPointSize(int verticalPpi);

} // namespace ostrilo
