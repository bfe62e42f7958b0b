#pragma once
// Label products and the sheet settings: a product fills the Distribution fields and chooses
// the paper; the fields, while they still give the product's sheet, show where they came from;
// and the fields in force can become a product of the user's own.
#include "job/label_template.h"
#include "printing/prn_man.h"
#include "sheet/sheet_settings.h"

namespace ostrilo {

// Writes the product's label size, columns and rows, separations (dx − width, dy − height) and
// margins (x0, y0: the grid is placed, not centred) into `s`, in `s.unit`.
void applyTemplate(SheetSettings& s, const LabelTemplate& t);

// True while the Distribution fields of `s` lay out the product's sheet: each length equal to the
// product's once both are rounded as a field shows it.
bool sheetMatchesTemplate(const SheetSettings& s, const LabelTemplate& t);

// The paper of `papers` whose size lies within 1 mm of width × height (in mm, portrait); -1 when
// none does (the custom entry, of size 0 × 0, never matches).
int matchingPaper(const PrinterPapers& papers, double width, double height);

// Chooses the product's paper on the active printer of `man`: the printer's paper of that size,
// else the custom size. Returns the name of the paper chosen.
QString chooseTemplatePaper(PrinterManager& man, const LabelTemplate& t);

// A product of the user's made from the fields of `s` on a paper of width × height mm; margins
// left centred are placed where the centring puts them. Raises ConvertError for a field that
// does not convert and Error for a sheet no product can describe (no label, overlapping labels).
LabelTemplate templateFromSheet(const SheetSettings& s, double pageWidth, double pageHeight, const QString& brand,
                                const QString& part, const QString& description);

} // namespace ostrilo
