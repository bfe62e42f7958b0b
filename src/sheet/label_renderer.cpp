#include "sheet/label_renderer.h"

#include "barcode/barcode.h"
#include "support/numeric.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace ostrilo {

namespace {

// Point sizes become pixels at 96 dpi on every image we draw on (36 pt = 48 px), whatever the
// screen says, so a label looks the same on every machine.
constexpr int kDotsPerMeter96 = 3780;

QImage newImage(int w, int h, QImage::Format format)
{
    if (w <= 0 || h <= 0)
        return {};
    QImage img(w, h, format);
    if (img.isNull())
        throw Error(QStringLiteral("Not enough memory for an image of %1 × %2 dots").arg(w).arg(h));
    img.setDotsPerMeterX(kDotsPerMeter96);
    img.setDotsPerMeterY(kDotsPerMeter96);
    return img;
}

// The height of "X" in `font` on a label canvas.
int textHeightOfX(const QFont& font)
{
    static const QImage device = newImage(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &device).height();
}

TBarcodeOption showTextOption(const SheetSettings& s)
{
    if (s.showText)
        return s.showType ? bcoBoth : bcoCode;
    return s.showType ? bcoTyp : bcoNone;
}

// The colour table of a sheet or label being drawn: background first, bar colour second, then
// whatever other colour the drawing produced, in the order met.
class Palette {
public:
    Palette(QRgb background, QRgb bar) : m_colors{background, bar} {}

    uchar index(QRgb c)
    {
        for (qsizetype i = 0; i < m_colors.size(); ++i)
            if (m_colors[i] == c)
                return uchar(i);
        if (m_colors.size() == 256)  // labels are drawn without anti-aliasing: never reached
            return 1;
        m_colors.append(c);
        return uchar(m_colors.size() - 1);
    }
    QRgb background() const { return m_colors[0]; }
    QRgb bar() const { return m_colors[1]; }
    const QList<QRgb>& colors() const { return m_colors; }

private:
    QList<QRgb> m_colors;
};

// An 8-bit indexed image being drawn, with its palette.
struct Target {
    QImage& image;
    Palette& palette;
};

// Fills the part of `r` inside the image with the colour index `value`.
void fillRect(QImage& img, QRect r, uchar value)
{
    r = r.intersected(img.rect());
    if (r.isEmpty())
        return;
    uchar* bits = img.bits();
    const qsizetype bpl = img.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memset(bits + y * bpl + r.left(), value, size_t(r.width()));
}

// Maps a row of RGB32 pixels to indexes 0 (background) and 1 (anything else); false when the
// row holds a colour that is neither background nor bar. A loop the compiler vectorises.
bool mapTwoColours(const QRgb* __restrict s, uchar* __restrict d, int n, QRgb bg, QRgb bar)
{
    unsigned other = 0;
    for (int x = 0; x < n; ++x) {
        const QRgb px = s[x];
        d[x] = px != bg;
        other |= unsigned(px != bg) & unsigned(px != bar);
    }
    return other == 0;
}

// Copies the RGB32 image `src` with its top-left corner at `at` into the target, opaque, only
// inside `clip`; each colour becomes its palette index.
void copyOpaque(Target t, const QImage& src, QPoint at, QRect clip)
{
    const QRect r = QRect(at, src.size()).intersected(clip).intersected(t.image.rect());
    if (r.isEmpty())
        return;
    const QRgb bg = t.palette.background() | 0xff000000u;
    const QRgb bar = t.palette.bar() | 0xff000000u;
    uchar* bits = t.image.bits();
    const qsizetype bpl = t.image.bytesPerLine();
    const int n = r.width();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y - at.y())) + (r.left() - at.x());
        uchar* d = bits + y * bpl + r.left();
        if (!mapTwoColours(s, d, n, bg, bar))
            for (int x = 0; x < n; ++x)
                d[x] = t.palette.index(s[x]);
    }
}

