#pragma once
// The print run behind "Print all" and `ostrilo print`: every code of the list, on as many
// sheets as needed, in one print document on the active printer. No widget here: the main
// window (or the command) supplies the hooks that show the progress, keep the window
// responsive and ask whether the user cancelled, and disables/enables its controls around it.
#include "printing/printer_driver.h"
#include "printing/prn_man.h"
#include "sheet/run_codes.h"
#include "sheet/sheet_settings.h"
#include "support/code_list.h"
#include "support/errors.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ostrilo {

// What the run tells and asks its caller; every hook may be left empty.
struct PrintRunHooks {
    // The progress text: "Printing...", "Printing page...", "Printing page N...", and
    // "Completed successfully" at the end.
    std::function<void(const QString&)> progress;
    // Sheet `sheet` (from 1) of `sheets` is about to be drawn.
    std::function<void(int sheet, int sheets)> sheetProgress;
    // Let the window process pending events (paint the progress, answer the enabled controls).
    std::function<void()> processEvents;
    // Asked between sheets; true stops the run and cancels the document.
    std::function<bool()> cancelRequested;
    // Asked before anything starts when the sheet or its codes have readiness warnings (one
    // line each, see readiness.h); true prints anyway. Left empty, the run goes on.
    std::function<bool(const QStringList& warnings)> confirmWarnings;
};

// What the caller reads from its controls for a run.
struct PrintRunInput {
    CodeList dataList;     // the data source list as it stands, empty entries included
    QString copiesText;    // the copies field
    int maxCopies = 1;     // the greatest number of copies kept with the copies field
    QString outputFile;    // where a printer that writes to a file puts the document
    QString codeListFile;  // the file the list was read from; empty when it was not
    // A table's labels, which replace the data list when given.
    std::shared_ptr<const TableLabels> table;
};

struct PrintRunResult {
    enum Status {
        Completed,  // the whole document was handed over
        Waiting,    // the whole document was handed over, but waits in a paused queue
        EmptyList,  // nothing started: the list is empty or holds only empty entries
                    // ("Enter the codes to be printed...")
        NoPaper,    // nothing started: no printer chosen (paper information not loaded)
        Cancelled,  // stopped by the user between sheets; the document was cancelled
        Declined,   // nothing started: the user chose not to print after the readiness warnings
    };
    Status status = Completed;
    int sheets = 0;    // sheets transferred
    QString message;   // the completion text for Completed, what became of the job for Waiting
};

// The error of a code the symbology refuses, at label `index` of the run `codes`, named by its
// entry in the data list (from 1): "Entry N of the list, "CODE", cannot be printed: ...".
Error entryError(const Error& cause, qsizetype index, const RunCodes& codes);

// The most copies the active printer of `man` takes: its own maximum when it lets the number
// of copies be set (0 or less when unknown), else 1. The copies field keeps it.
int copiesLimit(const PrinterManager& man);
// `copies` lowered to `maxCopies` when that is known (above 0).
inline int copiesWithin(int copies, int maxCopies) { return maxCopies > 0 ? std::min(copies, maxCopies) : copies; }

// The number of copies to hand to the printer: 1 when the printer's maximum is below 2 (it
// cannot set copies, or the maximum is unknown); otherwise the typed number, 1 when it is not
// a number or 0, lowered to the maximum.
int copiesToPrint(const QString& copiesText, int maxCopies);

// "Completed successfully", followed by ", N sheets were printed" when more than one was.
QString completionText(int sheets);

// The text shown before sheet `sheetNumber` (from 1) with the "Pages:" counter at `pagesCounter`.
QString pageProgressText(int sheetNumber, int pagesCounter);

// "page N of M": where a run stands.
QString pageOfText(int sheet, int sheets);

// The name of a job in the printer's queue and of its PDF: the code list's file name, else
// "Ostrilo labels, N codes" with the number of codes of the run (blank markers are no codes).
QString jobTitle(const QString& codeListFile, const RunCodes& runCodes);

// The run on the active printer of `man`. Reads columns and rows from `s` (1 when not a number)
// and the first label (Error when it is not a label of the sheet),
// checks the sheet and every code before anything starts (readiness.h: a refusal raises Error
// with one line per problem; warnings go to `hooks.confirmWarnings`), hands the copies to the
// printer manager, begins one document named by jobTitle() and, for each sheet, renders it and
// transfers it to a printer page at the hard-margin offsets. The fields of `s` are rewritten by the
// normalisation pass (and the chosen font by the automatic font) for the caller to show.
// Raises Error, after cancelling the document, when a sheet cannot be drawn or sent; a code the
// symbology refuses is named with its position in the data list (from 1).
PrintRunResult printAll(const PrintRunInput& input, SheetSettings& s, PrinterManager& man, const PrintRunHooks& hooks = {});

// The offsets with which a sheet image, whose origin is the corner of the physical sheet, is
// transferred onto a printer page, whose origin is the corner of the printable area: per axis,
// a hard margin g > 0 gives source g and destination 0, otherwise source 0 and destination −g.
struct TransferOffsets {
    QPoint source;
    QPoint dest;
};
TransferOffsets transferOffsets(const QMargins& hardMargins);

} // namespace ostrilo
