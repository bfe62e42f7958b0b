#pragma once
// The sheet preview on the right of the main window: the active paper fitted into a
// 420 × 594 pixel area (the "screen page") and, on request, a schematic of one sheet over it:
// the non-printable zones in red, the printable area, and for each label position its frame,
// its number, the band of the bars and where the texts go. No barcode is drawn and the code
// list is not read. Everything here works on a QImage and plain values, without a window.
#include "printing/printer_driver.h"
#include "support/units.h"
#include "sheet/sheet_settings.h"

#include <QColor>
#include <QImage>

namespace ostrilo {

// Largest size of the preview area in pixels: 2 pixels per millimetre for an A4 page.
constexpr int kPreviewWidth = 420;
constexpr int kPreviewHeight = 594;

// The active paper at screen scale.
struct ScreenPage {
    // Units of measure (millimetres or inches) that one preview pixel stands for.
    float ScrScale = 1.0f;
    // The paper's geometry in preview pixels; PhysPageSize, OffsetStart, PageSize and
    // HardMargins are filled.
    PaperGeometry ScreenInfo;
};

// Fits `paper` (in printer dots) into the preview area, at most `area` pixels (420 × 594 in a
// window of its smallest size, more when the window grows), with its proportions kept.
ScreenPage computeScreenPage(const PaperGeometry& paper, Unit unit, QSize area = QSize(kPreviewWidth, kPreviewHeight));

// Makes `bmp` the size of the screen page and draws the empty page: background with a black
// outline and, when the paper has non-printable zones, the printable area dashed.
void drawEmptyPage(QImage& bmp, const ScreenPage& page, const QColor& background);

// The label grid of the schematic in preview pixels.
struct PreviewGeometry {
    int p = 0, q = 0;    // label width and height
    int sh = 0, sv = 0;  // horizontal and vertical separation
    int b = 0;           // bar height
    int L = 0;           // length of the bar band
    int bx = 0, by = 0;  // bar band offset inside the label
    int x0 = 0, y0 = 0;  // top-left corner of the first label
};

// Computes the schematic's geometry from already normalised fields. The grid is centred in
// the printable area unless a margin is given. Raises ConvertError for a field that is not a
// number.
PreviewGeometry computePreviewGeometry(const SheetSettings& s, const ScreenPage& page, int cols, int rows);

// Draws the schematic of one sheet of `s` into `bmp` (previewBtClick): background and
// non-printable zones first, then the normalisation pass over the fields of `s` (rewritten in
// place), then the labels and the captions. A field that does not convert raises ConvertError
// and leaves what was drawn so far (page and zones) in `bmp`.
// The two captions at the foot, in the user's language (the window passes them translated).
struct PreviewCaptions {
    QString nonPrintable = QStringLiteral("(red area is a non-printable zone)");
    QString notReal = QStringLiteral("(gray drawings may not reflect reality)");
};
void drawPreview(QImage& bmp, const ScreenPage& page, SheetSettings& s, const PreviewCaptions& captions = {});

} // namespace ostrilo
