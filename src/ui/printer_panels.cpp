/*
 * Builds the main window's two floating printer panels and fills them from the printer manager.
 * FloatingPanel gives both panels their grey sunken frame, starts them hidden, lets the user drag
 * them inside the parent and hides them on Escape. MoreOptionsPanel creates its lists, orientation
 * buttons, copies field, offset fields and calibration button all disabled; updateOptionsPanel
 * then selects the manager's settings and enables the lists, buttons and field it handles.
 * PrinterInfoPanel builds its label groups from row tables, and updateInfoPanel fills them. Both
 * update functions do nothing until PaperInfo.Loaded is set. updateInfoPanel names the bin from
 * the options panel's bin list, so that list must be filled first.
 */
#include "ui/printer_panels.h"

#include "printing/paper.h"
#include "printing/print_quality.h"
#include "printing/prn_man.h"
#include "sheet/print_run.h"
#include "sheet/sheet_settings.h"
#include "ui/main_widgets.h"
#include "ui/click_label.h"
#include "support/numeric.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ostrilo {

namespace {

// Background of every floating panel, applied to the Window role in the FloatingPanel constructor.
const QColor kPanelColor(232, 232, 232);
// Text colour of the "refresh" and "X" captions.
const QColor kLinkColor(128, 128, 128);

// Translates under the "ostrilo::FloatingPanel" context, so every text passed here must be
// registered under that same context with QT_TRANSLATE_NOOP, as the quality captions, row captions
// and tooltips are.
QString trPanel(const char* text)
{
    return QCoreApplication::translate("ostrilo::FloatingPanel", text);
}

// The captions of the print qualities (kPrintQualities), for the translations.
[[maybe_unused]] const char* const kQualityCaptions[] = {
    QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "High"), QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Medium"),
    QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Low"), QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Draft")};

QComboBox* listBox(const char* name, QWidget* parent)
{
    // Each list starts disabled; updateOptionsPanel enables the quality and bin lists once a paper
    // is loaded.
    QComboBox* c = pickList(name, QCoreApplication::translate("ostrilo::FloatingPanel", "Default"), parent);
    c->setEnabled(false);
    return c;
}

// A grey link-style caption: "refresh" (underlined) at the panel's bottom left, "X" at its top right.
ClickLabel* linkLabel(const QString& text, const char* name, bool underline, const QString& spoken, QWidget* parent)
{
    // The accessible name gives screen readers a word such as "Close" where the visible text is
    // only "X".
    auto* l = named(new ClickLabel(text, parent), name);
    l->setLinkStyle();
    l->setAccessibleName(spoken);
    QPalette pal = l->palette();
    // Setting WindowText in the label's own palette recolours only this caption.
    pal.setColor(QPalette::WindowText, kLinkColor);
    l->setPalette(pal);
    QFont f = l->font();
    f.setUnderline(underline);
    l->setFont(f);
    return l;
}

// The panel's frame: "X" on the top row, `body` in the middle, "refresh" on the bottom row.
void framePanel(QWidget* panel, QLayout* body, ClickLabel* close, ClickLabel* refresh)
{
    // The column fills the whole panel: the close caption is pinned right, the body takes the
    // middle, and refresh is pinned left.
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 3, 6, 8);
    column->setSpacing(kSpacing);
    column->addWidget(close, 0, Qt::AlignRight);
    column->addLayout(body);
    column->addWidget(refresh, 0, Qt::AlignLeft);
}

// A length of `dots` across (or, `vertical`, down) the paper in the manager's unit, e.g. "5.08 mm".
QString lengthText(const PrinterManager& man, QSize ppi, int32_t dots, bool vertical)
{
    // Each axis is converted separately because the ppi may differ across and down. The boolean
    // passed to formatUnitValue is true only when the manager's unit is inches.
    const float units = vertical ? man.dotsToUnitsY(ppi, dots) : man.dotsToUnitsX(ppi, dots);
    return formatUnitValue(units, man.measureUnit() == Unit::In) + QLatin1Char(' ') + QLatin1String(unitName(man.measureUnit()));
}

} // namespace

