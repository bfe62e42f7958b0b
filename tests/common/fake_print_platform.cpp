/*
 * Implements a scripted print platform for tests. Printers come from the `script` vector, and
 * calls, metric queries and documents are logged for tests to inspect. Selecting a printer resets
 * the device mode to that printer's defaults; capability counts, paper lists and metrics are then
 * read from the current printer. deviceMetrics() derives the page in dots from the mode's paper,
 * resolution and orientation, unless the printer supplies its own metrics function.
 * beginDocument() appends a FakeDocument and returns a FakeDocumentImpl that writes into it by
 * index and keeps the open count that printing() reports.
 */
#include "common/fake_print_platform.h"

#include "support/errors.h"
#include "support/numeric.h"

namespace ostrilo::test {

// Paper sizes are in tenths of a mm, so A4 is 2100 x 2970. The second resolution is unequal in its
// two axes, at 1200 x 600.
FakePrinter fakeOfficePrinter(const QString& name)
{
    FakePrinter p;
    p.name = name;
    p.description.DriverName = QStringLiteral("Fake Laser");
    p.description.PortName = QStringLiteral("fake://office");
    p.paperNames = {QStringLiteral("Letter"), QStringLiteral("A4"), QStringLiteral("a3")};
    p.papers = {DMPAPER_LETTER, DMPAPER_A4, DMPAPER_A3};
    p.paperSizes = {{2159, 2794}, {2100, 2970}, {2970, 4200}};
    p.binNames = {QStringLiteral("Automatic"), QStringLiteral("Manual feed")};
    p.bins = {DMBIN_AUTO, DMBIN_MANUAL};
    p.resolutions = {{600, 600}, {1200, 600}};
    p.margins = {100, 120, 90, 150};
    return p;
}

// No printer is checked here; an out-of-range current index throws only when current() is first
// used.
FakePrintPlatform::FakePrintPlatform(std::vector<FakePrinter> printers, int current)
    : script(std::move(printers)), m_current(current)
{
}

const FakePrinter& FakePrintPlatform::current() const
{
    if (m_current < 0 || size_t(m_current) >= script.size())
        throw Error(QStringLiteral("no current fake printer"));
    return script[size_t(m_current)];
}

QStringList FakePrintPlatform::printers()
{
    calls << QStringLiteral("printers");
    QStringList names;
    for (const FakePrinter& p : script)
        names << p.name;
    return names;
}

void FakePrintPlatform::setPrinterIndex(int index)
{
    calls << QStringLiteral("setPrinterIndex %1").arg(index);
    // Both checks throw before m_current changes, so a failed call leaves the previous printer and
    // its mode in force.
    if (index < 0 || size_t(index) >= script.size())
        throw Error(QStringLiteral("There is no printer number %1").arg(index));
    if (!script[size_t(index)].unreachable.isEmpty())
        throw Error(script[size_t(index)].unreachable);
    m_current = index;
    // Switching printers always replaces the mode, so "resetDeviceMode" follows "setPrinterIndex"
    // in `calls`.
    resetDeviceMode();
}

void FakePrintPlatform::resetDeviceMode()
{
    calls << QStringLiteral("resetDeviceMode");
    const FakePrinter& p = current();
    if (p.hasDeviceMode)
        m_mode = p.defaults;
    else
        m_mode.reset();
    // The capability mask is the mode's dmFields, or 0 without a device mode.
    m_capabilities = m_mode ? m_mode->dmFields : 0;
}

bool FakePrintPlatform::describe(const QString& name, PrinterDescription& out)
{
    calls << QStringLiteral("describe %1").arg(name);
    for (const FakePrinter& p : script) {
        if (p.name != name)
            continue;
        // A matching printer that is not describable fails without touching `out`.
        if (!p.describable)
            return false;
        out = p.description;
        if (out.PrinterName.isEmpty())
            out.PrinterName = p.name;
        return true;
    }
    return false;
}

int FakePrintPlatform::deviceCapabilities(DeviceCapability what)
{
    const FakePrinter& p = current();
    // A forced count lets a test make the driver's answer disagree with the list it returns.
    auto count = [](const std::optional<int>& forced, size_t n) { return forced ? *forced : int(n); };
    switch (what) {
    case DeviceCapability::Papers: return count(p.paperCount, p.papers.size());
    case DeviceCapability::PaperNames: return count(p.paperNameCount, size_t(p.paperNames.size()));
    case DeviceCapability::PaperSizes: return count(p.paperSizeCount, p.paperSizes.size());
    case DeviceCapability::Bins: return count(p.binCount, p.bins.size());
    case DeviceCapability::BinNames: return count(p.binNameCount, size_t(p.binNames.size()));
    case DeviceCapability::Resolutions: return count(p.resolutionCount, p.resolutions.size());
    case DeviceCapability::Copies: return p.maxCopies;
    }
    // Reached only for a value outside the enumerators.
    return -1;
}

QStringList FakePrintPlatform::paperNames() { return current().paperNames; }
std::vector<int16_t> FakePrintPlatform::papers() { return current().papers; }
std::vector<TSize> FakePrintPlatform::paperSizes() { return current().paperSizes; }
QStringList FakePrintPlatform::binNames() { return current().binNames; }
std::vector<int16_t> FakePrintPlatform::bins() { return current().bins; }
std::vector<TSize> FakePrintPlatform::resolutions() { return current().resolutions; }
bool FakePrintPlatform::printsToFile() const { return current().printsToFile; }

DeviceMetrics FakePrintPlatform::deviceMetrics()
{
    // The mode is recorded first, so every query is logged, even one that then throws for a
    // missing current printer.
    metricsModes.push_back(m_mode);
    const FakePrinter& p = current();
    const DeviceMode* dm = m_mode ? &*m_mode : nullptr;
    if (p.metrics)
        return p.metrics(dm);

    TSize dpi = p.dpi;
    // The mode's print quality overrides the printer's dpi only when it is flagged and positive.
    // The Y value falls back to the X value when DM_YRESOLUTION is not set.
    if (dm && (dm->dmFields & DM_PRINTQUALITY) && dm->dmPrintQuality > 0)
        dpi = {dm->dmPrintQuality, (dm->dmFields & DM_YRESOLUTION) ? dm->dmYResolution : dm->dmPrintQuality};
    // A4 is the fallback when there is no mode, or when the mode's paper is not in the printer's
    // list.
    TSize paper{2100, 2970};  // tenths of a mm
    if (dm && dm->dmPaperSize == DMPAPER_USER) {
        paper = {dm->dmPaperWidth, dm->dmPaperLength};
    } else if (dm) {
        // Papers and sizes are paired by index, and the loop stops at the shorter list.
        for (size_t i = 0; i < p.papers.size() && i < p.paperSizes.size(); ++i)
            if (p.papers[i] == dm->dmPaperSize) {
                paper = p.paperSizes[i];
                break;
            }
    }
    if (dm && dm->dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(paper.cx, paper.cy);
    DeviceMetrics m;
    m.rasterCaps = p.rasterCaps;
    m.pixelsPerInch = dpi;
    // Converts tenths of a mm to dots: A4 at 600 dpi is 2100 * 600 / 254 = 4960.6, so 4961, and
    // 2970 gives 7015.7, so 7016.
    m.physicalSize = {roundHalfEven(paper.cx * double(dpi.cx) / 254), roundHalfEven(paper.cy * double(dpi.cy) / 254)};
    m.physicalOffset = {p.margins.Left, p.margins.Top};
    // The printable area is the physical size less the hard margins on both sides of each axis.
    m.printableSize = {m.physicalSize.cx - p.margins.Left - p.margins.Right,
                       m.physicalSize.cy - p.margins.Top - p.margins.Bottom};
    return m;
}

// A document that records everything into the platform's `documents`.
class FakeDocumentImpl : public PrintDocument {
public:
    // Holds its document by index, because `documents` may reallocate when later documents begin,
    // which would leave a reference dangling.
    FakeDocumentImpl(FakePrintPlatform& platform, size_t index) : m_platform(platform), m_index(index) {}
    // Destruction without end() only lowers the open count; it does not mark the document aborted.
    ~FakeDocumentImpl() override { close(); }

    void setTitle(const QString& title) override { m_title = title; }

    void drawBitmapClipped(QPoint dest, QPoint source, const QImage& image) override
    {
        if (!m_platform.drawError.isEmpty())
            throw Error(m_platform.drawError);
        // The first drawing, page break or end fixes the job title; later setTitle calls change
        // only the page titles.
        takeJobTitle();
        doc().pages.back().images.push_back({dest, source, image.copy()});
    }

    void newPage() override
    {
        if (!m_platform.newPageError.isEmpty())
            throw Error(m_platform.newPageError);
        takeJobTitle();
        // The finished page takes the current title, and then a new empty page is appended.
        doc().pages.back().title = m_title;
        doc().pages.emplace_back();
    }

    void end() override
    {
        // Each error is thrown before anything is recorded, so a failed end() leaves the document
        // open and not ended.
        if (!m_platform.endError.isEmpty())
            throw Error(m_platform.endError);
        takeJobTitle();
        doc().pages.back().title = m_title;
        doc().ended = true;
        close();
    }

    void abort() noexcept override
    {
        // Only an open document is marked aborted, so an abort after end() or a second abort
        // changes nothing.
        if (m_open)
            doc().aborted = true;
        close();
    }

private:
    FakeDocument& doc() { return m_platform.documents[m_index]; }
    void takeJobTitle()
    {
        if (!m_titleTaken)
            doc().jobTitle = m_title;
        m_titleTaken = true;
    }
    void close()
    {
        // m_open lowers the count only once, however end(), abort() and the destructor are
        // combined.
        if (m_open)
            --m_platform.m_openDocuments;
        m_open = false;
    }

    FakePrintPlatform& m_platform;
    size_t m_index;
    QString m_title;
    bool m_titleTaken = false;
    bool m_open = true;
};

std::unique_ptr<PrintDocument> FakePrintPlatform::beginDocument(const QString& outputFile)
{
    calls << QStringLiteral("beginDocument %1").arg(outputFile);
    // A begin error is thrown before any document is recorded or counted.
    if (!beginError.isEmpty())
        throw Error(beginError);
    FakeDocument d;
    d.printerIndex = m_current;
    d.printerName = current().name;
    d.outputFile = outputFile;
    d.mode = m_mode;
    // This query also appends the mode to metricsModes.
    d.metrics = deviceMetrics();
    // The first page exists from the start, so pages.back() always has a page to write to.
    d.pages.emplace_back();
    documents.push_back(std::move(d));
    ++m_openDocuments;
    return std::make_unique<FakeDocumentImpl>(*this, documents.size() - 1);
}

} // namespace ostrilo::test
