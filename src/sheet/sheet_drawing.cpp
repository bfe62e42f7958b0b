#include "sheet/sheet_drawing.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "sheet/label_layout.h"
#include "sheet/label_parts.h"
#include "sheet/label_renderer.h"
#include "sheet/paint_recorder.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(SheetDrawing)
};

constexpr QRgb kWhite = 0xFFFFFF;

// Share ids are unique in the process, so a document never mixes up two runs' glyphs.
std::atomic<uint64_t> g_nextShareId{1};

// The dots of colour index `value` in rows [top, top + h) and columns [left, left + w) of an
// 8-bit image, as a picture cut to its ink (null when there is none).
std::shared_ptr<DotMask> inkOf(const QImage& image, uchar value, QPoint* at)
{
    const int width = image.width(), height = image.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            if (row[x] == value) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    if (bottom < 0)
        return nullptr;
    auto mask = std::make_shared<DotMask>(DotMask::blank(right - left + 1, bottom - top + 1, bottom - top + 1));
    for (int y = top; y <= bottom; ++y) {
        const uchar* row = image.constScanLine(y);
        uint8_t* out = mask->row(y - top);
        for (int x = left; x <= right; ++x)
            if (row[x] == value)
                out[(x - left) >> 3] |= uint8_t(0x80u >> ((x - left) & 7));
    }
    *at = QPoint(left, top);
    return mask;
}

// A painting of the label in one colour: a filled rectangle, in the order painted.
struct Fill {
    QRect rect;
    bool ink;  // bar colour; otherwise background
};

// A glyph of a human-readable line, placed.
struct Placed {
    QRect rect;
    size_t after;  // the number of fills painted before it
    std::shared_ptr<const DotMask> mask;
};

// Places the glyphs of a shaped line of text, positioned from the top-left corner of a line whose
// baseline lies `ascent` below, with that baseline starting at `origin` (on the sheet).
void placeGlyphRuns(const QList<QGlyphRun>& runs, qreal ascent, QPointF origin, size_t after, GlyphStamps& glyphs,
                    std::vector<Placed>& out)
{
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const int fontId = glyphs.fontId(font);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // In 1/64 dot, the unit of the text engine's positions: a whole dot and a fraction.
            const QPointF at = (origin + positions[i] - QPointF(0, ascent)) * 64;
            const QPoint sixtyFourths(int(std::lround(at.x())), int(std::lround(at.y())));
            const QPoint whole(sixtyFourths.x() >> 6, sixtyFourths.y() >> 6);
            const GlyphStamps::Stamp st = glyphs.stamp(font, fontId, indexes[i], sixtyFourths - whole * 64);
            if (!st.mask)
                continue;
            const QPoint corner = whole + st.offset;
            out.push_back({QRect(corner, QSize(st.mask->width, st.mask->height)), after, st.mask});
        }
    }
}

// Places the glyphs of `text` drawn with `font` from the baseline point `origin` (on the sheet).
void placeGlyphs(const QString& text, const QFont& font, QPointF origin, size_t after, GlyphStamps& glyphs,
                 std::vector<Placed>& out)
{
    QTextLayout layout(text, font, const_cast<QImage*>(&textMeasureDevice()));
    layout.setCacheEnabled(true);  // the glyphs are read once the line is laid out: shaped once
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    placeGlyphRuns(layout.glyphRuns(), line.ascent(), origin, after, glyphs, out);
}

