#include "sheet/label_renderer.h"

#include "sheet/label_parts.h"
#include "sheet/label_layout.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "sheet/readiness.h"
#include "support/numeric.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(LabelRenderer)
};

// Point sizes become pixels at 96 dpi on every image we draw on (36 pt = 48 px), whatever the
// screen says, so a label looks the same on every machine.
constexpr int kDotsPerMeter96 = 3780;

QImage newImage(int w, int h, QImage::Format format)
{
    if (w <= 0 || h <= 0)
        return {};
    QImage img(w, h, format);
    if (img.isNull())
        throw Error(Say::tr("Not enough memory for an image of %1 × %2 dots").arg(w).arg(h));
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

TextShown showTextOption(const SheetSettings& s)
{
    if (s.showText)
        return s.showType ? TextShown::Both : TextShown::Code;
    return s.showType ? TextShown::Type : TextShown::None;
}

QList<QRgb> colourTable(const SheetSettings& s)
{
    return {s.background.rgb(), s.bar.rgb()};
}

// The pixels of an 8-bit indexed image being drawn. Taken once before the labels are drawn, so
// that drawing threads never touch the QImage itself.
struct Target {
    uchar* bits;
    qsizetype bytesPerLine;
    QRect bounds;

    explicit Target(QImage& image) : bits(image.bits()), bytesPerLine(image.bytesPerLine()), bounds(image.rect()) {}
    uchar* at(int x, int y) const { return bits + y * bytesPerLine + x; }
};

// Fills the part of `r` inside the target with the colour index `value`.
void fillRect(const Target& t, QRect r, uchar value)
{
    r = r.intersected(t.bounds);
    if (r.isEmpty())
        return;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memset(t.at(r.left(), y), value, size_t(r.width()));
}

// Draws the label of `code` into the w × h cell whose top-left corner is `at` (parts outside
// the target are cut), with a new barcode component. The barcode is drawn as onto a scratch
// image of its own size filled with the background, centred in the cell: it is painted in
// place, cut to that image's area and to the cell. `fillCell`: paint the cell's background first
// (needed where it may already hold something else).
// Paints one text line of a label, cut to the part of the cell inside the target.
void paintTextLine(const Target& t, const QRect& cell, const PlacedTextLine& line)
{
    const QRect area = cell.intersected(t.bounds);
    if (area.isEmpty() || line.text.isEmpty())
        return;
    QImage view(t.at(area.left(), area.top()), area.width(), area.height(), t.bytesPerLine, QImage::Format_Grayscale8);
    view.setDotsPerMeterX(kDotsPerMeter96);
    view.setDotsPerMeterY(kDotsPerMeter96);
    QPainter p(&view);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QColor(kBarIndex, kBarIndex, kBarIndex));
    p.setFont(line.font);
    p.drawText(QPointF(cell.topLeft() - area.topLeft() + line.baseline), line.text);
}

void drawLabel(const Target& t, QPoint at, int w, int h, bool fillCell, const LabelStyle& st, const QString& code,
               const QStringList& lines)
{
    // A table's label: its text lines take their room, the symbol is centred in the rest.
    Barcode bc;
    const LabelLayout lay = setUpLabelBarcode(bc, st, w, h, code, lines);

    // Every linear symbology takes at least one module per character: a code this long cannot
    // come near fitting its label, and its symbol is not built (a long enough text would take
    // gigabytes and minutes before being cut away). A 2-D code holds many characters per module
    // of width, and libzint bounds its length itself. Only upright labels, those of a sheet, are
    // cut to their cell this way; a turned barcode is drawn into a label of its own size.
    if (st.angle == 0 && w > 0 && !isLibZintType(st.typ) && qint64(code.size()) * lay.modul > qint64(kFarWiderFactor) * w)
        throw Error(Say::tr("its %1 characters make a symbol far wider than its label (%2 dots)")
                        .arg(code.size())
                        .arg(w));
    const SymbolPlace place = placeSymbol(bc, st, lay, at, w, h);
    const QRect& cell = place.cell;
    if (fillCell)
        fillRect(t, cell, kBackgroundIndex);
    const QRect area = place.box.intersected(cell).intersected(t.bounds);
    if (!area.isEmpty()) {
        QImage view(t.at(area.left(), area.top()), area.width(), area.height(), t.bytesPerLine,
                    QImage::Format_Grayscale8);
        view.setDotsPerMeterX(kDotsPerMeter96);
        view.setDotsPerMeterY(kDotsPerMeter96);
        QPainter p(&view);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(place.origin - area.topLeft());
        bc.drawBarcode(p);
    }
    for (const PlacedTextLine& line : lay.lines)
        paintTextLine(t, cell, line);
    if (st.perimeter && !cell.isEmpty()) {
        fillRect(t, QRect(cell.left(), cell.top(), w, 1), kBarIndex);
        fillRect(t, QRect(cell.left(), cell.bottom(), w, 1), kBarIndex);
        fillRect(t, QRect(cell.left(), cell.top(), 1, h), kBarIndex);
        fillRect(t, QRect(cell.right(), cell.top(), 1, h), kBarIndex);
    }
}

