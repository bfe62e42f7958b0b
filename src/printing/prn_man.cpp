/*
 * Keeps the list of printer drivers, the current printer, its capabilities (read once per printer
 * and cached) and a device mode copied from the driver's defaults, and exposes the job settings
 * the windows edit. Each setter stores its value, marks it changed and calls applySettings, which
 * rebuilds the mode from the defaults, lays every changed setting over it in a fixed order and
 * reads the result back with refreshSettings. setActivePrinter reads the new printer's
 * capabilities before anything changes, then reloads description, papers, geometry, resolutions
 * and bins and clears the changed marks. beginDoc wraps each driver document so printing() knows
 * whether one is still open.
 */
#include "printing/prn_man.h"

#include "printing/paper.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/units.h"

#include <QCoreApplication>
#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // Gives Say::tr, which looks up each message under the translation context "Printing".
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
// A name as the driver's fixed slot holds it: up to the first NUL, at most `slot` characters.
QString slotText(const QString& s, qsizetype slot)
{
    // Example: "A4" followed by a NUL and more characters gives "A4"; a 70-character paper name
    // without a NUL, in the 64-character slot, keeps its first 64.
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    return s.left(std::min(nul < 0 ? s.size() : nul, slot));
}

// The low 16 bits of a value, as the device mode's fields hold it.
int16_t low16(int64_t v) { return int16_t(uint16_t(v & 0xFFFF)); }

// Slot widths used by slotText for paper names and bin names.
constexpr qsizetype kPaperNameSlot = 64;
constexpr qsizetype kBinNameSlot = 24;

