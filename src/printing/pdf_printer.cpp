#include "printing/pdf_printer.h"

#include "printing/pdf_print_document.h"
#include "support/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace ostrilo {

namespace {
constexpr int kDefaultDpi = 600;
constexpr int kMaxCopies = 999;

// The paper of a device mode in hundredths of a mm (portrait): its code's size, the custom size,
// or A4 for a code this printer does not know.
TSize paperSize(const DeviceMode* mode, const DriverCapabilities& caps)
{
    const int16_t code = mode ? mode->dmPaperSize : caps.defaults->dmPaperSize;
    if (mode && code == DMPAPER_USER && mode->dmPaperWidth > 0 && mode->dmPaperLength > 0)
        return {mode->dmPaperWidth * 10, mode->dmPaperLength * 10};
    for (const StandardPaper& p : standardPapers())
        if (p.code == code)
            return p.size;
    return {21000, 29700};
}

// Writes the document into a temporary file next to the target and puts it in place only when
// the whole document is written; an aborted or failed document leaves no file behind.
class PdfFileDocument : public PdfPrintDocument {
public:
    PdfFileDocument(const DeviceMetrics& metrics, int copies, const QString& path)
        : PdfPrintDocument(metrics, copies), m_file(path)
    {
        m_file.setDirectWriteFallback(false);
        if (!m_file.open(QIODevice::WriteOnly))
            throw Error(QStringLiteral("Cannot write the file \"%1\": %2").arg(QDir::toNativeSeparators(path), m_file.errorString()));
    }

protected:
    bool printsEmptyDocument() const override { return true; }
    void open(const QString&) override {}
    void write(const char* data, size_t size) override
    {
        if (m_file.write(data, qint64(size)) != qint64(size))
            throw Error(QStringLiteral("Cannot write the file \"%1\": %2")
                            .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
    }
    void close() override
    {
        if (!m_file.commit())
            throw Error(QStringLiteral("Cannot write the file \"%1\": %2")
                            .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
    }
    void cancel() noexcept override { m_file.cancelWriting(); }

private:
    QSaveFile m_file;
};
} // namespace

DriverCapabilities PdfPrinter::open()
{
    DriverCapabilities c;
    for (const StandardPaper& p : standardPapers())
        c.papers.push_back({QString::fromLatin1(p.name), p.code, tenthsOfMm(p.size)});
    c.resolutions = {{300, 300}, {600, 600}, {1200, 1200}};
    c.maxCopies = kMaxCopies;
    DeviceMode dm;
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION;
    dm.dmOrientation = DMORIENT_PORTRAIT;
    dm.dmPaperSize = regionalPaper();
    dm.dmCopies = 1;
    dm.dmPrintQuality = kDefaultDpi;
    dm.dmYResolution = kDefaultDpi;
    c.defaults = dm;
    return c;
}

bool PdfPrinter::describe(PrinterDescription& out)
{
    out = {};
    out.PrinterName = printerName();
    out.PortName = QStringLiteral("FILE:");
    out.DriverName = QStringLiteral("Ostrilo PDF writer");
    out.Comment = QStringLiteral("Writes the sheets to a PDF file");
    out.PrintProcessor = QStringLiteral("built-in");
    out.Datatype = QStringLiteral("application/pdf");
    return true;
}

DeviceMetrics PdfPrinter::metrics(const DeviceMode* mode, const DriverCapabilities& caps)
{
    const TSize dpi = requestedResolution(mode, caps.resolutions, {kDefaultDpi, kDefaultDpi});
    const bool landscape = mode && mode->dmOrientation == DMORIENT_LANDSCAPE;
    return paperMetrics(paperSize(mode, caps), TMargins{}, dpi, landscape, RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP);
}

std::unique_ptr<PrintDocument> PdfPrinter::beginDocument(const DeviceMode* mode, const DeviceMetrics& metrics,
                                                         const DriverCapabilities&, const QString& outputFile)
{
    if (outputFile.isEmpty())
        throw Error(QStringLiteral("Choose the file that the \"%1\" printer writes to").arg(printerName()));
    if (QFileInfo(outputFile).isDir())
        throw Error(QStringLiteral("Cannot write the file \"%1\": it is a folder").arg(QDir::toNativeSeparators(outputFile)));
    // A file has no printer to make copies: each page is written as many times, one after another.
    const int copies = mode && (mode->dmFields & DM_COPIES) ? std::clamp<int>(mode->dmCopies, 1, kMaxCopies) : 1;
    return std::make_unique<PdfFileDocument>(metrics, copies, outputFile);
}

} // namespace ostrilo
