#include "ui/main_form.h"

#include "ui/about_form.h"
#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "printing/print_quality.h"
#include "ui/data_form.h"
#include "ui/drawn_picture.h"
#include "ui/main_widgets.h"
#include "ui/notice_bar.h"
#include "ui/printer_panels.h"
#include "ui/app_icon.h"
#include "ui/click_label.h"
#include "support/errors.h"
#include "ui/error_box.h"
#include "ui/real_preview.h"
#include "sheet/printer_offset.h"
#include "sheet/calibration.h"
#include "sheet/sheet_job.h"
#include "ui/field_marks.h"
#include "support/numeric.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolTip>

namespace ostrilo {

namespace {

constexpr int kHintDurationMs = 10000;
const QColor kHintColor(237, 238, 241);     // 15855341
const QColor kPrevPanelColor(232, 232, 232);  // 15263976
// The controls take the window's left 270 pixels; the preview panel the rest.
constexpr int kControlsWidth = 270;
const QSize kSmallestWindow(700, 600);
const char kGeometryKey[] = "main-window/geometry";

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// A caption that ends 4 pixels left of `field`, centred on it vertically; it takes the room
// its text needs, so a wider fallback font makes it grow leftwards instead of being cut.
QLabel* captionBefore(const QString& text, QWidget* field)
{
    auto* l = new QLabel(text, field->parentWidget());
    l->adjustSize();
    const QRect f = field->geometry();
    l->move(f.x() - 4 - l->width(), f.y() + (f.height() - l->height()) / 2);
    return l;
}

QLineEdit* lengthEdit(const char* name, int x, int y, QWidget* parent)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y, 50, 21);
    setEditColour(e);
    return e;
}

QLineEdit* digitsEdit(const char* name, int x, int y, QWidget* parent)
{
    QLineEdit* e = lengthEdit(name, x, y, parent);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// A check box or radio button at (x, y), at least `w` × `h` and as wide as its caption needs.
template <class B>
B* choice(const char* name, const QString& text, int x, int y, int w, int h, QWidget* parent)
{
    auto* b = named(new B(text, parent), name);
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(x, y, std::max(w, b->sizeHint().width()), std::max(h, b->sizeHint().height()));
    return b;
}

QPushButton* button(const char* name, const QString& text, QRect r, QWidget* parent)
{
    auto* b = named(new QPushButton(text, parent), name);
    const int textWidth = b->fontMetrics().horizontalAdvance(text) + 16;
    b->setGeometry(r.x(), r.y(), std::max(r.width(), textWidth), r.height());
    return b;
}

QComboBox* pickList(const char* name, const QString& hint, QRect r, QWidget* parent)
{
    auto* c = named(new QComboBox(parent), name);
    c->setPlaceholderText(hint);
    c->setGeometry(r);
    return c;
}

QLabel* heading(const QString& text, int x, int y, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The "About..." glyph: an "i" in a blue circle.
QIcon aboutGlyph()
{
    return QIcon(drawnPicture(16, 16, [](QPainter& g) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 90, 170));
        g.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(7, 3, 2.2, 2.2));
        g.drawRect(QRectF(7, 6.5, 2.2, 6.5));
    }));
}

} // namespace

MainWindow::MainWindow(ManagerFactory makeManager, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_makeManager(std::move(makeManager))
{
    // FormCreate.
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ostrilo"));
    // The controls keep their places; the preview panel grows with the window.
    setMinimumSize(kSmallestWindow);
    resize(kSmallestWindow);
    setWindowIcon(appIcon());
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, kHintColor);
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);
    m_about = AboutSettings::load();
    m_notices = new NoticesCheck(this);
    connect(m_notices, &NoticesCheck::aboutChanged, this, [this](const AboutSettings& about) { m_about = about; });
    m_prevBmp = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    m_prevBmp.fill(kPrevPanelColor);

    buildPrinterControls();
    buildBarcodeGroup();
    buildDistributionGroup();
    buildBottom();
    buildPreviewArea();
    buildJobControls();
    MorePanel->raise();
    InfoPanel->raise();
    MsgPanel->raise();
    m_realPreviewTimer = new QTimer(this);
    m_realPreviewTimer->setSingleShot(true);
    m_realPreviewTimer->setInterval(150);
    connect(m_realPreviewTimer, &QTimer::timeout, this, &MainWindow::updateRealPreview);
    watchSettings();
    setUpVerify();

    for (QWidget* w : findChildren<QWidget*>())
        if (!w->toolTip().isEmpty() || qobject_cast<QLineEdit*>(w))
            w->setToolTipDuration(kHintDurationMs);
}

MainWindow::~MainWindow() = default;  // FormDestroy: the manager and the preview image go with the window

