#pragma once
// Landing on the labels of any printer: the calibration page, from which a user reads how far a
// printer moves what it prints, and the check that nothing of a job falls outside the printable
// area of the paper once that printer offset is applied.
#include "printing/prn_man.h"
#include "sheet/sheet_job.h"
#include "sheet/sheet_settings.h"

#include <QImage>
#include <QString>
#include <vector>

namespace ostrilo {

// The labels of `job` that print something beyond the paper's printable area (its hard margins)
// or off the paper, the printer offset applied: their numbers on the sheet (1 = top left, row
// by row). The first two sheets are drawn and looked at: between them they use every cell the
// job uses, and later sheets differ only in their codes. A code the symbology refuses raises
// the print run's error.
std::vector<int> labelsOutsidePrintableArea(const SheetJob& job);

// What the user is told about those labels; empty when there are none.
QString outsidePrintableAreaWarning(const SheetJob& job);

// Draws the calibration page of the sheet `s` (normalised here) into `page`, in printer dots, as
// an 8-bit indexed image with the background at index 0 and the bars' colour at index 1: every
// label of the grid outlined with a cross at its centre, a ruler along the top and one along the
// left edge of the printable area whose numbers count from the paper's edges, and a caption
// naming `printer` and the offset in force. Everything but the caption moves with the printer
// offset; nothing is drawn outside the printable area.
void drawCalibrationPage(QImage& page, SheetSettings& s, const TPaperInfo& paper, const QString& printer);

// Prints that page, one copy, as one document on the active printer of `man` (`outputFile`
// for a printer that writes to a file). Raises Error, with the document cancelled, on failure.
void PrintCalibrationPage(SheetSettings& s, cPrnMan& man, const QString& outputFile = {});

} // namespace ostrilo
