/*
 * Puts a list of printer drivers behind the print-platform interface. One driver is current. Its
 * capabilities are opened lazily on first need and cached, together with a device mode copied from
 * their defaults, and every query (paper, bin and resolution lists, capability counts, metrics)
 * reads that cache. setDrivers clears the cache, and setPrinterIndex opens the new printer before
 * switching, so a failed open keeps the old selection. Each document begun here is wrapped so that
 * a shared counter tracks the open ones.
 */
#include "printing/print_document.h"
#include "printing/printer_driver.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <QLocale>
#include <algorithm>

namespace ostrilo {

namespace {
// 2540 hundredths of a millimetre make an inch, and the result is rounded half to even: A4's 21000
// wide at 300 dpi gives 21000 * 300 / 2540 = 2480.31, so 2480 dots.
int32_t toDots(int32_t hundredthsMm, int32_t dpi) { return roundHalfEven(double(hundredthsMm) * dpi / 2540); }

// Counts the documents open on a platform: open from begin until end, abort or destruction.
class TrackedDocument : public PrintDocument {
public:
    // Counts the document as open at once; close() takes it back exactly once.
    TrackedDocument(std::unique_ptr<PrintDocument> doc, std::shared_ptr<int> open)
        : m_doc(std::move(doc)), m_open(std::move(open))
    {
        ++*m_open;
    }
    // The inner document goes first, then the count drops unless end() or abort() already dropped
    // it.
    ~TrackedDocument() override
    {
        m_doc.reset();
        close();
    }
    void setTitle(const QString& title) override { m_doc->setTitle(title); }
    void drawBitmapClipped(QPoint dest, QPoint source, const QImage& image) override
    {
        m_doc->drawBitmapClipped(dest, source, image);
    }
    bool takesMarks() const override { return m_doc->takesMarks(); }
    void drawSheet(QPoint dest, QPoint source, const PageDrawing& drawing) override
    {
        m_doc->drawSheet(dest, source, drawing);
    }
    void newPage() override { m_doc->newPage(); }
    void end() override
    {
        m_doc->end();
        close();
    }
    void abort() noexcept override
    {
        m_doc->abort();
        close();
    }

private:
    // m_closed keeps end(), abort() and the destructor from lowering the count twice for one
    // document.
    void close()
    {
        if (!m_closed)
            --*m_open;
        m_closed = true;
    }
    std::unique_ptr<PrintDocument> m_doc;
    std::shared_ptr<int> m_open;
    bool m_closed = false;
};
} // namespace

// Sizes are in hundredths of a millimetre, portrait. standardPaperCode scans in this order, so the
// first entry of a matching size gives the code.
const std::vector<StandardPaper>& standardPapers()
{
    static const std::vector<StandardPaper> papers = {
        {"Letter", DMPAPER_LETTER, {21590, 27940}},
        {"Tabloid", 3, {27940, 43180}},
        {"Legal", DMPAPER_LEGAL, {21590, 35560}},
        {"Statement", 6, {13970, 21590}},
        {"Executive", 7, {18415, 26670}},
        {"A3", DMPAPER_A3, {29700, 42000}},
        {"A4", DMPAPER_A4, {21000, 29700}},
        {"A5", DMPAPER_A5, {14800, 21000}},
        {"B4 (JIS)", 12, {25700, 36400}},
        {"B5 (JIS)", 13, {18200, 25700}},
        {"Folio", 14, {21590, 33020}},
        {"Envelope #10", 20, {10478, 24130}},
        {"Envelope DL", 27, {11000, 22000}},
        {"Envelope C5", 28, {16200, 22900}},
        {"Envelope C4", 30, {22900, 32400}},
        {"Envelope C6", 31, {11400, 16200}},
        {"Envelope B5", 34, {17600, 25000}},
        {"Envelope Monarch", 37, {9843, 19050}},
        {"B4 (ISO)", 42, {25000, 35300}},
        {"Japanese Postcard", 43, {10000, 14800}},
        {"A6", 70, {10500, 14800}},
    };
    return papers;
}

// 0 when no entry matches the size.
int16_t standardPaperCode(TSize size)
{
    for (const StandardPaper& p : standardPapers())
        if (samePaperSize(p.size, size))
            return p.code;
    return 0;
}

// Letter where the locale measures in US units, A4 everywhere else.
int16_t regionalPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? DMPAPER_LETTER : DMPAPER_A4;
}