void MainWindow::buildPrinterControls()
{
    PrintersCombo = pickList("PrintersCombo", QStringLiteral("Select printer..."), QRect(8, 8, 250, 21), this);
    PapersCombo = pickList("PapersCombo", QStringLiteral("Paper size..."), QRect(8, 35, 250, 21), this);
    PapersCombo->setMaxVisibleItems(20);
    PapersCombo->setEnabled(false);
    MoreBt = button("MoreBt", QStringLiteral("More options"), QRect(8, 62, 140, 22), this);
    MoreBt->setEnabled(false);
    ShowInfoBt = button("ShowInfoBt", QStringLiteral("Information"), QRect(8, 87, 140, 22), this);
    ShowInfoBt->setEnabled(false);
    MmRadio = choice<QRadioButton>("MmRadio", QStringLiteral("Millimeters"), 159, 66, 75, 17, this);
    InRadio = choice<QRadioButton>("InRadio", QStringLiteral("Inches"), 159, 89, 75, 17, this);
    MmRadio->setChecked(true);

    MorePanel = new MoreOptionsPanel(this);
    MorePanel->move(150, 36);
    InfoPanel = new PrinterInfoPanel(this);
    InfoPanel->move(180, 262);

    connect(PrintersCombo, &QComboBox::activated, this, &MainWindow::PrintersComboChange);
    connect(PapersCombo, &QComboBox::activated, this, &MainWindow::PapersComboChange);
    connect(MorePanel->QualityCombo, &QComboBox::activated, this, &MainWindow::QualityComboChange);
    connect(MorePanel->BinsCombo, &QComboBox::activated, this, &MainWindow::BinsComboChange);
    connect(MorePanel->ResolCombo, &QComboBox::activated, this, &MainWindow::ResolComboChange);
    for (QRadioButton* r : {MorePanel->PortraitRadio, MorePanel->LandscapeRadio})
        connect(r, &QRadioButton::clicked, this, [this, r] { OrientationRadioClick(r->property("Tag").toInt()); });
    connect(MoreBt, &QPushButton::clicked, this, &MainWindow::MoreBtClick);
    connect(ShowInfoBt, &QPushButton::clicked, this, &MainWindow::ShowInfoBtClick);
    connect(MorePanel->RefreshControlsLabel, &ClickLabel::clicked, this, &MainWindow::RefreshLabelClick);
    connect(InfoPanel->RefreshInfoLabel, &ClickLabel::clicked, this, &MainWindow::RefreshLabelClick);
    connect(MorePanel->CloseOptionsLabel, &ClickLabel::clicked, MorePanel, &QWidget::hide);
    connect(MorePanel->OffsetXEdit, &QLineEdit::editingFinished, this, &MainWindow::OffsetEditDone);
    connect(MorePanel->OffsetYEdit, &QLineEdit::editingFinished, this, &MainWindow::OffsetEditDone);
    connect(MorePanel->CalibrationBt, &QPushButton::clicked, this, &MainWindow::CalibrationBtClick);
    connect(InfoPanel->CloseInfoLabel, &ClickLabel::clicked, InfoPanel, &QWidget::hide);
    // Only a click (the user's own change) converts the fields; setChecked does not.
    connect(MmRadio, &QRadioButton::clicked, this, &MainWindow::UnitsRadioClick);
    connect(InRadio, &QRadioButton::clicked, this, &MainWindow::UnitsRadioClick);
}

