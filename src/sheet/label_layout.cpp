#include "sheet/label_layout.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "sheet/readiness.h"
#include "support/units.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ostrilo {

namespace {

int pixelsOf(double points, int ppi)
{
    return std::max(1, int(std::lround(points * ppi / 72.0)));
}

LineFonts::Sized& lineFont(LineFonts& fonts, const LabelStyle& st, const TextLineStyle& ls, int pixels)
{
    return fonts.at(st.family, pixels, ls.bold);
}

// The symbol with `modul`, its canvas width and height.
QSize symbolSize(const LabelStyle& st, const QString& code, int modul)
{
    LabelStyle one = st;
    one.modul = modul;
    Barcode bc;
    setUpBarcode(bc, one, code);
    return bc.canvasSize() + QSize(0, st.top);
}

// The width of `text` in `f`, as the painter measures it. With `keep`, the text is shaped by a
// layout whose glyphs `out` keeps for placing (the layout's advance is the measure's, to the
// 1/64 dot): the line is not shaped a second time to be drawn. A line met lately in `f` is
// taken as it was measured or shaped then.
double measureLine(PlacedTextLine& out, LineFonts::Sized& f, const QString& text, bool keep)
{
    ShapedLine& line = f.recent.of(text);
    if (!keep) {
        if (!line.measured)
            line.width = f.metrics.horizontalAdvance(text);
        line.measured = true;
        return line.width;
    }
    if (!line.shaped) {
        QTextLayout layout(text, f.font, const_cast<QImage*>(&textMeasureDevice()));
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine shapedLine = layout.createLine();
        shapedLine.setLineWidth(1e6);
        layout.endLayout();
        // The line's own runs, one per stretch of text in one font, in the line's order: for a
        // line in one font the glyphs the layout's merged run would give, without merging.
        line.glyphs = shapedLine.glyphRuns();
        line.ascent = shapedLine.ascent();
        line.width = shapedLine.horizontalAdvance();
        line.measured = line.shaped = true;
    }
    out.glyphs = line.glyphs;
    out.glyphAscent = line.ascent;
    return line.width;
}

// The line shrunk to `room` dots (down to 6 points), then cut with an ellipsis. Returns the
// width of the line as it is drawn. With `keepGlyphs`, a plain line that fits at its own size
// keeps its glyphs.
double fitLine(PlacedTextLine& out, LineFonts& fonts, const LabelStyle& st, const TextLineStyle& ls, const QString& text,
               int room, bool keepGlyphs)
{
    const int nominal = pixelsOf(ls.pointSize, st.ppi.height());
    const int least = std::min(nominal, pixelsOf(kMinTextPoints, st.ppi.height()));
    out.text = text;
    LineFonts::Sized* f = &lineFont(fonts, st, ls, nominal);
    double width = measureLine(out, *f, text, keepGlyphs && isPlainText(text));
    out.font = f->font;
    if (width <= room)
        return width;
    out.glyphs.clear();  // shaped in a size it is not drawn in
    out.shrunk = true;
    int px = std::max(least, int(std::floor(nominal * room / width)));
    for (;; --px) {
        f = &lineFont(fonts, st, ls, px);
        width = f->metrics.horizontalAdvance(text);
        if (width <= room || px <= least)
            break;
    }
    out.font = f->font;
    if (width <= room)
        return width;
    out.cut = true;
    const QFontMetricsF& fm = f->metrics;
    out.text = fm.elidedText(text, Qt::ElideRight, std::max(room, 0));
    // elidedText may keep a text that is a hair too wide when nothing but the ellipsis fits
    while (!out.text.isEmpty() && (width = fm.horizontalAdvance(out.text)) > room)
        out.text.chop(1);
    return out.text.isEmpty() ? 0.0 : width;
}

int alignedX(TextLineStyle::Align a, int left, int room, double width)
{
    switch (a) {
    case TextLineStyle::Left:
        return left;
    case TextLineStyle::Right:
        return left + room - int(std::ceil(width));
    case TextLineStyle::Centre:
        break;
    }
    return left + int(std::floor((room - width) / 2));
}

} // namespace

ShapedLine& RecentLines::of(const QString& text)
{
    if (auto it = m_new.find(text); it != m_new.end())
        return *it;
    if (m_new.size() >= kGeneration) {
        m_old = std::move(m_new);
        m_new = {};
    }
    auto found = m_old.constFind(text);
    return *m_new.insert(text, found != m_old.constEnd() ? *found : ShapedLine{});
}

