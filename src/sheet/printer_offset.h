#pragma once
// The offset the user set for each printer, remembered across runs in the program's settings
// (QSettings), so that every job to that printer, from the window or the command line, lands
// on the labels. Kept in millimetres; shown and typed in the window's unit.
#include "sheet/sheet_settings.h"

#include <QString>

class QSettings;

namespace ostrilo {

// The offset remembered for `printer` (none: 0, 0), in the program's settings or in `store`.
PrinterOffset loadPrinterOffset(const QString& printer);
PrinterOffset loadPrinterOffset(const QSettings& store, const QString& printer);
// Remembers `offset` for `printer`; raises Error when the settings cannot be written.
void savePrinterOffset(const QString& printer, PrinterOffset offset);
void savePrinterOffset(QSettings& store, const QString& printer, PrinterOffset offset);

} // namespace ostrilo