void MainWindow::buildBarcodeGroup()
{
    BarcodeGroup = named(new QGroupBox(QStringLiteral(" Barcode "), this), "BarcodeGroup");
    BarcodeGroup->setGeometry(8, 115, 250, 160);

    // The item index is the type; the types encoded by libzint stand apart from the 23 behind
    // a line that takes no index.
    TypCombo = pickList("TypCombo", QString(), QRect(70, 22, 130, 21), BarcodeGroup);
    for (const char* item : SymbologyListItems)
        TypCombo->addItem(QLatin1String(item));
    TypCombo->setItemDelegate(new LineAboveDelegate(kOwnEncoderTypeCount, TypCombo));
    TypCombo->setMaxVisibleItems(TypCombo->count());
    TypCombo->setCurrentIndex(4);
    captionBefore(QStringLiteral("Type:"), TypCombo);

    HeightEdit = lengthEdit("HeightEdit", 70, 52, BarcodeGroup);
    captionBefore(QStringLiteral("Height:"), HeightEdit);
    HeightNoteLabel = named(new QLabel(QStringLiteral("not used"), BarcodeGroup), "HeightNoteLabel");
    HeightNoteLabel->setGeometry(HeightEdit->geometry());
    HeightNoteLabel->setEnabled(false);
    HeightNoteLabel->hide();
    ModulEdit = lengthEdit("ModulEdit", 70, 79, BarcodeGroup);
    captionBefore(QStringLiteral("Thickness:"), ModulEdit);
    ModulEdit->setToolTip(QStringLiteral("Module size: the narrowest bar, or the side of a square module"));

    FontBt = button("FontBt", QStringLiteral("Font"), QRect(140, 51, 55, 22), BarcodeGroup);
    FontBt->setToolTip(QStringLiteral("Change font type"));
    FontBt->setEnabled(false);
    AutoFontCheck = choice<QCheckBox>("AutoFontCheck", QStringLiteral("Auto"), 201, 54, 45, 17, BarcodeGroup);
    AutoFontCheck->setChecked(true);
    // Inside the group's frame even when the caption needs more room than it had.
    AutoFontCheck->move(std::min(AutoFontCheck->x(), BarcodeGroup->width() - 3 - AutoFontCheck->width()),
                        AutoFontCheck->y());

    BackColorShape = new ColorSwatch(QStringLiteral("BackColorShape"), Qt::white, BarcodeGroup);
    BackColorShape->setGeometry(161, 79, 23, 20);
    BackColorShape->setToolTip(QStringLiteral("Background color"));
    BarColorShape = new ColorSwatch(QStringLiteral("BarColorShape"), Qt::black, BarcodeGroup);
    BarColorShape->setGeometry(190, 79, 23, 20);
    BarColorShape->setToolTip(QStringLiteral("Barcode color"));

    ShowTextCheck = choice<QCheckBox>("ShowTextCheck", QStringLiteral("Show text"), 36, 109, 80, 17, BarcodeGroup);
    ShowTypeCheck = choice<QCheckBox>("ShowTypeCheck", QStringLiteral("Show type"), 36, 132, 80, 17, BarcodeGroup);
    ChecksumBox = choice<QCheckBox>("ChecksumBox", QStringLiteral("Add checksum"), 127, 109, 100, 17, BarcodeGroup);
    OptionCombo = pickList("OptionCombo", QString(), QRect(127, 106, 118, 21), BarcodeGroup);
    OptionCombo->hide();
    PerimeterCheck = choice<QCheckBox>("PerimeterCheck", QStringLiteral("Draw perimeter"), 127, 132, 100, 17, BarcodeGroup);
    ShowTextCheck->setChecked(true);
    ShowTypeCheck->setChecked(true);

    connect(TypCombo, &QComboBox::currentIndexChanged, this, &MainWindow::TypComboChange);
    connect(OptionCombo, &QComboBox::activated, this, &MainWindow::OptionComboChange);
    connect(FontBt, &QPushButton::clicked, this, &MainWindow::FontBtClick);
    connect(AutoFontCheck, &QCheckBox::toggled, this, &MainWindow::AutoFontCheckClick);
    connect(BackColorShape, &ColorSwatch::mouseUp, this, [this] { pickColour(BackColorShape); });  // BackColorShapeMouseUp
    connect(BarColorShape, &ColorSwatch::mouseUp, this, [this] { pickColour(BarColorShape); });    // BarColorShapeMouseUp
}

void MainWindow::buildDistributionGroup()
{
    DistributionGroup = named(new QGroupBox(QStringLiteral(" Distribution "), this), "DistributionGroup");
    DistributionGroup->setGeometry(8, 281, 250, 220);
    QWidget* g = DistributionGroup;

    heading(QStringLiteral("Label size"), 8, 21, g);
    LabelWEdit = lengthEdit("LabelWEdit", 70, 39, g);
    LabelHEdit = lengthEdit("LabelHEdit", 177, 39, g);
    heading(QStringLiteral("Arrangement"), 8, 71, g);
    ColsEdit = digitsEdit("ColsEdit", 70, 89, g);
    RowsEdit = digitsEdit("RowsEdit", 177, 89, g);
    heading(QStringLiteral("Separation between labels"), 8, 121, g);
    SeparationHEdit = lengthEdit("SeparationHEdit", 70, 139, g);
    SeparationVEdit = lengthEdit("SeparationVEdit", 177, 139, g);
    heading(QStringLiteral("General page margin"), 8, 171, g);
    MarginHEdit = lengthEdit("MarginHEdit", 70, 189, g);
    MarginVEdit = lengthEdit("MarginVEdit", 177, 189, g);

    // The margin fields are as wide as their hint "centered" needs; the second column moves
    // right as far as its captions then need, the same on every row.
    const int hintWidth = QFontMetrics(MarginHEdit->font()).horizontalAdvance(marginHint()) + 12;
    MarginHEdit->resize(std::max(MarginHEdit->width(), hintWidth), MarginHEdit->height());
    MarginVEdit->resize(MarginHEdit->size());
    int column2 = 177;
    for (const char* text : {"Height:", "Rows:", "Vertical:"}) {
        const int w = QFontMetrics(MarginHEdit->font()).horizontalAdvance(QLatin1String(text));
        column2 = std::max(column2, MarginHEdit->x() + MarginHEdit->width() + 8 + w + 4);
    }
    column2 = std::min(column2, g->width() - 3 - MarginVEdit->width());
    for (QLineEdit* e : {LabelHEdit, RowsEdit, SeparationVEdit, MarginVEdit})
        e->move(column2, e->y());

    captionBefore(QStringLiteral("Width:"), LabelWEdit);
    captionBefore(QStringLiteral("Height:"), LabelHEdit);
    captionBefore(QStringLiteral("Columns:"), ColsEdit);
    captionBefore(QStringLiteral("Rows:"), RowsEdit);
    captionBefore(QStringLiteral("Horizontal:"), SeparationHEdit);
    captionBefore(QStringLiteral("Vertical:"), SeparationVEdit);
    captionBefore(QStringLiteral("Horizontal:"), MarginHEdit);
    captionBefore(QStringLiteral("Vertical:"), MarginVEdit);

    // A partly used sheet: on the heading row of the arrangement, in the second column.
    FirstLabelEdit = digitsEdit("FirstLabelEdit", column2, 64, g);
    FirstLabelEdit->setToolTip(QStringLiteral("The label the first sheet starts at, counted row by row from the top "
                                              "left (1): the labels before it are already used"));
    captionBefore(QStringLiteral("First label:"), FirstLabelEdit);

    connect(ColsEdit, &QLineEdit::textChanged, this, &MainWindow::ColsEditChange);
    connect(RowsEdit, &QLineEdit::textChanged, this, &MainWindow::ColsEditChange);
    connect(FirstLabelEdit, &QLineEdit::textChanged, this, &MainWindow::ColsEditChange);
}