LineFonts::Sized& LineFonts::at(const QString& family, int pixels, bool bold)
{
    Sizes* sizes;
    {
        std::lock_guard lock(m_mutex);
        std::unique_ptr<Sizes>& mine = m_threads[std::this_thread::get_id()];
        if (!mine)
            mine = std::make_unique<Sizes>();
        sizes = mine.get();
    }
    std::unique_ptr<Sized>& sized = (*sizes)[{pixels, bold}];
    if (!sized) {
        QFont f(family);
        f.setPixelSize(pixels);
        f.setBold(bold);
        const QFontMetricsF fm(f, const_cast<QImage*>(&textMeasureDevice()));
        sized = std::make_unique<Sized>(Sized{f, fm, fm.ascent(), fm.descent(), {}});
    }
    return *sized;
}

int textPadding(int ppi)
{
    return std::max(1, int(std::lround(ppi / kMmPerInch)));
}

int fittedModule(const LabelStyle& st, const QString& code, QSize area)
{
    const Symbology typ = st.typ;
    const QuietZone qz = quietZoneMinimum(int(typ));
    const int sideModules = std::max(qz.left + qz.right, 2 * quietZoneModules(typ));
    const int tallModules = usesBarHeight(typ) ? 0 : 2 * quietZoneModules(typ);
    const QSize one = symbolSize(st, code, 1);
    // Linear symbols keep the bar height the user gave: only their width is fitted.
    const bool matrix = !usesBarHeight(typ);
    const auto fits = [&](int m, QSize s) {
        return qint64(s.width()) + qint64(sideModules) * m <= area.width()
               && (!matrix || qint64(s.height()) + qint64(tallModules) * m <= area.height());
    };
    // The symbol grows about linearly with the module: start from that guess, then step.
    const double perModule = std::max<double>(one.width() + sideModules, 1);
    int m = std::clamp(int(area.width() / perModule), 1, kMaxModuleDots);
    if (matrix)
        m = std::clamp(std::min(m, int(area.height() / std::max<double>(one.height() + tallModules, 1))), 1, kMaxModuleDots);
    while (m > 1 && !fits(m, symbolSize(st, code, m)))
        --m;
    while (m < kMaxModuleDots && fits(m + 1, symbolSize(st, code, m + 1)))
        ++m;
    return m;
}

namespace {

// One label's frame for its text lines: the style, the cell, the padding around the lines and
// whether lines beside the symbol stay there (only beside a square 2-D symbol; others go below).
struct LineFrame {
    const LabelStyle& st;
    int w, h;
    int padX, padY;
    bool square;

    TextLineStyle::Place placeOf(const TextLineStyle& ls) const
    {
        return ls.place == TextLineStyle::Beside && !square ? TextLineStyle::Below : ls.place;
    }
};

// Whether the symbol of `code` is square enough for text lines beside it, when any line asks to
// stand there.
bool squareForLinesBeside(const LabelStyle& st, const QString& code)
{
    const bool anyBeside = std::any_of(st.textLines.begin(), st.textLines.end(),
                                       [](const TextLineStyle& ls) { return ls.place == TextLineStyle::Beside; });
    if (!anyBeside || usesBarHeight(st.typ))
        return false;
    const QSize one = symbolSize(st, code, 1);
    return one.height() > 0 && one.width() * 4 <= one.height() * 5 && one.height() * 4 <= one.width() * 5;
}

// The heights of the text lines by their nominal size, so that the labels of a sheet line up,
// and what they take above, below and beside the symbol.
struct LineBands {
    struct Band {
        int ascent, height;
    };
    std::vector<Band> bands;
    int above = 0, below = 0, beside = 0;

