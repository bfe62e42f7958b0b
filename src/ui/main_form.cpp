// The main window: how it is built (the settings column, the preview, the menu bar, the status
// line and the floating panels, all placed by layouts), its life (first showing, closing) and
// the small handlers of the sheet settings. The printer controls are in main_printer.cpp, the
// preview in main_preview.cpp, the printer offset and calibration page in main_offset.cpp, the
// menus, pasting and dropping in main_menus.cpp, jobs and products in main_jobs.cpp, and
// "Print all" in main_print.cpp.
#include "ui/main_form.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "printing/system_printers.h"
#include "ui/app_icon.h"
#include "ui/click_label.h"
#include "ui/data_form.h"
#include "ui/drawn_picture.h"
#include "ui/error_box.h"
#include "ui/field_marks.h"
#include "ui/main_widgets.h"
#include "ui/notice_bar.h"
#include "ui/printer_panels.h"
#include "ui/real_preview.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <limits>

namespace ostrilo {

namespace {

// Applied at the end of the constructor to every widget that has a tooltip, and to every line
// edit.
constexpr int kHintDurationMs = 10000;
const QColor kHintColor(237, 238, 241);       // 15855341
const QColor kPrevPanelColor(232, 232, 232);  // 15263976
// Both the window's minimum size and its first size.
const QSize kSmallestWindow(700, 600);
// QSettings key for saveGeometry: written in closeEvent and read back at the first show.
const char kGeometryKey[] = "main-window/geometry";

// The "About..." glyph: an "i" in a blue circle.
QIcon aboutGlyph()
{
    // Painted on a 16×16 transparent pixmap: a filled circle, then a white dot with a white bar
    // below it, which together form the letter.
    return QIcon(drawnPicture(16, 16, [](QPainter& g) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 90, 170));
        g.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(7, 3, 2.2, 2.2));
        g.drawRect(QRectF(7, 6.5, 2.2, 6.5));
    }));
}

// The grid used by the group boxes: small margins and the common kSpacing both ways.
QGridLayout* tightGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(kSpacing);
    return grid;
}

} // namespace

// Builds the whole window: the column's sections, the scroll area around them, the preview, the
// status bar, the menu and the job controls, then the layouts, then the floating panels that lie
// over them. The printer manager is made only at the first show; when m_makeManager is empty,
// showEvent falls back to a PrinterManager over the system printers.
MainWindow::MainWindow(ManagerFactory makeManager, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_makeManager(std::move(makeManager))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ostrilo"));
    setWindowIcon(appIcon());
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setAcceptDrops(true);

    // QToolTip's palette applies to the whole application, so every tooltip in the program takes
    // the hint colour, not only this window's.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, kHintColor);
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);
    m_about = AboutSettings::load();
    m_notices = new NoticesCheck(this);
    // The notices check can replace the About settings at any time; m_about follows every
    // replacement.
    connect(m_notices, &NoticesCheck::aboutChanged, this, [this](const AboutSettings& about) { m_about = about; });
    // Until anything is drawn, the preview image is plain panel colour at kPreviewWidth ×
    // kPreviewHeight.
    m_previewImage = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    m_previewImage.fill(kPrevPanelColor);

    // The settings column scrolls when the window is too short for it; the preview takes the rest.
    ControlsColumn = named(new QWidget, "ControlsColumn");
    m_columnLayout = new QVBoxLayout(ControlsColumn);
    m_columnLayout->setContentsMargins(8, 8, 8, 8);
    m_columnLayout->setSpacing(6);
    buildPrinterControls(m_columnLayout);
    buildBarcodeGroup(m_columnLayout);
    buildDistributionGroup(m_columnLayout);
    buildFieldsSection(m_columnLayout);
    // Sections added later through addSection are inserted at this index: after the fields section
    // and before the bottom controls. addSection advances it, so those sections keep the order in
    // which they were added.
    m_sectionsAt = m_columnLayout->count();
    buildBottom(m_columnLayout);
    m_columnLayout->addStretch(1);
    ControlsScroll = named(new QScrollArea(this), "ControlsScroll");
    ControlsScroll->setWidget(ControlsColumn);
    ControlsScroll->setWidgetResizable(true);
    ControlsScroll->setFrameShape(QFrame::NoFrame);
    ControlsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ControlsScroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    ControlsScroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls in it, not to the view
    ControlsColumn->installEventFilter(this);  // its width follows its controls
    buildPreviewArea();
    m_statusBar = named(new QStatusBar(this), "StatusBar");
    m_statusBar->setSizeGripEnabled(false);
    buildMenuBar();
    buildJobControls();

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(ControlsScroll);
    body->addWidget(PrevPanel, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->setMenuBar(m_menuBar);
    root->addLayout(body, 1);
    root->addWidget(m_notices->bar());  // across the whole window, under the preview
    root->addWidget(m_statusBar);

    buildFloatingPanels();
    // Computed once every column control exists; addSection computes it again for each section it
    // inserts.
    setReadingTabOrder();
    // It may grow, never shrink below its first size.
    setMinimumSize(kSmallestWindow);
    resize(kSmallestWindow);
    // Fixes the column's width after the window has its first size; changeEvent fits it again
    // after a font or style change.
    fitControlsColumn();

    // Single-shot at 150 ms: each start() restarts the wait, so a burst of changes leads to a
    // single updateRealPreview.
    m_realPreviewTimer = new QTimer(this);
    m_realPreviewTimer->setSingleShot(true);
    m_realPreviewTimer->setInterval(150);
    connect(m_realPreviewTimer, &QTimer::timeout, this, &MainWindow::updateRealPreview);
    watchSettings();
    setUpVerify();

    // Runs last so that it covers every tooltip set above. Line edits are included even without a
    // tooltip, because the length-field marks give them one later.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->toolTip().isEmpty() || qobject_cast<QLineEdit*>(w))
            w->setToolTipDuration(kHintDurationMs);
}