// The panel starts hidden; its owner shows it. Auto-fill is needed, or the Window colour set below
// would never be painted behind the controls.
FloatingPanel::FloatingPanel(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColor);
    setPalette(pal);
    hide();
}

void FloatingPanel::mousePressEvent(QMouseEvent* e)
{
    // Raising it puts the panel above the other floating panel when they overlap. The press point
    // is recorded in the panel's own coordinates, and accepting the event keeps it from reaching
    // the parent.
    raise();
    m_dragging = true;
    m_grab = e->position().toPoint();
    e->accept();
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_dragging || !parentWidget())
        return;
    // Subtracting the grab point keeps the spot that was pressed under the cursor. The panel is
    // then clamped so it stays fully inside the parent.
    QPoint to = mapToParent(e->position().toPoint()) - m_grab;
    const QSize room = parentWidget()->size() - size();
    // The std::max with 0 keeps clamp's upper bound from falling below its lower bound when the
    // panel is larger than the parent. Example: parent 800x600, panel 300x200, room 500x400; a
    // drag to x = -20 gives 0 and one to x = 620 gives 500. A 900-wide panel has room -100, which
    // becomes 0, so x stays at 0.
    to.setX(std::clamp(to.x(), 0, std::max(room.width(), 0)));
    to.setY(std::clamp(to.y(), 0, std::max(room.height(), 0)));
    move(to);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent*)
{
    // Ends the drag, so moves that arrive after release no longer move the panel.
    m_dragging = false;
}

void FloatingPanel::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the panel, as its "X" does.
    if (e->key() == Qt::Key_Escape) {
        // Focus goes back to the parent so it does not stay on a control of the hidden panel.
        hide();
        if (parentWidget())
            parentWidget()->setFocus();
        return;
    }
    // Every other key takes QFrame's normal handling.
    QFrame::keyPressEvent(e);
}

