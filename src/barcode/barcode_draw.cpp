// Drawing of Barcode: the elements of the pattern as filled areas rotated by Angle about
// the symbol's origin, the human-readable line and the symbology name unrotated, and the size
// of the rotated symbol's bounding box.
//
// Geometry. In symbol coordinates an element of width w starting at x covers the area
// [x, x + w) × [0, Height) (a short bar only [Height − Height·2/5, Height): it stands on the
// baseline like the short bars of a POSTNET letter). The symbol is turned by Angle
// counter-clockwise on the canvas and shifted so that its bounding box starts at (Left, Top).
// A canvas pixel belongs to the element whose area holds the pixel's centre, so every pixel
// has at most one element, neighbouring elements leave no gap, and an unrotated element fills
// exactly the columns x .. x + w − 1 and the rows 0 .. Height − 1. The painted pixels lie
// inside canvasWidth × canvasHeight at every angle. Pixels are painted whole, in the bar or
// background colour only, with no anti-aliasing.
#include "barcode/barcode.h"

#include "barcode/symbol_geometry.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Sine and cosine of the angle, exact at the right angles so that sizes and offsets there are
// whole numbers (a computed cos 90° of 1e-17 would tip the even rule of the canvas size).
struct Turn {
    long double s = 0;
    long double c = 1;
};

Turn turnOf(double degrees)
{
    if (!std::isfinite(degrees))
        return {};
    const double r = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    if (r == 0.0)
        return {0, 1};
    if (r == 90.0)
        return {1, 0};
    if (r == 180.0)
        return {0, -1};
    if (r == 270.0)
        return {-1, 0};
    const long double a = (long double)degrees / 180.0L * kPi;
    return {std::sin(a), std::cos(a)};
}

// Where the symbol's origin goes, relative to (Left, Top), so that the turned symbol of
// width w and height h has its bounding box's top-left corner there. A point (x, y) of the
// symbol goes to (x·cos + y·sin, −x·sin + y·cos) + offset.
struct Offset {
    long double x = 0;
    long double y = 0;
};

Offset rotatedBoxOffset(long double w, long double h, Turn t)
{
    if (t.s >= 0 && t.c >= 0)
        return {0, w * t.s};
    if (t.s >= 0)
        return {-w * t.c, w * t.s - h * t.c};
    if (t.c >= 0)
        return {-h * t.s, 0};
    return {-w * t.c - h * t.s, -h * t.c};
}

// One size of the bounding box: round(a·W + b·H + 0.5), halves to even.
int boxSize(long double a, long double b, int w, int h)
{
    const long double v = a * w + b * std::max(h, 0) + 0.5L;
    if (v >= (long double)INT_MAX)
        throw Error(Say::tr("Barcode: symbol too large to draw"));
    return roundHalfEven(double(v));
}

// A range of a real parameter whose ends may be open or closed.
struct Range {
    long double lo = -INFINITY;
    long double hi = INFINITY;
    bool loClosed = false;
    bool hiClosed = false;

    void intersect(const Range& o)
    {
        if (o.lo > lo || (o.lo == lo && !o.loClosed)) {
            loClosed = o.lo == lo ? loClosed && o.loClosed : o.loClosed;
            lo = o.lo;
        }
        if (o.hi < hi || (o.hi == hi && !o.hiClosed)) {
            hiClosed = o.hi == hi ? hiClosed && o.hiClosed : o.hiClosed;
            hi = o.hi;
        }
    }
};

// The values of p for which lo ≤ k·p + m < hi.
Range solve(long double k, long double m, long double lo, long double hi)
{
    Range r;
    if (k > 0) {
        r.lo = (lo - m) / k;
        r.loClosed = true;
        r.hi = (hi - m) / k;
    } else if (k < 0) {
        r.lo = (hi - m) / k;
        r.hi = (lo - m) / k;
        r.hiClosed = true;
    } else if (!(lo <= m && m < hi)) {
        r.lo = 1;
        r.hi = 0;
    }
    return r;
}

// A run of pixels of one colour within a row of the canvas.
struct Span {
    int x0, x1;  // [x0, x1)
    bool bar;
    bool operator==(const Span&) const = default;
};