MainWindow::~MainWindow() = default;  // FormDestroy: the manager and the preview image go with the window

void MainWindow::buildPrinterControls(QVBoxLayout* column)
{
    auto* box = named(new QWidget(ControlsColumn), "PrinterControls");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kSpacing);
    PrintersCombo = pickList("PrintersCombo", tr("Select printer..."), box);
    PrintersCombo->setAccessibleName(tr("Printer"));
    PapersCombo = pickList("PapersCombo", tr("Paper size..."), box);
    PapersCombo->setAccessibleName(tr("Paper size"));
    PapersCombo->setMaxVisibleItems(20);
    // The paper list, More options and Information start disabled.
    PapersCombo->setEnabled(false);
    MoreBt = button("MoreBt", tr("More &options"), box);
    MoreBt->setEnabled(false);
    MmRadio = choice<QRadioButton>("MmRadio", tr("Milli&meters"), box);
    ShowInfoBt = button("ShowInfoBt", tr("Infor&mation"), box);
    ShowInfoBt->setEnabled(false);
    InRadio = choice<QRadioButton>("InRadio", tr("&Inches"), box);
    (SheetSettings().unit == Unit::In ? InRadio : MmRadio)->setChecked(true);
    grid->addWidget(PrintersCombo, 0, 0, 1, 2);
    grid->addWidget(PapersCombo, 1, 0, 1, 2);
    grid->addWidget(MoreBt, 2, 0);
    grid->addWidget(MmRadio, 2, 1);
    grid->addWidget(ShowInfoBt, 3, 0);
    grid->addWidget(InRadio, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addWidget(box);

    // activated fires only for the user's choice, not for setCurrentIndex or clear, so filling
    // these lists in code does not run the handlers.
    connect(PrintersCombo, &QComboBox::activated, this, &MainWindow::printersComboChange);
    connect(PapersCombo, &QComboBox::activated, this, &MainWindow::papersComboChange);
    connect(MoreBt, &QPushButton::clicked, this, &MainWindow::moreBtClick);
    connect(ShowInfoBt, &QPushButton::clicked, this, &MainWindow::showInfoBtClick);
    // Only a click (the user's own change) converts the fields; setChecked does not.
    connect(MmRadio, &QRadioButton::clicked, this, &MainWindow::unitsRadioClick);
    connect(InRadio, &QRadioButton::clicked, this, &MainWindow::unitsRadioClick);
}

