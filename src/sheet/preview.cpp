#include "sheet/preview.h"

#include "support/numeric.h"
#include "support/units.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ostrilo {

namespace {

const QColor kSilver(192, 192, 192);
const QColor kGray(128, 128, 128);

// Outline of the rectangle whose corners are (x1, y1) and (x2, y2), the right and bottom
// edges excluded, as the preview has always drawn it: a frame from (x, y) to (x + p, y + q)
// covers the columns x to x + p − 1.
void outline(QPainter& g, int x1, int y1, int x2, int y2)
{
    if (x2 > x1 && y2 > y1)
        g.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

// A horizontal line from (x1, y) up to, not including, (x2, y).
void hline(QPainter& g, int x1, int x2, int y)
{
    if (x2 > x1)
        g.drawLine(x1, y, x2 - 1, y);
}

QFont previewFont(int pointSize)
{
    QFont f;
    f.setPointSize(pointSize);
    return f;
}

// Text in the painter's font, whose metrics are `fm`, with its top-left corner at (x, y), as a
// text cell (ascent + descent) high.
void textOut(QPainter& g, const QFontMetrics& fm, int x, int y, const QString& text)
{
    g.drawText(x, y + fm.ascent(), text);
}

bool hasNonPrintableZones(const ScreenPage& page)
{
    return page.ScreenInfo.OffsetStart.width() > 0 || page.ScreenInfo.OffsetStart.height() > 0;
}

void dashedPrintableArea(QPainter& g, const ScreenPage& page)
{
    const PaperGeometry& s = page.ScreenInfo;
    g.setPen(QPen(Qt::black, 0, Qt::DashLine));
    g.setBrush(Qt::NoBrush);
    outline(g, s.HardMargins.left(), s.HardMargins.top(), s.HardMargins.left() + s.PageSize.width(),
            s.HardMargins.top() + s.PageSize.height());
    g.setPen(QPen(Qt::black, 0, Qt::SolidLine));
}

// The positions k in [0, count) of a row or column whose cell, at origin + k·pitch and
// `size` long, can show anything inside [0, limit); a slack keeps the captions that stick
// out of a cell. Cells that cannot be seen are not drawn, so a huge grid stays quick.
struct IndexRange {
    long long first = 0, last = -1;  // inclusive
};
IndexRange visibleRange(long long origin, long long pitch, long long size, long long count, long long limit)
{
    constexpr long long kSlack = 256;
    IndexRange r;
    if (count <= 0)
        return r;
    if (pitch == 0) {
        // Every cell lies on the first: the last ones drawn are the ones that show.
        if (origin + size + kSlack < 0 || origin - kSlack > limit)
            return r;
        r.first = std::max(0LL, count - 64);
        r.last = count - 1;
        return r;
    }
    // Cell k is visible when origin + k·pitch lies in (lo, hi).
    const double lo = double(-size - kSlack - origin);
    const double hi = double(limit + kSlack - origin);
    double a = lo / double(pitch), b = hi / double(pitch);
    if (a > b)
        std::swap(a, b);
    r.first = std::max(0LL, (long long)std::floor(a));
    r.last = std::min(count - 1, (long long)std::ceil(b));
    return r;
}

} // namespace

ScreenPage computeScreenPage(const PaperGeometry& paper, Unit unit, QSize area)
{
    const double ppiX = paper.PixelsPerInch.width();
    const double ppiY = paper.PixelsPerInch.height();
    auto mmX = [&](int dots) { return dots / ppiX * kMmPerInch; };
    auto mmY = [&](int dots) { return dots / ppiY * kMmPerInch; };

    const double physW = mmX(paper.PhysPageSize.width()), physH = mmY(paper.PhysPageSize.height());
    const double offX = mmX(paper.OffsetStart.width()), offY = mmY(paper.OffsetStart.height());
    const double pageW = mmX(paper.PageSize.width()), pageH = mmY(paper.PageSize.height());
    const float left = float(mmX(paper.HardMargins.left())), right = float(mmX(paper.HardMargins.right()));
    const float top = float(mmY(paper.HardMargins.top())), bottom = float(mmY(paper.HardMargins.bottom()));

    ScreenPage page;
    const int areaW = std::max(area.width(), 1), areaH = std::max(area.height(), 1);
    page.ScrScale = float(physW / areaW);
    if (physH / page.ScrScale > areaH)
        page.ScrScale = float(physH / areaH);

    const double scale = page.ScrScale;
    auto px = [&](double mm) { return roundHalfEven(mm / scale); };
    PaperGeometry& s = page.ScreenInfo;
    s.PixelsPerInch = paper.PixelsPerInch;
    s.PhysPageSize = {px(physW), px(physH)};
    s.OffsetStart = {px(offX), px(offY)};
    s.PageSize = {px(pageW), px(pageH)};
    s.HardMargins = {px(left), px(top), px(right), px(bottom)};
    s.Loaded = paper.Loaded;

    if (unit == Unit::In)
        page.ScrScale /= float(kMmPerInch);
    return page;
}

void drawEmptyPage(QImage& bmp, const ScreenPage& page, const QColor& background)
{
    const QSize size = page.ScreenInfo.PhysPageSize;
    bmp = QImage(std::max(size.width(), 0), std::max(size.height(), 0), QImage::Format_RGB32);
    if (bmp.isNull())
        return;
    QPainter g(&bmp);
    g.fillRect(0, 0, size.width(), size.height(), background);
    g.setPen(QPen(Qt::black, 0));
    g.setBrush(Qt::NoBrush);
    outline(g, 0, 0, size.width(), size.height());
    if (hasNonPrintableZones(page))
        dashedPrintableArea(g, page);
}

PreviewGeometry computePreviewGeometry(const SheetSettings& s, const ScreenPage& page, int cols, int rows)
{
    const double scale = page.ScrScale;
    auto px = [&](const QString& field) { return roundHalfEven(readLength(field) / scale); };
    PreviewGeometry g;
    g.p = px(s.labelW);
    g.q = px(s.labelH);
    g.sh = px(s.sepH);
    g.sv = px(s.sepV);
    g.b = px(s.height);
    g.L = g.p - g.p / 5;
    g.bx = (g.p - g.L) / 2;
    g.by = (g.q - g.b) / 2;

    const PaperGeometry& si = page.ScreenInfo;
    const long long n = cols, m = rows;
    g.x0 = s.marginH.isEmpty() ? int((si.PageSize.width() - n * g.p - (n - 1) * g.sh) / 2 + si.HardMargins.left())
                               : px(s.marginH);
    g.y0 = s.marginV.isEmpty() ? int((si.PageSize.height() - m * g.q - (m - 1) * g.sv) / 2 + si.HardMargins.top())
                               : px(s.marginV);
    return g;
}

namespace {

// The paper at screen size: the bands the printer cannot print on in red, the sheet's outline,
// and the printable area dashed when there are such bands.
void drawPaper(QPainter& g, const ScreenPage& page, int W, int H)
{
    const PaperGeometry& si = page.ScreenInfo;
    const QMargins& hm = si.HardMargins;
    auto band = [&](int x1, int y1, int x2, int y2) {
        if (x2 > x1 && y2 > y1)
            g.fillRect(x1, y1, x2 - x1, y2 - y1, Qt::red);
    };
    band(0, 0, W, si.OffsetStart.height());
    band(0, H - hm.bottom(), W, H);
    band(0, 0, hm.left(), H);
    band(W - hm.right(), 0, W, H);

    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::black, 0));
    outline(g, 0, 0, W, H);
    if (hasNonPrintableZones(page))
        dashedPrintableArea(g, page);
}

