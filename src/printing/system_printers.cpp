/*
 * Builds the printer list from the CUPS queues, appends the built-in PDF printer, and makes it
 * current when no queue is.
 */
#include "printing/system_printers.h"

#include "printing/pdf_printer.h"

namespace ostrilo {

Printers systemPrinters(const CupsOptions& cups)
{
    Printers printers = cupsQueues(cups);
    printers.drivers.push_back(std::make_shared<PdfPrinter>());
    // The PDF printer was appended last, so its index is size minus one.
    if (printers.current < 0)
        printers.current = int(printers.drivers.size()) - 1;
    return printers;
}

} // namespace ostrilo
