#pragma once
// The one seam between the printer manager and the printers: a printer driver says its name,
// describes itself, reads its capabilities, gives the geometry of a device mode and prints
// documents. Drivers: the CUPS queues (cups_platform.h), the built-in "PDF file" printer
// (pdf_printer.h) and, in tests, a scripted fake (tests/common/fake_printers.h).
#include "printing/page_drawing.h"
#include "support/units.h"

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QImage;

namespace ostrilo {

// Bits of DeviceMode::fields: which fields a device mode declares.
namespace ModeField {
enum : uint32_t {
    Orientation = 0x0001,
    PaperSize = 0x0002,
    PaperLength = 0x0004,
    PaperWidth = 0x0008,
    Copies = 0x0100,
    DefaultSource = 0x0200,
    PrintQuality = 0x0400,
    YResolution = 0x2000,
};
}

// Paper codes (paperSize): a few named ones; the user-defined size takes its width and length
// from paperWidth/paperLength. Codes above 256 are the printer's own papers.
namespace PaperCode {
enum : int16_t {
    Letter = 1,
    Legal = 5,
    A3 = 8,
    A4 = 9,
    A5 = 11,
    Custom = 256,
};
}
namespace PageOrientation {
enum : int16_t { Portrait = 1, Landscape = 2 };
}
// Quality codes (printQuality below zero); a positive printQuality is a horizontal resolution.
namespace QualityCode {
enum : int16_t { Draft = -1, Low = -2, Medium = -3, High = -4 };
}
// Paper-source codes (defaultSource) with a fixed meaning.
namespace SourceCode {
enum : int16_t {
    Upper = 1,
    Lower = 2,
    Middle = 3,
    Manual = 4,
    Envelope = 5,
    Auto = 7,
    LargeCapacity = 11,
    FirstOwn = 256,
};
}

// Raster capabilities (DeviceMetrics::rasterCaps).
namespace RasterCap {
enum : int32_t {
    BitBlt = 0x0001,
    Banding = 0x0002,
    Scaling = 0x0004,
    Bitmap64 = 0x0008,
    Gdi20Output = 0x0010,
    DiBitmap = 0x0080,
    Palette = 0x0100,
    StretchBlt = 0x0800,
    FloodFill = 0x1000,
    StretchDib = 0x2000,
};
}

// The job settings of a printer as its driver holds them. Every field is 16 bits wide; fields
// says which of them the device mode declares.
struct DeviceMode {
    uint32_t fields = 0;
    int16_t orientation = 0;    // DMORIENT_*
    int16_t paperSize = 0;      // paper code
    int16_t paperLength = 0;    // user-defined paper: length (height), tenths of a mm
    int16_t paperWidth = 0;     // user-defined paper: width, tenths of a mm
    int16_t copies = 0;
    int16_t defaultSource = 0;  // paper-source code
    int16_t printQuality = 0;   // DMRES_* or horizontal dots per inch
    int16_t yResolution = 0;    // vertical dots per inch
    friend bool operator==(const DeviceMode&, const DeviceMode&) = default;
};

// The printer's description strings; an empty string where the printer has nothing to say.
struct PrinterDescription {
    QString PrinterName;
    QString ServerName;      // print server; empty for a queue of this machine
    QString ShareName;
    QString PortName;        // where the printer is reached (its device URI)
    QString DriverName;      // make and model
    QString Comment;
    QString Location;
    QString SepFile;         // separator (banner) pages
    QString PrintProcessor;
    QString Datatype;        // what the program sends
    QString Parameters;
};

// What a printer offers for its driver defaults, read when it is made current.
struct PrinterCapabilities {
    struct Paper {
        QString name;
        int16_t code = 0;
        QSize size{0, 0};  // width and length, tenths of a mm
    };
    struct Bin {
        QString name;
        int16_t code = 0;
    };
    std::optional<DeviceMode> defaults;  // none: the printer has no device mode
    std::vector<Paper> papers;           // in the printer's order
    std::vector<Bin> bins;               // in the printer's order
    std::vector<QSize> resolutions;      // (x, y) dots per inch, in the printer's order
    int maxCopies = -1;                  // -1: unknown
};

// Geometry of a paper on a printer, all in printer dots.
struct PaperGeometry {
    QSize PixelsPerInch{0, 0};   // horizontal (width) and vertical (height) dots per inch
    QSize PhysPageSize{0, 0};    // the whole sheet
    QSize OffsetStart{0, 0};     // from the sheet's left and top edges to the printable area
    QSize PageSize{0, 0};        // the printable area
    QMargins HardMargins;  // the non-printable bands on the four sides
    bool Loaded = false;   // false until the geometry has been read once
};

// The geometry and raster capabilities of a device mode, all in printer dots.
struct DeviceMetrics {
    int32_t rasterCaps = 0;  // RC_* bits
    QSize pixelsPerInch{0, 0};     // horizontal and vertical dots per inch
    QSize physicalSize{0, 0};      // the whole sheet in the chosen orientation
    QSize physicalOffset{0, 0};    // left and top edges of the sheet to the printable area
    QSize printableSize{0, 0};     // the printable area
};

// What a print document is begun with, besides the device mode.
struct PrintJob {
    QString title;       // the job's name in the printer's queue and the document's title
    QString outputFile;  // where a printer that writes a file puts it; "-" is standard output
};

// One print document: one page per sheet, each the whole paper in the chosen orientation at the
// resolution of the device mode's metrics. Begun by PrinterDriver::begin.
class PrintDocument {
public:
    virtual ~PrintDocument() = default;