// The labels of the grid that show on a W × H page: each one's outline, the dotted edges of
// its barcode, its number and the places of its type and text.
void drawLabelCells(QPainter& g, const SheetSettings& s, const PreviewGeometry& geo, int rows, int cols, int W, int H)
{
    const QFont small = previewFont(6), big = previewFont(8);
    const QFontMetrics fmSmall(small), fmBig(big);
    const int tx = geo.p / 8;
    const int ty = (geo.q - geo.b) / 2 - fmSmall.height();
    const int ux = (geo.p - fmSmall.horizontalAdvance(QStringLiteral("|text|"))) / 2;
    const int uy = ty + geo.b;
    const int numberY = (geo.q - fmBig.height()) / 2;

    const IndexRange rowsShown = visibleRange(geo.y0, (long long)geo.q + geo.sv, geo.q, rows, H);
    const IndexRange colsShown = visibleRange(geo.x0, (long long)geo.p + geo.sh, geo.p, cols, W);
    for (long long r = rowsShown.first; r <= rowsShown.last; ++r) {
        const int y = int(geo.y0 + r * ((long long)geo.q + geo.sv));
        for (long long c = colsShown.first; c <= colsShown.last; ++c) {
            const int x = int(geo.x0 + c * ((long long)geo.p + geo.sh));
            g.setPen(QPen(kSilver, 0, Qt::DotLine));
            hline(g, x + geo.bx, x + geo.bx + geo.L, y + geo.by);
            hline(g, x + geo.bx, x + geo.bx + geo.L, y + geo.by + geo.b);

            g.setPen(s.perimeter ? QPen(s.bar, 0, Qt::SolidLine) : QPen(Qt::blue, 0, Qt::DotLine));
            outline(g, x, y, x + geo.p, y + geo.q);

            const QString number = QStringLiteral("#") + QString::number(r * cols + c + 1);
            g.setFont(big);
            g.setPen(Qt::blue);
            textOut(g, fmBig, x + (geo.p - fmBig.horizontalAdvance(number)) / 2, y + numberY, number);

            g.setFont(small);
            g.setPen(kGray);
            if (s.showType)
                textOut(g, fmSmall, x + tx, y + ty, QStringLiteral("|type|"));
            if (s.showText)
                textOut(g, fmSmall, x + ux, y + uy, QStringLiteral("|text|"));
        }
    }
}