// Grid rows: 0 to 2 hold the quality, bin and resolution lists, each with its caption in column 0
// and the list spanning columns 1 to 3. Row 3 holds orientation and copies, row 4 the offsets and
// row 5 the calibration button. Every input starts disabled.
MoreOptionsPanel::MoreOptionsPanel(QWidget* parent) : FloatingPanel(QStringLiteral("MorePanel"), parent)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    QualityCombo = listBox("QualityCombo", this);
    // The captions are appended in kPrintQualities order, which is the order updateOptionsPanel
    // relies on when it selects by printQualityIndex.
    for (const PrintQuality& q : kPrintQualities)
        QualityCombo->addItem(trPanel(q.caption));
    // An index of -1 shows no quality until updateOptionsPanel selects one.
    QualityCombo->setCurrentIndex(-1);
    BinsCombo = listBox("BinsCombo", this);
    ResolCombo = listBox("ResolCombo", this);
    grid->addWidget(caption(QCoreApplication::translate("ostrilo::FloatingPanel", "&Quality:"), QualityCombo, this), 0, 0);
    grid->addWidget(QualityCombo, 0, 1, 1, 3);
    grid->addWidget(caption(QCoreApplication::translate("ostrilo::FloatingPanel", "Paper &source:"), BinsCombo, this), 1, 0);
    grid->addWidget(BinsCombo, 1, 1, 1, 3);
    grid->addWidget(caption(QCoreApplication::translate("ostrilo::FloatingPanel", "Printer &resolution:"), ResolCombo, this), 2, 0);
    grid->addWidget(ResolCombo, 2, 1, 1, 3);

    OrientationGroup = named(new QGroupBox(QCoreApplication::translate("ostrilo::FloatingPanel", " Orientation "), this), "OrientationGroup");
    PortraitRadio = choice<QRadioButton>("PortraitRadio", QCoreApplication::translate("ostrilo::FloatingPanel", "&Portrait"), OrientationGroup);
    // The "Tag" values 1 and 2 are the orientation codes that updateOptionsPanel and
    // updateInfoPanel compare man.orientation() with.
    PortraitRadio->setProperty("Tag", 1);
    LandscapeRadio = choice<QRadioButton>("LandscapeRadio", QCoreApplication::translate("ostrilo::FloatingPanel", "&Landscape"), OrientationGroup);
    LandscapeRadio->setProperty("Tag", 2);
    auto* orientation = new QHBoxLayout(OrientationGroup);
    orientation->setContentsMargins(8, 2, 8, 4);
    for (QRadioButton* r : {PortraitRadio, LandscapeRadio}) {
        r->setEnabled(false);
        orientation->addWidget(r);
    }
    grid->addWidget(OrientationGroup, 3, 0, 1, 2);

    CopiesEdit = digitsEdit("CopiesEdit", this);
    CopiesEdit->setToolTipDuration(10000);
    CopiesEdit->setEnabled(false);
    // Stores 0 as the limit until updateOptionsPanel stores the real one.
    setMaxCopies(0);
    auto* copies = new QHBoxLayout;
    copies->addWidget(caption(QCoreApplication::translate("ostrilo::FloatingPanel", "&Copies:"), CopiesEdit, this));
    copies->addWidget(CopiesEdit);
    grid->addLayout(copies, 3, 2, 1, 2, Qt::AlignRight | Qt::AlignBottom);

    // Builds one offset field. The placeholder "0" shows while the field is empty, and the
    // tooltip's %1 takes kMaxOffsetMm. The tip text is registered with QT_TRANSLATE_NOOP and
    // translated here through trPanel, under the same context.
    auto offsetEdit = [this](const char* name, const char* tip) {
        QLineEdit* e = lengthEdit(name, this);
        e->setPlaceholderText(QStringLiteral("0"));
        e->setToolTip(trPanel(tip).arg(kMaxOffsetMm));
        e->setToolTipDuration(10000);
        e->setEnabled(false);
        return e;
    };
    OffsetXEdit = offsetEdit("OffsetXEdit", QT_TRANSLATE_NOOP("ostrilo::FloatingPanel",
                                                              "Moves everything this printer prints to the right "
                                                              "(negative: to the left), at most %1 mm"));
    OffsetYEdit = offsetEdit("OffsetYEdit", QT_TRANSLATE_NOOP("ostrilo::FloatingPanel",
                                                              "Moves everything this printer prints down "
                                                              "(negative: up), at most %1 mm"));
    // The unit text starts as the literal "mm".
    OffsetUnitLabel = named(new QLabel(QStringLiteral("mm"), this), "OffsetUnitLabel");
    // The X field, the "down:" caption, the Y field and the unit share one row; the trailing
    // stretch keeps them packed to the left.
    auto* offset = new QHBoxLayout;
    offset->setSpacing(kSpacing);
    offset->addWidget(OffsetXEdit);
    offset->addWidget(caption(QCoreApplication::translate("ostrilo::FloatingPanel", "do&wn:"), OffsetYEdit, this));
    offset->addWidget(OffsetYEdit);
    offset->addWidget(OffsetUnitLabel);
    offset->addStretch(1);
    // The X field's caption goes in column 0, like the list captions above it, and the rest of the
    // row spans columns 1 to 3.
    grid->addWidget(caption(QCoreApplication::translate("ostrilo::FloatingPanel", "O&ffset right:"), OffsetXEdit, this), 4, 0);
    grid->addLayout(offset, 4, 1, 1, 3);
    CalibrationBt = button("CalibrationBt", QCoreApplication::translate("ostrilo::FloatingPanel", "Print calibration pa&ge"), this);
    CalibrationBt->setToolTip(trPanel("A page with the label grid, a cross at each label's centre and rulers, "
                                      "to measure the printer's offset"));
    CalibrationBt->setEnabled(false);
    grid->addWidget(CalibrationBt, 5, 1, 1, 3, Qt::AlignLeft);
    // Only column 1 stretches, so the lists widen with the panel while the captions keep their
    // width.
    grid->setColumnStretch(1, 1);

    RefreshControlsLabel = linkLabel(QCoreApplication::translate("ostrilo::FloatingPanel", "refresh"), "RefreshControlsLabel", true, QCoreApplication::translate("ostrilo::FloatingPanel", "Refresh"), this);
    CloseOptionsLabel = linkLabel(QStringLiteral("X"), "CloseOptionsLabel", false, QCoreApplication::translate("ostrilo::FloatingPanel", "Close"), this);
    // The body grid becomes the middle of the panel's column, between "X" and "refresh".
    framePanel(this, grid, CloseOptionsLabel, RefreshControlsLabel);
    // Tab goes from "X" to the lists in reading order, "refresh" last.
    setTabOrder(CloseOptionsLabel, QualityCombo);
    // Links the last control to refresh, so it is reached last in the tab chain.
    setTabOrder(CalibrationBt, RefreshControlsLabel);
}