// Restores the painter's state (pen, brush, font, hints) when it goes out of scope.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& p) : m_p(p) { m_p.save(); }
    ~PainterStateGuard() { m_p.restore(); }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& m_p;
};

// The size of the rotated box of a symbol.
struct Box {
    int w = 0, h = 0;
};

Box boxOf(const SymbolGeometry& g, Turn t)
{
    if (g.width > INT_MAX || g.height > INT_MAX)
        throw Error(Say::tr("Barcode: symbol too large to draw"));
    return {boxSize(std::fabs(t.c), std::fabs(t.s), int(g.width), int(g.height)),
            boxSize(std::fabs(t.s), std::fabs(t.c), int(g.width), int(g.height))};
}

// The bands above and below a symbol whose text stands beside it: the symbology name's gap
// above, the human-readable line and its gap above or below.
struct TextBands {
    int above = 0;  // from Top to the symbol
    int below = 0;  // from the symbol's end to the canvas's
    int codeY = 0;  // of the human-readable line, relative to Top
};

TextBands bandsOf(const SymbolGeometry& g, TextShown show, TextPosition pos, int lineHeight, int boxH)
{
    TextBands b;
    if (!g.textBeside)
        return b;
    if (show == TextShown::Type || show == TextShown::Both)
        b.above = g.gap;
    if (show == TextShown::Code || show == TextShown::Both) {
        if (pos == TextPosition::TopLeft || pos == TextPosition::TopRight || pos == TextPosition::TopCenter) {
            b.codeY = b.above;
            b.above += lineHeight + g.gap;
        } else {
            b.codeY = b.above + boxH + g.gap;
            b.below = g.gap + lineHeight;
        }
    }
    return b;
}

} // namespace