void MainWindow::buildBottom()
{
    OpenDataBt = button("OpenDataBt", QStringLiteral("Data source"), QRect(8, 512, 120, 22), this);
    // "Preview" shares its row with "Real sheet", which shows the pages as they will print.
    PreviewBt = button("PreviewBt", QStringLiteral("Preview"), QRect(8, 540, 58, 22), this);
    RealPreviewBt = button("RealPreviewBt", QStringLiteral("Real sheet"), QRect(PreviewBt->geometry().right() + 4, 540, 58, 22), this);
    RealPreviewBt->setToolTip(QStringLiteral("The pages as they will be printed, with every code"));
    RealPreviewBt->setEnabled(false);
    PrintBt = button("PrintBt", QStringLiteral("Print all"), QRect(8, 568, 120, 22), this);
    PreviewBt->setEnabled(false);
    PrintBt->setEnabled(false);

    AboutBt = named(new QPushButton(this), "AboutBt");
    AboutBt->setGeometry(241, 507, 23, 22);
    AboutBt->setFlat(true);
    AboutBt->setIcon(aboutGlyph());
    AboutBt->setCursor(Qt::PointingHandCursor);
    AboutBt->setToolTip(QStringLiteral("About..."));

    // The three counters: captions at the left, values after the widest caption.
    const char* const captions[] = {"Codes:", "Pages:", "Codes per page:"};
    QLabel* values[3];
    int valueX = 229;
    for (int i = 0; i < 3; ++i) {
        auto* c = new QLabel(QLatin1String(captions[i]), this);
        c->move(142, 523 + 20 * i);
        c->adjustSize();
        valueX = std::max(valueX, c->x() + c->width() + 4);
    }
    for (int i = 0; i < 3; ++i) {
        values[i] = new QLabel(QStringLiteral("?"), this);
        values[i]->setGeometry(valueX, 523 + 20 * i, 264 - valueX, 15);
        values[i]->setProperty("Tag", 0);
    }
    CodesLabel = named(values[0], "CodesLabel");
    PagesLabel = named(values[1], "PagesLabel");
    CppLabel = named(values[2], "CppLabel");

    // The progress of "Print all": its texts, sheets done out of sheets to print, and Cancel.
    MsgPanel = named(new QFrame(this), "MsgPanel");
    MsgPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MsgPanel->setAutoFillBackground(true);
    MsgPanel->setGeometry(250, 275, 200, 96);
    MsgLabel = named(new QLabel(MsgPanel), "MsgLabel");
    QFont bold = MsgLabel->font();
    bold.setBold(true);
    MsgLabel->setFont(bold);
    MsgLabel->setAlignment(Qt::AlignCenter);
    MsgLabel->setGeometry(4, 6, 192, 32);
    MsgProgress = named(new QProgressBar(MsgPanel), "MsgProgress");
    MsgProgress->setGeometry(10, 40, 180, 18);
    MsgProgress->setTextVisible(true);
    MsgProgress->setAlignment(Qt::AlignCenter);
    MsgCancelBt = button("MsgCancelBt", QStringLiteral("Cancel"), QRect(65, 64, 70, 22), MsgPanel);
    MsgPanel->hide();
    connect(MsgCancelBt, &QPushButton::clicked, this, [this] {
        m_cancelRequested = true;
        MsgCancelBt->setEnabled(false);
    });

    connect(OpenDataBt, &QPushButton::clicked, this, &MainWindow::OpenDataBtClick);
    connect(PreviewBt, &QPushButton::clicked, this, &MainWindow::PreviewBtClick);
    connect(RealPreviewBt, &QPushButton::clicked, this, &MainWindow::RealPreviewBtClick);
    connect(PrintBt, &QPushButton::clicked, this, &MainWindow::printAll);
    connect(AboutBt, &QPushButton::clicked, this, &MainWindow::AboutBtClick);
}

