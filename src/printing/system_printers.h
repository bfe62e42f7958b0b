#pragma once
// The printers the program offers: the CUPS queues, then the built-in "PDF file" printer.
#include "printing/cups_platform.h"
#include "printing/printer_driver.h"

namespace ostrilo {

// The printers of this machine: the CUPS queues in CUPS's order (of the server `cups` names),
// then the built-in "PDF file" printer, which is always there (also when CUPS is not running).
// The current printer is the CUPS default queue, or the PDF printer when there is none.
Printers systemPrinters(const CupsOptions& cups = {});

} // namespace ostrilo