void MainWindow::buildFloatingPanels()
{
    // Over the window, dragged where the user wants them; not part of the layout.
    MorePanel = new MoreOptionsPanel(this);
    InfoPanel = new PrinterInfoPanel(this);
    connect(MorePanel->QualityCombo, &QComboBox::activated, this, &MainWindow::qualityComboChange);
    connect(MorePanel->BinsCombo, &QComboBox::activated, this, &MainWindow::binsComboChange);
    connect(MorePanel->ResolCombo, &QComboBox::activated, this, &MainWindow::resolComboChange);
    for (QRadioButton* r : {MorePanel->PortraitRadio, MorePanel->LandscapeRadio})
        connect(r, &QRadioButton::clicked, this, [this, r] { orientationRadioClick(r->property("Tag").toInt()); });
    connect(MorePanel->RefreshControlsLabel, &ClickLabel::clicked, this, &MainWindow::refreshLabelClick);
    connect(InfoPanel->RefreshInfoLabel, &ClickLabel::clicked, this, &MainWindow::refreshLabelClick);
    // The close links only hide the panels; they keep their contents, and placePanel leaves them
    // where they were dragged.
    connect(MorePanel->CloseOptionsLabel, &ClickLabel::clicked, MorePanel, &QWidget::hide);
    connect(MorePanel->OffsetXEdit, &QLineEdit::editingFinished, this, &MainWindow::offsetEditDone);
    connect(MorePanel->OffsetYEdit, &QLineEdit::editingFinished, this, &MainWindow::offsetEditDone);
    connect(MorePanel->CalibrationBt, &QPushButton::clicked, this, &MainWindow::calibrationBtClick);
    connect(InfoPanel->CloseInfoLabel, &ClickLabel::clicked, InfoPanel, &QWidget::hide);

    // The progress of "Print all": its texts, sheets done out of sheets to print, and Cancel.
    MsgPanel = named(new QFrame(this), "MsgPanel");
    MsgPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MsgPanel->setAutoFillBackground(true);
    MsgLabel = named(new QLabel(MsgPanel), "MsgLabel");
    QFont bold = MsgLabel->font();
    bold.setBold(true);
    MsgLabel->setFont(bold);
    MsgLabel->setAlignment(Qt::AlignCenter);
    MsgLabel->setWordWrap(true);
    MsgLabel->setMinimumSize(180, 32);
    MsgProgress = named(new QProgressBar(MsgPanel), "MsgProgress");
    MsgProgress->setTextVisible(true);
    MsgProgress->setAlignment(Qt::AlignCenter);
    MsgProgress->setAccessibleName(tr("Progress"));
    MsgCancelBt = button("MsgCancelBt", tr("Cancel"), MsgPanel);
    auto* msg = new QVBoxLayout(MsgPanel);
    msg->setContentsMargins(10, 6, 10, 8);
    msg->setSpacing(kSpacing);
    msg->addWidget(MsgLabel);
    msg->addWidget(MsgProgress);
    msg->addWidget(MsgCancelBt, 0, Qt::AlignHCenter);
    MsgPanel->hide();
    // Cancel only sets m_cancelRequested and disables itself so that it cannot be pressed twice;
    // the print run reads the flag and stops after its current sheet.
    connect(MsgCancelBt, &QPushButton::clicked, this, [this] {
        m_cancelRequested = true;
        MsgCancelBt->setEnabled(false);
    });
    // Raised so that they lie above the layout's widgets; placePanel raises a panel again each
    // time it places it.
    MorePanel->raise();
    InfoPanel->raise();
    MsgPanel->raise();
}

void MainWindow::buildBarcodeGroup(QVBoxLayout* column)
{
    BarcodeGroup = named(new QGroupBox(tr(" Barcode "), ControlsColumn), "BarcodeGroup");
    QGridLayout* grid = tightGrid(BarcodeGroup);
    QWidget* g = BarcodeGroup;
    // A default SheetSettings gives the controls of this group their starting values.
    const SheetSettings defaults;

    // The item index is the type; the types encoded by libzint stand apart from the 23 behind
    // a line that takes no index.
    TypCombo = pickList("TypCombo", QString(), g);
    for (const char* item : SymbologyListItems)
        TypCombo->addItem(QLatin1String(item));
    // The first kOwnEncoderTypeCount items come before the separator; the delegate only draws that
    // line and adds no item.
    TypCombo->setItemDelegate(new LineAboveDelegate(kOwnEncoderTypeCount, TypCombo));
    // Every type is visible in the open list without scrolling.
    TypCombo->setMaxVisibleItems(TypCombo->count());
    TypCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // no type's name is cut
    // The index is cast to Symbology in typComboChange, so item order must follow the Symbology
    // values.
    TypCombo->setCurrentIndex(defaults.typ);
    grid->addWidget(caption(tr("&Type:"), TypCombo, g), 0, 0);
    grid->addWidget(TypCombo, 0, 1, 1, 3);

    HeightEdit = lengthEdit("HeightEdit", g);
    HeightNoteLabel = named(new QLabel(tr("not used"), g), "HeightNoteLabel");
    HeightNoteLabel->setEnabled(false);
    HeightNoteLabel->hide();
    grid->addWidget(caption(tr("&Height:"), HeightEdit, g), 1, 0);
    grid->addWidget(HeightEdit, 1, 1);
    // HeightEdit and HeightNoteLabel share one cell; typComboChange shows one of them and hides
    // the other.
    grid->addWidget(HeightNoteLabel, 1, 1);
    FontBt = button("FontBt", tr("&Font"), g);
    FontBt->setToolTip(tr("Change font type"));
    FontBt->setEnabled(false);
    AutoFontCheck = choice<QCheckBox>("AutoFontCheck", tr("A&uto"), g);
    AutoFontCheck->setChecked(defaults.autoFont);
    grid->addWidget(FontBt, 1, 2);
    grid->addWidget(AutoFontCheck, 1, 3);

    ModulEdit = lengthEdit("ModulEdit", g);
    ModulEdit->setToolTip(tr("Module size: the narrowest bar, or the side of a square module"));
    grid->addWidget(caption(tr("Thic&kness:"), ModulEdit, g), 2, 0);
    grid->addWidget(ModulEdit, 2, 1);
    BackColorShape = new ColorSwatch(QStringLiteral("BackColorShape"), defaults.background, g);
    BackColorShape->setToolTip(tr("Background color"));
    BackColorShape->setAccessibleName(tr("Background color"));
    BarColorShape = new ColorSwatch(QStringLiteral("BarColorShape"), defaults.bar, g);
    BarColorShape->setToolTip(tr("Barcode color"));
    BarColorShape->setAccessibleName(tr("Barcode color"));
    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(6);
    swatches->addWidget(BackColorShape);
    swatches->addWidget(BarColorShape);
    swatches->addStretch(1);
    grid->addLayout(swatches, 2, 2, 1, 2);

    ShowTextCheck = choice<QCheckBox>("ShowTextCheck", tr("Show te&xt"), g);
    ShowTypeCheck = choice<QCheckBox>("ShowTypeCheck", tr("Show t&ype"), g);
    ChecksumBox = choice<QCheckBox>("ChecksumBox", tr("Add chec&ksum"), g);
    OptionCombo = pickList("OptionCombo", QString(), g);
    OptionCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    OptionCombo->hide();
    PerimeterCheck = choice<QCheckBox>("PerimeterCheck", tr("Draw peri&meter"), g);
    ShowTextCheck->setChecked(defaults.showText);
    ShowTypeCheck->setChecked(defaults.showType);
    ChecksumBox->setChecked(defaults.checksum);
    PerimeterCheck->setChecked(defaults.perimeter);
    grid->addWidget(ShowTextCheck, 3, 0, 1, 2);
    grid->addWidget(ChecksumBox, 3, 2, 1, 2);
    // OptionCombo shares ChecksumBox's cell; typComboChange shows exactly one of the two.
    grid->addWidget(OptionCombo, 3, 2, 1, 2);
    grid->addWidget(ShowTypeCheck, 4, 0, 1, 2);
    grid->addWidget(PerimeterCheck, 4, 2, 1, 2);
    grid->setColumnStretch(3, 1);
    column->addWidget(BarcodeGroup);

    // Connected after the default index is set, so that first setting does not run the handler;
    // later changes do, including ones made in code, because currentIndexChanged fires for both.
    connect(TypCombo, &QComboBox::currentIndexChanged, this, &MainWindow::typComboChange);
    connect(OptionCombo, &QComboBox::activated, this, &MainWindow::optionComboChange);
    connect(FontBt, &QPushButton::clicked, this, &MainWindow::fontBtClick);
    // toggled also fires when the box is checked in code, so FontBt follows every change made
    // after this connection.
    connect(AutoFontCheck, &QCheckBox::toggled, this, &MainWindow::autoFontCheckClick);
    connect(BackColorShape, &ColorSwatch::mouseUp, this, [this] { pickColour(BackColorShape); });
    // A swatch's mouse-up opens the colour dialog for that swatch only.
    connect(BarColorShape, &ColorSwatch::mouseUp, this, [this] { pickColour(BarColorShape); });
}

