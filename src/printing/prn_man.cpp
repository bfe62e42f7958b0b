#include "printing/prn_man.h"

#include "printing/print_document.h"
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
} // namespace

cPrnMan::cPrnMan() = default;

cPrnMan::cPrnMan(std::shared_ptr<PrintPlatform> platform) : m_platform(std::move(platform))
{
    if (m_platform)
        PrinterList = m_platform->printers();
}

cPrnMan::~cPrnMan() = default;

PrintPlatform& cPrnMan::requirePlatform() const
{
    if (!m_platform)
        throw Error(QStringLiteral("No printer is available"));
    return *m_platform;
}

void cPrnMan::SetActivePrinter(int Index)
{
    PrintPlatform& p = requirePlatform();
    if (Index >= 0)
        p.setPrinterIndex(Index);
    p.resetDeviceMode();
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
    PrintPlatform& p = requirePlatform();
    const QString name = p.printers().value(p.printerIndex());
    PrinterDescription d;
    if (p.describe(name, d))
        static_cast<PrinterDescription&>(PrinterInfo) = d;
    const int32_t caps = p.deviceMetrics().rasterCaps;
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
    PrintPlatform& p = requirePlatform();
    Papers.clear();
    if (!p.deviceMode())
        return;
    const int nCodes = p.deviceCapabilities(DeviceCapability::Papers);
    const int nNames = p.deviceCapabilities(DeviceCapability::PaperNames);
    if (nCodes != nNames)
        throw Error(QStringLiteral("DeviceCapabilities reports different number of papers and paper-names"));
    if (nNames <= 0)
        return;
    const QStringList names = p.paperNames();
    const std::vector<int16_t> codes = p.papers();

    // (name, code, position in the driver's order), sorted by name as the user's locale collates.
    struct Entry {
        QString name;
        int16_t code;
        size_t driverPos;
    };
    std::vector<Entry> sorted;
    sorted.reserve(size_t(nNames));
    for (int i = 0; i < nNames; ++i)
        sorted.push_back({slotText(names.value(i), kPaperNameSlot), size_t(i) < codes.size() ? codes[size_t(i)] : int16_t(0),
                          size_t(i)});
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Entry& a, const Entry& b) { return collator.compare(a.name, b.name) < 0; });

    const TPaperSizes sizes = p.paperSizes();
    Papers.resize(size_t(nCodes));
    for (size_t i = 0; i < Papers.size(); ++i) {
        const Entry& e = sorted[i];
        Papers[i] = {e.name, e.code, e.driverPos < sizes.size() ? sizes[e.driverPos] : TSize{}};
    }
    const bool hasUser = std::any_of(Papers.begin(), Papers.end(), [](const TPaper& t) { return t.ID == DMPAPER_USER; });
    if (!hasUser)
        Papers.push_back({QStringLiteral("< Custom size >"), DMPAPER_USER, TSize{0, 0}});
}

void cPrnMan::LoadPaperInfo()
{
    const DeviceMetrics m = requirePlatform().deviceMetrics();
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
    PrintPlatform& p = requirePlatform();
    if (!p.deviceMode())
        return;
    const int n = p.deviceCapabilities(DeviceCapability::Resolutions);
    if (n <= 0)
        return;
    const std::vector<TSize> pairs = p.resolutions();
    Resolutions.assign(size_t(n), TResolution{});
    for (size_t i = 0; i < Resolutions.size() && i < pairs.size(); ++i)
        Resolutions[i] = {pairs[i].cx, pairs[i].cy};
}

void cPrnMan::LoadBins()
{
    PrintPlatform& p = requirePlatform();
    Bins.clear();
    if (!p.deviceMode())
        return;
    const int nNames = p.deviceCapabilities(DeviceCapability::BinNames);
    const int nCodes = p.deviceCapabilities(DeviceCapability::Bins);
    if (nNames != nCodes)
        throw Error(QStringLiteral("DeviceCapabilities reports different number of bins and bin-names"));
    if (nNames <= 0)
        return;
    const QStringList names = p.binNames();
    const std::vector<int16_t> codes = p.bins();
    Bins.resize(size_t(nNames));
    for (size_t i = 0; i < Bins.size(); ++i)
        Bins[i] = {slotText(names.value(qsizetype(i)), kBinNameSlot), i < codes.size() ? codes[i] : int16_t(0)};
}

void cPrnMan::ApplySettings()
{
    PrintPlatform& p = requirePlatform();
    p.resetDeviceMode();
    if (DeviceMode* dm = p.deviceMode()) {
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
    PrintPlatform& p = requirePlatform();
    if (const DeviceMode* dm = p.deviceMode()) {
        FPapersize = dm->dmPaperSize;
        FPaperlength = float(dm->dmPaperLength) / 10;
        FPaperwidth = float(dm->dmPaperWidth) / 10;
        FPrintquality = uint32_t(int32_t(dm->dmPrintQuality));
        FCopies = dm->dmCopies;
        FOrientation = dm->dmOrientation;
        FBin = dm->dmDefaultSource;
    }
    const TSize ppi = p.deviceMetrics().pixelsPerInch;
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

bool cPrnMan::CopiesAssignable() const
{
    return m_platform && m_platform->deviceMode() && (m_platform->capabilities() & DM_COPIES);
}

bool cPrnMan::OrientationAssignable() const
{
    return m_platform && m_platform->deviceMode() && (m_platform->capabilities() & DM_ORIENTATION);
}

int cPrnMan::GetMaxCopies() const
{
    if (!m_platform || !m_platform->deviceMode())
        return -1;
    return m_platform->deviceCapabilities(DeviceCapability::Copies);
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

std::unique_ptr<PrintDocument> cPrnMan::BeginDoc(const QString& outputFile)
{
    return requirePlatform().beginDocument(outputFile);
}

bool cPrnMan::Printing() const { return m_platform && m_platform->printing(); }
bool cPrnMan::PrintsToFile() const { return m_platform && m_platform->printsToFile(); }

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
