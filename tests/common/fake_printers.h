#pragma once
// Printers scripted per test: papers, bins, resolutions, no device mode, 1200 x 600 dpi, a
// printer that cannot be reached, ... as a test wants them. They record what reached them: the
// calls, the device mode in force at each geometry query, and every document with its pages.
#include "printing/printer_driver.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ostrilo::test {

struct FakePrinter {
    QString name;
    PrinterDescription description;  // PrinterName empty: the printer's name
    bool describable = true;         // false: describe() fails (the strings stay as they were)
    QString unreachable;             // non-empty: reading the capabilities raises this message

    bool hasDeviceMode = true;
    DeviceMode defaults{ModeField::Orientation | ModeField::PaperSize | ModeField::Copies | ModeField::DefaultSource | ModeField::PrintQuality | ModeField::YResolution,
                        PageOrientation::Portrait, PaperCode::A4, 0, 0, 1, SourceCode::Auto, 600, 600};

    // Capabilities in the driver's order.
    std::vector<PrinterCapabilities::Paper> papers;  // sizes in tenths of a mm
    std::vector<PrinterCapabilities::Bin> bins;
    std::vector<QSize> resolutions;
    int maxCopies = 999;

    // Geometry: the paper of the device mode at its resolution (dpi when the mode names none),
    // with these hard margins in dots; `metrics` replaces all of it when set.
    QSize dpi{600, 600};
    QMargins margins;
    int32_t rasterCaps = RasterCap::BitBlt | RasterCap::Bitmap64 | RasterCap::DiBitmap;
    std::function<DeviceMetrics(const DeviceMode*)> metrics;

    bool printsToFile = false;
};

// Three papers named Letter, A4 and a3 (in that order), two bins, 600 and 1200 x 600 dpi.
FakePrinter fakeOfficePrinter(const QString& name = QStringLiteral("Office"));

struct FakeImage {
    QPoint dest;    // on the printable area, as page() received it
    QPoint source;
    QImage image;   // a copy of what was passed
};

struct FakeDocument {
    int printerIndex = -1;
    QString printerName;
    PrintJob job;                    // the title and output file it was begun with
    std::optional<DeviceMode> mode;  // the device mode the document was begun with
    DeviceMetrics metrics;
    std::vector<FakeImage> pages;    // one per page, in order
    bool ended = false;
    bool aborted = false;
};

class FakePrinters : public std::enable_shared_from_this<FakePrinters> {
public:
    explicit FakePrinters(std::vector<FakePrinter> printers);

    // The printers for a printer manager, `current` being current at first.
    Printers printers(int current = 0);

    // The script; tests may change it between calls.
    std::vector<FakePrinter> script;

    // What happened, in order: "capabilities NAME", "describe NAME", "begin NAME", ...
    QStringList calls;
    // The device mode (or none) in force at each geometry query.
    std::vector<std::optional<DeviceMode>> metricsModes;
    // The device mode of the last geometry query; null when it had none.
    const DeviceMode* deviceMode() const;
    std::vector<FakeDocument> documents;
    // Non-empty: the matching document operation raises Error with this message.
    QString beginError, pageError, endError;
    // What end() answers (the note of a job that waits in a paused queue).
    QString endNote;
    int openDocuments = 0;
};

} // namespace ostrilo::test