void MainWindow::buildDistributionGroup(QVBoxLayout* column)
{
    DistributionGroup = named(new QGroupBox(tr(" Distribution "), ControlsColumn), "DistributionGroup");
    QGridLayout* grid = tightGrid(DistributionGroup);
    QWidget* g = DistributionGroup;

    LabelWEdit = lengthEdit("LabelWEdit", g);
    LabelHEdit = lengthEdit("LabelHEdit", g);
    ColsEdit = digitsEdit("ColsEdit", g);
    RowsEdit = digitsEdit("RowsEdit", g);
    FirstLabelEdit = digitsEdit("FirstLabelEdit", g);
    FirstLabelEdit->setToolTip(tr("The label the first sheet starts at, counted row by row from the top "
                                  "left (1): the labels before it are already used"));
    SeparationHEdit = lengthEdit("SeparationHEdit", g);
    SeparationVEdit = lengthEdit("SeparationVEdit", g);
    // The margin fields are as wide as their hint "centered" needs.
    MarginHEdit = lengthEdit("MarginHEdit", g, tr("centered"));
    MarginVEdit = lengthEdit("MarginVEdit", g, tr("centered"));

    // Two columns of caption and field; each heading over its pair.
    auto pair = [&](int row, const QString& left, QLineEdit* a, const QString& right, QLineEdit* b) {
        grid->addWidget(caption(left, a, g), row, 0);
        grid->addWidget(a, row, 1);
        grid->addWidget(caption(right, b, g), row, 2);
        grid->addWidget(b, row, 3);
    };
    grid->addWidget(heading(tr("Label size"), g), 0, 0, 1, 2);
    pair(1, tr("&Width:"), LabelWEdit, tr("Hei&ght:"), LabelHEdit);
    grid->addWidget(heading(tr("Arrangement"), g), 2, 0, 1, 2);
    // A partly used sheet: on the heading row of the arrangement, in the second column.
    grid->addWidget(caption(tr("First &label:"), FirstLabelEdit, g), 2, 2);
    grid->addWidget(FirstLabelEdit, 2, 3);
    pair(3, tr("&Columns:"), ColsEdit, tr("&Rows:"), RowsEdit);
    grid->addWidget(heading(tr("Separation between labels"), g), 4, 0, 1, 4);
    pair(5, tr("Hori&zontal:"), SeparationHEdit, tr("&Vertical:"), SeparationVEdit);
    grid->addWidget(heading(tr("General page margin"), g), 6, 0, 1, 4);
    pair(7, tr("Horizo&ntal:"), MarginHEdit, tr("V&ertical:"), MarginVEdit);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    column->addWidget(DistributionGroup);

    // Each keystroke in any of the three counter inputs recomputes the counters.
    connect(ColsEdit, &QLineEdit::textChanged, this, &MainWindow::colsEditChange);
    connect(RowsEdit, &QLineEdit::textChanged, this, &MainWindow::colsEditChange);
    connect(FirstLabelEdit, &QLineEdit::textChanged, this, &MainWindow::colsEditChange);
}