// The rows of the label's fills, as bands of identical rows holding ink.
void bandsOf(const std::vector<Fill>& fills, QRgb ink, std::vector<PageDrawing::Mark>& out)
{
    if (fills.empty())
        return;
    std::vector<int> ys;
    int left = INT_MAX, right = INT_MIN;
    for (const Fill& f : fills) {
        ys.push_back(f.rect.top());
        ys.push_back(f.rect.bottom() + 1);
        left = std::min(left, f.rect.left());
        right = std::max(right, f.rect.right());
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<uint8_t> line(size_t(right - left + 1));
    std::shared_ptr<DotMask> pending;
    QPoint pendingAt;
    auto flushPending = [&] {
        if (pending)
            out.push_back({pendingAt, ink, std::move(pending)});
        pending.reset();
    };
    for (size_t b = 0; b + 1 < ys.size(); ++b) {
        const int y0 = ys[b], y1 = ys[b + 1];
        std::fill(line.begin(), line.end(), uint8_t(0));
        for (const Fill& f : fills)
            if (f.rect.top() <= y0 && y0 <= f.rect.bottom())
                std::memset(line.data() + (f.rect.left() - left), f.ink ? 1 : 0, size_t(f.rect.width()));
        const auto first = std::find(line.begin(), line.end(), uint8_t(1));
        if (first == line.end()) {
            flushPending();
            continue;
        }
        const int x0 = int(first - line.begin());
        const int x1 = int(line.rend() - std::find(line.rbegin(), line.rend(), uint8_t(1)));
        DotMask row = DotMask::blank(x1 - x0, y1 - y0, 1);
        for (int x = x0; x < x1; ++x)
            if (line[size_t(x)])
                row.bits[size_t(x - x0) >> 3] |= uint8_t(0x80u >> ((x - x0) & 7));
        if (pending && pendingAt.x() == left + x0 && pendingAt.y() + pending->height == y0
            && pending->bits == row.bits && pending->width == row.width) {
            pending->height += y1 - y0;
            continue;
        }
        flushPending();
        pending = std::make_shared<DotMask>(std::move(row));
        pendingAt = QPoint(left + x0, y0);
    }
    flushPending();
}

// The marks of one label, or its error.
struct LabelMarks {
    std::vector<PageDrawing::Mark> marks;
    std::exception_ptr error;
};

// A blank image of `size` for dots drawn one by one.
QImage blankDots(QSize size)
{
    QImage image(size, QImage::Format_Grayscale8);
    if (image.isNull())
        throw Error(Say::tr("Not enough memory for an image of %1 × %2 dots").arg(size.width()).arg(size.height()));
    image.fill(uint(kBackgroundIndex));
    return image;
}

// The barcode as fills and placed glyphs, cut to `area`; false when it draws something they
// cannot describe.
bool describeSymbol(Barcode& bc, const SymbolPlace& place, const QRect& area, GlyphStamps& glyphs,
                    std::vector<Fill>& fills, std::vector<Placed>& placed)
{
    PaintRecorder recorder(place.canvas.width(), place.canvas.height());
    {
        QPainter p(&recorder);
        bc.drawBarcode(p);
    }
    bool describable = recorder.complete();
    const QColor bar(kBarIndex, kBarIndex, kBarIndex), back(kBackgroundIndex, kBackgroundIndex, kBackgroundIndex);
    for (const PaintRecorder::Op& op : recorder.ops()) {
        if (!describable)
            break;
        if (op.colour != bar && op.colour != back) {
            describable = false;
        } else if (op.kind == PaintRecorder::Op::Fill) {
            const QRect r = op.rect.translated(place.origin).intersected(area);
            if (!r.isEmpty())
                fills.push_back({r, op.colour == bar});
        } else if (op.colour != bar || !isPlainText(op.text)) {
            describable = false;
        } else {
            const size_t first = placed.size();
            placeGlyphs(op.text, op.font, op.origin + QPointF(place.origin), fills.size(), glyphs, placed);
            // A glyph cut by the label's or the barcode's edge is drawn dot by dot.
            for (size_t i = first; i < placed.size() && describable; ++i)
                describable = area.contains(placed[i].rect);
        }
    }
    return describable;
}

// The text lines: plain text as placed glyphs, other text as a picture of its line; false
// when a glyph is cut by the label's edge.
bool describeTextLines(const LabelLayout& lay, QPoint at, const QRect& cell, const QRect& page, QRgb ink,
                       GlyphStamps& glyphs, size_t fillCount, std::vector<Placed>& placed,
                       std::vector<PageDrawing::Mark>& linePictures)
{
    bool describable = true;
    const QRect cellOnPage = cell.intersected(page);
    for (const PlacedTextLine& line : lay.lines) {
        if (!describable || line.text.isEmpty())
            continue;
        if (isPlainText(line.text)) {
            const size_t first = placed.size();
            const QPointF origin(at + line.baseline);
            if (line.glyphs.isEmpty())
                placeGlyphs(line.text, line.font, origin, fillCount, glyphs, placed);
            else
                placeGlyphRuns(line.glyphs, line.glyphAscent, origin, fillCount, glyphs, placed);
            for (size_t i = first; i < placed.size() && describable; ++i)
                describable = cellOnPage.contains(placed[i].rect);
            continue;
        }
        const QFontMetrics fm(line.font, const_cast<QImage*>(&textMeasureDevice()));
        const QRect box = QRect(cell.left(), at.y() + line.baseline.y() - fm.ascent() - 4, cell.width(),
                                fm.ascent() + fm.descent() + 8)
                              .intersected(cellOnPage);
        if (box.isEmpty())
            continue;
        QImage image = blankDots(box.size());
        drawTextLineDots(image, at - box.topLeft(), line);
        QPoint inkAt;
        if (auto mask = inkOf(image, kBarIndex, &inkAt))
            linePictures.push_back({box.topLeft() + inkAt, ink, std::move(mask)});
    }
    return describable;
}

// Describes the label of `code` in the w × h cell at `at`; see drawLabel in the label renderer,
// whose result on the page this reproduces.
void describeLabel(LabelMarks& out, QPoint at, int w, int h, const LabelStyle& st, const QString& code,
                   const QStringList& lines, QRgb ink, const QRect& page, GlyphStamps& glyphs)
{
    Barcode bc;
    const LabelLayout lay = setUpLabelBarcode(bc, st, w, h, code, lines, LineGlyphs::Keep);
    const SymbolPlace place = placeSymbol(bc, st, lay, at, w, h);
    const QRect& cell = place.cell;
    const QRect area = place.box.intersected(cell).intersected(page);

    std::vector<Fill> fills;
    std::vector<Placed> placed;
    bool describable = area.isEmpty() || describeSymbol(bc, place, area, glyphs, fills, placed);
    std::vector<PageDrawing::Mark> linePictures;
    if (describable)
        describable = describeTextLines(lay, at, cell, page, ink, glyphs, fills.size(), placed, linePictures);

    // A glyph covered by a later fill of the background would lose dots: drawn dot by dot.
    for (size_t i = 0; i < placed.size() && describable; ++i)
        for (size_t f = placed[i].after; f < fills.size() && describable; ++f)
            describable = fills[f].ink || !fills[f].rect.intersects(placed[i].rect);

    if (!describable) {
        const QRect box = cell.intersected(page);
        QImage image = blankDots(box.size());
        drawLabelDots(image, at - box.topLeft(), w, h, st, code, lines);
        QPoint inkAt;
        if (auto mask = inkOf(image, kBarIndex, &inkAt))
            out.marks.push_back({box.topLeft() + inkAt, ink, std::move(mask)});
        return;
    }
    if (st.perimeter && !cell.isEmpty()) {
        for (const QRect& r : {QRect(cell.left(), cell.top(), w, 1), QRect(cell.left(), cell.bottom(), w, 1),
                               QRect(cell.left(), cell.top(), 1, h), QRect(cell.right(), cell.top(), 1, h)})
            if (const QRect c = r.intersected(page); !c.isEmpty())
                fills.push_back({c, true});
    }
    bandsOf(fills, ink, out.marks);
    for (Placed& p : placed)
        out.marks.push_back({p.rect.topLeft(), ink, std::move(p.mask)});
    for (PageDrawing::Mark& m : linePictures)
        out.marks.push_back(std::move(m));
}

// The colour a settings colour gives on white paper, when it is opaque.
bool opaqueColour(const QColor& c, QRgb& rgb)
{
    rgb = c.rgba() & 0xFFFFFF;
    return qAlpha(c.rgba()) == 255;
}

} // namespace