// Reads the "Tag" property of the copies field; toInt gives 0 if the property was never set.
int MoreOptionsPanel::maxCopies() const
{
    return CopiesEdit->property("Tag").toInt();
}

void MoreOptionsPanel::setMaxCopies(int value)
{
    CopiesEdit->setProperty("Tag", value);
}

// Each Row ties a caption, an object name and the address of the member that will hold the value
// label. The lambda writes each created label through that address. Layout: printer details in
// column 0 over rows 0 and 1, hard margins in row 2 of column 0, settings in row 0 of column 1,
// and current paper in rows 1 and 2 of column 1.
PrinterInfoPanel::PrinterInfoPanel(QWidget* parent) : FloatingPanel(QStringLiteral("InfoPanel"), parent)
{
    struct Row {
        const char* text;
        const char* name;
        QLabel** label;
    };
    auto group = [this](const char* title, std::initializer_list<Row> items) {
        auto* g = new QGroupBox(trPanel(title), this);
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(8, 4, 8, 6);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(1);
        int row = 0;
        for (const Row& r : items)
            *r.label = valueRow(grid, row++, trPanel(r.text), r.name);
        grid->setColumnStretch(1, 1);
        // Stretching the empty row below the last one keeps the value rows packed at the top of a
        // taller group.
        grid->setRowStretch(row, 1);
        return g;
    };
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->addWidget(group(QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", " Printer information "),
                          {{QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Printer:"), "PrinterLabel", &PrinterLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Server:"), "ServerLabel", &ServerLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Share:"), "ShareLabel", &ShareLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Port:"), "PortLabel", &PortLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Driver:"), "DriverLabel", &DriverLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Location:"), "LocationLabel", &LocationLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "SepFile:"), "SepFileLabel", &SepFileLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Processor:"), "ProcessorLabel", &ProcessorLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Datatype:"), "DatatypeLabel", &DatatypeLabel}}),
                    0, 0, 2, 1);
    grid->addWidget(group(QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", " Hard margins "),
                          {{QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Left:"), "HMarLeftLabel", &HMarLeftLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Top:"), "HMarTopLabel", &HMarTopLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Right:"), "HMarRightLabel", &HMarRightLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Bottom:"), "HMarBottomLabel", &HMarBottomLabel}}),
                    2, 0);
    grid->addWidget(group(QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", " Settings "),
                          {{QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Resolution:"), "ResolutionLabel", &ResolutionLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Quality:"), "QualityLabel", &QualityLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Orientation:"), "OrientationLabel", &OrientationLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Assigned bin:"), "BinLabel", &BinLabel}}),
                    0, 1);
    grid->addWidget(group(QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", " Current paper "),
                          {{QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Paper format:"), "CurPaperLabel", &CurPaperLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Physical width:"), "PhysWidthLabel", &PhysWidthLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Physical height:"), "PhysHeightLabel", &PhysHeightLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Horizontal offset:"), "HorizOffsetLabel", &HorizOffsetLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Vertical offset:"), "VertOffsetLabel", &VertOffsetLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Page width:"), "PageWidthLabel", &PageWidthLabel},
                           {QT_TRANSLATE_NOOP("ostrilo::FloatingPanel", "Page height:"), "PageHeightLabel", &PageHeightLabel}}),
                    1, 1, 2, 1);

    // Bold status value; updateInfoPanel sets it to BUSY or READY.
    StatusLabel = named(new QLabel(this), "StatusLabel");
    QFont bold = StatusLabel->font();
    bold.setBold(true);
    StatusLabel->setFont(bold);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QCoreApplication::translate("ostrilo::FloatingPanel", "Printer status:"), this));
    status->addWidget(StatusLabel, 1);
    grid->addLayout(status, 3, 1);

    RefreshInfoLabel = linkLabel(QCoreApplication::translate("ostrilo::FloatingPanel", "refresh"), "RefreshInfoLabel", true, QCoreApplication::translate("ostrilo::FloatingPanel", "Refresh"), this);
    CloseInfoLabel = linkLabel(QStringLiteral("X"), "CloseInfoLabel", false, QCoreApplication::translate("ostrilo::FloatingPanel", "Close"), this);
    framePanel(this, grid, CloseInfoLabel, RefreshInfoLabel);
    // Tab order runs from X to refresh.
    setTabOrder(CloseInfoLabel, RefreshInfoLabel);
}