    // Where the room for the symbol begins and ends in the frame's cell.
    int symbolTop(const LineFrame& fr) const { return above > 0 ? fr.padY + above : 0; }
    int symbolEnd(const LineFrame& fr) const { return below > 0 ? fr.h - fr.padY - below : fr.h; }
};

LineBands lineBands(const LineFrame& fr, LineFonts& fonts)
{
    LineBands out;
    for (const TextLineStyle& ls : fr.st.textLines) {
        const LineFonts::Sized& f = lineFont(fonts, fr.st, ls, pixelsOf(ls.pointSize, fr.st.ppi.height()));
        const LineBands::Band b{int(std::ceil(f.ascent)), int(std::ceil(f.ascent) + std::ceil(f.descent))};
        out.bands.push_back(b);
        switch (fr.placeOf(ls)) {
        case TextLineStyle::Above: out.above += b.height; break;
        case TextLineStyle::Below: out.below += b.height; break;
        case TextLineStyle::Beside: out.beside += b.height; break;
        }
    }
    return out;
}

// The room the lines leave the symbol, and its module when "Fit to label" chooses it. Returns
// the left edge of the lines beside the symbol.
int placeSymbolArea(LabelLayout& lay, const LineFrame& fr, const LineBands& b, const QString& code)
{
    const LabelStyle& st = fr.st;
    const int top = b.symbolTop(fr);
    lay.symbolArea = QRect(0, top, std::max(fr.w, 0), std::max(b.symbolEnd(fr) - top, 0));
    if (!fr.square || b.beside <= 0) {
        if (st.fit)
            lay.modul = fittedModule(st, code, lay.symbolArea.size());
        return fr.padX;
    }
    // The symbol keeps a square at the left, as large as the height allows and at most half
    // the label; the lines take the rest.
    const int side = std::min(lay.symbolArea.height(), fr.w / 2);
    if (st.fit)
        lay.modul = fittedModule(st, code, QSize(side, side));
    const QSize s = symbolSize(st, code, lay.modul);
    const int symbolW = std::max(side, s.width());
    lay.symbolArea = QRect(0, top, std::min(symbolW + fr.padX, fr.w), lay.symbolArea.height());
    return lay.symbolArea.right() + 1 + fr.padX;
}

// Fits each line into its room and sets it on its band: above the symbol from the top padding
// down, below it from the room's end, beside it centred on the symbol's room.
void placeTextLines(LabelLayout& lay, const LineFrame& fr, const LineBands& b, int besideLeft, LineFonts& fonts,
                    const QStringList& texts, LineGlyphs glyphs)
{
    const LabelStyle& st = fr.st;
    int yAbove = fr.padY;
    int yBelow = b.symbolEnd(fr);
    int yBeside = lay.symbolArea.top() + (lay.symbolArea.height() - b.beside) / 2;
    for (qsizetype k = 0; k < st.textLines.size(); ++k) {
        const TextLineStyle& ls = st.textLines[k];
        const TextLineStyle::Place place = fr.placeOf(ls);
        const int left = place == TextLineStyle::Beside ? besideLeft : fr.padX;
        const int room = fr.w - fr.padX - left;
        PlacedTextLine line;
        const double width = fitLine(line, fonts, st, ls, texts.value(k), room, glyphs == LineGlyphs::Keep);
        int& y = place == TextLineStyle::Above ? yAbove : place == TextLineStyle::Below ? yBelow : yBeside;
        const LineBands::Band& band = b.bands[size_t(k)];
        line.baseline = QPoint(alignedX(ls.align, left, room, width), y + band.ascent);
        y += band.height;
        lay.lines.push_back(std::move(line));
    }
}

} // namespace

bool isPlainText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

LabelLayout layoutLabel(const LabelStyle& st, int w, int h, const QString& code, const QStringList& texts,
                        LineGlyphs glyphs)
{
    LabelLayout lay;
    lay.modul = st.modul;
    lay.symbolArea = QRect(0, 0, std::max(w, 0), std::max(h, 0));
    if (!st.laidOut())
        return lay;
    const LineFrame fr{st, w, h, textPadding(st.ppi.width()), textPadding(st.ppi.height()),
                       squareForLinesBeside(st, code)};
    LineFonts ownFonts;  // a style without fonts of its own makes them for this label
    LineFonts& fonts = st.lineFonts ? *st.lineFonts : ownFonts;
    const LineBands bands = lineBands(fr, fonts);
    const int besideLeft = placeSymbolArea(lay, fr, bands, code);
    placeTextLines(lay, fr, bands, besideLeft, fonts, texts, glyphs);
    return lay;
}

LabelLayout setUpLabelBarcode(Barcode& bc, const LabelStyle& st, int w, int h, const QString& code,
                              const QStringList& lines, LineGlyphs glyphs)
{
    LabelLayout lay;
    lay.modul = st.modul;
    if (st.laidOut())
        lay = layoutLabel(st, w, h, code, lines, glyphs);
    if (lay.modul != st.modul) {
        LabelStyle fitted = st;
        fitted.modul = lay.modul;
        setUpBarcode(bc, fitted, code);
    } else {
        setUpBarcode(bc, st, code);
    }
    lay.textAcrossCell =
        st.show != TextShown::None && st.show != TextShown::Type && isLibZintType(st.typ) && w > 0 && bc.textBeside();
    if (lay.textAcrossCell)
        bc.setTextWidth(w);
    return lay;
}

SymbolPlace placeSymbol(Barcode& bc, const LabelStyle& st, const LabelLayout& lay, QPoint at, int w, int h)
{
    SymbolPlace p;
    p.canvas = bc.canvasSize() + QSize(0, st.top);
    const int sw = p.canvas.width(), sh = p.canvas.height();
    p.cell = QRect(at, QSize(std::max(w, 0), std::max(h, 0)));
    p.origin = st.laidOut() ? at + lay.symbolArea.topLeft()
                                  + QPoint((lay.symbolArea.width() - sw) / 2, (lay.symbolArea.height() - sh) / 2)
                            : at + QPoint((w - sw) / 2, (h - sh) / 2);
    p.box = lay.textAcrossCell ? QRect(p.cell.left(), p.origin.y(), p.cell.width(), std::max(sh, 0))
                               : QRect(p.origin, QSize(std::max(sw, 0), std::max(sh, 0)));
    return p;
}

} // namespace ostrilo
