/*
 * Shows a SheetJob page by page, drawn in the background and cached. setJob, setProblem, showPage
 * and the zoom controls change the window's state and call refresh, which puts a cached image on
 * the canvas or a waiting text and calls startNext. startNext draws one page at a time on a
 * one-thread pool into the shared full-size m_sheet, reduces it to renderSize and finds its
 * failing labels; finished takes the result back on the GUI thread, caches it, shows it if it is
 * still wanted and chains the next drawing. m_generation is raised on each job change, so results
 * and cache entries of an older job never match.
 */
#include "ui/real_preview.h"

#include "support/numeric.h"
#include "support/units.h"

#include <QCoreApplication>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ostrilo {

namespace {

// Zoom is a factor of the paper's real size: 1.0 shows it at its size by the screen's logical DPI,
// and each step multiplies or divides by 1.25, so 1.0 goes to 1.25, then 1.5625.
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 4.0;
constexpr double kZoomStep = 1.25;
// Pages kept drawn, in bytes of image (one byte a pixel); the page shown is always kept.
constexpr qsizetype kCacheBytes = 48 * 1024 * 1024;
// Pages whose marked labels are kept (a few bytes each when none fails).
constexpr size_t kFindingsKept = 1000;
// Translucent, so the page drawn under the zone still shows.
const QColor kZoneColour(255, 0, 0, 110);
const QColor kUsedColour(120, 120, 120, 150);
const QColor kFailColour(220, 0, 0);

// An entry and its code as the messages name them.
QString entryText(const FailingLabel& f)
{
    // Codes longer than 40 characters are cut to 40 plus "...", so that tooltips and the status
    // line stay short; the entry is shown counting from 1.
    const QString code = f.code.size() > 40 ? f.code.left(40) + QStringLiteral("...") : f.code;
    return QCoreApplication::translate("ostrilo::RealPreviewWindow", "entry %1, \"%2\"").arg(f.entry + 1).arg(code);
}

QPushButton* toolButton(const char* name, const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setFocusPolicy(Qt::NoFocus);
    // The width of the text plus 16 pixels of padding, so that short labels such as "<" still get
    // a usable button.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(text) + 16);
    return b;
}

} // namespace

// The page being previewed, with what the printer does not print marked over it: the
// non-printable zone in red (as the schematic shows it), on a partly used first sheet the
// labels skipped shown as used, and the labels that fail the readiness checks framed and
// hatched in red, each naming its problem in a tooltip.
class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("PreviewCanvas")); }

    std::shared_ptr<const SheetJob> job;
    int page = 0;
    QImage image;     // the drawn page, null while it is being drawn
    QString waiting;  // shown while there is no image
    std::vector<FailingLabel> failing;  // of the page drawn
    std::shared_ptr<const VerifyReport> grades;  // of the job, when it was verified

    // The verdict on label `cell` of the page shown.
    const LabelVerdict* verdict(int cell) const
    {
        if (!grades || !job)
            return nullptr;
        // Labels are numbered across the whole job: with 24 labels a sheet, cell 5 of page 2 is
        // label 53. The lower_bound needs grades->labels sorted by label; a label with no verdict
        // gives null.
        const qsizetype label = qsizetype(page) * job->perSheet() + cell;
        const auto& all = grades->labels;
        const auto it = std::lower_bound(all.begin(), all.end(), label,
                                         [](const LabelVerdict& v, qsizetype l) { return v.label < l; });
        return it != all.end() && it->label == label ? &*it : nullptr;
    }