// The captions at the foot of a W × H page, black on yellow: that the preview is not the real
// one and, above it when the printer has non-printable zones, what the red bands are.
void drawCaptions(QPainter& g, const PreviewCaptions& captions, bool zones, int W, int H)
{
    const QFont big = previewFont(8);
    const QFontMetrics fmBig(big);
    g.setFont(big);
    g.setPen(Qt::black);
    int line = H - fmBig.height() - 10;
    auto caption = [&](const QString& text) {
        const int w = fmBig.horizontalAdvance(text);
        const int x = (W - w) / 2;
        g.fillRect(x, line, w, fmBig.height(), Qt::yellow);
        textOut(g, fmBig, x, line, text);
    };
    if (zones) {
        caption(QLatin1Char(' ') + captions.nonPrintable + QLatin1Char(' '));
        line -= fmBig.height() + 2;
    }
    caption(QLatin1Char(' ') + captions.notReal + QLatin1Char(' '));
}

} // namespace

void drawPreview(QImage& bmp, const ScreenPage& page, SheetSettings& s, const PreviewCaptions& captions)
{
    const int m = readCount(s.rows, 1);
    const int n = readCount(s.cols, 1);

    const PaperGeometry& si = page.ScreenInfo;
    const int W = std::max(si.PhysPageSize.width(), 0), H = std::max(si.PhysPageSize.height(), 0);
    bmp = QImage(W, H, QImage::Format_RGB32);
    if (bmp.isNull())
        return;
    QPainter g(&bmp);
    g.fillRect(0, 0, W, H, s.background);
    drawPaper(g, page, W, H);

    // Both margins are normalised here too when they are used.
    normalizeFields(s);
    const PreviewGeometry geo = computePreviewGeometry(s, page, n, m);
    drawLabelCells(g, s, geo, m, n, W, H);
    drawCaptions(g, captions, hasNonPrintableZones(page), W, H);
}

} // namespace ostrilo
