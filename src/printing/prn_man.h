#pragma once
// The printer manager: lists the printers, makes one active and reads its description, papers,
// paper sources, resolutions and the geometry of the active paper, and holds the job settings
// the user may change, each with a change flag. Every write of a setting re-applies all settings
// changed since the printer was made active onto fresh driver defaults. It also converts lengths
// between the user's unit and printer dots.
//
// It works on a list of printer drivers (printer_driver.h) and keeps, for the active printer, its
// capabilities and the device mode that documents are begun with; a manager made without
// printers holds only its unit and serves the conversions.
#include "printing/printer_driver.h"
#include "support/units.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ostrilo {

// A paper of the active printer. Size is width and length in tenths of a mm as the driver
// reports them (0 x 0 for the "< Custom size >" entry).
struct PrinterPaper {
    QString Name;  // at most 64 characters
    int16_t ID = 0;
    QSize Size{0, 0};
};
using PrinterPapers = std::vector<PrinterPaper>;

struct PrinterResolution {
    int32_t ResX = 0;
    int32_t ResY = 0;
    friend bool operator==(const PrinterResolution&, const PrinterResolution&) = default;
};
using PrinterResolutions = std::vector<PrinterResolution>;

// A paper source (bin) of the active printer.
struct PaperSource {
    QString Name;  // at most 24 characters
    int16_t ID = 0;
};
using PaperSources = std::vector<PaperSource>;

using PaperSizes = std::vector<QSize>;

// Description of the active printer: the eleven strings, then its raster capabilities.
struct PrinterDetails : PrinterDescription {
    bool Banding = false;
    bool BitBlt = false;
    bool Bitmap64 = false;
    bool DiBitmap = false;
    bool FloodFill = false;
    bool GDI20Out = false;
    bool Palette = false;
    bool Scaling = false;
    bool StretchBlt = false;
    bool StretchDIBits = false;
};

class PrinterManager {
public:
    // Only the unit: no printers (enough for the conversions).
    PrinterManager();
    // Takes the printers and a copy of their names; no printer is made active.
    explicit PrinterManager(Printers printers);
    ~PrinterManager();
    PrinterManager(const PrinterManager&) = delete;
    PrinterManager& operator=(const PrinterManager&) = delete;

    // Makes the printer at Index active (a negative index reloads the current one) with its
    // driver defaults, loads its description, papers, paper geometry, resolutions and paper
    // sources, reads the settings back and clears every change flag. A printer that cannot be
    // reached raises Error naming it; the current printer then stays as it was.
    void setActivePrinter(int Index);
    // Reads the job settings back from the device mode and the resolution from the printer.
    void refreshSettings();

    int findPrinterIndexByName(const QString& PrinterName) const;  // -1 when absent
    QString findPaperNameById(int16_t ID) const;                  // empty when absent
    bool copiesAssignable() const;
    int getMaxCopies() const;  // -1 when unknown
    bool orientationAssignable() const;

    // Properties. Paperlength/Paperwidth are in the current unit (stored as millimetres) and
    // apply nothing on their own; the other writes set their change flag and apply the settings.
    float paperLength() const;
    void setPaperLength(float Value);
    float paperWidth() const;
    void setPaperWidth(float Value);
    int16_t paperSize() const { return m_paperSize; }
    void setPaperSize(int16_t Value);
    // The device mode's quality sign-extended: DMRES_* codes read as their 32-bit two's-complement
    // patterns (compare through int32_t), a positive value is a horizontal resolution.
    uint32_t printQuality() const { return m_printQuality; }
    void setPrintQuality(uint32_t Value);
    int32_t copies() const { return m_copies; }
    void setCopies(int32_t Value);
    int32_t orientation() const { return m_orientation; }
    void setOrientation(int32_t Value);
    int32_t bin() const { return m_bin; }
    void setBin(int32_t Value);
    // The resolution the printer actually uses (cx horizontal, cy vertical dots per inch).
    QSize resolution() const { return {m_resolutionX, m_resolutionY}; }
    void setResolution(QSize Value);
    Unit measureUnit() const { return m_unit; }
    void setMeasureUnit(Unit unit) { m_unit = unit; }

    // The print document on the active printer with the settings written last (see
    // PrinterDriver::begin).
    std::unique_ptr<PrintDocument> beginDoc(const PrintJob& job = {});
    // True while a document begun here is open.
    bool printing() const;
    // True when the active printer writes to a file the user chooses.
    bool printsToFile() const;
    // Position of the current printer in PrinterList; -1 when there is none.
    int printerIndex() const { return m_current; }
    // Why the print server's printers are missing from the list; empty when it answered.
    QString listError() const { return m_printers.listError; }

    QSize unitsToDots(QSize PixelsPerInch, QSizeF Val) const;
    QSizeF dotsToUnits(QSize PixelsPerInch, QSize Val) const;
    int32_t unitsToDotsX(QSize PixelsPerInch, float Val) const;
    int32_t unitsToDotsY(QSize PixelsPerInch, float Val) const;
    float dotsToUnitsX(QSize PixelsPerInch, int32_t Val) const;
    float dotsToUnitsY(QSize PixelsPerInch, int32_t Val) const;

    // Change flags (true from a write of the setting until the next setActivePrinter).
    bool paperSizeChanged() const { return m_paperSizeChanged; }
    bool printQualityChanged() const { return m_printQualityChanged; }
    bool copiesChanged() const { return m_copiesChanged; }
    bool orientationChanged() const { return m_orientationChanged; }
    bool binChanged() const { return m_binChanged; }
    bool resolutionChanged() const { return m_resolutionChanged; }

private:
    PrinterDriver& driver() const;
    const PrinterCapabilities& capabilities();
    void resetDeviceMode();
    const DeviceMode* deviceMode() const { return m_mode ? &*m_mode : nullptr; }
    void loadPrinterInfo();
    void loadPapers();
    void loadPaperInfo();
    void loadResolutions();
    void loadBins();
    void applySettings();

    Printers m_printers;
    int m_current = -1;
    std::optional<PrinterCapabilities> m_caps;  // of the current printer, once read
    std::optional<DeviceMode> m_mode;           // the current device mode; none without one
    uint32_t m_capabilities = 0;                // the fields of the driver's defaults
    std::shared_ptr<int> m_openDocuments = std::make_shared<int>(0);

    int16_t m_paperSize = 0;
    float m_paperLength = 0;
    float m_paperWidth = 0;
    bool m_paperSizeChanged = false;
    uint32_t m_printQuality = 0;
    bool m_printQualityChanged = false;
    int32_t m_copies = 0;
    bool m_copiesChanged = false;
    int32_t m_orientation = 0;
    bool m_orientationChanged = false;
    int32_t m_bin = 0;
    bool m_binChanged = false;
    int32_t m_resolutionY = 0;
    int32_t m_resolutionX = 0;
    bool m_resolutionChanged = false;
    Unit m_unit = Unit::Mm;

public:
    QStringList PrinterList;  // names of the printers, taken once at creation
    PrinterDetails PrinterInfo;
    PrinterPapers Papers;
    PaperGeometry PaperInfo;
    PrinterResolutions Resolutions;
    PaperSources Bins;
};

} // namespace ostrilo