size_t GlyphStamps::KeyHash::operator()(const Key& k) const noexcept
{
    return (size_t(k.font) * 0xC2B2AE3D27D4EB4Full) ^ (size_t(k.glyph) * 0x9E3779B97F4A7C15ull) ^ (size_t(k.fx) << 7)
           ^ (size_t(k.fy) << 14);
}

QString GlyphStamps::fontName(const QRawFont& font)
{
    return font.familyName() + QLatin1Char('/') + font.styleName() + QLatin1Char('/') + QString::number(font.pixelSize())
           + QLatin1Char('/') + QString::number(int(font.weight()));
}

int GlyphStamps::fontId(const QRawFont& font)
{
    std::lock_guard lock(m_mutex);
    for (const auto& [known, id] : m_fonts)
        if (known == font)
            return id;
    const int id = m_fontIds.try_emplace(fontName(font), int(m_fontIds.size())).first->second;
    m_fonts.emplace_back(font, id);
    return id;
}

GlyphStamps::Stamp GlyphStamps::stamp(const QRawFont& font, int fontId, quint32 glyph, QPoint fraction)
{
    Key key{fontId, glyph, fraction.x(), fraction.y()};
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_stamps.find(key); it != m_stamps.end())
            return it->second;
    }
    // Drawn as the painter draws a line of text: the glyph at its fraction past a whole dot,
    // with room around it for any overhang.
    const QRectF box = font.boundingRect(glyph);
    const int margin = 4 + int(std::ceil(std::max({std::fabs(box.left()), std::fabs(box.right()), std::fabs(box.top()),
                                                    std::fabs(box.bottom())})));
    QImage image(2 * margin, 2 * margin, QImage::Format_Grayscale8);
    if (image.isNull())
        throw Error(Say::tr("Not enough memory for a glyph of %1 dots").arg(2 * margin));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(uint(kBackgroundIndex));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(QColor(kBarIndex, kBarIndex, kBarIndex));
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        p.drawGlyphRun(QPointF(margin + fraction.x() / 64.0, margin + fraction.y() / 64.0), run);
    }
    Stamp st;
    QPoint inkAt;
    if (std::shared_ptr<DotMask> mask = inkOf(image, kBarIndex, &inkAt)) {
        mask->shareId = g_nextShareId++;
        st.mask = std::move(mask);
        st.offset = inkAt - QPoint(margin, margin);
    }
    std::lock_guard lock(m_mutex);
    return m_stamps.emplace(std::move(key), st).first->second;
}