QString resolutionItemText(QSize pair)
{
    // Always prints both numbers: QSize(600, 300) gives "600 x 300 dpi".
    return QStringLiteral("%1 x %2 dpi").arg(pair.width()).arg(pair.height());
}

QString resolutionText(QSize ppi)
{
    // QSize(600, 600) gives "600 dpi"; QSize(1200, 600) falls through to "1200 x 600 dpi".
    return ppi.width() == ppi.height() ? QStringLiteral("%1 dpi").arg(ppi.width()) : resolutionItemText(ppi);
}

QString qualityText(uint32_t printQuality)
{
    const int i = printQualityIndex(printQuality);
    // A negative index from printQualityIndex shows "Not specified". Any other index reads the
    // caption from kPrintQualities and translates it through the registered captions.
    return i < 0 ? QCoreApplication::translate("ostrilo::FloatingPanel", "Not specified") : trPanel(kPrintQualities[size_t(i)].caption);
}

void updateOptionsPanel(const PrinterManager& man, QComboBox* PapersCombo, MoreOptionsPanel& panel)
{
    if (!man.PaperInfo.Loaded)
        return;

    // Found by its code: the list shows the names in the user's language.
    PapersCombo->setCurrentIndex(PapersCombo->findData(int(man.paperSize())));

    QLineEdit* copies = panel.CopiesEdit;
    // The tooltip is cleared first so a limit shown for an earlier printer does not stay.
    copies->setToolTip(QString());
    // The limit is stored even when copies cannot be set, but the tooltip appears only for a
    // positive limit.
    const int max = copiesLimit(man);
    panel.setMaxCopies(max);
    if (man.copiesAssignable()) {
        copies->setEnabled(true);
        copies->setText(QString::number(man.copies()));
        if (max > 0)
            copies->setToolTip(QCoreApplication::translate("ostrilo::FloatingPanel", "Can specify up to %1 copies").arg(max));
    } else {
        // When copies cannot be set, the field is disabled and shows 1.
        copies->setEnabled(false);
        copies->setText(QStringLiteral("1"));
    }

    if (man.orientationAssignable()) {
        panel.PortraitRadio->setEnabled(true);
        panel.LandscapeRadio->setEnabled(true);
        // Orientation codes other than 1 and 2 leave the buttons as they were.
        if (man.orientation() == 1)
            panel.PortraitRadio->setChecked(true);
        else if (man.orientation() == 2)
            panel.LandscapeRadio->setChecked(true);
    } else {
        // Radio buttons of one group never show none checked unless exclusivity is lifted.
        for (QRadioButton* r : {panel.PortraitRadio, panel.LandscapeRadio}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
            // Unchecked and disabled when the printer cannot set orientation.
            r->setEnabled(false);
        }
    }

    // A quality unknown to printQualityIndex gives -1, which leaves the list showing nothing, but
    // it is still enabled.
    panel.QualityCombo->setCurrentIndex(printQualityIndex(man.printQuality()));
    panel.QualityCombo->setEnabled(true);

    // The bin list is filled elsewhere; an empty list stays disabled. If the bin is not found, the
    // previous selection stays and the list is still enabled.
    if (panel.BinsCombo->count() == 0) {
        panel.BinsCombo->setEnabled(false);
    } else {
        const int i = panel.BinsCombo->findData(int(man.bin()));
        if (i >= 0)
            panel.BinsCombo->setCurrentIndex(i);
        panel.BinsCombo->setEnabled(true);
    }

    const QSize ppi = man.PaperInfo.PixelsPerInch;
    // Resolution items carry QSize data, so both directions must match. If no item matches, the
    // previous selection stays. This function never changes whether the resolution list is
    // enabled.
    const int r = panel.ResolCombo->findData(QSize(ppi.width(), ppi.height()));
    if (r >= 0)
        panel.ResolCombo->setCurrentIndex(r);
}