DeviceMetrics paperMetrics(TSize size, TMargins margins, TSize dpi, bool landscape, int32_t rasterCaps)
{
    if (landscape) {
        // A landscape page lies on the sheet turned a quarter clockwise (as CUPS turns a
        // landscape-shaped page onto portrait paper): its left edge is the sheet's top edge.
        size = {size.cy, size.cx};
        margins = {margins.Top, margins.Right, margins.Bottom, margins.Left};
    }
    DeviceMetrics m;
    m.rasterCaps = rasterCaps;
    m.pixelsPerInch = dpi;
    // Example: A4 at 300 dpi with 500 margins on all sides gives 2480 x 3508 dots, a 59-dot
    // offset, and a printable width of 2480 - 59 - 59 = 2362.
    m.physicalSize = {toDots(size.cx, dpi.cx), toDots(size.cy, dpi.cy)};
    m.physicalOffset = {toDots(margins.Left, dpi.cx), toDots(margins.Top, dpi.cy)};
    const int32_t right = toDots(margins.Right, dpi.cx);
    const int32_t bottom = toDots(margins.Bottom, dpi.cy);
    m.printableSize = {m.physicalSize.cx - m.physicalOffset.cx - right, m.physicalSize.cy - m.physicalOffset.cy - bottom};
    return m;
}

// A positive dmPrintQuality is the x resolution, with y from dmYResolution when that is set. A y
// alone picks, in order: the fallback if its y matches, a listed square resolution, the first
// listed one with that y, else y by y. Example: y 600, list {300x300, 1200x600}, fallback 300x300
// gives 1200x600.
TSize requestedResolution(const DeviceMode* mode, const std::vector<TSize>& resolutions, TSize fallback)
{
    if (!mode)
        return fallback;
    const bool hasY = (mode->dmFields & DM_YRESOLUTION) && mode->dmYResolution > 0;
    if ((mode->dmFields & DM_PRINTQUALITY) && mode->dmPrintQuality > 0)
        return {mode->dmPrintQuality, hasY ? mode->dmYResolution : mode->dmPrintQuality};
    if (!hasY)
        return fallback;
    const int32_t y = mode->dmYResolution;
    if (fallback.cy == y)
        return fallback;
    for (const TSize& r : resolutions)
        if (r.cx == y && r.cy == y)
            return r;
    for (const TSize& r : resolutions)
        if (r.cy == y)
            return r;
    return {y, y};
}

DriverPrintPlatform::DriverPrintPlatform(std::vector<std::unique_ptr<PrinterDriver>> drivers, int current)
{
    setDrivers(std::move(drivers), current);
}

DriverPrintPlatform::~DriverPrintPlatform() = default;

void DriverPrintPlatform::setDrivers(std::vector<std::unique_ptr<PrinterDriver>> drivers, int current)
{
    m_drivers = std::move(drivers);
    // An out-of-range index is clamped: 5 with three drivers selects 2. An empty list leaves no
    // current printer (-1).
    m_current = m_drivers.empty() ? -1 : std::clamp(current, 0, int(m_drivers.size()) - 1);
    // Dropping the cache makes the next query open the newly selected driver.
    m_caps.reset();
    m_mode.reset();
    m_capabilities = 0;
}

QStringList DriverPrintPlatform::printers()
{
    QStringList names;
    for (const auto& d : m_drivers)
        names << d->name();
    return names;
}

PrinterDriver& DriverPrintPlatform::driver() const
{
    // Every query that needs the current driver raises here when the list is empty.
    if (m_current < 0)
        throw Error(QStringLiteral("No printer is available"));
    return *m_drivers[size_t(m_current)];
}