void MainWindow::buildPreviewArea()
{
    PrevPanel = named(new QFrame(this), "PrevPanel");
    PrevPanel->setGeometry(kControlsWidth, 0, width() - kControlsWidth, height());
    PrevPanel->setAutoFillBackground(true);
    QPalette pal = PrevPanel->palette();
    pal.setColor(QPalette::Window, kPrevPanelColor);
    PrevPanel->setPalette(pal);
    auto* edge = new QFrame(PrevPanel);  // the bevel on the panel's left edge
    edge->setObjectName(QStringLiteral("PrevEdge"));
    edge->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    edge->setGeometry(0, 0, 2, 600);

    PrevBevel = named(new QFrame(PrevPanel), "PrevBevel");
    PrevBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PrevBevel->setLineWidth(1);
    PrevBevel->setGeometry(3, 3, kPreviewWidth + 2, kPreviewHeight + 2);
    PrevPaint = new ImageBox(&m_prevBmp, PrevPanel);
    PrevPaint->setGeometry(4, 4, kPreviewWidth, kPreviewHeight);
    PrevPaint->installEventFilter(this);  // a double click opens the real preview
    PrevPaint->setToolTip(QStringLiteral("Double-click: the pages as they will be printed"));

    RealPreview = new RealPreviewWindow(PrevPanel);
    RealPreview->hide();
    connect(RealPreview, &RealPreviewWindow::printRequested, this, &MainWindow::printAll);
    connect(RealPreview, &RealPreviewWindow::schematicRequested, this, &MainWindow::showSchematic);
}

void MainWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_initialized)
        return;
    m_initialized = true;
    // The size and place the window had when it was last closed, else centred.
    if (!restoreGeometry(QSettings().value(QLatin1String(kGeometryKey)).toByteArray())) {
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }

    writeDefaults();
    watchLengthFields(this, [this] { return settings(); });
    guarded([this] {
        m_man = m_makeManager ? m_makeManager() : std::make_unique<PrinterManager>(systemPrinters());
        m_man->setUnitMeas(m_curUnit);
        PrintersCombo->clear();
        PrintersCombo->addItems(m_man->PrinterList);
        PrintersCombo->setCurrentIndex(-1);
    });
    guarded([this] { restoreRememberedSettings(); });
    m_notices->windowShown();
}

void MainWindow::writeDefaults()
{
    ColsEdit->setText(QStringLiteral("3"));
    RowsEdit->setText(QStringLiteral("8"));
    FirstLabelEdit->setText(SheetSettings().firstLabel);
    m_curUnit = Unit::Mm;
    const SheetSettings defaults;
    writeBack(defaults);
    showDimensionHints();
    MarginHEdit->setPlaceholderText(marginHint());
    MarginVEdit->setPlaceholderText(marginHint());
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
        e->ignore();
        return;
    }
    // Codes or a script not saved are not lost without a question.
    if (auto* data = findChild<DataSourceWindow*>(); data && !data->mayClose()) {
        e->ignore();
        return;
    }
    QSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    keepRememberedSettings();
    m_notices->stop();
    e->accept();
}

void MainWindow::guarded(const std::function<void()>& body)
{
    showingErrors(this, body);
}

void MainWindow::postPageChanged()
{
    QMetaObject::invokeMethod(this, &MainWindow::UpdateScreenPage, Qt::QueuedConnection);
}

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

void MainWindow::TypComboChange()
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
        const QString picked = m_typeOptions.value(QLatin1String(o.name), o.defaultValue());
        for (const OptionChoice& v : o.values) {
            OptionCombo->addItem(QLatin1String(v.caption), QLatin1String(v.value));
            if (picked.compare(QLatin1String(v.value), Qt::CaseInsensitive) == 0)
                OptionCombo->setCurrentIndex(OptionCombo->count() - 1);
        }
        OptionCombo->setProperty("option", QLatin1String(o.name));
        OptionCombo->setToolTip(QLatin1String(o.caption));
    }
    OptionCombo->setVisible(!options.empty());
    ChecksumBox->setVisible(options.empty());
    ChecksumBox->setEnabled(offersChecksum(t));

    const bool height = usesBarHeight(t);
    HeightEdit->setVisible(height);
    HeightNoteLabel->setVisible(!height);
    HeightNoteLabel->setToolTip(QStringLiteral("%1 has no bar height: its size follows the thickness")
                                    .arg(QLatin1String(SymbologyListItems[t])));
}