// A label of a sheet to draw: its code's position in the list and its cell's corner.
struct LabelJob {
    qsizetype index;
    QPoint at;
};

// Draws the labels of a sheet whose cells do not overlap, on as many threads as the machine
// has cores (at most 4); each label is independent of the others. Returns the position in
// `jobs` of the first label that failed, with its error, or jobs.size().
size_t drawLabels(const Target& t, const std::vector<LabelJob>& jobs, int w, int h, const LabelStyle& st,
                  const RunCodes& codes, std::exception_ptr& error)
{
    std::atomic<size_t> next{0};
    std::atomic<size_t> failed{jobs.size()};
    std::vector<std::exception_ptr> errors(jobs.size());
    auto work = [&] {
        for (size_t j; (j = next++) < jobs.size();) {
            if (j > failed.load())
                continue;  // a label before this one failed: the sheet is not sent
            try {
                drawLabel(t, jobs[j].at, w, h, false, st, codes[jobs[j].index], codes.lines(jobs[j].index));
            } catch (...) {
                errors[j] = std::current_exception();
                for (size_t f = failed.load(); j < f && !failed.compare_exchange_weak(f, j);)
                    ;
            }
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min<size_t>({cores - 1, 3, jobs.size() - 1});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& th : threads)
        th.join();
    const size_t f = failed.load();
    if (f < jobs.size())
        error = errors[f];
    return f;
}

// Draws the labels of a sheet whose cells overlap one after the other, in cell order, so that
// a later label covers an earlier one, background included. Returns the position in `jobs` of
// the label that failed, with its error, or jobs.size().
size_t drawLabelsInOrder(const Target& t, const std::vector<LabelJob>& jobs, int w, int h, const LabelStyle& st,
                         const RunCodes& codes, std::exception_ptr& error)
{
    for (size_t j = 0; j < jobs.size(); ++j) {
        try {
            drawLabel(t, jobs[j].at, w, h, true, st, codes[jobs[j].index], codes.lines(jobs[j].index));
        } catch (...) {
            error = std::current_exception();
            return j;
        }
    }
    return jobs.size();
}

// The page image of a sheet, all of the paper in dots: the previous sheet's image when it has
// the size (every pixel is filled after), otherwise freed before the next one is made, so that
// there is one page image at a time. A page larger than a page may take is refused.
void preparePageImage(QImage& page, const PaperGeometry& paper)
{
    const QSize size(paper.PhysPageSize.width(), paper.PhysPageSize.height());
    const qint64 bytes = (qint64(size.width()) + 3) / 4 * 4 * std::max(size.height(), 0);
    if (bytes > kMaxPageImageBytes)
        throw Error(Say::tr("A page of %1 × %2 dots needs %3 MB of memory, more than the %4 MB a page may take")
                        .arg(size.width())
                        .arg(size.height())
                        .arg((bytes + (1 << 20) - 1) >> 20)
                        .arg(kMaxPageImageBytes >> 20));
    if (page.size() != size || page.format() != QImage::Format_Indexed8 || !page.isDetached()) {
        page = QImage();
        page = newImage(size.width(), size.height(), QImage::Format_Indexed8);
    }
}

// The labels of the sheet whose first cell takes code `first`, in cell order; blank markers
// and cells past the end of the list stay background.
std::vector<LabelJob> sheetLabelJobs(const SheetLayout& l, qsizetype cells, const RunCodes& codes, qsizetype first)
{
    std::vector<LabelJob> jobs;
    for (qsizetype k = 0; k < cells && first + k < codes.size(); ++k)
        if (codes[first + k] != blankLabelMarker())
            jobs.push_back({first + k, QPoint(l.cellX(int(k)), l.cellY(int(k)))});
    return jobs;
}

} // namespace

LabelStyle labelStyle(SheetSettings& s, const PaperGeometry& paper, QFont& canvasFont)
{
    const QSize ppi = paper.PixelsPerInch;
    LabelStyle st;
    st.modul = std::max(1, unitToDots(float(readLengthField(s, &SheetSettings::modul)), s.unit, ppi.width()));
    if (s.autoFont) {
        s.font.setFamilies({QStringLiteral("Arial")});
        s.font.setPointSize(autoFontPointSize(ppi.height()));
        canvasFont = s.font;
    }
    canvasFont = cappedFont(canvasFont);
    st.height = unitToDots(float(readLengthField(s, &SheetSettings::height)), s.unit, ppi.height());
    st.top = s.showType ? textHeightOfX(canvasFont) : 0;
    if (s.typ < 0 || s.typ >= kBarcodeTypeCount)
        throw Error(Say::tr("Unknown symbology index %1").arg(s.typ));
    st.typ = Symbology(s.typ);
    st.options = s.typeOptions;
    st.checksum = s.checksum;
    st.show = showTextOption(s);
    st.perimeter = s.perimeter;
    st.font = s.font;
    st.textLines = s.textLines;
    st.fit = s.moduleFit;
    st.ppi = ppi;
    st.family = s.font.family();
    if (!st.textLines.isEmpty())
        st.lineFonts = std::make_shared<LineFonts>();
    return st;
}

