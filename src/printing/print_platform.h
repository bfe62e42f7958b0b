#pragma once
// The printing services the printer manager relies on, and nothing more: the printer names, the
// current printer with its device mode (the job settings as the printer's driver holds them),
// its description, its capabilities for the driver's defaults, the device metrics of the current
// device mode, and the print document.
//
// Implementations: CupsPlatform (the CUPS queues, cups_platform.h) followed by the built-in
// "PDF file" printer (pdf_printer.h), both behind systemPrintPlatform(); tests use a scripted
// fake (tests/common/fake_print_platform.h).
#include "printing/units.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace ostrilo {

class PrintDocument;

// Bits of DeviceMode::dmFields: which fields a device mode declares.
enum : uint32_t {
    DM_ORIENTATION = 0x0001,
    DM_PAPERSIZE = 0x0002,
    DM_PAPERLENGTH = 0x0004,
    DM_PAPERWIDTH = 0x0008,
    DM_COPIES = 0x0100,
    DM_DEFAULTSOURCE = 0x0200,
    DM_PRINTQUALITY = 0x0400,
    DM_YRESOLUTION = 0x2000,
};

// Paper codes (dmPaperSize): a few named ones; the user-defined size takes its width and length
// from dmPaperWidth/dmPaperLength. Codes above 256 are the printer's own papers.
enum : int16_t {
    DMPAPER_LETTER = 1,
    DMPAPER_LEGAL = 5,
    DMPAPER_A3 = 8,
    DMPAPER_A4 = 9,
    DMPAPER_A5 = 11,
    DMPAPER_USER = 256,
};
enum : int16_t { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
// Quality codes (dmPrintQuality below zero); a positive dmPrintQuality is a horizontal resolution.
enum : int16_t { DMRES_DRAFT = -1, DMRES_LOW = -2, DMRES_MEDIUM = -3, DMRES_HIGH = -4 };
// Paper-source codes (dmDefaultSource) with a fixed meaning.
enum : int16_t {
    DMBIN_UPPER = 1,
    DMBIN_LOWER = 2,
    DMBIN_MIDDLE = 3,
    DMBIN_MANUAL = 4,
    DMBIN_ENVELOPE = 5,
    DMBIN_AUTO = 7,
    DMBIN_LARGECAPACITY = 11,
    DMBIN_USER = 256,
};

// Raster capabilities (DeviceMetrics::rasterCaps).
enum : int32_t {
    RC_BITBLT = 0x0001,
    RC_BANDING = 0x0002,
    RC_SCALING = 0x0004,
    RC_BITMAP64 = 0x0008,
    RC_GDI20_OUTPUT = 0x0010,
    RC_DI_BITMAP = 0x0080,
    RC_PALETTE = 0x0100,
    RC_STRETCHBLT = 0x0800,
    RC_FLOODFILL = 0x1000,
    RC_STRETCHDIB = 0x2000,
};

// The job settings of a printer as its driver holds them. Every field is 16 bits wide; dmFields
// says which of them the device mode declares.
struct DeviceMode {
    uint32_t dmFields = 0;
    int16_t dmOrientation = 0;    // DMORIENT_*
    int16_t dmPaperSize = 0;      // paper code
    int16_t dmPaperLength = 0;    // user-defined paper: length (height), tenths of a mm
    int16_t dmPaperWidth = 0;     // user-defined paper: width, tenths of a mm
    int16_t dmCopies = 0;
    int16_t dmDefaultSource = 0;  // paper-source code
    int16_t dmPrintQuality = 0;   // DMRES_* or horizontal dots per inch
    int16_t dmYResolution = 0;    // vertical dots per inch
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

// The geometry and capabilities of the current device mode, all in printer dots.
struct DeviceMetrics {
    int32_t rasterCaps = 0;  // RC_* bits
    TSize pixelsPerInch;     // horizontal and vertical dots per inch
    TSize physicalSize;      // the whole sheet in the chosen orientation
    TSize physicalOffset;    // left and top edges of the sheet to the printable area
    TSize printableSize;     // the printable area
};

// Capability queries; each answers for the current printer's driver defaults.
enum class DeviceCapability {
    Papers,       // number of paper codes
    PaperNames,   // number of paper names
    PaperSizes,   // number of paper sizes
    Bins,         // number of paper-source codes
    BinNames,     // number of paper-source names
    Resolutions,  // number of resolutions
    Copies,       // the greatest number of copies
};

class PrintPlatform {
public:
    virtual ~PrintPlatform() = default;

    // The names of the printers, in the platform's order; read once and cached.
    virtual QStringList printers() = 0;
    // Position of the current printer in printers(); -1 when there is none.
    virtual int printerIndex() const = 0;
    // Makes that printer current with its driver-default device mode. Raises Error (naming the
    // printer) when it cannot be reached; the current printer then stays as it was.
    virtual void setPrinterIndex(int index) = 0;

    // Discards the current device mode and builds a new one from the driver's defaults.
    virtual void resetDeviceMode() = 0;
    // The current printer's device mode, to read and write in place; null when its driver
    // supplies none. Valid until the next resetDeviceMode() or setPrinterIndex().
    virtual DeviceMode* deviceMode() = 0;
    // The dmFields of the device mode built by the last reset (what the printer lets the user set).
    virtual uint32_t capabilities() const = 0;

    // The description of the printer of that name; false when it cannot be opened or described.
    virtual bool describe(const QString& name, PrinterDescription& out) = 0;

    // The count for a capability query (for Copies: the maximum); -1 when the query fails.
    virtual int deviceCapabilities(DeviceCapability what) = 0;
    // The entries of the capability queries, in the driver's order. A name may be longer than
    // its slot or hold a NUL; the reader cuts it.
    virtual QStringList paperNames() = 0;
    virtual std::vector<int16_t> papers() = 0;
    virtual std::vector<TSize> paperSizes() = 0;  // width and length, tenths of a mm
    virtual QStringList binNames() = 0;
    virtual std::vector<int16_t> bins() = 0;
    virtual std::vector<TSize> resolutions() = 0;  // (x, y) dots per inch

    // Geometry and raster capabilities of the current device mode.
    virtual DeviceMetrics deviceMetrics() = 0;

    // True while a document begun on this platform is open.
    virtual bool printing() const = 0;
    // True when the current printer writes its documents to a file that the user chooses (then
    // beginDocument needs that file's path; other printers ignore it).
    virtual bool printsToFile() const = 0;
    // Begins a print document on the current printer with the current device mode: pages of the
    // whole paper in the chosen orientation, at the resolution of deviceMetrics(); the first page
    // is begun at once. Raises Error when the document cannot be begun.
    virtual std::unique_ptr<PrintDocument> beginDocument(const QString& outputFile) = 0;
};

// The printers of this machine: the CUPS queues in CUPS's order, then the built-in "PDF file"
// printer, which is always there (also when CUPS is not running). The current printer is the
// CUPS default queue, or the PDF printer when there is none.
std::shared_ptr<PrintPlatform> systemPrintPlatform();

} // namespace ostrilo