void MainWindow::buildBottom(QVBoxLayout* column)
{
    auto* box = named(new QWidget(ControlsColumn), "RunControls");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(kSpacing);

    OpenDataBt = button("OpenDataBt", tr("&Data source"), box);
    // "Real sheet", under "Preview", shows the pages as they will print.
    PreviewBt = button("PreviewBt", tr("&Preview"), box);
    RealPreviewBt = button("RealPreviewBt", tr("Real s&heet"), box);
    RealPreviewBt->setToolTip(tr("The pages as they will be printed, with every code"));
    RealPreviewBt->setEnabled(false);
    PrintBt = button("PrintBt", tr("Print &all"), box);
    PreviewBt->setEnabled(false);
    PrintBt->setEnabled(false);
    // The buttons one under the other, "Job" (main_jobs.cpp) last; the counters beside them.
    grid->addWidget(OpenDataBt, 0, 0);
    grid->addWidget(PreviewBt, 1, 0);
    grid->addWidget(RealPreviewBt, 2, 0);
    grid->addWidget(PrintBt, 3, 0);

    // The three counters: captions, then their values.
    const QString captions[] = {tr("Codes:"), tr("Pages:"), tr("Codes per page:")};
    QLabel* values[3];
    for (int i = 0; i < 3; ++i) {
        values[i] = new QLabel(QStringLiteral("?"), box);
        // "Tag" holds the number behind the shown text; colsEditChange sets it together with the
        // text.
        values[i]->setProperty("Tag", 0);
        // Wide enough for six digits, so the layout does not shift as the counts grow.
        values[i]->setMinimumWidth(values[i]->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        auto* captionLabel = new QLabel(captions[i], box);
        if (i == 0)
            CodesCaption = named(captionLabel, "CodesCaption");
        if (i == 2)
            CppCaption = named(captionLabel, "CppCaption");
        grid->addWidget(captionLabel, i, 1);
        grid->addWidget(values[i], i, 2);
    }
    CodesLabel = named(values[0], "CodesLabel");
    PagesLabel = named(values[1], "PagesLabel");
    CppLabel = named(values[2], "CppLabel");

    AboutBt = named(new QPushButton(box), "AboutBt");
    AboutBt->setFlat(true);
    AboutBt->setIcon(aboutGlyph());
    AboutBt->setCursor(Qt::PointingHandCursor);
    AboutBt->setToolTip(tr("About..."));
    AboutBt->setAccessibleName(tr("About Ostrilo"));
    // On row 4, below the buttons, spanning the counter columns at the bottom right.
    grid->addWidget(AboutBt, 4, 1, 1, 3, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(2, 1);
    column->addWidget(box);

    connect(OpenDataBt, &QPushButton::clicked, this, &MainWindow::openDataBtClick);
    connect(PreviewBt, &QPushButton::clicked, this, &MainWindow::previewBtClick);
    connect(RealPreviewBt, &QPushButton::clicked, this, &MainWindow::realPreviewBtClick);
    connect(PrintBt, &QPushButton::clicked, this, &MainWindow::printAll);
    connect(AboutBt, &QPushButton::clicked, this, &MainWindow::aboutBtClick);
}

// Takes ownership of the section through the column, inserts it before the bottom controls in the
// order of calls, and rebuilds the tab order so that the new controls take part in it.
void MainWindow::addSection(QWidget* section)
{
    section->setParent(ControlsColumn);
    m_columnLayout->insertWidget(m_sectionsAt++, section);
    setReadingTabOrder();
}

void MainWindow::setReadingTabOrder()
{
    // Row by row, left to right, as the column reads; the preview's controls after it.
    QList<QWidget*> order;
    const auto takesTab = [this](const QWidget* w) {
        // Tab-focusable widgets only; Qt::TabFocus is a bit of the policy, so StrongFocus and
        // WheelFocus count too.
        return (w->focusPolicy() & Qt::TabFocus) && w->window() == ControlsColumn->window();  // not a list's popup
    };
    // The parts of a control made of several (a spin box's text field) are reached through the
    // control: ordering them too breaks the chain of focus the window keeps.
    const auto insideControl = [&](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != ControlsColumn; p = p->parentWidget())
            if (takesTab(p))
                return true;
        return false;
    };
    // findChildren searches the whole tree under the column, which is why insideControl must
    // remove the parts of compound controls.
    for (QWidget* w : ControlsColumn->findChildren<QWidget*>())
        if (takesTab(w) && !insideControl(w))
            order << w;
    const auto at = [this](QWidget* w) { return w->mapTo(ControlsColumn, QPoint(0, 0)); };
    // Positions are only known once laid out; the layout's own order (creation order) comes
    // first, then the rows.
    ControlsColumn->adjustSize();
    std::stable_sort(order.begin(), order.end(), [&](QWidget* a, QWidget* b) {
        const QPoint pa = at(a), pb = at(b);
        // Two widgets share a row when their vertical centres are at most 6 pixels apart. For
        // example, centres at 40 and 45 are ordered by x, while centres at 40 and 47 are ordered
        // by y.
        const int rowA = pa.y() + a->height() / 2, rowB = pb.y() + b->height() / 2;
        if (std::abs(rowA - rowB) > 6)
            return rowA < rowB;
        return pa.x() < pb.x();
    });
    // Chaining each neighbouring pair gives the whole order; with fewer than two widgets nothing
    // is set.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainWindow::fitControlsColumn()
{
    // changeEvent can call this during construction, for example through setFont, before
    // ControlsScroll has been made.
    if (!ControlsScroll)
        return;
    // The scroll bar's width is always added, so the controls keep their width whether or not the
    // bar is showing.
    const int bar = ControlsScroll->verticalScrollBar()->sizeHint().width();
    // As wide as the controls like to be: no name in a list is cut short.
    ControlsScroll->setFixedWidth(ControlsColumn->sizeHint().width() + bar);
    // The view takes the column's new height too (a style polishes the controls when shown).
    QCoreApplication::postEvent(ControlsScroll, new QEvent(QEvent::LayoutRequest));
}

// Each panel is placed only the first time it is shown: just below the anchor's centre, kept
// inside the window. For example, with a window 700 wide, a panel 300 wide and the anchor's centre
// at x 500, x = clamp(500, 0, 400) = 400. After that the panel stays where it was left.
void MainWindow::placePanel(QWidget* panel, QWidget* anchor)
{
    panel->adjustSize();
    if (!panel->property("placed").toBool()) {
        panel->setProperty("placed", true);
        QPoint at = anchor->mapTo(this, QPoint(anchor->width() / 2, anchor->height() + 2));
        at.setX(std::clamp(at.x(), 0, std::max(0, width() - panel->width())));
        // std::max(0, ...) keeps clamp's upper bound from going below its lower bound when the
        // panel is larger than the window; the panel then sits at 0.
        at.setY(std::clamp(at.y(), 0, std::max(0, height() - panel->height())));
        panel->move(at);
    }
    panel->raise();
}

void MainWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A new font or style changes the controls' preferred widths, so the column is fitted again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        fitControlsColumn();
}

void MainWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show sets the window up; later shows, such as restoring from minimised,
    // return here.
    if (m_initialized)
        return;
    m_initialized = true;
    // The size and place the window had when it was last closed, else centred.
    if (!restoreGeometry(QSettings().value(QLatin1String(kGeometryKey)).toByteArray())) {
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }

    // The defaults are written first, so remembered settings read after the printer list exists
    // can overwrite them.
    writeDefaults();
    watchLengthFields(this, [this] { return settings(); });
    // Each step is guarded on its own: if the printer manager cannot be made, the remembered
    // settings are still restored.
    guarded([this] {
        m_man = m_makeManager ? m_makeManager() : std::make_unique<PrinterManager>(systemPrinters());
        m_man->setMeasureUnit(m_curUnit);
        PrintersCombo->clear();
        PrintersCombo->addItems(m_man->PrinterList);
        // Index -1 leaves no printer selected after the list is filled.
        PrintersCombo->setCurrentIndex(-1);
    });
    guarded([this] { restoreRememberedSettings(); });
    m_notices->windowShown();
}