    // Adds a page holding the part of `image` from `source` to its right and bottom edges, with
    // `source` landing at `dest` of the printable area ((0, 0) is its corner), 1:1 in printer
    // dots. Only non-white pixels reach the paper; nothing is resampled. Raises Error when the
    // page cannot be sent (the document is then to be aborted).
    virtual void page(const QImage& image, QPoint source, QPoint dest) = 0;

    // True when the document takes sheets described by their marks (the page below), which
    // costs far less than a page image; otherwise the run sends page images.
    virtual bool takesMarks() const { return false; }

    // Adds the page the sheet `drawing` describes, exactly as the page of its image: the same
    // dots at the same places.
    virtual void page(const PageDrawing& drawing, QPoint source, QPoint dest)
    {
        page(rasterise(drawing), source, dest);
    }

    // Ends the document and hands the whole job over. Returns what the user must know about a
    // job that was handed over but does not print yet (its queue is paused), else an empty
    // text. Raises Error when the job could not be handed over; nothing of it is then left.
    virtual QString end() = 0;

    // Cancels the document: nothing half-printed is left queued or written. Never raises.
    virtual void abort() noexcept = 0;
};

class PrinterDriver {
public:
    virtual ~PrinterDriver() = default;

    virtual QString name() const = 0;
    // The description; false when the printer cannot be described.
    virtual bool describe(PrinterDescription& out) = 0;
    // Reads the capabilities afresh; raises Error naming the printer when it cannot be reached
    // or does not answer in time.
    virtual PrinterCapabilities capabilities() = 0;
    // Geometry of a device mode (null: the driver's defaults), for the capabilities read last.
    virtual DeviceMetrics metrics(const DeviceMode* mode) = 0;
    // True when the printer writes its documents to a file the user chooses (PrintJob::outputFile).
    virtual bool printsToFile() const = 0;
    // Begins a document with the device mode (null: the driver's defaults) and the geometry of
    // metrics(mode). Raises Error when it cannot be begun.
    virtual std::unique_ptr<PrintDocument> begin(const DeviceMode* mode, const PrintJob& job) = 0;
};

// The printers to choose from, in the order they are listed.
struct Printers {
    std::vector<std::shared_ptr<PrinterDriver>> drivers;
    int current = -1;   // the printer current at first (the system's default); -1: the first
    QString listError;  // why the print server's printers are missing; empty when it answered
};

} // namespace ostrilo
