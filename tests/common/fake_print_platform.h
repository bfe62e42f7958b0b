#pragma once
// A print platform scripted per test: printers with papers, bins, resolutions and counts as a
// test wants them (counts that disagree, no device mode, 1200 x 600 dpi, ...). It records what
// reached it: the platform calls, the device mode in force at each geometry query, and every
// document with its pages, titles and transferred images.
#include "printing/print_document.h"
#include "printing/print_platform.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace ostrilo::test {

struct FakePrinter {
    QString name;
    PrinterDescription description;  // PrinterName empty: the printer's name
    bool describable = true;         // false: describe() fails (the strings stay as they were)
    QString unreachable;             // non-empty: making the printer current raises this message

    bool hasDeviceMode = true;
    DeviceMode defaults{DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_YRESOLUTION,
                        DMORIENT_PORTRAIT, DMPAPER_A4, 0, 0, 1, DMBIN_AUTO, 600, 600};

    // Capabilities in the driver's order.
    QStringList paperNames;
    std::vector<int16_t> papers;
    std::vector<TSize> paperSizes;  // tenths of a mm
    QStringList binNames;
    std::vector<int16_t> bins;
    std::vector<TSize> resolutions;
    int maxCopies = 999;
    // The counts the driver answers; unset: the length of the list.
    std::optional<int> paperCount, paperNameCount, paperSizeCount, binCount, binNameCount, resolutionCount;

    // Geometry: the paper of the device mode at its resolution (dpi when the mode names none),
    // with these hard margins in dots; `metrics` replaces all of it when set.
    TSize dpi{600, 600};
    TMargins margins;
    int32_t rasterCaps = RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP;
    std::function<DeviceMetrics(const DeviceMode*)> metrics;

    bool printsToFile = false;
};

// Three papers named Letter, A4 and a3 (in that order), two bins, 600 and 1200 x 600 dpi.
FakePrinter fakeOfficePrinter(const QString& name = QStringLiteral("Office"));

struct FakeImage {
    QPoint dest;    // on the printable area, as drawBitmapClipped received it
    QPoint source;
    QImage image;   // a copy of what was passed
};

struct FakePage {
    QString title;  // the document title when the page was finished
    std::vector<FakeImage> images;
};

struct FakeDocument {
    int printerIndex = -1;
    QString printerName;
    QString outputFile;
    std::optional<DeviceMode> mode;  // the device mode the document was begun with
    DeviceMetrics metrics;
    QString jobTitle;                // the title set before the first page was drawn on or ended
    std::vector<FakePage> pages;     // the pages begun, the first one at begin
    bool ended = false;
    bool aborted = false;
};

class FakePrintPlatform : public PrintPlatform {
public:
    explicit FakePrintPlatform(std::vector<FakePrinter> printers, int current = 0);

    // The script; tests may change it between calls.
    std::vector<FakePrinter> script;

    // What happened, in order: "setPrinterIndex 1", "resetDeviceMode", "describe NAME", ...
    QStringList calls;
    // The device mode (or none) in force at each deviceMetrics() query.
    std::vector<std::optional<DeviceMode>> metricsModes;
    std::vector<FakeDocument> documents;
    // Non-empty: the matching document operation raises Error with this message.
    QString beginError, drawError, newPageError, endError;

    QStringList printers() override;
    int printerIndex() const override { return m_current; }
    void setPrinterIndex(int index) override;
    void resetDeviceMode() override;
    DeviceMode* deviceMode() override { return m_mode ? &*m_mode : nullptr; }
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
    bool printing() const override { return m_openDocuments > 0; }
    bool printsToFile() const override;
    std::unique_ptr<PrintDocument> beginDocument(const QString& outputFile) override;

private:
    friend class FakeDocumentImpl;
    const FakePrinter& current() const;

    int m_current = 0;
    std::optional<DeviceMode> m_mode;
    uint32_t m_capabilities = 0;
    int m_openDocuments = 0;
};

} // namespace ostrilo::test