void MainWindow::writeDefaults()
{
    const SheetSettings defaults;
    ColsEdit->setText(defaults.cols);
    RowsEdit->setText(defaults.rows);
    FirstLabelEdit->setText(defaults.firstLabel);
    // m_curUnit is set before showDimensionHints, whose hints depend on the unit.
    m_curUnit = defaults.unit;
    writeBack(defaults);
    showDimensionHints();
    MarginHEdit->setPlaceholderText(tr("centered"));
    MarginVEdit->setPlaceholderText(tr("centered"));
}

void MainWindow::showDimensionHints()
{
    for (QLineEdit* e : {HeightEdit, ModulEdit, LabelWEdit, LabelHEdit, SeparationHEdit, SeparationVEdit})
        e->setPlaceholderText(dimensionHint(m_curUnit));
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // A print run in progress is asked to stop after its current sheet; the window closes once
    // it has. The online notices' check is stopped and waited for.
    if (m_running) {
        m_cancelRequested = true;
        m_closeWhenIdle = true;
        // The close is refused for now; m_closeWhenIdle asks for the window to close once the run
        // has stopped.
        e->ignore();
        return;
    }
    // Codes or a script not saved are not lost without a question.
    if (auto* data = findChild<DataSourceWindow*>(); data && !data->mayClose()) {
        e->ignore();
        return;
    }
    m_printWhenRead = false;
    // Saved only when the close goes ahead, so a cancelled close keeps the geometry stored before.
    QSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    keepRememberedSettings();
    m_notices->stop();
    e->accept();
}