void MainWindow::OptionComboChange()
{
    m_typeOptions.insert(OptionCombo->property("option").toString(), OptionCombo->currentData().toString());
}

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
    return m_man && m_man->PaperInfo.Loaded;
}

void MainWindow::setDataSource(DataSourceWindow* dataForm)
{
    m_openDataSource = [dataForm] { dataForm->exec(); };
    m_codeList = [dataForm] { return dataForm->codes(); };
    m_codeListFile = [dataForm] { return dataForm->listFile(); };
    setJobCodesSource([dataForm](JobSettings& job) { dataForm->readJobCodes(job); },
                      [dataForm](const JobSettings& job) { dataForm->writeJobCodes(job); });
    connect(dataForm, &DataSourceWindow::countChanged, this, &MainWindow::setCodeCount);
}

void MainWindow::setCodeCount(int count)
{
    m_codes = count;
    ColsEditChange();
    scheduleRealPreview();
}

void MainWindow::ColsEditChange()
{
    const Counters c = computeCounters(m_codes, ColsEdit->text(), RowsEdit->text(), FirstLabelEdit->text());
    CodesLabel->setText(Counters::show(c.codes));
    CodesLabel->setProperty("Tag", c.codes);
    CppLabel->setText(Counters::show(c.codesPerPage));
    CppLabel->setProperty("Tag", c.codesPerPage);
    PagesLabel->setText(Counters::show(c.pages));
    PagesLabel->setProperty("Tag", c.pages);
}

void MainWindow::UnitsRadioClick()
{
    guarded([this] {
        const Unit newUnit = InRadio->isChecked() ? Unit::In : Unit::Mm;
        SheetSettings s = settings();
        try {
            switchUnit(s, newUnit);
        } catch (...) {
            // Nothing was converted: the form stays in its unit.
            (m_curUnit == Unit::In ? InRadio : MmRadio)->setChecked(true);
            throw;
        }
        m_curUnit = newUnit;
        if (m_man)
            m_man->setUnitMeas(m_curUnit);
        showDimensionHints();
        writeBack(s);
        showPrinterOffset();
        refreshPanels();
    });
}

void MainWindow::FontBtClick()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, m_font, this);
    if (ok) {
        m_font = chosen;
        scheduleRealPreview();
    }
}

void MainWindow::AutoFontCheckClick()
{
    FontBt->setEnabled(!AutoFontCheck->isChecked());
}

// The colour dialog preset to the swatch's colour; the swatch takes the colour confirmed.
void MainWindow::pickColour(ColorSwatch* swatch)
{
    const QColor c = QColorDialog::getColor(swatch->brushColor(), this);
    if (c.isValid()) {
        swatch->setBrushColor(c);
        scheduleRealPreview();
    }
}

void MainWindow::OpenDataBtClick()
{
    guarded([this] {
        if (m_openDataSource)
            m_openDataSource();
    });
}

void MainWindow::AboutBtClick()
{
    guarded([this] {
        AboutWindow about(m_about, this);
        about.setNoticesChoice(m_notices->offered(), m_notices->enabled());
        about.exec();
        m_notices->setEnabled(about.noticesChecked());
    });
}

void MainWindow::UpdateScreenPage()
{
    guarded([this] {
        drawScreenPage();
        scheduleRealPreview();
    });
}

void MainWindow::drawScreenPage()
{
    if (!paperLoaded() || m_prevBmp.isNull())
        return;
    m_screen = computeScreenPage(m_man->PaperInfo, m_curUnit, PrevPanel->size() - QSize(10, 6));
    drawEmptyPage(m_prevBmp, m_screen, BackColorShape->brushColor());
    m_schematicShown = false;
    const QSize size(m_screen.ScreenInfo.PhysPageSize.width(), m_screen.ScreenInfo.PhysPageSize.height());
    PrevPaint->resize(size);
    PrevBevel->resize(size + QSize(2, 2));
    PrevPaint->update();
}

void MainWindow::PreviewBtClick()
{
    guarded([this] {
        if (!paperLoaded() || m_prevBmp.isNull())
            return;
        showSchematic();
        SheetSettings s = settings();
        m_schematicShown = true;
        try {
            drawPreview(m_prevBmp, m_screen, s);
        } catch (...) {
            writeBack(s);  // the fields rewritten before the bad one keep their new text
            throw;
        }
        writeBack(s);
        PrevPaint->update();
    });
}

// ---- Printer controls -------------------------------------------------------------------

void MainWindow::refreshPanels()
{
    if (!paperLoaded())
        return;
    m_man->RefreshSettings();
    showPrinterSettings();
}

void MainWindow::showPrinterSettings()
{
    UpdateOptionsPanel(*m_man, PapersCombo, *MorePanel);
    UpdateInfoPanel(*m_man, m_man->Printing(), *MorePanel, *InfoPanel);
    postPageChanged();
}

