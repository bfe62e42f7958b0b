#pragma once
// What the two ways of drawing labels share: the style read from the settings once per sheet,
// the barcode component set up for one code, and the label drawn dot by dot. Used by the label
// renderer (page images) and the sheet drawing (marks for the print run); not for other callers.
#include "barcode/barcode.h"
#include "printing/printer_driver.h"
#include "support/units.h"
#include "sheet/sheet_settings.h"

#include <QFont>
#include <QImage>
#include <QMap>
#include <QPoint>

#include <memory>

namespace ostrilo {

class LineFonts;

// The colour indexes of sheet and label images: the barcode is painted straight into the
// image's bytes through an 8-bit grey view of them, with "grey levels" 0 and 1 as its two
// colours; drawn without anti-aliasing, nothing else can appear.
constexpr uchar kBackgroundIndex = 0;
constexpr uchar kBarIndex = 1;

// What the labels of a sheet share, read from the settings: everything but the code.
struct LabelStyle {
    int modul = 1;
    int height = 0;
    int top = 0;  // the band above the bars for the symbology name
    Symbology typ = Symbology::Code39Extended;
    QMap<QString, QString> options;
    bool checksum = false;
    TextShown show = TextShown::None;
    bool perimeter = false;
    QFont font;
    double angle = 0;  // degrees, counter-clockwise; the labels of a sheet are upright
    // A table's labels: the text lines' look, "Fit to label", the printer's resolution and
    // the family the text lines are written in.
    QList<TextLineStyle> textLines;
    bool fit = false;
    QSize ppi{0, 0};
    QString family;
    // The text lines' fonts, shared by the copies of the style (labelStyle makes them; without
    // them every layout makes its fonts anew).
    std::shared_ptr<LineFonts> lineFonts;
    // Whether the label is laid out by layoutLabel (label_layout.h) rather than centred.
    bool laidOut() const { return fit || !textLines.isEmpty(); }
};

// The first steps of a label: the module in dots (at least 1); the automatic font, which
// overwrites the chosen font and gives the label canvas a copy of it; the band for the
// symbology name, measured in the canvas's font.
LabelStyle labelStyle(SheetSettings& s, const PaperGeometry& paper, QFont& canvasFont);

// A new barcode component for `code` in the style, painting in the colour indexes above.
void setUpBarcode(Barcode& bc, const LabelStyle& st, const QString& code);

// Draws the label of `code` into the 8-bit `image` (colour indexes above) with its w × h cell's
// top-left corner at `at`; parts outside the image are cut. The cell's background is not
// painted: the image must hold the background there already.
void drawLabelDots(QImage& image, QPoint at, int w, int h, const LabelStyle& st, const QString& code,
                   const QStringList& lines = {});

// Draws one text line of a label into the 8-bit `image` (colour indexes above) with its cell's
// top-left corner at `at`; the same dots wherever the cell lies.
struct PlacedTextLine;
void drawTextLineDots(QImage& image, QPoint at, const PlacedTextLine& line);

} // namespace ostrilo