// Draws the label of `code` into the w × h cell whose top-left corner is `at` (parts outside
// the target are cut). `fillCell`: paint the cell's background first (needed where it may
// already hold something else). `canvasFont` is the label canvas's font, kept between labels.
void drawLabel(Target t, QPoint at, int w, int h, bool fillCell, QFont& canvasFont, const QString& code,
               SheetSettings& s, const TPaperInfo& paper, const cPrnMan& man)
{
    const TSize ppi = paper.PixelsPerInch;
    const int modul = std::max(1, man.UnitsToDotsX(ppi, float(readLength(s.modul))));
    if (s.autoFont) {
        s.font.setFamilies({QStringLiteral("Arial")});
        s.font.setPointSize(autoFontPointSize(ppi.cy));
        canvasFont = s.font;
    }

    TKelBarcode bc;
    bc.setHeight(man.UnitsToDotsY(ppi, float(readLength(s.height))));
    bc.setColor(s.background);
    bc.setColorBar(s.bar);
    // The band above the bars for the symbology name, measured in the canvas's font.
    const int top = s.showType ? textHeightOfX(canvasFont) : 0;
    bc.setTop(top);
    bc.setLeft(0);
    bc.setAngle(0);
    bc.setModul(modul);
    bc.setRatio(2.0);
    if (s.typ < 0 || s.typ >= kBarcodeTypeCount)
        throw Error(QStringLiteral("Unknown symbology index %1").arg(s.typ));
    bc.setTyp(TBarcodeType(s.typ));
    bc.setChecksum(s.checksum);
    bc.setCheckSumMethod(csmModulo10);
    bc.setShowTextFont(s.font);  // drawn without anti-aliasing: sheets keep their few colours
    bc.setShowText(showTextOption(s));
    bc.setShowTextPosition(stpBottomCenter);
    bc.setText(code);

    const int sw = bc.CanvasWidth();
    const int sh = bc.CanvasHeight() + top;
    QImage scratch = newImage(sw, sh, QImage::Format_RGB32);
    if (!scratch.isNull()) {
        scratch.fill(s.background.rgb());
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        bc.DrawBarcode(p);
    }

    const QRect cell(at, QSize(std::max(w, 0), std::max(h, 0)));
    if (fillCell)
        fillRect(t.image, cell, 0);
    // Centred, truncating toward zero; never scaled.
    if (!scratch.isNull())
        copyOpaque(t, scratch, at + QPoint((w - sw) / 2, (h - sh) / 2), cell);
    if (s.perimeter && !cell.isEmpty()) {
        fillRect(t.image, QRect(cell.left(), cell.top(), w, 1), 1);
        fillRect(t.image, QRect(cell.left(), cell.bottom(), w, 1), 1);
        fillRect(t.image, QRect(cell.left(), cell.top(), 1, h), 1);
        fillRect(t.image, QRect(cell.right(), cell.top(), 1, h), 1);
    }
}

} // namespace

int autoFontPointSize(int verticalPpi)
{
    const float size = float(verticalPpi) / (50.0f / 3.0f);
    return roundHalfEven(std::max(size, 5.0f));
}

void RenderLabel(LabelCanvas& label, int w, int h, const QString& code, SheetSettings& s,
                 const TPaperInfo& paper, const cPrnMan& man)
{
    if (label.image.size() != QSize(w, h) || label.image.format() != QImage::Format_Indexed8)
        label.image = newImage(w, h, QImage::Format_Indexed8);
    Palette palette(s.background.rgb(), s.bar.rgb());
    label.image.fill(0u);
    drawLabel({label.image, palette}, QPoint(0, 0), w, h, false, label.font, code, s, paper, man);
    label.image.setColorTable(palette.colors());
}

void RenderSheet(QImage& page, SheetSettings& s, const TPaperInfo& paper, const cPrnMan& man, int rows,
                 int cols, const QStringList& codes, qsizetype& codeIndex)
{
    // The previous sheet's image is reused when it has the size (every pixel is filled below);
    // otherwise it is freed before the next one is made, so there is one page image at a time.
    const QSize size(paper.PhysPageSize.cx, paper.PhysPageSize.cy);
    if (page.size() != size || page.format() != QImage::Format_Indexed8 || !page.isDetached()) {
        page = QImage();
        page = newImage(size.width(), size.height(), QImage::Format_Indexed8);
    }
    normalizeFields(s);
    const SheetLayout l = layoutSheet(s, paper, man, cols, rows);

    Palette palette(s.background.rgb(), s.bar.rgb());
    page.fill(0u);
    page.setColorTable(palette.colors());
    // With negative separations cells overlap, and a later label covers an earlier one,
    // background included.
    const bool overlap = (cols > 1 && l.s < 0) || (rows > 1 && l.t < 0);
    QFont canvasFont;  // a fresh label canvas's font
    const qsizetype cells = qsizetype(rows) * cols;
    for (qsizetype k = 0; k < cells; ++k) {
        if (codeIndex >= codes.size()) {
            codeIndex += cells - k;  // every remaining cell stays background
            break;
        }
        const QString& code = codes[codeIndex];
        if (code != blankLabelMarker()) {
            const QPoint at(l.x0 + int(k % cols) * (l.w + l.s), l.y0 + int(k / cols) * (l.h + l.t));
            try {
                drawLabel({page, palette}, at, l.w, l.h, overlap, canvasFont, code, s, paper, man);
            } catch (const Error& e) {
                page.setColorTable(palette.colors());
                throw LabelError(e.what(), codeIndex);
            }
        }
        ++codeIndex;
    }
    page.setColorTable(palette.colors());
}

} // namespace ostrilo