protected:
    // Only tooltip events are handled here. A graded cell answers first, then a cell marked as
    // failing; a point on neither hides any tooltip and ignores the event.
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return QWidget::event(e);
        const QPoint at = static_cast<QHelpEvent*>(e)->pos();
        // With no grades or no job the loop does not run, and only the failing marks are searched.
        for (int k = 0; grades && job && k < job->perSheet(); ++k) {
            const LabelVerdict* v = verdict(k);
            if (v && cellRect(k).contains(at)) {
                const QString grade = RealPreviewWindow::tr("grade %1").arg(gradeName(v->grade));
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                                   v->reason.isEmpty()
                                       ? RealPreviewWindow::tr("Label %1, entry %2: %3").arg(k + 1).arg(v->entry + 1).arg(grade)
                                       : RealPreviewWindow::tr("Label %1, entry %2: %3: %4")
                                             .arg(k + 1)
                                             .arg(v->entry + 1)
                                             .arg(grade, v->reason),
                                   this);
                return true;
            }
        }
        for (const FailingLabel& f : failing) {
            if (cellRect(f.cell).contains(at)) {
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                                   QCoreApplication::translate("ostrilo::RealPreviewWindow", "Label %1, %2: %3").arg(f.cell + 1).arg(entryText(f), f.problem), this);
                return true;
            }
        }
        QToolTip::hideText();
        e->ignore();
        return true;
    }

    // When the image matches the canvas in device pixels, only the exposed part is copied and
    // drawn one to one; otherwise, for example when renderSize was capped at the printer's dots,
    // the whole image is scaled to the canvas. The marks go over the image, then a one-pixel
    // frame.
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        const QRect all = rect();
        p.fillRect(e->rect(), Qt::white);
        if (image.isNull()) {
            p.setPen(Qt::darkGray);
            p.drawText(all, Qt::AlignCenter | Qt::TextWordWrap, waiting);
        } else if (image.size() == size() * devicePixelRatioF()) {
            // Only the part being repainted is converted for the screen.
            const qreal r = devicePixelRatioF();
            // At a ratio of 2, an exposed rectangle at (10, 20) of 100 by 50 takes the source at
            // (20, 40) of 200 by 100.
            const QRect source(QPoint(int(e->rect().x() * r), int(e->rect().y() * r)), e->rect().size() * r);
            p.drawImage(QRectF(e->rect()), image.copy(source));
        } else {
            p.drawImage(QRectF(all), image);
        }
        if (job)
            drawMarks(p);
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // Shrunk by one so that the right and bottom edges fall inside the widget.
        p.drawRect(all.adjusted(0, 0, -1, -1));
    }

