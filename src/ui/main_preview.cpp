// The main window's preview: the panel right of the settings, which shows either the schematic
// of one sheet ("Preview") or the real pages ("Real sheet"), and grows with the window.
#include "ui/main_form.h"

#include "sheet/sheet_job.h"
#include "ui/main_widgets.h"
#include "ui/printer_panels.h"
#include "ui/real_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>

namespace ostrilo {

namespace {

const QColor kPrevPanelColor(232, 232, 232);  // 15263976
// The schematic's place in its page: its bevel 3 pixels in from the top and left.
constexpr int kBevelInset = 3;

} // namespace

void MainWindow::buildPreviewArea()
{
    PrevPanel = named(new QFrame(this), "PrevPanel");
    PrevPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    PrevPanel->setAutoFillBackground(true);
    PrevPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    PrevPanel->setMinimumSize(120, 120);
    QPalette pal = PrevPanel->palette();
    pal.setColor(QPalette::Window, kPrevPanelColor);
    PrevPanel->setPalette(pal);
    m_previewStack = new QStackedLayout(PrevPanel);
    m_previewStack->setContentsMargins(1, 1, 1, 1);

    // The schematic: a picture drawn at the size the page takes in the panel, so its place
    // follows the page rather than a layout.
    SchematicPage = named(new QWidget(PrevPanel), "SchematicPage");
    SchematicPage->setMinimumSize(1, 1);
    PrevBevel = named(new QFrame(SchematicPage), "PrevBevel");
    PrevBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PrevBevel->setLineWidth(1);
    PrevBevel->setGeometry(kBevelInset, kBevelInset, kPreviewWidth + 2, kPreviewHeight + 2);
    PrevBevel->hide();  // until there is a paper to show
    PrevPaint = new ImageBox(&m_previewImage, PrevBevel);
    PrevPaint->setGeometry(1, 1, kPreviewWidth, kPreviewHeight);
    PrevPaint->installEventFilter(this);  // a double click opens the real preview
    PrevPaint->setToolTip(tr("Double-click: the pages as they will be printed"));
    m_previewStack->addWidget(SchematicPage);

    RealPreview = new RealPreviewWindow(PrevPanel);
    m_previewStack->addWidget(RealPreview);
    m_previewStack->setCurrentWidget(SchematicPage);
    connect(RealPreview, &RealPreviewWindow::printRequested, this, &MainWindow::printAll);
    connect(RealPreview, &RealPreviewWindow::schematicRequested, this, &MainWindow::showSchematic);
}

PreviewCaptions MainWindow::previewCaptions() const
{
    return {tr("(red area is a non-printable zone)"), tr("(gray drawings may not reflect reality)")};
}

void MainWindow::postPageChanged()
{
    QMetaObject::invokeMethod(this, &MainWindow::updateScreenPage, Qt::QueuedConnection);
}

void MainWindow::updateScreenPage()
{
    guarded([this] {
        drawScreenPage();
        scheduleRealPreview();
    });
}

void MainWindow::drawScreenPage()
{
    if (!paperLoaded() || m_previewImage.isNull())
        return;
    // The page fits the schematic's place with a small edge on every side.
    const QSize room = SchematicPage->size() - QSize(2 * kBevelInset + 4, 2 * kBevelInset + 2);
    m_screen = computeScreenPage(m_man->PaperInfo, m_curUnit, room.expandedTo(QSize(10, 10)));
    drawEmptyPage(m_previewImage, m_screen, BackColorShape->brushColor());
    m_schematicShown = false;
    const QSize size(m_screen.ScreenInfo.PhysPageSize.width(), m_screen.ScreenInfo.PhysPageSize.height());
    PrevPaint->resize(size);
    PrevBevel->resize(size + QSize(2, 2));
    PrevBevel->show();
    PrevPaint->update();
}

void MainWindow::previewBtClick()
{
    guarded([this] {
        if (!paperLoaded() || m_previewImage.isNull())
            return;
        showSchematic();
        SheetSettings s = settings();
        m_schematicShown = true;
        try {
            drawPreview(m_previewImage, m_screen, s, previewCaptions());
        } catch (...) {
            writeBack(s);  // the fields rewritten before the bad one keep their new text
            throw;
        }
        writeBack(s);
        PrevPaint->update();
    });
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Floating panels stay wholly in the window.
    for (QWidget* panel : {static_cast<QWidget*>(MorePanel), static_cast<QWidget*>(InfoPanel)}) {
        QPoint at = panel->pos();
        at.setX(std::clamp(at.x(), 0, std::max(0, width() - panel->width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, height() - panel->height())));
        panel->move(at);
    }
    if (MsgPanel->isVisible())
        MsgPanel->move(PrevPanel->geometry().center() - MsgPanel->rect().center());
}

void MainWindow::layoutPreviewPanel()
{
    if (!paperLoaded())
        return;
    // The schematic grows with the panel; one drawn by "Preview" is drawn again at the new size.
    const bool schematic = m_schematicShown;
    drawScreenPage();
    if (schematic) {
        SheetSettings s = settings();
        try {
            drawPreview(m_previewImage, m_screen, s, previewCaptions());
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
        realPreviewBtClick();
        return true;
    }
    if (e->type() == QEvent::EnabledChange && qobject_cast<QPushButton*>(watched))
        syncMenuActions();
    if (watched == ControlsColumn && e->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, &MainWindow::fitControlsColumn);
    if (watched == SchematicPage && e->type() == QEvent::Resize)
        layoutPreviewPanel();
    return QWidget::eventFilter(watched, e);
}

void MainWindow::showSchematic()
{
    m_previewStack->setCurrentWidget(SchematicPage);
}

void MainWindow::realPreviewBtClick()
{
    if (!paperLoaded())
        return;
    m_previewStack->setCurrentWidget(RealPreview);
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
    if (!tableLabelsReady()) {
        // The pages follow when the table's labels are made in the background.
        countTableLabels();
        return;
    }
    try {
        SheetSettings s = settings();
        if (const auto table = tableLabels(s)) {
            RealPreview->setJob(std::make_shared<const SheetJob>(makeRunSheetJob(RunCodes(table), s, m_man->PaperInfo)));
            return;
        }
        const CodeList list(m_codeList ? m_codeList() : QStringList());
        RealPreview->setJob(std::make_shared<const SheetJob>(makeSheetJob(list, s, m_man->PaperInfo)));
    } catch (const std::exception& e) {
        // Settings that do not make a job are shown in place of the pages, not in a box: the
        // user may be typing.
        RealPreview->setProblem(QString::fromUtf8(e.what()));
    }
}

// Every control the pages depend on redraws the real preview when it changes.
void MainWindow::watchSettings()
{
    SchematicPage->installEventFilter(this);  // the schematic follows the panel's size
    for (QGroupBox* group : {BarcodeGroup, DistributionGroup}) {
        for (QLineEdit* e : group->findChildren<QLineEdit*>())
            connect(e, &QLineEdit::textChanged, this, &MainWindow::scheduleRealPreview);
        for (QCheckBox* c : group->findChildren<QCheckBox*>())
            connect(c, &QCheckBox::toggled, this, &MainWindow::scheduleRealPreview);
    }
    connect(TypCombo, &QComboBox::currentIndexChanged, this, &MainWindow::scheduleRealPreview);
}

} // namespace ostrilo