void MainWindow::PrintersComboChange(int index)
{
    guarded([this, index] {
        const int printer = m_man->FindPrinterIndexByName(PrintersCombo->itemText(index));
        if (printer < 0)
            return;
        try {
            activatePrinter(printer);
            m_chosenPrinter = index;
            chooseProductPaper();
        } catch (...) {
            // Back to the printer chosen before, so the manager and the lists agree again
            // (its job settings start afresh from the driver's defaults).
            PrintersCombo->setCurrentIndex(m_chosenPrinter);
            if (m_chosenPrinter >= 0) {
                try {
                    activatePrinter(m_man->FindPrinterIndexByName(PrintersCombo->itemText(m_chosenPrinter)));
                } catch (...) {
                }
            }
            throw;
        }
    });
}

void MainWindow::activatePrinter(int printer)
{
    m_man->SetActivePrinter(printer);

    PapersCombo->clear();
    for (const PrinterPaper& p : m_man->Papers)
        PapersCombo->addItem(p.Name, int(p.ID));
    QComboBox* resol = MorePanel->ResolCombo;
    resol->clear();
    for (const PrinterResolution& r : m_man->Resolutions)
        resol->addItem(resolutionItemText(QSize{r.ResX, r.ResY}), QSize(r.ResX, r.ResY));
    QComboBox* bins = MorePanel->BinsCombo;
    bins->clear();
    for (const PaperSource& b : m_man->Bins)
        bins->addItem(b.Name, int(b.ID));

    showPrinterSettings();
    showPrinterOffset();
    for (QWidget* w : std::initializer_list<QWidget*>{PapersCombo, resol, MoreBt, ShowInfoBt, PrintBt, PreviewBt,
                                                       RealPreviewBt, MorePanel->OffsetXEdit, MorePanel->OffsetYEdit,
                                                       MorePanel->CalibrationBt})
        w->setEnabled(true);
}

void MainWindow::PapersComboChange(int index)
{
    guarded([this, index] {
        const int code = PapersCombo->itemData(index).toInt();
        // Back to the paper in force: a cancelled or failed custom size changes nothing.
        auto restore = [this] {
            PapersCombo->setCurrentIndex(
                PapersCombo->findText(m_man->FindPaperNameByID(m_man->Papersize()), Qt::MatchFixedString));
        };
        if (code == 256) {
            auto ask = [this](const char* what, double& value) {
                bool ok = false;
                const QString text = QInputDialog::getText(
                    this, QStringLiteral("Custom paper size"),
                    QStringLiteral("Enter %1 [%2]").arg(QLatin1String(what), CurUnitStr()), QLineEdit::Normal,
                    QString(), &ok);
                if (!ok || text.isEmpty())
                    return false;
                value = readLength(text);
                return true;
            };
            double w = 0, h = 0;
            try {
                if (!ask("width", w) || !ask("height", h)) {
                    restore();
                    return;
                }
            } catch (...) {
                restore();
                throw;
            }
            m_man->setPaperlength(float(h));
            m_man->setPaperwidth(float(w));
        }
        m_man->setPapersize(int16_t(code));
        showPrinterSettings();
    });
}

void MainWindow::QualityComboChange(int index)
{
    guarded([this, index] {
        if (index < 0 || size_t(index) >= kPrintQualities.size())
            return;
        m_man->setPrintquality(uint32_t(int32_t(kPrintQualities[size_t(index)].code)));
        UpdateInfoPanel(*m_man, m_man->Printing(), *MorePanel, *InfoPanel);
    });
}

void MainWindow::BinsComboChange(int index)
{
    guarded([this, index] {
        m_man->setBin(MorePanel->BinsCombo->itemData(index).toInt());
        UpdateInfoPanel(*m_man, m_man->Printing(), *MorePanel, *InfoPanel);
    });
}

void MainWindow::ResolComboChange(int index)
{
    guarded([this, index] {
        const QSize pair = MorePanel->ResolCombo->itemData(index).toSize();
        m_man->setResolution(QSize{pair.width(), pair.height()});
        UpdateInfoPanel(*m_man, m_man->Printing(), *MorePanel, *InfoPanel);
        postPageChanged();
    });
}

void MainWindow::OrientationRadioClick(int tag)
{
    guarded([this, tag] {
        m_man->setOrientation(tag);
        UpdateInfoPanel(*m_man, m_man->Printing(), *MorePanel, *InfoPanel);
        postPageChanged();
    });
}

void MainWindow::MoreBtClick()
{
    MorePanel->setVisible(!MorePanel->isVisible());
    MorePanel->raise();
}

void MainWindow::ShowInfoBtClick()
{
    InfoPanel->setVisible(!InfoPanel->isVisible());
    InfoPanel->raise();
}

void MainWindow::RefreshLabelClick()
{
    guarded([this] { refreshPanels(); });
}

// ---- The real preview and the window's size ----------------------------------------------

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutPreviewPanel();
}