void updateInfoPanel(const PrinterManager& man, bool printing, const MoreOptionsPanel& more, PrinterInfoPanel& info)
{
    const PaperGeometry& paper = man.PaperInfo;
    if (!paper.Loaded)
        return;

    // The printer's descriptive texts are copied as they are.
    const PrinterDetails& p = man.PrinterInfo;
    info.PrinterLabel->setText(p.PrinterName);
    info.ServerLabel->setText(p.ServerName);
    info.ShareLabel->setText(p.ShareName);
    info.PortLabel->setText(p.PortName);
    info.DriverLabel->setText(p.DriverName);
    info.LocationLabel->setText(p.Location);
    info.SepFileLabel->setText(p.SepFile);
    info.ProcessorLabel->setText(p.PrintProcessor);
    info.DatatypeLabel->setText(p.Datatype);

    const QSize ppi = paper.PixelsPerInch;
    info.ResolutionLabel->setText(resolutionText(ppi));

    // Left, right and widths use the horizontal conversion; top, bottom and heights use the
    // vertical one.
    const QMargins& hm = paper.HardMargins;
    info.HMarLeftLabel->setText(lengthText(man, ppi, hm.left(), false));
    info.HMarTopLabel->setText(lengthText(man, ppi, hm.top(), true));
    info.HMarRightLabel->setText(lengthText(man, ppi, hm.right(), false));
    info.HMarBottomLabel->setText(lengthText(man, ppi, hm.bottom(), true));
    info.PhysWidthLabel->setText(lengthText(man, ppi, paper.PhysPageSize.width(), false));
    info.PhysHeightLabel->setText(lengthText(man, ppi, paper.PhysPageSize.height(), true));
    // OffsetStart holds the printable area's start: its width is the horizontal offset and its
    // height the vertical one.
    info.HorizOffsetLabel->setText(lengthText(man, ppi, paper.OffsetStart.width(), false));
    info.VertOffsetLabel->setText(lengthText(man, ppi, paper.OffsetStart.height(), true));
    info.PageWidthLabel->setText(lengthText(man, ppi, paper.PageSize.width(), false));
    info.PageHeightLabel->setText(lengthText(man, ppi, paper.PageSize.height(), true));
    info.CurPaperLabel->setText(paperWindowName(man.findPaperNameById(man.paperSize()), man.paperSize()));

    info.QualityLabel->setText(qualityText(man.printQuality()));
    // Orientation codes other than 1 and 2 leave the previous text in place.
    if (man.orientation() == 1)
        info.OrientationLabel->setText(QCoreApplication::translate("ostrilo::FloatingPanel", "Portrait"));
    else if (man.orientation() == 2)
        info.OrientationLabel->setText(QCoreApplication::translate("ostrilo::FloatingPanel", "Landscape"));
    // The bin's name comes from the options panel's list, so if that list has no item for this
    // bin, the label keeps its previous text.
    const int bin = more.BinsCombo->findData(int(man.bin()));
    if (bin >= 0)
        info.BinLabel->setText(more.BinsCombo->itemText(bin));

    // BUSY while a document is printing, READY otherwise.
    info.StatusLabel->setText(printing ? QCoreApplication::translate("ostrilo::FloatingPanel", "BUSY") : QCoreApplication::translate("ostrilo::FloatingPanel", "READY"));
}

} // namespace ostrilo
