#pragma once
// One printer of the system print platform: what it offers for its driver defaults, its
// description, the geometry of a device mode and its print documents. DriverPrintPlatform
// turns a list of them (the CUPS queues, then the "PDF file" printer) into a PrintPlatform.
#include "printing/print_platform.h"

#include <QString>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace ostrilo {

// What a printer offers, read when it is made current.
struct DriverCapabilities {
    struct Paper {
        QString name;
        int16_t code = 0;
        TSize size;  // width and length, tenths of a mm
    };
    struct Bin {
        QString name;
        int16_t code = 0;
    };
    std::optional<DeviceMode> defaults;  // none: the printer has no device mode
    std::vector<Paper> papers;           // in the printer's order
    std::vector<Bin> bins;
    std::vector<TSize> resolutions;      // (x, y) dots per inch
    int maxCopies = -1;
};

class PrinterDriver {
public:
    virtual ~PrinterDriver() = default;
    virtual QString name() const = 0;
    // Reads the printer's capabilities afresh; raises Error naming the printer when it cannot be
    // reached or does not answer in time.
    virtual DriverCapabilities open() = 0;
    virtual bool describe(PrinterDescription& out) = 0;
    // Geometry of the device mode (null: the defaults) with the capabilities that open() read.
    virtual DeviceMetrics metrics(const DeviceMode* mode, const DriverCapabilities& caps) = 0;
    virtual bool printsToFile() const = 0;
    // A document with the device mode and its geometry (see PrintPlatform::beginDocument).
    virtual std::unique_ptr<PrintDocument> beginDocument(const DeviceMode* mode, const DeviceMetrics& metrics,
                                                         const DriverCapabilities& caps, const QString& outputFile) = 0;
};

// The papers with a code of their own, in code order; sizes in hundredths of a mm, portrait.
struct StandardPaper {
    const char* name;
    int16_t code;
    TSize size;
};
const std::vector<StandardPaper>& standardPapers();
// True when two paper sizes in hundredths of a mm agree within 1 mm on both sides (drivers
// round their sizes differently).
inline bool samePaperSize(TSize a, TSize b) { return std::abs(a.cx - b.cx) <= 100 && std::abs(a.cy - b.cy) <= 100; }
// The code of the standard paper of that size (see samePaperSize); 0 when none.
int16_t standardPaperCode(TSize size);
// The paper of the user's region: Letter where the US measurement system is used, else A4.
int16_t regionalPaper();
// A size in hundredths of a mm as tenths of a mm, rounded.
inline TSize tenthsOfMm(TSize hundredths) { return {(hundredths.cx + 5) / 10, (hundredths.cy + 5) / 10}; }

// The geometry of a paper of `size` (width x length) with `margins` (left, top, right, bottom),
// both in hundredths of a mm as the paper lies in portrait, at `dpi`, turned for landscape.
// Dots are round(hundredths x dpi / 2540), with the horizontal dpi across and the vertical dpi
// down the page.
DeviceMetrics paperMetrics(TSize size, TMargins margins, TSize dpi, bool landscape, int32_t rasterCaps);

// The resolution a device mode asks for: a positive dmPrintQuality is the horizontal resolution
// (with dmYResolution, or the same, vertically); a quality code keeps the chosen vertical
// resolution (the first listed resolution with it, preferring a square one); otherwise `fallback`.
TSize requestedResolution(const DeviceMode* mode, const std::vector<TSize>& resolutions, TSize fallback);

// A PrintPlatform over a list of printers, the first current until another is chosen.
class DriverPrintPlatform : public PrintPlatform {
public:
    DriverPrintPlatform(std::vector<std::unique_ptr<PrinterDriver>> drivers, int current);
    ~DriverPrintPlatform() override;

    QStringList printers() override;
    int printerIndex() const override { return m_current; }
    void setPrinterIndex(int index) override;
    void resetDeviceMode() override;
    DeviceMode* deviceMode() override;
    uint32_t capabilities() const override { return m_capabilities; }
    bool describe(const QString& name, PrinterDescription& out) override;
    int deviceCapabilities(DeviceCapability what) override;
    QStringList paperNames() override;
    std::vector<int16_t> papers() override;
    std::vector<TSize> paperSizes() override;
    QStringList binNames() override;
    std::vector<int16_t> bins() override;
    std::vector<TSize> resolutions() override;
    DeviceMetrics deviceMetrics() override;
    bool printing() const override { return *m_openDocuments > 0; }
    bool printsToFile() const override;
    std::unique_ptr<PrintDocument> beginDocument(const QString& outputFile) override;

protected:
    void setDrivers(std::vector<std::unique_ptr<PrinterDriver>> drivers, int current);

private:
    PrinterDriver& driver() const;
    const DriverCapabilities& caps();

    std::vector<std::unique_ptr<PrinterDriver>> m_drivers;
    int m_current = -1;
    std::optional<DriverCapabilities> m_caps;  // of the current printer, once opened
    std::optional<DeviceMode> m_mode;
    uint32_t m_capabilities = 0;
    std::shared_ptr<int> m_openDocuments = std::make_shared<int>(0);
};

} // namespace ostrilo
