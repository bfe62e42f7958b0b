#pragma once
// The built-in "PDF file" printer: common ISO and US papers (and the custom size), 300, 600 and
// 1200 dpi, no hard margins, up to 999 copies, both orientations, no paper sources. Its documents
// are written to the file chosen when the print run begins ("-": standard output); it needs no
// print system at all.
#include "printing/printer_driver.h"

namespace ostrilo {

class PdfPrinter : public PrinterDriver {
public:
    static QString printerName() { return QStringLiteral("PDF file"); }

    QString name() const override { return printerName(); }
    bool describe(PrinterDescription& out) override;
    PrinterCapabilities capabilities() override;
    DeviceMetrics metrics(const DeviceMode* mode) override;
    bool printsToFile() const override { return true; }
    std::unique_ptr<PrintDocument> begin(const DeviceMode* mode, const PrintJob& job) override;
};

} // namespace ostrilo