void DriverPrintPlatform::setPrinterIndex(int index)
{
    if (index < 0 || size_t(index) >= m_drivers.size())
        throw Error(QStringLiteral("There is no printer number %1").arg(index));
    // Opening comes before any member changes, so a throw leaves the selection, the cache and the
    // mode as they were.
    DriverCapabilities caps = m_drivers[size_t(index)]->open();  // raises: the current printer stays
    m_current = index;
    m_caps = std::move(caps);
    resetDeviceMode();
}

const DriverCapabilities& DriverPrintPlatform::caps()
{
    // Opens the current driver only once; later calls read the cache until setDrivers or
    // setPrinterIndex replace it.
    if (!m_caps)
        m_caps = driver().open();
    return *m_caps;
}

void DriverPrintPlatform::resetDeviceMode()
{
    m_mode = caps().defaults;
    // Records which fields the defaults carry; 0 when the driver gives no default mode.
    m_capabilities = m_mode ? m_mode->dmFields : 0;
}

DeviceMode* DriverPrintPlatform::deviceMode()
{
    // Loads the mode only while no capabilities are cached; once they are, the mode and any
    // changes made to it are kept.
    if (!m_caps)
        resetDeviceMode();
    return m_mode ? &*m_mode : nullptr;
}

bool DriverPrintPlatform::describe(const QString& name, PrinterDescription& out)
{
    // Looks through all drivers, not only the current one; the first with that name answers, and
    // an unknown name gives false.
    for (const auto& d : m_drivers)
        if (d->name() == name)
            return d->describe(out);
    return false;
}

int DriverPrintPlatform::deviceCapabilities(DeviceCapability what)
{
    const DriverCapabilities& c = caps();
    switch (what) {
    case DeviceCapability::Papers:
    case DeviceCapability::PaperNames:
    // The three paper queries give one count, since each list is drawn from the same paper
    // entries.
    case DeviceCapability::PaperSizes: return int(c.papers.size());
    case DeviceCapability::Bins:
    case DeviceCapability::BinNames: return int(c.bins.size());
    case DeviceCapability::Resolutions: return int(c.resolutions.size());
    case DeviceCapability::Copies: return c.maxCopies;
    }
    // -1 for any capability not handled above.
    return -1;
}

namespace {
// Builds a container of type Out by applying f to each element of in, keeping their order.
template <class Out, class In, class F>
Out mapped(const In& in, F f)
{
    Out out;
    for (const auto& x : in)
        out.push_back(f(x));
    return out;
}
using Paper = DriverCapabilities::Paper;
using Bin = DriverCapabilities::Bin;
} // namespace

QStringList DriverPrintPlatform::paperNames() { return mapped<QStringList>(caps().papers, [](const Paper& p) { return p.name; }); }
std::vector<int16_t> DriverPrintPlatform::papers()
{
    return mapped<std::vector<int16_t>>(caps().papers, [](const Paper& p) { return p.code; });
}
std::vector<TSize> DriverPrintPlatform::paperSizes()
{
    return mapped<std::vector<TSize>>(caps().papers, [](const Paper& p) { return p.size; });
}
QStringList DriverPrintPlatform::binNames() { return mapped<QStringList>(caps().bins, [](const Bin& b) { return b.name; }); }
std::vector<int16_t> DriverPrintPlatform::bins()
{
    return mapped<std::vector<int16_t>>(caps().bins, [](const Bin& b) { return b.code; });
}
std::vector<TSize> DriverPrintPlatform::resolutions() { return caps().resolutions; }

DeviceMetrics DriverPrintPlatform::deviceMetrics()
{
    const DriverCapabilities& c = caps();
    return driver().metrics(deviceMode(), c);
}

// Checked before driver(), so with no printer this answers false instead of raising.
bool DriverPrintPlatform::printsToFile() const { return m_current >= 0 && driver().printsToFile(); }

std::unique_ptr<PrintDocument> DriverPrintPlatform::beginDocument(const QString& outputFile)
{
    const DriverCapabilities& c = caps();
    const DeviceMode* mode = deviceMode();
    const DeviceMetrics metrics = driver().metrics(mode, c);
    // The wrapper shares m_openDocuments, so the count stays right even if the document outlives
    // the call.
    return std::make_unique<TrackedDocument>(driver().beginDocument(mode, metrics, c, outputFile), m_openDocuments);
}

} // namespace ostrilo