const QImage& textMeasureDevice()
{
    thread_local const QImage device = [] {
        QImage img(1, 1, QImage::Format_Grayscale8);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return device;
}

int textLineHeight(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    return QFontMetrics(font, const_cast<QImage*>(&textMeasureDevice())).height();
}

int Barcode::textLineHeight() const
{
    return ostrilo::textLineHeight(m_textFont);
}

namespace {

// Where a line breaks best near its middle: after a blank, a slash or a punctuation mark.
bool breaksAfter(QChar c)
{
    return c == u' ' || c == u'/' || c == u'-' || c == u'.' || c == u'?' || c == u'&' || c == u'=' || c == u',' || c == u';'
           || c == u':';
}

} // namespace

Barcode::HumanLines Barcode::layOutHumanLines(const SymbolGeometry& g) const
{
    HumanLines out;
    out.font = m_textFont;
    out.font.setStyleStrategy(QFont::StyleStrategy(out.font.styleStrategy() | QFont::NoAntialias));
    const QString text = g.text;
    const auto pad = [](QStringView t) { return QLatin1Char(' ') + t.toString() + QLatin1Char(' '); };
    QFontMetrics fm(out.font, const_cast<QImage*>(&textMeasureDevice()));
    out.lineHeight = fm.height();
    out.lines = {pad(text)};
    if (m_textWidth <= 0 || !g.textBeside || fm.horizontalAdvance(out.lines[0]) <= m_textWidth || text.size() < 2)
        return out;
    // Two lines, broken where a break reads best nearest the middle, else at the middle.
    const qsizetype middle = text.size() / 2;
    qsizetype cut = middle;
    for (qsizetype d = 0; d < middle; ++d) {
        if (middle + d < text.size() - 1 && breaksAfter(text[middle + d])) {
            cut = middle + d + 1;
            break;
        }
        if (middle - d > 0 && breaksAfter(text[middle - d - 1])) {
            cut = middle - d;
            break;
        }
    }
    out.lines = {pad(QStringView(text).left(cut)), pad(QStringView(text).mid(cut))};
    const auto widest = [&](const QFontMetrics& m) {
        return std::max(m.horizontalAdvance(out.lines[0]), m.horizontalAdvance(out.lines[1]));
    };
    // Then a smaller font, down to half the size.
    const bool pixels = out.font.pixelSize() > 0;
    const double size = pixels ? out.font.pixelSize() : out.font.pointSizeF();
    for (double s = size; widest(fm) > m_textWidth && s > size / 2;) {
        s = std::max(size / 2, s - std::max(1.0, size / 20));
        if (pixels)
            out.font.setPixelSize(int(s));
        else
            out.font.setPointSizeF(s);
        fm = QFontMetrics(out.font, const_cast<QImage*>(&textMeasureDevice()));
    }
    out.lineHeight = fm.height();
    return out;
}

int Barcode::canvasWidth()
{
    return boxOf(buildGeometry(), turnOf(m_angle)).w;
}

bool Barcode::textBeside()
{
    return buildGeometry().textBeside;
}

int Barcode::textBlockHeight(const SymbolGeometry& g) const
{
    if (m_textWidth <= 0 || !(m_textShown == TextShown::Code || m_textShown == TextShown::Both))
        return textLineHeight();
    const HumanLines h = layOutHumanLines(g);
    return int(h.lines.size()) * h.lineHeight;
}

int Barcode::canvasHeightOf(const SymbolGeometry& g, int boxH) const
{
    if (!g.textBeside || m_textShown == TextShown::None)
        return boxH;
    const TextBands b = bandsOf(g, m_textShown, m_textPosition, textBlockHeight(g), boxH);
    return boxH + b.above + b.below;
}

int Barcode::canvasHeight()
{
    const SymbolGeometry g = buildGeometry();
    return canvasHeightOf(g, boxOf(g, turnOf(m_angle)).h);
}

QSize Barcode::canvasSize()
{
    const SymbolGeometry g = buildGeometry();
    const Box box = boxOf(g, turnOf(m_angle));
    return QSize(box.w, canvasHeightOf(g, box.h));
}

namespace {

// The rows and columns of a symbol's turned box that the painter's device shows, for a box
// whose top-left corner lies at (left, top): only those need any work.
struct VisibleBox {
    long long rowFirst, rowEnd, colFirst, colEnd;
    bool empty() const { return rowFirst >= rowEnd || colFirst >= colEnd; }
};

VisibleBox visiblePart(const QPainter& canvas, int left, int top, Box box)
{
    VisibleBox v{0, box.h, 0, box.w};
    if (canvas.device() && canvas.combinedTransform().isIdentity()) {
        v.rowFirst = std::max<long long>(v.rowFirst, -(long long)top);
        v.rowEnd = std::min<long long>(v.rowEnd, (long long)canvas.device()->height() - top);
        v.colFirst = std::max<long long>(v.colFirst, -(long long)left);
        v.colEnd = std::min<long long>(v.colEnd, (long long)canvas.device()->width() - left);
    }
    return v;
}

// At a right angle every element is a rectangle of whole pixels: its corners turn onto whole
// dots, and no pixel centre lies on an edge.
bool turnsOntoWholeDots(Turn t, Offset o)
{
    return (t.s == 0 || t.c == 0) && o.x == std::floor(o.x) && o.y == std::floor(o.y);
}

// Paints the elements of a symbol turned by a right angle as rectangles, cut to the visible
// part of the box whose top-left corner is `at`.
void fillRightAngled(const std::vector<SymbolElement>& elements, Turn t, Offset o, const VisibleBox& v, QPoint at,
                     const QColor (&colors)[2], QPainter& canvas)
{
    const QRect visible(int(v.colFirst), int(v.rowFirst), int(v.colEnd - v.colFirst), int(v.rowEnd - v.rowFirst));
    for (const SymbolElement& e : elements) {
        const long double xa = e.x0 * t.c + e.y0 * t.s + o.x, xb = e.x1 * t.c + e.y1 * t.s + o.x;
        const long double ya = -e.x0 * t.s + e.y0 * t.c + o.y, yb = -e.x1 * t.s + e.y1 * t.c + o.y;
        const QRect r = QRect(QPoint(int(std::min(xa, xb)), int(std::min(ya, yb))),
                              QPoint(int(std::max(xa, xb)) - 1, int(std::max(ya, yb)) - 1))
                            .intersected(visible);
        if (!r.isEmpty())
            canvas.fillRect(r.translated(at), colors[e.bar]);
    }
}

// Upright, an element covers the same columns in every row it reaches, so the spans change
// only at the rows where an element begins (short bars) and where the bars end: those rows,
// sorted. Empty for a turned symbol, whose every row is worked out.
std::vector<long long> spanChanges(const std::vector<SymbolElement>& elements, Turn t)
{
    std::vector<long long> changes;
    if (t.s == 0 && t.c == 1) {
        for (const SymbolElement& e : elements) {
            changes.push_back(e.y0);
            changes.push_back(e.y1);
        }
        std::sort(changes.begin(), changes.end());
    }
    return changes;
}

// The spans of visible columns in `row` of the box whose pixel centres lie in an element.
void rowSpans(const std::vector<SymbolElement>& elements, Turn t, Offset o, long long row, const VisibleBox& v,
              std::vector<Span>& spans)
{
    // The centre of pixel (col, row) relative to the symbol's origin is (p − o.x, dy) with
    // p = col + 0.5; turning it back gives u = (p − o.x)·cos − dy·sin along the symbol
    // and v = (p − o.x)·sin + dy·cos across it.
    const long double dy = row + 0.5L - o.y;
    spans.clear();
    for (const SymbolElement& e : elements) {
        Range r = solve(t.c, -o.x * t.c - dy * t.s, e.x0, e.x1);
        r.intersect(solve(t.s, -o.x * t.s + dy * t.c, e.y0, e.y1));
        // p = col + 0.5 ranges over r; the columns of the box within it:
        const long double first = r.loClosed ? std::ceil(r.lo - 0.5L) : std::floor(r.lo - 0.5L) + 1;
        const long double last = r.hiClosed ? std::floor(r.hi - 0.5L) : std::ceil(r.hi - 0.5L) - 1;
        const long long c0 = (long long)std::clamp<long double>(first, v.colFirst, v.colEnd);
        const long long c1 = (long long)std::clamp<long double>(last + 1, v.colFirst, v.colEnd);
        if (c0 < c1)
            spans.push_back({int(c0), int(c1), e.bar});
    }
}

// Paints the elements of a symbol at any angle pixel by pixel, by the pixels' centres: rows of
// identical spans are painted together as rectangles.
void fillTurned(const std::vector<SymbolElement>& elements, Turn t, Offset o, const VisibleBox& v, QPoint at,
                const QColor (&colors)[2], QPainter& canvas)
{
    std::vector<Span> spans, pending;
    long long pendingRow = v.rowFirst;
    auto flush = [&](long long row) {
        for (const Span& s : pending)
            canvas.fillRect(QRect(at.x() + s.x0, int(at.y() + pendingRow), s.x1 - s.x0, int(row - pendingRow)),
                            colors[s.bar]);
        pendingRow = row;
    };
    const std::vector<long long> changes = spanChanges(elements, t);
    long long nextChange = v.rowFirst;
    for (long long row = v.rowFirst; row < v.rowEnd; ++row) {
        if (!changes.empty()) {
            if (row < nextChange)
                continue;  // the same spans as the row before
            const auto next = std::upper_bound(changes.begin(), changes.end(), row);
            nextChange = next == changes.end() ? v.rowEnd : *next;
        }
        rowSpans(elements, t, o, row, v, spans);
        if (spans != pending) {
            flush(row);
            pending.swap(spans);
        }
    }
    flush(v.rowEnd);
}

} // namespace

void Barcode::drawElements(const SymbolGeometry& g, int top, QPainter& canvas)
{
    const Turn t = turnOf(m_angle);
    const Offset o = rotatedBoxOffset(g.width, g.height, t);
    const VisibleBox v = visiblePart(canvas, m_left, top, boxOf(g, t));
    if (v.empty())
        return;
    const QColor colors[2] = {m_color, m_barColor};
    canvas.setRenderHint(QPainter::Antialiasing, false);
    if (turnsOntoWholeDots(t, o))
        fillRightAngled(g.elements, t, o, v, QPoint(m_left, top), colors, canvas);
    else
        fillTurned(g.elements, t, o, v, QPoint(m_left, top), colors, canvas);
}

void Barcode::drawBarcode(QPainter& canvas)
{
    const SymbolGeometry g = buildGeometry();
    PainterStateGuard guard(canvas);
    int top = m_top;
    if (g.textBeside && m_textShown != TextShown::None)
        top += bandsOf(g, m_textShown, m_textPosition, textBlockHeight(g), boxOf(g, turnOf(m_angle)).h).above;
    drawElements(g, top, canvas);
    if (m_textShown != TextShown::None)
        drawTextOf(g, canvas);
}

void Barcode::drawText(QPainter& canvas)
{
    // The build puts the text in its final form.
    drawTextOf(buildGeometry(), canvas);
}

namespace {

// Sets up the painter for the human-readable line: its font without anti-aliasing (sheets keep
// their two colours), text in the bar colour on the background colour.
void prepareTextPainter(QPainter& canvas, const QFont& font, const QColor& bar, const QColor& background)
{
    canvas.setFont(font);
    canvas.setRenderHint(QPainter::TextAntialiasing, false);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(bar);
    canvas.setBrush(background);
}

// The left end of a line `tw` dots wide placed along `w` dots from `left`, by its position.
long long alignedTextX(TextPosition pos, int left, long long w, int tw)
{
    switch (pos) {
    case TextPosition::TopRight:
    case TextPosition::BottomRight: return left + w - tw;
    case TextPosition::TopCenter:
    case TextPosition::BottomCenter: return left + (w - tw) / 2;
    default: return left;
    }
}

bool atTop(TextPosition pos)
{
    return pos == TextPosition::TopLeft || pos == TextPosition::TopRight || pos == TextPosition::TopCenter;
}

int clampToInt(long long v)
{
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

void Barcode::drawHumanLines(const SymbolGeometry& g, long long w, int boxH, QPainter& canvas)
{
    // Laid out against the label's width: centred on the symbol, on one or two lines.
    const HumanLines h = layOutHumanLines(g);
    canvas.setFont(h.font);
    const QFontMetrics lm = canvas.fontMetrics();
    int ly = m_top + bandsOf(g, m_textShown, m_textPosition, int(h.lines.size()) * h.lineHeight, boxH).codeY;
    for (const QString& line : h.lines) {
        const long long lx = m_left + (w - lm.horizontalAdvance(line)) / 2;
        canvas.fillRect(QRect(clampToInt(lx), ly, lm.horizontalAdvance(line), h.lineHeight), m_color);
        canvas.drawText(QPoint(clampToInt(lx), ly + lm.ascent()), line);
        ly += h.lineHeight;
    }
}

void Barcode::drawTextOf(const SymbolGeometry& g, QPainter& canvas)
{
    const QString s = QLatin1Char(' ') + g.text + QLatin1Char(' ');

    PainterStateGuard guard(canvas);
    QFont font = m_textFont;
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    prepareTextPainter(canvas, font, m_barColor, m_color);

    const QFontMetrics fm = canvas.fontMetrics();
    const int tw = fm.horizontalAdvance(s);
    const int th = g.textBeside ? textLineHeight() : fm.height();
    // Writes `text` with its top-left corner at (x, y) on a cell of the background colour.
    auto textOut = [&](int x, int y, const QString& text) {
        canvas.fillRect(QRect(x, y, fm.horizontalAdvance(text), th), m_color);
        canvas.drawText(QPoint(x, y + fm.ascent()), text);
    };

    // The line is placed along the symbol's width, or along its turned box when it stands
    // beside the symbol.
    const Box box = g.textBeside ? boxOf(g, turnOf(m_angle)) : Box{};
    const long long w = g.textBeside ? box.w : g.width;
    const bool code = m_textShown == TextShown::Code || m_textShown == TextShown::Both;
    if (code && g.textBeside && m_textWidth > 0) {
        drawHumanLines(g, w, box.h, canvas);
        canvas.setFont(font);
    } else if (code) {
        int y = 0;
        if (g.textBeside) {
            y = m_top + bandsOf(g, m_textShown, m_textPosition, th, box.h).codeY;
        } else {
            // The cell stands over the top or the bottom end of the bars; the bottom cell ends
            // on the bars' last row. Short bars stand on the baseline, where a cell would hide
            // them and leave the tall bars looking short: a symbol with short bars keeps its
            // line at the top.
            y = atTop(m_textPosition) || g.shortBars ? m_top : m_top + m_height - th;
        }
        textOut(clampToInt(alignedTextX(m_textPosition, m_left, w, tw)), y, s);
    }
    if (m_textShown == TextShown::Type || m_textShown == TextShown::Both)
        textOut(m_left, m_top - th, symbologyName());
}

} // namespace ostrilo
