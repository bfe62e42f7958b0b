#include "sheet/calibration.h"

#include "printing/printer_driver.h"
#include "sheet/print_run.h"
#include "sheet/sheet_job.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/units.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Calibration)
};

constexpr uchar kBackground = 0;
constexpr uchar kInk = 1;

// The printable area of the paper in dots (the paper less its hard margins).
QRect printableArea(const PaperGeometry& paper)
{
    const QMargins& m = paper.HardMargins;
    const int left = std::max(m.left(), 0), top = std::max(m.top(), 0);
    const int right = paper.PhysPageSize.width() - std::max(m.right(), 0);
    const int bottom = paper.PhysPageSize.height() - std::max(m.bottom(), 0);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString offsetText(const SheetSettings& s)
{
    auto one = [](const QString& f) { return f.isEmpty() ? QStringLiteral("0") : f; };
    return one(s.offsetX) + QStringLiteral(", ") + one(s.offsetY) + QLatin1Char(' ') + QLatin1String(unitName(s.unit));
}

// Drawing on the calibration page: filled rectangles in the ink, cut to the printable area.
class Canvas {
public:
    Canvas(QImage& page, QRect clip) : m_page(page), m_clip(clip.intersected(page.rect())) {}

    void fill(QRect r, uchar value = kInk)
    {
        r = r.intersected(m_clip);
        for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
            std::fill_n(m_page.scanLine(y) + r.left(), r.width(), value);
    }
    void outline(QRect r, int width)
    {
        fill(QRect(r.left(), r.top(), r.width(), width));
        fill(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
        fill(QRect(r.left(), r.top(), width, r.height()));
        fill(QRect(r.right() - width + 1, r.top(), width, r.height()));
    }
    // Text in the ink with its top-left corner at `at`, `pixels` high, cut to the printable area.
    void text(QPoint at, const QString& s, int pixels)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(pixels, 6));
        font.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics fm(font);
        const QRect box = QRect(at, QSize(fm.horizontalAdvance(s) + 1, fm.height())).intersected(m_clip);
        if (box.isEmpty())
            return;
        // The page's bytes seen as grey levels 0 and 1, as the labels are drawn.
        QImage view(m_page.scanLine(box.top()) + box.left(), box.width(), box.height(), m_page.bytesPerLine(),
                    QImage::Format_Grayscale8);
        QPainter p(&view);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(QColor(kInk, kInk, kInk));
        p.drawText(at - box.topLeft() + QPoint(0, fm.ascent()), s);
    }
    int textWidth(const QString& s, int pixels) const
    {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(pixels, 6));
        return QFontMetrics(font).horizontalAdvance(s);
    }

private:
    QImage& m_page;
    QRect m_clip;
};

// A ruler whose ticks count from the paper's edge, every `step` units, along one axis.
struct RulerScale {
    double step;       // in the unit
    int ticksPerLabel; // a number every so many ticks
};

RulerScale rulerScale(Unit unit)
{
    return unit == Unit::In ? RulerScale{0.05, 10} : RulerScale{1.0, 10};
}

// Millimetres in dots at the paper's resolution, across and down.
struct MmToDots {
    QSize ppi;
    int x(double mm) const { return roundHalfEven(mm * ppi.width() / kMmPerInch); }
    int y(double mm) const { return roundHalfEven(mm * ppi.height() / kMmPerInch); }
};

// The label grid, each label outlined with a cross at its centre.
void drawGrid(Canvas& c, const SheetLayout& l, MmToDots mm, int line)
{
    const int arm = mm.x(3);
    for (int k = 0; k < l.cols * l.rows; ++k) {
        const QRect cell(l.cellX(k), l.cellY(k), l.w, l.h);
        c.outline(cell, line);
        const QPoint mid(cell.left() + l.w / 2, cell.top() + l.h / 2);
        c.fill(QRect(mid.x() - arm, mid.y() - line / 2, 2 * arm + 1, line));
        c.fill(QRect(mid.x() - line / 2, mid.y() - arm, line, 2 * arm + 1));
    }
}