std::shared_ptr<LineFonts> GlyphStamps::lineFonts(const QString& family)
{
    std::lock_guard lock(m_mutex);
    std::shared_ptr<LineFonts>& fonts = m_lineFonts[family];
    if (!fonts)
        fonts = std::make_shared<LineFonts>();
    return fonts;
}

bool drawSheet(PageDrawing& drawing, SheetSettings& s, const PaperGeometry& paper, int rows,
               int cols, const RunCodes& codes, qsizetype& codeIndex, GlyphStamps& glyphs)
{
    normalizeFields(s);
    const SheetLayout l = layoutSheet(s, paper, cols, rows);
    QRgb ink = 0, background = 0;
    if (!opaqueColour(s.bar, ink) || !opaqueColour(s.background, background) || ink == kWhite)
        return false;
    if ((cols > 1 && l.s < 0) || (rows > 1 && l.t < 0))
        return false;

    drawing.size = paper.PhysPageSize;
    drawing.marks.clear();
    const QRect page(0, 0, paper.PhysPageSize.width(), paper.PhysPageSize.height());
    if (background != kWhite && !page.isEmpty()) {
        auto all = std::make_shared<DotMask>(DotMask::blank(page.width(), page.height(), 1));
        all->setInk(all->row(0), 0, page.width());
        drawing.marks.push_back({QPoint(0, 0), background, std::move(all)});
    }

    struct Job {
        qsizetype index;
        QPoint at;
        LabelMarks result;
    };
    std::vector<Job> jobs;
    const qsizetype first = codeIndex;
    const qsizetype cells = std::max<qsizetype>(qsizetype(rows) * cols, 0);
    for (qsizetype k = 0; k < cells && first + k < codes.size(); ++k)
        if (codes[first + k] != blankLabelMarker())
            jobs.push_back({first + k, QPoint(l.cellX(int(k)), l.cellY(int(k))), {}});
    if (jobs.empty()) {
        codeIndex = first + cells;
        return true;
    }

    QFont canvasFont;  // a fresh label canvas's font
    LabelStyle st = labelStyle(s, paper, canvasFont);
    if (st.lineFonts)
        st.lineFonts = glyphs.lineFonts(st.family);
    QtConcurrent::blockingMap(jobs, [&](Job& job) {
        try {
            describeLabel(job.result, job.at, l.w, l.h, st, codes[job.index], codes.lines(job.index), ink, page, glyphs);
        } catch (...) {
            job.result.error = std::current_exception();
        }
    });
    for (Job& job : jobs) {
        if (job.result.error) {
            codeIndex = job.index;
            try {
                std::rethrow_exception(job.result.error);
            } catch (const Error& e) {
                throw LabelError(e.what(), codeIndex);
            }
        }
        for (PageDrawing::Mark& m : job.result.marks)
            drawing.marks.push_back(std::move(m));
    }
    codeIndex = first + cells;
    return true;
}

} // namespace ostrilo
