#pragma once
// The two floating panels of the main window's printer controls: "More options" (quality,
// paper source, resolution, orientation, copies) and "Information" (the printer's
// description, its settings, the hard margins and the geometry of the current paper), and
// the two operations that fill them from the printer manager.
#include "support/units.h"

#include <QFrame>
#include <QLabel>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrilo {

class ClickLabel;
class PrinterManager;

// A panel floating over the window, light grey with a lowered bevel, as large as its controls
// need. Pressing a mouse button on its background brings it to the front and lets the user
// drag it within the window; Escape hides it.
class FloatingPanel : public QFrame {
    Q_OBJECT
public:
    FloatingPanel(const QString& name, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;  // PanelMouseDown
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_dragging = false;
    QPoint m_grab;  // where the panel was taken, in its own coordinates
};

// "More options".
class MoreOptionsPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit MoreOptionsPanel(QWidget* parent);

    QComboBox* QualityCombo;
    QComboBox* BinsCombo;
    QComboBox* ResolCombo;
    QGroupBox* OrientationGroup;
    QRadioButton* PortraitRadio;
    QRadioButton* LandscapeRadio;
    QLineEdit* CopiesEdit;
    // The printer's offset (right and down, in the window's unit), remembered per printer, and
    // the page to measure it with.
    QLineEdit* OffsetXEdit;
    QLineEdit* OffsetYEdit;
    QLabel* OffsetUnitLabel;
    QPushButton* CalibrationBt;
    ClickLabel* RefreshControlsLabel;
    ClickLabel* CloseOptionsLabel;

    // The greatest number of copies allowed, kept with the copies field (its "Tag"):
    // 1 when the printer cannot set copies, the driver's answer otherwise (0 or less: unknown).
    int maxCopies() const;
    void setMaxCopies(int value);
};

// "Information".
class PrinterInfoPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit PrinterInfoPanel(QWidget* parent);

    QLabel *PrinterLabel, *ServerLabel, *ShareLabel, *PortLabel, *DriverLabel, *LocationLabel,
        *SepFileLabel, *ProcessorLabel, *DatatypeLabel;
    QLabel *ResolutionLabel, *QualityLabel, *OrientationLabel, *BinLabel;
    QLabel *HMarLeftLabel, *HMarTopLabel, *HMarRightLabel, *HMarBottomLabel;
    QLabel *CurPaperLabel, *PhysWidthLabel, *PhysHeightLabel, *HorizOffsetLabel, *VertOffsetLabel,
        *PageWidthLabel, *PageHeightLabel;
    QLabel* StatusLabel;
    ClickLabel* RefreshInfoLabel;
    ClickLabel* CloseInfoLabel;
};

// "600 x 600 dpi", the text of a resolution list item.
QString resolutionItemText(QSize pair);
// "600 dpi", or "1200 x 600 dpi" when the two directions differ.
QString resolutionText(QSize ppi);
// The caption of a quality code (see kPrintQualities), "Not specified" otherwise.
QString qualityText(uint32_t printQuality);

// Selects in the panels the settings in force: the paper, copies, orientation, quality,
// paper source and resolution. Does nothing until a paper has been loaded. Only selects:
// nothing it does writes back to the printer manager.
void updateOptionsPanel(const PrinterManager& man, QComboBox* PapersCombo, MoreOptionsPanel& panel);

// Fills the information panel, lengths in the manager's unit. `printing` tells whether a
// document is being printed. Does nothing until a paper has been loaded.
void updateInfoPanel(const PrinterManager& man, bool printing, const MoreOptionsPanel& more, PrinterInfoPanel& info);

} // namespace ostrilo