// All of this window's handlers go through here, so their errors appear in the standard box and
// the window stays usable.
void MainWindow::guarded(const std::function<void()>& body)
{
    showingErrors(this, body);
}

void MainWindow::showStatus(const QString& text)
{
    m_statusBar->showMessage(text);
}

QString MainWindow::statusText() const
{
    return m_statusBar->currentMessage();
}

// A snapshot of the controls as text, not validated. It reads the widgets on every call, which the
// length-field checks rely on to see the latest text.
SheetSettings MainWindow::settings() const
{
    SheetSettings s;
    s.unit = m_curUnit;
    s.height = HeightEdit->text();
    s.modul = ModulEdit->text();
    s.labelW = LabelWEdit->text();
    s.labelH = LabelHEdit->text();
    s.sepH = SeparationHEdit->text();
    s.sepV = SeparationVEdit->text();
    s.marginH = MarginHEdit->text();
    s.marginV = MarginVEdit->text();
    s.cols = ColsEdit->text();
    s.rows = RowsEdit->text();
    s.typ = TypCombo->currentIndex();
    // Holds the chosen options of every type, not only of the current one.
    s.typeOptions = m_typeOptions;
    s.checksum = ChecksumBox->isChecked();
    s.showText = ShowTextCheck->isChecked();
    s.showType = ShowTypeCheck->isChecked();
    s.perimeter = PerimeterCheck->isChecked();
    s.background = BackColorShape->brushColor();
    s.bar = BarColorShape->brushColor();
    s.font = m_font;
    s.autoFont = AutoFontCheck->isChecked();
    s.firstLabel = FirstLabelEdit->text();
    s.offsetX = MorePanel->OffsetXEdit->text();
    s.offsetY = MorePanel->OffsetYEdit->text();
    return s;
}

void MainWindow::typComboChange()
{
    if (TypCombo->currentIndex() < 0)
        return;  // the list is being refilled
    const Symbology t = Symbology(TypCombo->currentIndex());
    const auto options = symbologyOptions(t);
    OptionCombo->clear();
    if (!options.empty()) {
        // Each libzint type has at most one option: it takes the place of "Add checksum",
        // which these types do not offer.
        const TypeOption& o = options.front();
        // The remembered value for this option, else its default. If no choice matches it
        // case-insensitively, the first item added stays current.
        const QString picked = m_typeOptions.value(QLatin1String(o.name), o.defaultValue());
        for (const OptionChoice& v : o.values) {
            OptionCombo->addItem(QCoreApplication::translate("Symbology", v.caption), QLatin1String(v.value));
            if (picked.compare(QLatin1String(v.value), Qt::CaseInsensitive) == 0)
                OptionCombo->setCurrentIndex(OptionCombo->count() - 1);
        }
        // The option's name rides on the combo, so optionComboChange knows which key to store
        // under.
        OptionCombo->setProperty("option", QLatin1String(o.name));
        OptionCombo->setToolTip(QCoreApplication::translate("Symbology", o.caption));
        OptionCombo->setAccessibleName(QCoreApplication::translate("Symbology", o.caption));
    }
    OptionCombo->setVisible(!options.empty());
    ChecksumBox->setVisible(options.empty());
    // Hidden types keep the enabled state set here; only types without an option show the box.
    ChecksumBox->setEnabled(offersChecksum(t));

    const bool height = usesBarHeight(t);
    HeightEdit->setVisible(height);
    HeightNoteLabel->setVisible(!height);
    // The note's tooltip names the type as it appears in the type list.
    HeightNoteLabel->setToolTip(tr("%1 has no bar height: its size follows the thickness")
                                    .arg(QLatin1String(SymbologyListItems[t])));
}

void MainWindow::optionComboChange()
{
    // Choices of other types stay in the map, and typComboChange shows them again when that type
    // is chosen once more.
    m_typeOptions.insert(OptionCombo->property("option").toString(), OptionCombo->currentData().toString());
}

