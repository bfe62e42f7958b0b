#pragma once
// Drawing labels and whole sheets into images in printer dots, as they are sent to the printer.
//
// Sheet and label images are 8-bit indexed (QImage::Format_Indexed8) with two colours: index 0
// is the background colour and index 1 the bar colour (labels are drawn without anti-aliasing,
// so nothing else appears). A page of A4 at 600 dpi thus takes about 35 MB instead of 140.
#include "printing/prn_man.h"
#include "printing/units.h"
#include "sheet/sheet_settings.h"
#include "support/errors.h"

#include <QFont>
#include <QImage>
#include <QStringList>

namespace ostrilo {

// A label image with the font its canvas currently has. A fresh canvas has the drawing
// platform's default font; the automatic font replaces it (see RenderLabel).
struct LabelCanvas {
    QImage image;
    QFont font;
};

// A label whose barcode could not be drawn; `index` is the code's position in the code list
// given to RenderSheet. The message is the barcode component's.
class LabelError : public Error {
public:
    LabelError(const std::string& message, qsizetype index) : Error(message), m_index(index) {}
    qsizetype index() const { return m_index; }

private:
    qsizetype m_index;
};

// Makes `label` w × h and draws the barcode of `code` into it, centred and never scaled (a
// barcode larger than the label is cut on both sides), with the frame when "Draw perimeter" is
// on. With the automatic font the chosen font `s.font` is overwritten ("Arial", 6 % of the
// vertical resolution in points) and the canvas gets a copy of it. Raises the barcode
// component's Error for a code the symbology refuses.
void RenderLabel(LabelCanvas& label, int w, int h, const QString& code, SheetSettings& s,
                 const TPaperInfo& paper, const cPrnMan& man);

// Draws one sheet: makes `page` the paper's physical size, normalises the fields of `s`, lays
// out `rows` × `cols` labels and draws, for each cell in row order, the code at `codeIndex`
// (nothing for "|" or past the end of the list), advancing `codeIndex` by exactly rows × cols.
// On an error `codeIndex` is left at the code that failed and a LabelError names it; a field
// that does not convert raises ConvertError before anything is drawn.
void RenderSheet(QImage& page, SheetSettings& s, const TPaperInfo& paper, const cPrnMan& man,
                 int rows, int cols, const QStringList& codes, qsizetype& codeIndex);

// The automatic font's size in points for a vertical resolution: ppi ÷ 16.666… as a 32-bit
// float, at least 5, rounded half to even (36 at 600 dpi, 5 at 72).
int autoFontPointSize(int verticalPpi);

// The text of a blank label in a code list.
inline QString blankLabelMarker() { return QStringLiteral("|"); }

} // namespace ostrilo
