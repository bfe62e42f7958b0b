#include "printing/pdf_printer.h"

#include "printing/file_output.h"
#include "printing/paper.h"
#include "printing/pdf_print_document.h"
#include "support/errors.h"

#include <algorithm>

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
constexpr int kDefaultDpi = 600;
constexpr int kMaxCopies = 999;
const std::vector<QSize> kResolutions = {{300, 300}, {600, 600}, {1200, 1200}};

DeviceMode defaultMode()
{
    DeviceMode dm;
    dm.fields = ModeField::Orientation | ModeField::PaperSize | ModeField::Copies | ModeField::PrintQuality | ModeField::YResolution;
    dm.orientation = PageOrientation::Portrait;
    dm.paperSize = regionalPaper();
    dm.copies = 1;
    dm.printQuality = kDefaultDpi;
    dm.yResolution = kDefaultDpi;
    return dm;
}

// The paper of a device mode in hundredths of a mm (portrait): its code's size, the custom size,
// or A4 for a code this printer does not know.
QSize paperSize(const DeviceMode* mode)
{
    if (const std::optional<QSize> custom = customPaperOf(mode))
        return *custom;
    return standardPaperSizeOrA4(mode ? mode->paperSize : regionalPaper());
}

// The document written into the chosen file (see FileOutput): nothing is left of it when it
// fails or is cancelled.
class PdfFileDocument : public PdfPrintDocument {
public:
    PdfFileDocument(const DeviceMetrics& metrics, const QString& title, int copies, const QString& path)
        : PdfPrintDocument(metrics, title, copies), m_file(path)
    {
    }

protected:
    bool printsEmptyDocument() const override { return true; }
    void open(const QString&) override {}
    void write(const char* data, size_t size) override { m_file.write(data, size); }
    QString close() override
    {
        m_file.commit();  // raises Error with the system's reason; the old file then stays as it was
        return {};
    }
    void cancel() noexcept override { m_file.cancel(); }

private:
    FileOutput m_file;
};
} // namespace

PrinterCapabilities PdfPrinter::capabilities()
{
    PrinterCapabilities c;
    for (const StandardPaper& p : standardPapers())
        c.papers.push_back({QString::fromLatin1(p.name), p.code, tenthsOfMm(p.size)});
    c.resolutions = kResolutions;
    c.maxCopies = kMaxCopies;
    c.defaults = defaultMode();
    return c;
}

bool PdfPrinter::describe(PrinterDescription& out)
{
    out = {};
    out.PrinterName = printerName();
    out.PortName = QStringLiteral("FILE:");
    out.DriverName = Say::tr("Ostrilo PDF writer");
    out.Comment = Say::tr("Writes the sheets to a PDF file");
    out.PrintProcessor = QStringLiteral("built-in");
    out.Datatype = QStringLiteral("application/pdf");
    return true;
}

DeviceMetrics PdfPrinter::metrics(const DeviceMode* mode)
{
    return modeMetrics(mode, paperSize(mode), QMargins{}, kResolutions, {kDefaultDpi, kDefaultDpi});
}

std::unique_ptr<PrintDocument> PdfPrinter::begin(const DeviceMode* mode, const PrintJob& job)
{
    if (job.outputFile.isEmpty())
        throw Error(Say::tr("Choose the file that the \"%1\" printer writes to").arg(printerName()));
    // A file has no printer to make copies: each page is written as many times, one after another.
    const int copies = mode && (mode->fields & ModeField::Copies) ? std::clamp<int>(mode->copies, 1, kMaxCopies) : 1;
    return std::make_unique<PdfFileDocument>(metrics(mode), job.title, copies, job.outputFile);
}

} // namespace ostrilo
