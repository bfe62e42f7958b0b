#pragma once
// Landing on the labels of any printer: the calibration page, from which a user reads how far a
// printer moves what it prints. (Labels that the offset moves off the printable area are
// announced by the readiness checks, which lay the sheet out with the offset.)
#include "printing/prn_man.h"
#include "sheet/sheet_settings.h"

#include <QImage>
#include <QString>

namespace ostrilo {

// Draws the calibration page of the sheet `s` (normalised here) into `page`, in printer dots, as
// an 8-bit indexed image with the background at index 0 and the bars' colour at index 1: every
// label of the grid outlined with a cross at its centre, a ruler along the top and one along the
// left edge of the printable area whose numbers count from the paper's edges, and a caption
// naming `printer` and the offset in force. Everything but the caption moves with the printer
// offset; nothing is drawn outside the printable area.
void drawCalibrationPage(QImage& page, SheetSettings& s, const PaperGeometry& paper, const QString& printer);

// Prints that page, one copy, as one document on the active printer of `man` (`outputFile`
// for a printer that writes to a file). Returns what the user must know about a page handed over
// that does not print yet (its queue is paused), else an empty text. Raises Error, with the
// document cancelled, on failure.
QString printCalibrationPage(SheetSettings& s, PrinterManager& man, const QString& outputFile = {});

} // namespace ostrilo