// The rulers along the top and left of the printable area: ticks every step from the paper's
// edge, moved by the printer offset, numbered in the unit.
void drawRulers(Canvas& c, Unit unit, QRect area, QSize offset, MmToDots mm, int line)
{
    const RulerScale scale = rulerScale(unit);
    const double stepMm = unit == Unit::In ? scale.step * kMmPerInch : scale.step;
    const int textPx = mm.y(2.5);
    auto tickMm = [&](long long k) { return k % scale.ticksPerLabel == 0 ? 4.0 : k % 5 == 0 ? 2.5 : 1.5; };
    auto label = [&](long long k) { return formatUnitValue(float(k * scale.step), unit == Unit::In); };
    const int rulerTop = area.top() + mm.y(1);
    const int rulerLeft = area.left() + mm.x(1);
    for (long long k = 1; mm.x(k * stepMm) + offset.width() <= area.right(); ++k) {
        const int x = mm.x(k * stepMm) + offset.width();
        if (x < area.left())
            continue;
        const int len = mm.y(tickMm(k));
        c.fill(QRect(x - line / 2, rulerTop, line, len));
        if (k % scale.ticksPerLabel == 0)
            c.text(QPoint(x + line, rulerTop + len - textPx), label(k), textPx);
    }
    for (long long k = 1; mm.y(k * stepMm) + offset.height() <= area.bottom(); ++k) {
        const int y = mm.y(k * stepMm) + offset.height();
        if (y < area.top())
            continue;
        const int len = mm.x(tickMm(k));
        c.fill(QRect(rulerLeft, y - line / 2, len, line));
        if (k % scale.ticksPerLabel == 0)
            c.text(QPoint(rulerLeft + len + line, y + line), label(k), textPx);
    }
}

// The caption naming the printer and its offset and how to read the rulers, on a clear box
// in the middle of the printable area.
void drawCaption(Canvas& c, const QString& printer, const SheetSettings& s, QRect area, int textPx, int line)
{
    const QStringList lines = {
        QStringLiteral("Calibration page: %1, printer offset %2").arg(printer, offsetText(s)),
        QStringLiteral("The rulers count from the paper's edges. Where a numbered mark lies further"),
        QStringLiteral("from the edge than its number, add the difference, with a minus sign, to the"),
        QStringLiteral("offset; where it lies nearer, add the difference as it is."),
    };
    int width = 0;
    for (const QString& t : lines)
        width = std::max(width, c.textWidth(t, textPx));
    const int lineHeight = textPx * 3 / 2;
    const QRect box(area.center() - QPoint(width / 2 + textPx, lines.size() * lineHeight / 2 + textPx),
                    QSize(width + 2 * textPx, int(lines.size()) * lineHeight + 2 * textPx));
    c.fill(box, kBackground);
    c.outline(box, line);
    for (int i = 0; i < lines.size(); ++i)
        c.text(box.topLeft() + QPoint(textPx, textPx + i * lineHeight), lines[i], textPx);
}

} // namespace

void drawCalibrationPage(QImage& page, SheetSettings& s, const PaperGeometry& paper, const QString& printer)
{
    SheetSettings grid = s;
    grid.firstLabel = QStringLiteral("1");  // the page shows the whole grid
    const SheetJob job = makeSheetJob({}, grid, paper);
    s = job.settings;
    const SheetLayout l = job.layout();
    const QSize offset = offsetDots(s, paper.PixelsPerInch);

    page = QImage(std::max(paper.PhysPageSize.width(), 1), std::max(paper.PhysPageSize.height(), 1), QImage::Format_Indexed8);
    if (page.isNull())
        throw Error(Say::tr("Not enough memory for an image of %1 × %2 dots")
                        .arg(paper.PhysPageSize.width())
                        .arg(paper.PhysPageSize.height()));
    page.setColorTable({s.background.rgb(), s.bar.rgb()});
    page.fill(uint(kBackground));
    const QRect area = printableArea(paper);
    Canvas c(page, area);
    const MmToDots mm{paper.PixelsPerInch};
    const int line = std::max(1, mm.x(0.15));
    drawGrid(c, l, mm, line);
    drawRulers(c, s.unit, area, offset, mm, line);
    drawCaption(c, printer, s, area, mm.y(2.5), line);
}

QString printCalibrationPage(SheetSettings& s, PrinterManager& man, const QString& outputFile)
{
    const PaperGeometry& paper = man.PaperInfo;
    if (!paper.Loaded)
        throw Error(Say::tr("Choose a printer before printing the calibration page"));
    QImage page;
    drawCalibrationPage(page, s, paper, man.PrinterInfo.PrinterName);
    man.setCopies(1);
    const TransferOffsets offsets = transferOffsets(paper.HardMargins);
    std::unique_ptr<PrintDocument> doc = man.beginDoc({QStringLiteral("Calibration page"), outputFile});
    try {
        doc->page(page, offsets.source, offsets.dest);
        return doc->end();
    } catch (...) {
        doc->abort();
        throw;
    }
}

} // namespace ostrilo