void MainWindow::layoutPreviewPanel()
{
    if (!PrevPanel)
        return;
    PrevPanel->setGeometry(kControlsWidth, 0, width() - kControlsWidth, height());
    if (auto* edge = PrevPanel->findChild<QFrame*>(QStringLiteral("PrevEdge")))
        edge->resize(edge->width(), PrevPanel->height());
    RealPreview->setGeometry(PrevPanel->rect().adjusted(4, 3, -3, -3));
    if (!paperLoaded())
        return;
    // The schematic grows with the panel; one drawn by "Preview" is drawn again at the new size.
    const bool schematic = m_schematicShown;
    drawScreenPage();
    if (schematic) {
        SheetSettings s = settings();
        try {
            drawPreview(m_prevBmp, m_screen, s);
            m_schematicShown = true;
        } catch (const std::exception&) {
            // A field that does not convert: the empty page stays until "Preview" says why.
        }
        PrevPaint->update();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == PrevPaint && e->type() == QEvent::MouseButtonDblClick && RealPreviewBt->isEnabled()) {
        RealPreviewBtClick();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void MainWindow::showSchematic()
{
    RealPreview->hide();
    PrevBevel->show();
    PrevPaint->show();
}

void MainWindow::RealPreviewBtClick()
{
    if (!paperLoaded())
        return;
    PrevBevel->hide();
    PrevPaint->hide();
    RealPreview->setGeometry(PrevPanel->rect().adjusted(4, 3, -3, -3));
    RealPreview->show();
    RealPreview->raise();
    updateRealPreview();
}

void MainWindow::scheduleRealPreview()
{
    if (RealPreview && RealPreview->isVisible())
        m_realPreviewTimer->start();
}

void MainWindow::updateRealPreview()
{
    m_realPreviewTimer->stop();
    if (!RealPreview->isVisible() || !paperLoaded())
        return;
    try {
        const CodeList list(m_codeList ? m_codeList() : QStringList());
        RealPreview->setJob(std::make_shared<const SheetJob>(makeSheetJob(list, settings(), m_man->PaperInfo)));
    } catch (const std::exception& e) {
        // Settings that do not make a job are shown in place of the pages, not in a box: the
        // user may be typing.
        RealPreview->setProblem(QString::fromUtf8(e.what()));
    }
}

// Every control the pages depend on redraws the real preview when it changes.
void MainWindow::watchSettings()
{
    for (QGroupBox* group : {BarcodeGroup, DistributionGroup}) {
        for (QLineEdit* e : group->findChildren<QLineEdit*>())
            connect(e, &QLineEdit::textChanged, this, &MainWindow::scheduleRealPreview);
        for (QCheckBox* c : group->findChildren<QCheckBox*>())
            connect(c, &QCheckBox::toggled, this, &MainWindow::scheduleRealPreview);
    }
    connect(TypCombo, &QComboBox::currentIndexChanged, this, &MainWindow::scheduleRealPreview);
}

// ---- Printer offset and calibration page ---------------------------------------------------

QString MainWindow::activePrinterName() const
{
    return paperLoaded() ? m_man->PrinterInfo.PrinterName : QString();
}

void MainWindow::showPrinterOffset()
{
    SheetSettings s;
    s.unit = m_curUnit;
    if (paperLoaded())
        setOffsetFields(s, loadPrinterOffset(activePrinterName()));
    MorePanel->OffsetXEdit->setText(s.offsetX);
    MorePanel->OffsetYEdit->setText(s.offsetY);
    MorePanel->OffsetUnitLabel->setText(CurUnitStr());
    scheduleRealPreview();
}

void MainWindow::OffsetEditDone()
{
    guarded([this] {
        if (!paperLoaded())
            return;
        SheetSettings s = settings();
        try {
            const PrinterOffset offset = offsetFromFields(s);
            savePrinterOffset(activePrinterName(), offset);
        } catch (...) {
            showPrinterOffset();  // back to the offset in force
            throw;
        }
        showPrinterOffset();
    });
}

void MainWindow::CalibrationBtClick()
{
    guarded([this] {
        if (!paperLoaded() || m_running)
            return;
        QString file;
        if (m_man->PrintsToFile()) {
            file = QFileDialog::getSaveFileName(this, QStringLiteral("Print the calibration page to a PDF file"),
                                                QStringLiteral("calibration.pdf"), QStringLiteral("PDF files (*.pdf)"));
            if (file.isEmpty())
                return;
        }
        SheetSettings s = settings();
        const QString waiting = printCalibrationPage(s, *m_man, file);
        writeBack(s);
        if (!waiting.isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Ostrilo"), waiting);
            return;
        }
        QMessageBox::information(this, QStringLiteral("Ostrilo"),
                                 QStringLiteral("The calibration page was printed. Lay it on a sheet of labels against "
                                                "the light, or measure its rulers from the paper's edges, and type "
                                                "the difference as the printer's offset."));
    });
}

} // namespace ostrilo
