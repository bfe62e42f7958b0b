#include "printing/prn_man.h"

#include "support/errors.h"
#include "support/numeric.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace ostrilo {

namespace {
// Dots for a length along one axis: in millimetres the value is divided by 25.4 first.
int32_t toDots(TUnit unit, int32_t ppi, double value)
{
    return roundHalfEven(unit == UnitIn ? ppi * value : ppi * (value / 25.4));
}

double toUnits(TUnit unit, int32_t ppi, int32_t dots)
{
    const double inches = double(dots) / ppi;
    return unit == UnitIn ? inches : inches * 25.4;
}

// A name as the driver's fixed slot holds it: up to the first NUL, at most `slot` characters.
QString slotText(const QString& s, qsizetype slot)
{
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    return s.left(std::min(nul < 0 ? s.size() : nul, slot));
}

// The low 16 bits of a value, as the device mode's fields hold it.
int16_t low16(int64_t v) { return int16_t(uint16_t(v & 0xFFFF)); }

constexpr qsizetype kPaperNameSlot = 64;
constexpr qsizetype kBinNameSlot = 24;

// Counts the documents open on a manager: open from begin until end, abort or destruction.
class TrackedDocument : public PrintDocument {
public:
    TrackedDocument(std::unique_ptr<PrintDocument> doc, std::shared_ptr<int> open)
        : m_doc(std::move(doc)), m_open(std::move(open))
    {
        ++*m_open;
    }
    ~TrackedDocument() override
    {
        m_doc.reset();
        close();
    }
    void page(const QImage& image, QPoint source, QPoint dest) override { m_doc->page(image, source, dest); }
    bool takesMarks() const override { return m_doc->takesMarks(); }
    void page(const PageDrawing& drawing, QPoint source, QPoint dest) override { m_doc->page(drawing, source, dest); }
    QString end() override
    {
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

cPrnMan::cPrnMan() = default;

cPrnMan::cPrnMan(Printers printers) : m_printers(std::move(printers))
{
    const int n = int(m_printers.drivers.size());
    m_current = n == 0 ? -1 : std::clamp(m_printers.current, 0, n - 1);
    for (const auto& d : m_printers.drivers)
        PrinterList << d->name();
}

cPrnMan::~cPrnMan() = default;

PrinterDriver& cPrnMan::driver() const
{
    if (m_current < 0)
        throw Error(QStringLiteral("No printer is available"));
    return *m_printers.drivers[size_t(m_current)];
}

const PrinterCapabilities& cPrnMan::capabilities()
{
    if (!m_caps)
        m_caps = driver().capabilities();
    return *m_caps;
}

// Discards the current device mode and builds a new one from the driver's defaults.
void cPrnMan::resetDeviceMode()
{
    m_mode = capabilities().defaults;
    m_capabilities = m_mode ? m_mode->dmFields : 0;
}

void cPrnMan::SetActivePrinter(int Index)
{
    if (Index >= 0) {
        if (size_t(Index) >= m_printers.drivers.size())
            throw Error(QStringLiteral("There is no printer number %1").arg(Index));
        PrinterCapabilities caps = m_printers.drivers[size_t(Index)]->capabilities();  // raises: nothing changes
        m_current = Index;
        m_caps = std::move(caps);
    }
    resetDeviceMode();
    LoadPrinterInfo();
    LoadPapers();
    LoadPaperInfo();
    LoadResolutions();
    LoadBins();
    RefreshSettings();
    FPapersize_Changed = false;
    FPrintquality_Changed = false;
    FCopies_Changed = false;
    FOrientation_Changed = false;
    FBin_Changed = false;
    FResolution_Changed = false;
}

void cPrnMan::LoadPrinterInfo()
{
    PrinterDescription d;
    if (driver().describe(d))
        static_cast<PrinterDescription&>(PrinterInfo) = d;
    const int32_t caps = driver().metrics(deviceMode()).rasterCaps;
    PrinterInfo.Banding = caps & RC_BANDING;
    PrinterInfo.BitBlt = caps & RC_BITBLT;
    PrinterInfo.Bitmap64 = caps & RC_BITMAP64;
    PrinterInfo.DiBitmap = caps & RC_DI_BITMAP;
    PrinterInfo.FloodFill = caps & RC_FLOODFILL;
    PrinterInfo.GDI20Out = caps & RC_GDI20_OUTPUT;
    PrinterInfo.Palette = caps & RC_PALETTE;
    PrinterInfo.Scaling = caps & RC_SCALING;
    PrinterInfo.StretchBlt = caps & RC_STRETCHBLT;
    PrinterInfo.StretchDIBits = caps & RC_STRETCHDIB;
}

void cPrnMan::LoadPapers()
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
    std::stable_sort(Papers.begin(), Papers.end(),
                     [&](const TPaper& a, const TPaper& b) { return collator.compare(a.Name, b.Name) < 0; });
    const bool hasUser = std::any_of(Papers.begin(), Papers.end(), [](const TPaper& t) { return t.ID == DMPAPER_USER; });
    if (!hasUser)
        Papers.push_back({QStringLiteral("< Custom size >"), DMPAPER_USER, TSize{0, 0}});
}

void cPrnMan::LoadPaperInfo()
{
    const DeviceMetrics m = driver().metrics(deviceMode());
    PaperInfo.PixelsPerInch = m.pixelsPerInch;
    PaperInfo.PhysPageSize = m.physicalSize;
    PaperInfo.OffsetStart = m.physicalOffset;
    PaperInfo.PageSize = m.printableSize;
    PaperInfo.HardMargins.Left = PaperInfo.OffsetStart.cx;
    PaperInfo.HardMargins.Top = PaperInfo.OffsetStart.cy;
    PaperInfo.HardMargins.Right = PaperInfo.PhysPageSize.cx - PaperInfo.PageSize.cx - PaperInfo.OffsetStart.cx;
    PaperInfo.HardMargins.Bottom = PaperInfo.PhysPageSize.cy - PaperInfo.PageSize.cy - PaperInfo.OffsetStart.cy;
    PaperInfo.Loaded = true;
}

void cPrnMan::LoadResolutions()
{
    if (!m_mode)
        return;
    const std::vector<TSize>& pairs = capabilities().resolutions;
    if (pairs.empty())
        return;
    Resolutions.clear();
    for (const TSize& r : pairs)
        Resolutions.push_back({r.cx, r.cy});
}

void cPrnMan::LoadBins()
{
    Bins.clear();
    if (!m_mode)
        return;
    for (const PrinterCapabilities::Bin& b : capabilities().bins)
        Bins.push_back({slotText(b.name, kBinNameSlot), b.code});
}

void cPrnMan::ApplySettings()
{
    resetDeviceMode();
    if (m_mode) {
        DeviceMode* dm = &*m_mode;
        if (FPapersize_Changed) {
            dm->dmPaperSize = FPapersize;
            if (FPapersize == DMPAPER_USER) {
                dm->dmPaperLength = low16(roundHalfEven(double(FPaperlength) * 10));
                dm->dmPaperWidth = low16(roundHalfEven(double(FPaperwidth) * 10));
                dm->dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
            } else {
                dm->dmFields |= DM_PAPERSIZE;
            }
        }
        if (FCopies_Changed) {
            dm->dmCopies = low16(FCopies);
            dm->dmFields |= DM_COPIES;
        }
        if (FOrientation_Changed) {
            dm->dmOrientation = low16(FOrientation);
            dm->dmFields |= DM_ORIENTATION;
        }
        if (FBin_Changed) {
            dm->dmDefaultSource = low16(FBin);
            dm->dmFields |= DM_DEFAULTSOURCE;
        }
        if (FResolution_Changed) {
            dm->dmYResolution = low16(FResolutionY);
            dm->dmPrintQuality = low16(FResolutionX);
            dm->dmFields |= DM_YRESOLUTION | DM_PRINTQUALITY;
        }
        if (FPrintquality_Changed) {
            dm->dmPrintQuality = low16(FPrintquality);
            dm->dmFields |= DM_PRINTQUALITY;
        }
    }
    RefreshSettings();
}

void cPrnMan::RefreshSettings()
{
    if (const DeviceMode* dm = deviceMode()) {
        FPapersize = dm->dmPaperSize;
        FPaperlength = float(dm->dmPaperLength) / 10;
        FPaperwidth = float(dm->dmPaperWidth) / 10;
        FPrintquality = uint32_t(int32_t(dm->dmPrintQuality));
        FCopies = dm->dmCopies;
        FOrientation = dm->dmOrientation;
        FBin = dm->dmDefaultSource;
    }
    const TSize ppi = driver().metrics(deviceMode()).pixelsPerInch;
    FResolutionX = ppi.cx;
    FResolutionY = ppi.cy;
}

int cPrnMan::FindPrinterIndexByName(const QString& PrinterName) const
{
    for (qsizetype i = 0; i < PrinterList.size(); ++i)
        if (PrinterList[i].compare(PrinterName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString cPrnMan::FindPaperNameByID(int16_t ID) const
{
    for (const TPaper& paper : Papers)
        if (paper.ID == ID)
            return paper.Name;
    return {};
}

bool cPrnMan::CopiesAssignable() const { return m_mode && (m_capabilities & DM_COPIES); }

bool cPrnMan::OrientationAssignable() const { return m_mode && (m_capabilities & DM_ORIENTATION); }

int cPrnMan::GetMaxCopies() const
{
    if (!m_mode || !m_caps)
        return -1;
    return m_caps->maxCopies;
}

float cPrnMan::Paperlength() const { return FUnitMeas == UnitIn ? FPaperlength / 25.4f : FPaperlength; }
void cPrnMan::setPaperlength(float Value) { FPaperlength = FUnitMeas == UnitIn ? Value * 25.4f : Value; }
float cPrnMan::Paperwidth() const { return FUnitMeas == UnitIn ? FPaperwidth / 25.4f : FPaperwidth; }
void cPrnMan::setPaperwidth(float Value) { FPaperwidth = FUnitMeas == UnitIn ? Value * 25.4f : Value; }

void cPrnMan::setPapersize(int16_t Value)
{
    FPapersize = Value;
    FPapersize_Changed = true;
    ApplySettings();
    LoadPaperInfo();
}

void cPrnMan::setPrintquality(uint32_t Value)
{
    FPrintquality = Value;
    FPrintquality_Changed = true;
    ApplySettings();
}

void cPrnMan::setCopies(int32_t Value)
{
    FCopies = Value;
    FCopies_Changed = true;
    ApplySettings();
}

void cPrnMan::setOrientation(int32_t Value)
{
    FOrientation = Value;
    FOrientation_Changed = true;
    ApplySettings();
    LoadPaperInfo();
}

void cPrnMan::setBin(int32_t Value)
{
    FBin = Value;
    FBin_Changed = true;
    ApplySettings();
}

void cPrnMan::setResolution(TSize Value)
{
    FResolutionX = Value.cx;
    FResolutionY = Value.cy;
    FResolution_Changed = true;
    ApplySettings();
    LoadPaperInfo();
}

std::unique_ptr<PrintDocument> cPrnMan::BeginDoc(const PrintJob& job)
{
    PrinterDriver& d = driver();
    if (!m_caps)
        resetDeviceMode();
    return std::make_unique<TrackedDocument>(d.begin(deviceMode(), job), m_openDocuments);
}

bool cPrnMan::Printing() const { return *m_openDocuments > 0; }
bool cPrnMan::PrintsToFile() const { return m_current >= 0 && driver().printsToFile(); }

TSize cPrnMan::UnitsToDots(TSize ppi, TSizeFloat Val) const
{
    return {toDots(FUnitMeas, ppi.cx, Val.X), toDots(FUnitMeas, ppi.cy, Val.Y)};
}

TSizeFloat cPrnMan::DotsToUnits(TSize ppi, TSize Val) const
{
    return {toUnits(FUnitMeas, ppi.cx, Val.cx), toUnits(FUnitMeas, ppi.cy, Val.cy)};
}

int32_t cPrnMan::UnitsToDotsX(TSize ppi, float Val) const { return toDots(FUnitMeas, ppi.cx, Val); }
int32_t cPrnMan::UnitsToDotsY(TSize ppi, float Val) const { return toDots(FUnitMeas, ppi.cy, Val); }
float cPrnMan::DotsToUnitsX(TSize ppi, int32_t Val) const { return float(toUnits(FUnitMeas, ppi.cx, Val)); }
float cPrnMan::DotsToUnitsY(TSize ppi, int32_t Val) const { return float(toUnits(FUnitMeas, ppi.cy, Val)); }

} // namespace ostrilo
