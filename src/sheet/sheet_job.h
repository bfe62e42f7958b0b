#pragma once
// A print job's sheets one at a time, exactly as the print run draws them: the run code list
// with the labels of a partly used first sheet kept free, the number of sheets, and any one
// sheet drawn by renderSheet. The real preview and `ostrilo preview` draw their pages through
// it, so what they show is what the printer gets; reduceSheet makes a sheet small for a screen,
// failingLabels says which labels of a sheet the preview marks as not ready to print.
#include "printing/printer_driver.h"
#include "support/units.h"
#include "sheet/run_codes.h"
#include "sheet/sheet_settings.h"
#include "support/code_list.h"

#include <QImage>
#include <QStringList>
#include <vector>

namespace ostrilo {

struct SheetJob {
    SheetSettings settings;            // normalised
    PaperGeometry paper;                  // the printer's paper, in printer dots
    int rows = 1, cols = 1;
    int skipped = 0;                   // labels left free at the start of the first sheet
    RunCodes codes;                    // the run, `skipped` free labels first

    qsizetype perSheet() const { return qsizetype(rows) * cols; }
    // Sheets the run prints (0 for an empty list).
    int sheetCount() const;
    // Where the labels lie on every sheet, in printer dots, the printer offset applied.
    SheetLayout layout() const;
};

// The job of `dataList` with the settings `s` on `paper`: columns and rows (1 when not a number;
// a sheet without cells raises Error), the first label (Error when it is not a label of the
// sheet), the normalisation pass on a copy of `s` (ConvertError), the run code list.
SheetJob makeSheetJob(const CodeList& dataList, const SheetSettings& s, const PaperGeometry& paper);
// The same for labels already made into a run (a table's, with their copies and text lines).
SheetJob makeRunSheetJob(const RunCodes& codes, const SheetSettings& s, const PaperGeometry& paper);

// Draws sheet `index` (from 0) of `job` into `page` in printer dots, as the print run sends it.
// A code the symbology refuses raises Error naming its entry in the data list.
void renderJobSheet(const SheetJob& job, int index, QImage& page);

// A label of a sheet whose symbol fails a readiness check.
struct FailingLabel {
    int cell = 0;          // its place on the sheet, row by row from the top left, from 0
    qsizetype entry = 0;   // its entry in the data list, from 0
    QString code;
    QString problem;       // what is wrong, in the user's words, with the numbers
};

// The labels of sheet `index` (from 0) of `job` that fail the readiness checks: a symbol wider
// than its label, quiet zones too narrow, bars too low for the symbol, a code the symbology
// refuses, a label beyond the printable area. Blank labels and the labels a partly used first
// sheet leaves free print nothing and are never among them. Raises ConvertError naming a field
// that does not convert.
std::vector<FailingLabel> failingLabels(const SheetJob& job, int index);

// A sheet drawn by renderSheet (index 0 background, index 1 bars) reduced, or enlarged, to
// `target` pixels: each pixel takes the share of bar dots under it, as one of 256 shades
// between the two colours (an 8-bit indexed image). At the sheet's own size every pixel keeps
// its colour exactly.
QImage reduceSheet(const QImage& page, QSize target);

} // namespace ostrilo