private:
    // The scale from printer dots to the canvas, false for a paper without size.
    bool scale(double& sx, double& sy) const
    {
        // Printer dots to canvas pixels: a paper 2550 dots wide on an 850-pixel canvas gives sx =
        // 1/3.
        const PaperGeometry& paper = job->paper;
        if (paper.PhysPageSize.width() <= 0 || paper.PhysPageSize.height() <= 0)
            return false;
        sx = double(width()) / paper.PhysPageSize.width();
        sy = double(height()) / paper.PhysPageSize.height();
        return true;
    }

    // Where label `k` of the page lies on the canvas (empty when there is no layout).
    QRectF cellRect(int k) const
    {
        // Layout positions are in printer dots and are scaled here; when job->layout() throws, the
        // empty rectangle makes marks and tooltip hits skip the cell.
        double sx = 0, sy = 0;
        if (!job || !scale(sx, sy))
            return {};
        try {
            const SheetLayout l = job->layout();
            return QRectF(l.cellX(k) * sx, l.cellY(k) * sy, l.w * sx, l.h * sy);
        } catch (const std::exception&) {
            return {};
        }
    }

    // Each failing cell gets a hatch at alpha 140, then a 2-pixel frame inset by one so that it
    // stays inside the cell.
    void drawFailing(QPainter& p)
    {
        p.setBrush(Qt::NoBrush);
        for (const FailingLabel& f : failing) {
            const QRectF cell = cellRect(f.cell);
            QColor hatch = kFailColour;
            hatch.setAlpha(140);
            p.fillRect(cell, QBrush(hatch, Qt::BDiagPattern));
            p.setPen(QPen(kFailColour, 2));
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }

    // Each verified label's grade in a badge at its top right corner; labels graded F framed.
    void drawGrades(QPainter& p)
    {
        if (!grades)
            return;
        for (int k = 0; k < job->perSheet(); ++k) {
            const LabelVerdict* v = verdict(k);
            if (!v)
                continue;
            const QRectF cell = cellRect(k);
            // The badge is a third of the cell's height, kept between 10 and 28 pixels: a 60-pixel
            // cell gives 20, a 120-pixel cell gives 28.
            const double side = std::clamp(cell.height() / 3, 10.0, 28.0);
            const QRectF badge(cell.right() - side - 2, cell.top() + 2, side, side);
            QColor colour;
            // Each grade has its own colour; F shares the failing red, and NotVerifiable is grey.
            switch (v->grade) {
            case Grade::A: colour = QColor(0, 140, 60); break;
            case Grade::B: colour = QColor(110, 160, 0); break;
            case Grade::C: colour = QColor(225, 140, 0); break;
            case Grade::F: colour = kFailColour; break;
            case Grade::NotVerifiable: colour = QColor(130, 130, 130); break;
            }
            if (v->grade == Grade::F) {
                p.setPen(QPen(kFailColour, 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell.adjusted(1, 1, -1, -1));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRoundedRect(badge, side / 5, side / 5);
            QFont f = font();
            f.setBold(true);
            // Text at 70% of the badge, never under 7 pixels: a 10-pixel badge gives 7.
            f.setPixelSize(std::max(int(side * 0.7), 7));
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(badge, Qt::AlignCenter, gradeName(v->grade));
        }
    }

    // HardMargins are in printer dots and are scaled with the page; a margin of zero draws no
    // band. The dashed line outlines the printable area whenever any margin is set.
    void drawMarks(QPainter& p)
    {
        const PaperGeometry& paper = job->paper;
        double sx = 0, sy = 0;
        if (!scale(sx, sy))
            return;
        auto dots = [&](double x, double y, double w, double h) { return QRectF(x * sx, y * sy, w * sx, h * sy); };
        const QMargins& m = paper.HardMargins;
        const double W = paper.PhysPageSize.width(), H = paper.PhysPageSize.height();
        for (const QRectF& band : {dots(0, 0, W, m.top()), dots(0, H - m.bottom(), W, m.bottom()), dots(0, 0, m.left(), H),
                                   dots(W - m.right(), 0, m.right(), H)})
            if (band.width() > 0 && band.height() > 0)
                p.fillRect(band, kZoneColour);
        if (m.left() > 0 || m.top() > 0 || m.right() > 0 || m.bottom() > 0) {
            p.setPen(QPen(Qt::black, 0, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(dots(m.left(), m.top(), W - m.left() - m.right(), H - m.top() - m.bottom()));
        }
        // Failing and grade marks need a drawn page: while the waiting text shows, only the zone
        // is marked.
        if (!image.isNull()) {
            drawFailing(p);
            drawGrades(p);
        }
        // Labels skipped on a partly used sheet exist only on the first page.
        if (page != 0 || job->skipped == 0)
            return;
        SheetLayout l;
        try {
            l = job->layout();
        } catch (const std::exception&) {
            return;
        }
        QFont f = font();
        // The text is a quarter of a label's height on screen, kept between 8 and 40 pixels.
        f.setPixelSize(std::clamp(int(l.h * sy / 4), 8, 40));
        p.setFont(f);
        for (int k = 0; k < job->skipped; ++k) {
            const QRectF cell = dots(l.cellX(k), l.cellY(k), l.w, l.h);
            p.fillRect(cell, kUsedColour);
            p.fillRect(cell, QBrush(Qt::white, Qt::BDiagPattern));
            p.setPen(Qt::white);
            p.drawText(cell, Qt::AlignCenter, QCoreApplication::translate("ostrilo::RealPreviewWindow", "used"));
        }
    }
};

RealPreviewWindow::RealPreviewWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RealPreview"));
    // One thread, together with m_busy, keeps a single drawing at a time, since every drawing
    // writes into the same m_sheet.
    m_pool.setMaxThreadCount(1);
    buildToolBar();
    updateControls();
}

RealPreviewWindow::~RealPreviewWindow()
{
    // A page being drawn reports to this window: wait for it before the window goes.
    m_pool.clear();
    // clear drops drawings not yet started; waitForDone then waits for the one running.
    m_pool.waitForDone();
}

void RealPreviewWindow::buildToolBar()
{
    FirstPageBt = toolButton("FirstPageBt", QStringLiteral("|<"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "First page"), this);
    PrevPageBt = toolButton("PrevPageBt", QStringLiteral("<"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "Previous page (Page Up)"), this);
    NextPageBt = toolButton("NextPageBt", QStringLiteral(">"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "Next page (Page Down)"), this);
    LastPageBt = toolButton("LastPageBt", QStringLiteral(">|"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "Last page"), this);
    PageSpin = new QSpinBox(this);
    PageSpin->setObjectName(QStringLiteral("PageSpin"));
    // With keyboard tracking off, the page changes when the number is confirmed, not at each digit
    // typed.
    PageSpin->setKeyboardTracking(false);
    PageSpin->setToolTip(QCoreApplication::translate("ostrilo::RealPreviewWindow", "Type a page number"));
    PageCountLabel = new QLabel(this);
    PageCountLabel->setObjectName(QStringLiteral("PageCountLabel"));
    PreviewPrintBt = toolButton("PreviewPrintBt", QCoreApplication::translate("ostrilo::RealPreviewWindow", "Print all"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "Print every page"), this);
    FitPageBt = toolButton("FitPageBt", QCoreApplication::translate("ostrilo::RealPreviewWindow", "Fit page"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "The whole page in view"), this);
    FitWidthBt = toolButton("FitWidthBt", QCoreApplication::translate("ostrilo::RealPreviewWindow", "Fit width"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "The page's width in view"), this);
    RealSizeBt = toolButton("RealSizeBt", QStringLiteral("100 %"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "The real size of the paper"), this);
    ZoomOutBt = toolButton("ZoomOutBt", QStringLiteral("−"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "Zoom out (Ctrl −, Ctrl and the wheel)"), this);
    ZoomInBt = toolButton("ZoomInBt", QStringLiteral("+"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "Zoom in (Ctrl +, Ctrl and the wheel)"), this);
    ZoomLabel = new QLabel(this);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    ZoomLabel->setMinimumWidth(ZoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) + 6);
    SchematicBt = toolButton("SchematicBt", QCoreApplication::translate("ostrilo::RealPreviewWindow", "Schematic"), QCoreApplication::translate("ostrilo::RealPreviewWindow", "Back to the schematic of the sheet"), this);

    Scroll = new QScrollArea(this);
    Scroll->setObjectName(QStringLiteral("PreviewScroll"));
    Scroll->setAlignment(Qt::AlignCenter);
    Scroll->setBackgroundRole(QPalette::Dark);
    Canvas = new PreviewCanvas(Scroll);
    Scroll->setWidget(Canvas);
    // The viewport's events come to eventFilter: its resizes refit the page, and its wheel turns
    // zooms or turns pages.
    Scroll->viewport()->installEventFilter(this);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("PreviewStatusLabel"));
    StatusLabel->setWordWrap(true);

    auto* pages = new QHBoxLayout;
    pages->setSpacing(3);
    for (QWidget* w : std::initializer_list<QWidget*>{FirstPageBt, PrevPageBt})
        pages->addWidget(w);
    pages->addWidget(new QLabel(QCoreApplication::translate("ostrilo::RealPreviewWindow", "Page"), this));
    pages->addWidget(PageSpin);
    pages->addWidget(PageCountLabel);
    for (QWidget* w : std::initializer_list<QWidget*>{NextPageBt, LastPageBt})
        pages->addWidget(w);
    pages->addStretch(1);
    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(3);
    for (QWidget* w : std::initializer_list<QWidget*>{FitPageBt, FitWidthBt, RealSizeBt, ZoomOutBt, ZoomLabel, ZoomInBt})
        zoom->addWidget(w);
    zoom->addStretch(1);
    // Back to the schematic and "Print all" on a row of their own, so that a narrow preview
    // still shows every button whole.
    auto* actions = new QHBoxLayout;
    actions->setSpacing(3);
    actions->addWidget(SchematicBt);
    actions->addStretch(1);
    actions->addWidget(PreviewPrintBt);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addLayout(pages);
    column->addLayout(zoom);
    column->addLayout(actions);
    column->addWidget(Scroll, 1);
    column->addWidget(StatusLabel);

    connect(FirstPageBt, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(PrevPageBt, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(NextPageBt, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(LastPageBt, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // The spin box counts from 1 and showPage from 0; updateControls sets the value with signals
    // blocked, so it does not loop back here.
    connect(PageSpin, &QSpinBox::valueChanged, this, [this](int value) { showPage(value - 1); });
    connect(FitPageBt, &QPushButton::clicked, this, &RealPreviewWindow::fitPage);
    connect(FitWidthBt, &QPushButton::clicked, this, &RealPreviewWindow::fitWidth);
    connect(RealSizeBt, &QPushButton::clicked, this, &RealPreviewWindow::realSize);
    connect(ZoomInBt, &QPushButton::clicked, this, &RealPreviewWindow::zoomIn);
    connect(ZoomOutBt, &QPushButton::clicked, this, &RealPreviewWindow::zoomOut);
    connect(PreviewPrintBt, &QPushButton::clicked, this, &RealPreviewWindow::printRequested);
    connect(SchematicBt, &QPushButton::clicked, this, &RealPreviewWindow::schematicRequested);

    // Each shortcut acts only while the focus is in this window or its children.
    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::ZoomIn, &RealPreviewWindow::zoomIn);
    // Ctrl = zooms in as well, being the unshifted key of + on many layouts.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &RealPreviewWindow::zoomIn);
    shortcut(QKeySequence::ZoomOut, &RealPreviewWindow::zoomOut);
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { showPage(m_page + 1); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { showPage(m_page - 1); });
}

int RealPreviewWindow::pageCount() const
{
    return m_job ? m_job->sheetCount() : 0;
}

bool RealPreviewWindow::pageReady() const
{
    // True once something final is on show: a page image, a drawing error, a problem, or a job
    // with no pages; false only while a page is still being drawn.
    return !Canvas->image.isNull() || !m_pageError.isEmpty() || !m_problem.isEmpty() || pageCount() == 0;
}

QString RealPreviewWindow::statusText() const
{
    return StatusLabel->text();
}

QImage RealPreviewWindow::shownImage() const
{
    return Canvas->image;
}

const std::vector<FailingLabel>& RealPreviewWindow::markedLabels() const
{
    // The marks of the page on the canvas, empty while it is being drawn.
    return Canvas->failing;
}

void RealPreviewWindow::setGrades(std::shared_ptr<const VerifyReport> report)
{
    // Grades stay until setJob or setProblem clears them, since they belong to one job.
    Canvas->grades = std::move(report);
    Canvas->update();
}

const LabelVerdict* RealPreviewWindow::gradeOf(int cell) const
{
    return Canvas->verdict(cell);
}

void RealPreviewWindow::setJob(std::shared_ptr<const SheetJob> job)
{
    // The old grades and cached pages belong to the old job; raising the generation also makes a
    // drawing still running be ignored when it finishes.
    Canvas->grades.reset();
    m_job = std::move(job);
    m_problem.clear();
    ++m_generation;
    m_cache.clear();
    m_failing.clear();
    // The page is kept if the new job has it: page 7 with a new job of 3 sheets becomes page 2,
    // and 0 when there are none.
    m_page = std::clamp(m_page, 0, std::max(pageCount() - 1, 0));
    // The fit is computed again for the new paper; this may refresh once itself before the refresh
    // below.
    applyZoomMode();
    refresh();
}

void RealPreviewWindow::setProblem(const QString& message)
{
    // The buffer is emptied only when no page is being drawn, since the drawing thread writes into
    // the same image.
    if (!m_busy)
        *m_sheet = QImage();  // no pages to draw: the memory goes back
    m_job.reset();
    Canvas->grades.reset();
    ++m_generation;
    m_cache.clear();
    m_failing.clear();
    m_problem = message;
    refresh();
}

void RealPreviewWindow::showPage(int page)
{
    // Out-of-range pages are clamped, so Page Down on the last page stays there; with no pages the
    // page is 0.
    page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    // Returns early only when both the window and the canvas are already on that page.
    if (page == m_page && Canvas->page == page)
        return;
    m_page = page;
    refresh();
}

// ---- Zoom ----------------------------------------------------------------------------------

QSize RealPreviewWindow::pageSizeOnScreen() const
{
    if (!m_job)
        return {};
    const PaperGeometry& paper = m_job->paper;
    // Printer dots divided by dots per inch give millimetres; the divisor is at least 1, so a
    // paper without resolution does not divide by zero.
    const double mmW = paper.PhysPageSize.width() * kMmPerInch / std::max(paper.PixelsPerInch.width(), 1);
    const double mmH = paper.PhysPageSize.height() * kMmPerInch / std::max(paper.PixelsPerInch.height(), 1);
    const double pxPerMm = logicalDpiX() / kMmPerInch * m_zoom;
    // Millimetres times the screen's logical dots per millimetre times zoom: 2480 dots at 300 dpi
    // are 210 mm, which at 96 dpi and zoom 1 give 794 pixels. Each side is at least one pixel.
    return QSize(std::max(1, int(std::lround(mmW * pxPerMm))), std::max(1, int(std::lround(mmH * pxPerMm))));
}

QSize RealPreviewWindow::renderSize() const
{
    // Never finer than the printer's own dots: beyond that the page is enlarged as it is shown.
    const QSize screen = pageSizeOnScreen() * devicePixelRatioF();
    const QSize dots = m_job->paper.PhysPageSize;
    // A page of 794 by 1123 at ratio 2 needs 1588 by 2246, under 2480 by 3508 dots, so it is drawn
    // at screen size; once either side passes the dots, the full dots are drawn and paintEvent
    // scales up.
    if (screen.width() <= dots.width() && screen.height() <= dots.height())
        return screen;
    return QSize(std::max(dots.width(), 1), std::max(dots.height(), 1));
}

void RealPreviewWindow::setZoom(double zoom, ZoomMode mode)
{
    m_mode = mode;
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // The mode is stored even when nothing else changes; refresh is skipped only when the zoom is
    // the same and the canvas already has its size.
    if (std::abs(zoom - m_zoom) < 1e-9 && Canvas->size() == pageSizeOnScreen())
        return;
    m_zoom = zoom;
    refresh();
}

void RealPreviewWindow::applyZoomMode()
{
    // A fixed zoom stays as the user set it; only the fit modes follow the paper and the view.
    if (!m_job || m_mode == ZoomMode::Fixed)
        return;
    const PaperGeometry& paper = m_job->paper;
    const double mmW = paper.PhysPageSize.width() * kMmPerInch / std::max(paper.PixelsPerInch.width(), 1);
    const double mmH = paper.PhysPageSize.height() * kMmPerInch / std::max(paper.PixelsPerInch.height(), 1);
    if (mmW <= 0 || mmH <= 0)
        return;
    const double pxPerMm = logicalDpiX() / kMmPerInch;
    // The view less a small margin; FitWidth also leaves room for the vertical scroll bar that a
    // page taller than the view brings. A 600-pixel view and a 210 mm paper at 96 dpi (794 pixels
    // at zoom 1) give about 0.756.
    const QSize view = Scroll->maximumViewportSize() - QSize(8, 8);
    double zoom = view.width() / (mmW * pxPerMm);
    if (m_mode == ZoomMode::FitPage)
        zoom = std::min(zoom, view.height() / (mmH * pxPerMm));
    else
        zoom = (view.width() - Scroll->verticalScrollBar()->sizeHint().width()) / (mmW * pxPerMm);
    // setZoom gets the mode back, so a fitted page stays fitted on later resizes.
    m_mode == ZoomMode::FitPage ? setZoom(zoom, ZoomMode::FitPage) : setZoom(zoom, ZoomMode::FitWidth);
}

void RealPreviewWindow::fitPage()
{
    m_mode = ZoomMode::FitPage;
    applyZoomMode();
}

void RealPreviewWindow::fitWidth()
{
    m_mode = ZoomMode::FitWidth;
    applyZoomMode();
}

void RealPreviewWindow::realSize()
{
    setZoom(1.0, ZoomMode::Fixed);
}

void RealPreviewWindow::zoomIn()
{
    setZoom(m_zoom * kZoomStep, ZoomMode::Fixed);
}

void RealPreviewWindow::zoomOut()
{
    setZoom(m_zoom / kZoomStep, ZoomMode::Fixed);
}

void RealPreviewWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A fitted page is fitted again to the new size.
    applyZoomMode();
}

bool RealPreviewWindow::eventFilter(QObject* watched, QEvent* e)
{
    // The view shrinks or grows with the window and with the lines under the page: a fitted
    // page is fitted again.
    if (watched == Scroll->viewport() && e->type() == QEvent::Resize)
        applyZoomMode();
    // Resize events go on to QWidget::eventFilter and are not consumed here.
    if (watched != Scroll->viewport() || e->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, e);
    auto* wheel = static_cast<QWheelEvent*>(e);
    const int delta = wheel->angleDelta().y();
    // A wheel turn with no vertical part, such as a horizontal scroll, is passed on untouched.
    if (delta == 0)
        return false;
    if (wheel->modifiers() & Qt::ControlModifier) {
        delta > 0 ? zoomIn() : zoomOut();
        return true;
    }
    // At the top or the foot of a page the wheel turns to the page before or after.
    QScrollBar* bar = Scroll->verticalScrollBar();
    // At the foot of a page, turning down shows the next page from its top; turning up at the top
    // shows the previous page from its foot.
    if (delta < 0 && bar->value() >= bar->maximum() && m_page + 1 < pageCount()) {
        showPage(m_page + 1);
        bar->setValue(bar->minimum());
        return true;
    }
    if (delta > 0 && bar->value() <= bar->minimum() && m_page > 0) {
        showPage(m_page - 1);
        bar->setValue(bar->maximum());
        return true;
    }
    return false;
}

// ---- Drawing -------------------------------------------------------------------------------

const RealPreviewWindow::Cached* RealPreviewWindow::cached(int page, QSize size) const
{
    // A linear search; entries of an older generation never match and stay only until finished
    // trims them.
    for (const Cached& c : m_cache)
        if (c.generation == m_generation && c.page == page && c.size == size)
            return &c;
    return nullptr;
}

// Brings the canvas in line with the window's state and starts any drawing still needed.
void RealPreviewWindow::refresh()
{
    Canvas->job = m_job;
    Canvas->page = m_page;
    m_pageError.clear();
    // Without a job the canvas fills the view and shows the problem text, or nothing when there is
    // none.
    if (!m_job) {
        Canvas->image = QImage();
        Canvas->failing.clear();
        Canvas->waiting = m_problem;
        Canvas->resize(Scroll->maximumViewportSize() - QSize(8, 8));
        updateControls();
        Canvas->update();
        return;
    }
    const auto found = m_failing.find(m_page);
    // The failing labels found for this page, when it was drawn before.
    Canvas->failing = found != m_failing.end() ? found->second : std::vector<FailingLabel>();
    Canvas->resize(pageSizeOnScreen());
    const QSize size = renderSize();
    if (const Cached* c = cached(m_page, size)) {
        // Most recently used first.
        auto it = std::find_if(m_cache.begin(), m_cache.end(), [c](const Cached& x) { return &x == c; });
        // splice moves the node itself, so the entry is not copied on the way to the front.
        m_cache.splice(m_cache.begin(), m_cache, it);
        Canvas->image = m_cache.front().image;
        emit pageShown(m_page);
    } else {
        Canvas->image = QImage();
        // A job with no sheets shows that the list is empty instead of a page being drawn.
        Canvas->waiting = pageCount() == 0 ? QCoreApplication::translate("ostrilo::RealPreviewWindow", "No codes to print: the list is empty")
                                           : QCoreApplication::translate("ostrilo::RealPreviewWindow", "Drawing page %1…").arg(m_page + 1);
        startNext();
    }
    updateControls();
    Canvas->update();
}

void RealPreviewWindow::startNext()
{
    // One drawing at a time; the one running calls startNext again from finished.
    if (m_busy || !m_job || pageCount() == 0)
        return;
    const QSize size = renderSize();
    // The page shown is drawn first; if it is cached, the page after it is drawn ahead. With page
    // 3 cached and page 4 not, page 4 is drawn, and with both cached nothing is started.
    int page = m_page;
    if (cached(page, size)) {
        // The page shown is there: draw the next one ahead, for the reader turning pages.
        page = m_page + 1;
        if (page >= pageCount() || cached(page, size))
            return;
    }
    m_busy = true;
    const quint64 generation = m_generation;
    std::shared_ptr<const SheetJob> job = m_job;
    // The full-size buffer is reused from drawing to drawing and shared with the drawing thread.
    std::shared_ptr<QImage> sheet = m_sheet;
    // The QPointer lets a queued result that arrives after the window is gone be dropped.
    QPointer<RealPreviewWindow> self(this);
    // The task holds its own shared_ptr to the job, so a job that setJob replaces stays alive
    // until the drawing ends.
    m_pool.start([self, job, sheet, generation, page, size] {
        QImage small;
        std::vector<FailingLabel> failing;
        QString error;
        // Any std::exception becomes the error text; the failing labels are looked for only once
        // the page is drawn and reduced.
        try {
            renderJobSheet(*job, page, *sheet);
            small = reduceSheet(*sheet, size);
            failing = failingLabels(*job, page);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // Queued onto the window's own thread, so finished always runs on the GUI thread.
        QMetaObject::invokeMethod(
            self.data(), [self, generation, page, size, small, failing, error] {
                if (self)
                    self->finished(generation, page, size, small, failing, error);
            },
            Qt::QueuedConnection);
    });
}

void RealPreviewWindow::finished(quint64 generation, int page, QSize size, const QImage& image,
                            const std::vector<FailingLabel>& failing, const QString& error)
{
    // A stale generation or a failed drawing is not cached.
    m_busy = false;
    if (generation == m_generation && error.isEmpty()) {
        m_cache.push_front({generation, page, size, image});
        // Past 1000 pages the whole findings map is emptied rather than trimmed.
        if (m_failing.size() >= kFindingsKept)
            m_failing.clear();
        m_failing[page] = failing;
        // Drop the pages used longest ago beyond the budget, never the one shown.
        qsizetype bytes = 0;
        // Sizes are summed from the newest entry on; once the total passes the budget, every later
        // entry is dropped except the page shown. With 20 MB pages the third entry makes 60 MB and
        // goes. The first entry is always kept.
        for (auto it = m_cache.begin(); it != m_cache.end();) {
            bytes += it->image.sizeInBytes();
            const bool shown = it->page == m_page && it->generation == m_generation;
            if (bytes > kCacheBytes && it != m_cache.begin() && !shown)
                it = m_cache.erase(it);
            else
                ++it;
        }
    }
    // The result is shown only if it is still the current job and page and the canvas is still
    // waiting; an error is shown at any size.
    if (generation == m_generation && page == m_page && Canvas->image.isNull()) {
        if (!error.isEmpty()) {
            m_pageError = error;
            Canvas->waiting = error;
            updateControls();
            Canvas->update();
        } else if (size == renderSize()) {
            Canvas->image = image;
            Canvas->failing = failing;
            updateControls();
            Canvas->update();
            emit pageShown(m_page);
        }
    }
    // Chains the next drawing: the page shown at its current size, or the page after it.
    startNext();
}

namespace {

// What the red marks of a page mean, with the first one's problem ("" for none).
QString failingText(const std::vector<FailingLabel>& failing)
{
    // Only the first problem is spelled out; with several, the count is given and the tooltips
    // tell the rest.
    if (failing.empty())
        return {};
    const FailingLabel& f = failing.front();
    if (failing.size() == 1)
        return QCoreApplication::translate("ostrilo::RealPreviewWindow", "Label %1 (%2) is marked in red: %3.").arg(f.cell + 1).arg(entryText(f), f.problem);
    return QCoreApplication::translate("ostrilo::RealPreviewWindow", "%1 labels of this page are marked in red (point at one to see why); label %2 (%3): %4.")
        .arg(failing.size())
        .arg(f.cell + 1)
        .arg(entryText(f), f.problem);
}

} // namespace

void RealPreviewWindow::updateControls()
{
    const int count = pageCount();
    const bool any = count > 0;
    FirstPageBt->setEnabled(any && m_page > 0);
    PrevPageBt->setEnabled(any && m_page > 0);
    NextPageBt->setEnabled(any && m_page + 1 < count);
    LastPageBt->setEnabled(any && m_page + 1 < count);
    {
        // Signals are blocked so that setting the range and value does not call showPage; with no
        // pages the spin box shows 0 in a range of 0 to 0.
        const QSignalBlocker quiet(PageSpin);
        PageSpin->setRange(any ? 1 : 0, std::max(count, 0));
        PageSpin->setValue(any ? m_page + 1 : 0);
        // Typing a page number is offered only when there is more than one page.
        PageSpin->setEnabled(count > 1);
    }
    PageCountLabel->setText(QCoreApplication::translate("ostrilo::RealPreviewWindow", "of %1").arg(count));
    ZoomLabel->setText(QStringLiteral("%1 %").arg(std::lround(m_zoom * 100)));
    PreviewPrintBt->setEnabled(any);

    QStringList status;
    // A problem replaces every other status; otherwise the sentences that apply are joined in a
    // fixed order.
    if (!m_problem.isEmpty()) {
        status << m_problem;
    } else if (m_job) {
        if (!m_pageError.isEmpty())
            status << m_pageError;
        const QMargins& hm = m_job->paper.HardMargins;
        if (hm.left() > 0 || hm.top() > 0 || hm.right() > 0 || hm.bottom() > 0)
            status << QCoreApplication::translate("ostrilo::RealPreviewWindow", "The red area is a non-printable zone.");
        if (const auto found = m_failing.find(m_page); found != m_failing.end())
            status << failingText(found->second);
        if (m_page == 0 && m_job->skipped > 0)
            status << QCoreApplication::translate("ostrilo::RealPreviewWindow", "Labels 1 to %1 are used: the first sheet starts at label %2.")
                          .arg(m_job->skipped)
                          .arg(m_job->skipped + 1);
    }
    // failingText gives an empty string when no label fails; it is dropped so that no extra space
    // is joined in.
    status.removeAll(QString());
    StatusLabel->setText(status.join(QLatin1Char(' ')));
}

} // namespace ostrilo