// Counts the documents open on a manager: open from begin until end, abort or destruction.
class TrackedDocument : public PrintDocument {
public:
    // The counter is shared with the manager, so this document can still decrement it after the
    // manager is gone.
    TrackedDocument(std::unique_ptr<PrintDocument> doc, std::shared_ptr<int> open)
        : m_doc(std::move(doc)), m_open(std::move(open))
    {
        ++*m_open;
    }
    ~TrackedDocument() override
    {
        // The wrapped document goes first, so printing() stays true until it is destroyed.
        m_doc.reset();
        close();
    }
    void page(const QImage& image, QPoint source, QPoint dest) override { m_doc->page(image, source, dest); }
    bool takesMarks() const override { return m_doc->takesMarks(); }
    void page(const PageDrawing& drawing, QPoint source, QPoint dest) override { m_doc->page(drawing, source, dest); }
    QString end() override
    {
        // When end() raises, close() is not reached; the count drops later through abort() or
        // destruction.
        QString note = m_doc->end();
        close();
        return note;
    }
    void abort() noexcept override
    {
        m_doc->abort();
        close();
    }

private:
    // Runs at most once per document, so end() followed by destruction decrements only once.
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

PrinterManager::PrinterManager() = default;

PrinterManager::PrinterManager(Printers printers) : m_printers(std::move(printers))
{
    const int n = int(m_printers.drivers.size());
    // The system's choice is clamped into range: -1 with three drivers gives 0, 5 gives 2.
    // Capabilities are not read here; they are read on first use.
    m_current = n == 0 ? -1 : std::clamp(m_printers.current, 0, n - 1);
    for (const auto& d : m_printers.drivers)
        PrinterList << d->name();
}

PrinterManager::~PrinterManager() = default;

PrinterDriver& PrinterManager::driver() const
{
    // m_current is -1 only when there are no drivers.
    if (m_current < 0)
        throw Error(Say::tr("No printer is available"));
    return *m_printers.drivers[size_t(m_current)];
}

const PrinterCapabilities& PrinterManager::capabilities()
{
    // Read from the driver on first use; setActivePrinter replaces the cache when it switches
    // printers.
    if (!m_caps)
        m_caps = driver().capabilities();
    return *m_caps;
}

// Discards the current device mode and builds a new one from the driver's defaults.
void PrinterManager::resetDeviceMode()
{
    // A copy, so edits to the mode never touch the cached defaults; its fields become the set of
    // settings the user may change.
    m_mode = capabilities().defaults;
    m_capabilities = m_mode ? m_mode->fields : 0;
}

void PrinterManager::setActivePrinter(int Index)
{
    // A negative index keeps the current printer but still rebuilds the mode and every list from
    // its defaults.
    if (Index >= 0) {
        if (size_t(Index) >= m_printers.drivers.size())
            throw Error(Say::tr("There is no printer number %1").arg(Index));
        PrinterCapabilities caps = m_printers.drivers[size_t(Index)]->capabilities();  // raises: nothing changes
        m_current = Index;
        m_caps = std::move(caps);
    }
    // The mode must exist before the loads, which read it through deviceMode() and m_mode.
    resetDeviceMode();
    loadPrinterInfo();
    loadPapers();
    loadPaperInfo();
    loadResolutions();
    loadBins();
    refreshSettings();
    // Cleared last, so the next setter's applySettings lays only that one setting over the
    // defaults.
    m_paperSizeChanged = false;
    m_printQualityChanged = false;
    m_copiesChanged = false;
    m_orientationChanged = false;
    m_binChanged = false;
    m_resolutionChanged = false;
}

void PrinterManager::loadPrinterInfo()
{
    PrinterDescription d;
    if (driver().describe(d))
        static_cast<PrinterDescription&>(PrinterInfo) = d;
    // Raster bits come from the metrics of the mode just rebuilt.
    const int32_t caps = driver().metrics(deviceMode()).rasterCaps;
    PrinterInfo.Banding = caps & RasterCap::Banding;
    PrinterInfo.BitBlt = caps & RasterCap::BitBlt;
    PrinterInfo.Bitmap64 = caps & RasterCap::Bitmap64;
    PrinterInfo.DiBitmap = caps & RasterCap::DiBitmap;
    PrinterInfo.FloodFill = caps & RasterCap::FloodFill;
    PrinterInfo.GDI20Out = caps & RasterCap::Gdi20Output;
    PrinterInfo.Palette = caps & RasterCap::Palette;
    PrinterInfo.Scaling = caps & RasterCap::Scaling;
    PrinterInfo.StretchBlt = caps & RasterCap::StretchBlt;
    PrinterInfo.StretchDIBits = caps & RasterCap::StretchDib;
}

void PrinterManager::loadPapers()
{
    Papers.clear();
    if (!m_mode)
        return;
    const std::vector<PrinterCapabilities::Paper>& papers = capabilities().papers;
    if (papers.empty())
        return;
    // Sorted by name as the user's locale collates, each paper keeping its own code and size.
    Papers.reserve(papers.size() + 1);
    for (const PrinterCapabilities::Paper& p : papers)
        Papers.push_back({slotText(p.name, kPaperNameSlot), p.code, p.size});
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Papers whose names collate as equal keep the driver's order; each entry carries its own code
    // and size.
    std::stable_sort(Papers.begin(), Papers.end(),
                     [&](const PrinterPaper& a, const PrinterPaper& b) { return collator.compare(a.Name, b.Name) < 0; });
    const bool hasUser = std::any_of(Papers.begin(), Papers.end(), [](const PrinterPaper& t) { return t.ID == PaperCode::Custom; });
    // Appended after sorting, so a user-defined paper the driver does not list is always last,
    // with size 0.
    if (!hasUser)
        Papers.push_back({QString::fromLatin1(kCustomPaperName), PaperCode::Custom, QSize{0, 0}});
}

void PrinterManager::loadPaperInfo()
{
    const DeviceMetrics m = driver().metrics(deviceMode());
    PaperInfo.PixelsPerInch = m.pixelsPerInch;
    PaperInfo.PhysPageSize = m.physicalSize;
    PaperInfo.OffsetStart = m.physicalOffset;
    PaperInfo.PageSize = m.printableSize;
    PaperInfo.HardMargins.setLeft(PaperInfo.OffsetStart.width());
    PaperInfo.HardMargins.setTop(PaperInfo.OffsetStart.height());
    // Example: a sheet 4960 dots wide, printable 4760, offset 100 on the left, leaves a right
    // margin of 4960 - 4760 - 100 = 100.
    PaperInfo.HardMargins.setRight(PaperInfo.PhysPageSize.width() - PaperInfo.PageSize.width() - PaperInfo.OffsetStart.width());
    PaperInfo.HardMargins.setBottom(PaperInfo.PhysPageSize.height() - PaperInfo.PageSize.height() - PaperInfo.OffsetStart.height());
    PaperInfo.Loaded = true;
}

void PrinterManager::loadResolutions()
{
    if (!m_mode)
        return;
    const std::vector<QSize>& pairs = capabilities().resolutions;
    if (pairs.empty())
        return;
    Resolutions.clear();
    for (const QSize& r : pairs)
        Resolutions.push_back({r.width(), r.height()});
}

void PrinterManager::loadBins()
{
    Bins.clear();
    if (!m_mode)
        return;
    for (const PrinterCapabilities::Bin& b : capabilities().bins)
        Bins.push_back({slotText(b.name, kBinNameSlot), b.code});
}

void PrinterManager::applySettings()
{
    // Rebuilding from the defaults each time means every setting marked changed is applied again,
    // not only the latest one.
    resetDeviceMode();
    if (m_mode) {
        DeviceMode* dm = &*m_mode;
        if (m_paperSizeChanged) {
            dm->paperSize = m_paperSize;
            if (m_paperSize == PaperCode::Custom) {
                // Millimetres to tenths: 297.0 mm becomes 2970; a value past 16 bits wraps through
                // low16.
                dm->paperLength = low16(roundHalfEven(double(m_paperLength) * 10));
                dm->paperWidth = low16(roundHalfEven(double(m_paperWidth) * 10));
                dm->fields |= ModeField::PaperSize | ModeField::PaperLength | ModeField::PaperWidth;
            } else {
                dm->fields |= ModeField::PaperSize;
            }
        }
        if (m_copiesChanged) {
            dm->copies = low16(m_copies);
            dm->fields |= ModeField::Copies;
        }
        if (m_orientationChanged) {
            dm->orientation = low16(m_orientation);
            dm->fields |= ModeField::Orientation;
        }
        if (m_binChanged) {
            dm->defaultSource = low16(m_bin);
            dm->fields |= ModeField::DefaultSource;
        }
        // Resolution is applied before quality, so when both are marked changed, printQuality
        // holds the quality code (High: -4) while yResolution keeps the chosen vertical dpi.
        if (m_resolutionChanged) {
            dm->yResolution = low16(m_resolutionY);
            dm->printQuality = low16(m_resolutionX);
            dm->fields |= ModeField::YResolution | ModeField::PrintQuality;
        }
        if (m_printQualityChanged) {
            dm->printQuality = low16(m_printQuality);
            dm->fields |= ModeField::PrintQuality;
        }
    }
    // Reads the mode back, so the members hold what the mode really holds: copies set to 70000
    // read back as 70000 & 0xFFFF = 4464.
    refreshSettings();
}

void PrinterManager::refreshSettings()
{
    if (const DeviceMode* dm = deviceMode()) {
        m_paperSize = dm->paperSize;
        // Tenths of a mm back to mm: 2970 becomes 297.0.
        m_paperLength = float(dm->paperLength) / 10;
        m_paperWidth = float(dm->paperWidth) / 10;
        // Sign-extended so a quality code matches printQualityIndex: -4 becomes 0xFFFFFFFC.
        m_printQuality = uint32_t(int32_t(dm->printQuality));
        m_copies = dm->copies;
        m_orientation = dm->orientation;
        m_bin = dm->defaultSource;
    }
    // The resolution shown is what the driver's metrics give for the mode, not the mode's own
    // fields.
    const QSize ppi = driver().metrics(deviceMode()).pixelsPerInch;
    m_resolutionX = ppi.width();
    m_resolutionY = ppi.height();
}

int PrinterManager::findPrinterIndexByName(const QString& PrinterName) const
{
    for (qsizetype i = 0; i < PrinterList.size(); ++i)
        if (PrinterList[i].compare(PrinterName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString PrinterManager::findPaperNameById(int16_t ID) const
{
    for (const PrinterPaper& paper : Papers)
        if (paper.ID == ID)
            return paper.Name;
    return {};
}

bool PrinterManager::copiesAssignable() const { return m_mode && (m_capabilities & ModeField::Copies); }

bool PrinterManager::orientationAssignable() const { return m_mode && (m_capabilities & ModeField::Orientation); }

// -1 when the printer has no device mode or its capabilities have not been read.
int PrinterManager::getMaxCopies() const
{
    if (!m_mode || !m_caps)
        return -1;
    return m_caps->maxCopies;
}

// Lengths are kept in millimetres; in inches they are divided on the way out: 297 mm reads as
// about 11.69.
float PrinterManager::paperLength() const { return m_unit == Unit::In ? m_paperLength / float(kMmPerInch) : m_paperLength; }
void PrinterManager::setPaperLength(float Value) { m_paperLength = m_unit == Unit::In ? Value * float(kMmPerInch) : Value; }
float PrinterManager::paperWidth() const { return m_unit == Unit::In ? m_paperWidth / float(kMmPerInch) : m_paperWidth; }
void PrinterManager::setPaperWidth(float Value) { m_paperWidth = m_unit == Unit::In ? Value * float(kMmPerInch) : Value; }

void PrinterManager::setPaperSize(int16_t Value)
{
    m_paperSize = Value;
    m_paperSizeChanged = true;
    applySettings();
    // Paper size, orientation and resolution change the geometry, so their setters reload it;
    // quality, copies and bin do not.
    loadPaperInfo();
}

void PrinterManager::setPrintQuality(uint32_t Value)
{
    m_printQuality = Value;
    m_printQualityChanged = true;
    applySettings();
}

void PrinterManager::setCopies(int32_t Value)
{
    m_copies = Value;
    m_copiesChanged = true;
    applySettings();
}

void PrinterManager::setOrientation(int32_t Value)
{
    m_orientation = Value;
    m_orientationChanged = true;
    applySettings();
    loadPaperInfo();
}

void PrinterManager::setBin(int32_t Value)
{
    m_bin = Value;
    m_binChanged = true;
    applySettings();
}

void PrinterManager::setResolution(QSize Value)
{
    m_resolutionX = Value.width();
    m_resolutionY = Value.height();
    m_resolutionChanged = true;
    applySettings();
    loadPaperInfo();
}

std::unique_ptr<PrintDocument> PrinterManager::beginDoc(const PrintJob& job)
{
    PrinterDriver& d = driver();
    // A manager whose capabilities were never read builds the default mode before the document is
    // begun.
    if (!m_caps)
        resetDeviceMode();
    // The wrapper counts the document open from here until end(), abort() or destruction.
    return std::make_unique<TrackedDocument>(d.begin(deviceMode(), job), m_openDocuments);
}

bool PrinterManager::printing() const { return *m_openDocuments > 0; }
// Checks m_current first because driver() raises when there is no printer.
bool PrinterManager::printsToFile() const { return m_current >= 0 && driver().printsToFile(); }

QSize PrinterManager::unitsToDots(QSize ppi, QSizeF Val) const
{
    // Each axis uses its own dots per inch, converted in the manager's current unit.
    return {unitToDots(Val.width(), m_unit, ppi.width()), unitToDots(Val.height(), m_unit, ppi.height())};
}

QSizeF PrinterManager::dotsToUnits(QSize ppi, QSize Val) const
{
    return {dotsToUnit(Val.width(), m_unit, ppi.width()), dotsToUnit(Val.height(), m_unit, ppi.height())};
}

int32_t PrinterManager::unitsToDotsX(QSize ppi, float Val) const { return unitToDots(Val, m_unit, ppi.width()); }
int32_t PrinterManager::unitsToDotsY(QSize ppi, float Val) const { return unitToDots(Val, m_unit, ppi.height()); }
float PrinterManager::dotsToUnitsX(QSize ppi, int32_t Val) const { return float(dotsToUnit(Val, m_unit, ppi.width())); }
float PrinterManager::dotsToUnitsY(QSize ppi, int32_t Val) const { return float(dotsToUnit(Val, m_unit, ppi.height())); }

} // namespace ostrilo
