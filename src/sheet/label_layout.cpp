#include "sheet/label_layout.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "sheet/readiness.h"
#include "support/units.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace ostrilo {

namespace {

int pixelsOf(double points, int ppi)
{
    return std::max(1, int(std::lround(points * ppi / 72.0)));
}

const LineFonts::Sized& lineFont(LineFonts& fonts, const LabelStyle& st, const TextLineStyle& ls, int pixels)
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
    return QSize(bc.CanvasWidth(), bc.CanvasHeight() + st.top);
}

// The line shrunk to `room` dots (down to 6 points), then cut with an ellipsis. Returns the
// width of the line as it is drawn.
double fitLine(PlacedTextLine& out, LineFonts& fonts, const LabelStyle& st, const TextLineStyle& ls, const QString& text,
               int room)
{
    const int nominal = pixelsOf(ls.pointSize, st.ppi.height());
    const int least = std::min(nominal, pixelsOf(kMinTextPoints, st.ppi.height()));
    out.text = text;
    const LineFonts::Sized* f = &lineFont(fonts, st, ls, nominal);
    double width = f->metrics.horizontalAdvance(text);
    out.font = f->font;
    if (width <= room)
        return width;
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

const LineFonts::Sized& LineFonts::at(const QString& family, int pixels, bool bold)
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
        sized = std::make_unique<Sized>(Sized{f, QFontMetricsF(f, const_cast<QImage*>(&textMeasureDevice()))});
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

LabelLayout layoutLabel(const LabelStyle& st, int w, int h, const QString& code, const QStringList& texts)
{
    LabelLayout lay;
    lay.modul = st.modul;
    lay.symbolArea = QRect(0, 0, std::max(w, 0), std::max(h, 0));
    if (!st.laidOut())
        return lay;

    const int padX = textPadding(st.ppi.width());
    const int padY = textPadding(st.ppi.height());
    // Lines beside the symbol only for square 2-D symbols; others go below.
    bool square = false;
    bool anyBeside = false;
    for (const TextLineStyle& ls : st.textLines)
        anyBeside = anyBeside || ls.place == TextLineStyle::Beside;
    if (anyBeside && !usesBarHeight(st.typ)) {
        const QSize one = symbolSize(st, code, 1);
        square = one.height() > 0 && one.width() * 4 <= one.height() * 5 && one.height() * 4 <= one.width() * 5;
    }
    const auto placeOf = [&](const TextLineStyle& ls) {
        return ls.place == TextLineStyle::Beside && !square ? TextLineStyle::Below : ls.place;
    };

    // Heights by the lines' nominal size, so that labels of one sheet line up.
    struct Band {
        int ascent, height;
    };
    std::vector<Band> bands;
    int above = 0, below = 0, beside = 0;
    LineFonts ownFonts;  // a style without fonts of its own makes them for this label
    LineFonts& fonts = st.lineFonts ? *st.lineFonts : ownFonts;
    for (const TextLineStyle& ls : st.textLines) {
        const QFontMetricsF& fm = lineFont(fonts, st, ls, pixelsOf(ls.pointSize, st.ppi.height())).metrics;
        const Band b{int(std::ceil(fm.ascent())), int(std::ceil(fm.ascent()) + std::ceil(fm.descent()))};
        bands.push_back(b);
        switch (placeOf(ls)) {
        case TextLineStyle::Above: above += b.height; break;
        case TextLineStyle::Below: below += b.height; break;
        case TextLineStyle::Beside: beside += b.height; break;
        }
    }
    const int top = above > 0 ? padY + above : 0;
    const int bottom = below > 0 ? h - padY - below : h;
    lay.symbolArea = QRect(0, top, std::max(w, 0), std::max(bottom - top, 0));

    int besideLeft = padX;
    if (square && beside > 0) {
        // The symbol keeps a square at the left, as large as the height allows and at most
        // half the label; the lines take the rest.
        const int side = std::min(lay.symbolArea.height(), w / 2);
        if (st.fit)
            lay.modul = fittedModule(st, code, QSize(side, side));
        const QSize s = symbolSize(st, code, lay.modul);
        const int symbolW = std::max(side, s.width());
        lay.symbolArea = QRect(0, top, std::min(symbolW + padX, w), lay.symbolArea.height());
        besideLeft = lay.symbolArea.right() + 1 + padX;
    } else if (st.fit) {
        lay.modul = fittedModule(st, code, lay.symbolArea.size());
    }

    int yAbove = padY, yBelow = bottom;
    int yBeside = lay.symbolArea.top() + (lay.symbolArea.height() - beside) / 2;
    for (qsizetype k = 0; k < st.textLines.size(); ++k) {
        const TextLineStyle& ls = st.textLines[k];
        const TextLineStyle::Place place = placeOf(ls);
        const int left = place == TextLineStyle::Beside ? besideLeft : padX;
        const int room = w - padX - left;
        PlacedTextLine line;
        const double width = fitLine(line, fonts, st, ls, texts.value(k), room);
        int& y = place == TextLineStyle::Above ? yAbove : place == TextLineStyle::Below ? yBelow : yBeside;
        line.baseline = QPoint(alignedX(ls.align, left, room, width), y + bands[size_t(k)].ascent);
        y += bands[size_t(k)].height;
        lay.lines.push_back(std::move(line));
    }
    return lay;
}

LabelLayout setUpLabelBarcode(Barcode& bc, const LabelStyle& st, int w, int h, const QString& code,
                              const QStringList& lines)
{
    LabelLayout lay;
    lay.modul = st.modul;
    if (st.laidOut())
        lay = layoutLabel(st, w, h, code, lines);
    if (lay.modul != st.modul) {
        LabelStyle fitted = st;
        fitted.modul = lay.modul;
        setUpBarcode(bc, fitted, code);
    } else {
        setUpBarcode(bc, st, code);
    }
    lay.textAcrossCell =
        st.show != TextShown::None && st.show != TextShown::Type && isLibZintType(st.typ) && w > 0 && bc.TextBeside();
    if (lay.textAcrossCell)
        bc.setTextWidth(w);
    return lay;
}

SymbolPlace placeSymbol(Barcode& bc, const LabelStyle& st, const LabelLayout& lay, QPoint at, int w, int h)
{
    SymbolPlace p;
    p.canvas = QSize(bc.CanvasWidth(), bc.CanvasHeight() + st.top);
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