// Writes back only the length texts and the printer offsets; the counts, type, colours and font
// are left as they are.
void MainWindow::writeBack(const SheetSettings& s)
{
    HeightEdit->setText(s.height);
    ModulEdit->setText(s.modul);
    LabelWEdit->setText(s.labelW);
    LabelHEdit->setText(s.labelH);
    SeparationHEdit->setText(s.sepH);
    SeparationVEdit->setText(s.sepV);
    MarginHEdit->setText(s.marginH);
    MarginVEdit->setText(s.marginV);
    MorePanel->OffsetXEdit->setText(s.offsetX);
    MorePanel->OffsetYEdit->setText(s.offsetY);
}

bool MainWindow::paperLoaded() const
{
    // False until the manager exists and its paper information has been loaded.
    return m_man && m_man->PaperInfo.Loaded;
}

void MainWindow::setDataSource(DataSourceWindow* dataForm)
{
    m_dataForm = dataForm;
    // The main window reaches the data window only through these callbacks and its countChanged
    // signal; exec opens it modally.
    m_openDataSource = [dataForm] { dataForm->exec(); };
    m_codeList = [dataForm] { return dataForm->codes(); };
    m_codeListFile = [dataForm] { return dataForm->listFile(); };
    connect(dataForm, &DataSourceWindow::countChanged, this, &MainWindow::setCodeCount);
    linkTableSource(dataForm);  // the job's codes or table, the Fields and the counters
}

void MainWindow::setCodeCount(int count)
{
    // Stores the count of the list's entries, blank markers and empty entries included, and then
    // updates the counters and the real preview.
    m_codes = count;
    colsEditChange();
    scheduleRealPreview();
}

void MainWindow::colsEditChange()
{
    // A table's labels are its rows' copies; a code list's the entries of the list.
    const int codes = tableChosen() ? int(std::min<qint64>(m_tableLabelCount, std::numeric_limits<int>::max())) : m_codes;
    const Counters c = computeCounters(codes, ColsEdit->text(), RowsEdit->text(), FirstLabelEdit->text());
    CodesLabel->setText(Counters::show(c.codes));
    CodesLabel->setProperty("Tag", c.codes);
    CppLabel->setText(Counters::show(c.codesPerPage));
    CppLabel->setProperty("Tag", c.codesPerPage);
    PagesLabel->setText(Counters::show(c.pages));
    PagesLabel->setProperty("Tag", c.pages);
    // While the table is being counted, its number is not known, so placeholder text replaces the
    // counts for codes and pages; "Tag" still holds the computed values.
    if (tableChosen() && m_tableCounting) {
        // The table is being read: its labels are not known yet.
        CodesLabel->setText(tr("counting\u2026"));
        PagesLabel->setText(QStringLiteral("\u2026"));
    }
}

void MainWindow::unitsRadioClick()
{
    guarded([this] {
        const Unit newUnit = InRadio->isChecked() ? Unit::In : Unit::Mm;
        // switchUnit converts a copy of the fields, and the controls are written only after it
        // succeeds, so a failure leaves every field as it was typed.
        SheetSettings s = settings();
        try {
            switchUnit(s, newUnit);
        } catch (...) {
            // Nothing was converted: the form stays in its unit.
            (m_curUnit == Unit::In ? InRadio : MmRadio)->setChecked(true);
            throw;
        }
        m_curUnit = newUnit;
        // The manager exists only after the first show; before that the unit is kept in m_curUnit
        // alone.
        if (m_man)
            m_man->setMeasureUnit(m_curUnit);
        showDimensionHints();
        writeBack(s);
        // Shown again after the fields because the printer offset is shown in the new unit.
        showPrinterOffset();
        refreshPanels();
    });
}

void MainWindow::fontBtClick()
{
    bool ok = false;
    // ok stays false when the dialog is cancelled, and the font is then kept.
    const QFont chosen = QFontDialog::getFont(&ok, m_font, this);
    if (ok) {
        m_font = chosen;
        scheduleRealPreview();
    }
}

void MainWindow::autoFontCheckClick()
{
    FontBt->setEnabled(!AutoFontCheck->isChecked());
}

// The colour dialog preset to the swatch's colour; the swatch takes the colour confirmed.
void MainWindow::pickColour(ColorSwatch* swatch)
{
    // The returned colour is invalid when the dialog is cancelled, and the swatch then keeps its
    // colour.
    const QColor c = QColorDialog::getColor(swatch->brushColor(), this);
    if (c.isValid()) {
        swatch->setBrushColor(c);
        scheduleRealPreview();
    }
}

void MainWindow::openDataBtClick()
{
    guarded([this] {
        // m_openDataSource is set by setDataSource; until then the button does nothing.
        if (m_openDataSource)
            m_openDataSource();
    });
}

void MainWindow::aboutBtClick()
{
    guarded([this] {
        AboutWindow about(m_about, this);
        about.setNoticesChoice(m_notices->offered(), m_notices->enabled());
        about.exec();
        // The notices choice is read back however the box was closed.
        m_notices->setEnabled(about.noticesChecked());
    });
}

} // namespace ostrilo