void setUpBarcode(Barcode& bc, const LabelStyle& st, const QString& code)
{
    bc.setHeight(st.height);
    bc.setColor(QColor(kBackgroundIndex, kBackgroundIndex, kBackgroundIndex));
    bc.setColorBar(QColor(kBarIndex, kBarIndex, kBarIndex));
    bc.setTop(st.top);
    bc.setLeft(0);
    bc.setAngle(st.angle);
    bc.setModuleWidth(st.modul);
    bc.setRatio(2.0);
    bc.setSymbology(st.typ);
    bc.setOptions(st.options);
    bc.setChecksum(st.checksum);
    bc.setChecksumMethod(ChecksumMethod::Modulo10);
    bc.setShowTextFont(st.font);  // drawn without anti-aliasing: sheets keep their two colours
    bc.setShowText(st.show);
    bc.setShowTextPosition(TextPosition::BottomCenter);
    bc.setText(code);
}

void drawLabelDots(QImage& image, QPoint at, int w, int h, const LabelStyle& st, const QString& code,
                   const QStringList& lines)
{
    drawLabel(Target(image), at, w, h, false, st, code, lines);
}

void drawTextLineDots(QImage& image, QPoint at, const PlacedTextLine& line)
{
    const Target t(image);
    paintTextLine(t, QRect(at, QSize(1 << 20, 1 << 20)), line);
}

int autoFontPointSize(int verticalPpi)
{
    const float size = float(verticalPpi) / (50.0f / 3.0f);
    return roundHalfEven(std::max(size, 5.0f));
}

void renderLabel(LabelCanvas& label, int w, int h, const QString& code, SheetSettings& s,
                 const PaperGeometry& paper, double angle)
{
    if (label.image.size() != QSize(w, h) || label.image.format() != QImage::Format_Indexed8)
        label.image = newImage(w, h, QImage::Format_Indexed8);
    label.image.setColorTable(colourTable(s));
    label.image.fill(uint(kBackgroundIndex));
    LabelStyle st = labelStyle(s, paper, label.font);
    st.angle = angle;
    drawLabel(Target(label.image), QPoint(0, 0), w, h, false, st, code, {});
}

LabelBarcode measureLabelBarcode(const QString& code, SheetSettings& s, const PaperGeometry& paper,
                                 QFont& canvasFont, double angle)
{
    LabelStyle st = labelStyle(s, paper, canvasFont);
    st.angle = angle;
    Barcode bc;
    setUpBarcode(bc, st, code);
    const qint64 height = qint64(bc.canvasHeight()) + st.top;
    return {bc.canvasWidth(), int(std::min<qint64>(height, INT_MAX)), bc.text()};
}

void renderSheet(QImage& page, SheetSettings& s, const PaperGeometry& paper, int rows,
                 int cols, const RunCodes& codes, qsizetype& codeIndex)
{
    preparePageImage(page, paper);
    normalizeFields(s);
    const SheetLayout l = layoutSheet(s, paper, cols, rows);

    page.setColorTable(colourTable(s));
    page.fill(uint(kBackgroundIndex));

    const qsizetype first = codeIndex;
    const qsizetype cells = std::max<qsizetype>(qsizetype(rows) * cols, 0);
    const std::vector<LabelJob> jobs = sheetLabelJobs(l, cells, codes, first);
    if (jobs.empty()) {
        codeIndex = first + cells;
        return;
    }

    QFont canvasFont;  // a fresh label canvas's font
    const LabelStyle st = labelStyle(s, paper, canvasFont);
    const Target target(page);
    // With negative separations cells overlap, and a later label covers an earlier one,
    // background included: those are drawn one after the other.
    const bool overlap = (cols > 1 && l.s < 0) || (rows > 1 && l.t < 0);
    std::exception_ptr error;
    const size_t failed = overlap ? drawLabelsInOrder(target, jobs, l.w, l.h, st, codes, error)
                                  : drawLabels(target, jobs, l.w, l.h, st, codes, error);
    if (!error) {
        codeIndex = first + cells;
        return;
    }
    codeIndex = jobs[failed].index;
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        throw LabelError(e.what(), codeIndex);
    }
}

} // namespace ostrilo
