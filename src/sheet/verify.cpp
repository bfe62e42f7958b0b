#define ZX_USE_UTF8 1
#include "sheet/verify.h"

#include "sheet/label_parts.h"
#include "sheet/readiness.h"

#include "barcode/barcode.h"
#include "barcode/bcchksum.h"
#include "barcode/symbology.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <ZXing/ReadBarcode.h>

#include <QCoreApplication>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Verify)
};

// The dot values of a label drawn for verification: the two colour indexes of the drawing,
// and paper the printer does not reach (outside its printable area).
constexpr uchar kPaperIndex = 2;

// How many scan lines a linear symbol is read on: spread over the rows the label has ink in,
// as a scanner's lines cross it. Enough for the decoder's two agreeing lines, few enough that
// a label costs well under a millisecond.
constexpr int kScanLines = 32;

// Labels a thread takes at a time, and how often the caller hears of the progress.
constexpr qsizetype kChunk = 16;

// The application identifiers whose element has a fixed length (identifier included), by their
// first two digits; every other element ends with a group separator unless it is the last.
int gs1FixedLength(const QString& ai)
{
    static const std::pair<const char*, int> fixed[] = {
        {"00", 20}, {"01", 16}, {"02", 16}, {"03", 16}, {"04", 18}, {"11", 8}, {"12", 8}, {"13", 8},
        {"14", 8},  {"15", 8},  {"16", 8},  {"17", 8},  {"18", 8},  {"19", 8}, {"20", 4}, {"31", 10},
        {"32", 10}, {"33", 10}, {"34", 10}, {"35", 10}, {"36", 10}, {"41", 16}};
    for (const auto& [prefix, length] : fixed)
        if (ai.startsWith(QLatin1String(prefix)))
            return length;
    return 0;
}

bool isGs1Type(Symbology t)
{
    return t == Symbology::GS1_128 || t == Symbology::GS1DataMatrix || t == Symbology::DataBarExpanded ||
           t == Symbology::DataBarExpandedStacked;
}

bool isEan128(Symbology t)
{
    return t == Symbology::EAN128A || t == Symbology::EAN128B || t == Symbology::EAN128C;
}

ZXing::BarcodeFormats formatsOf(Symbology t)
{
    using F = ZXing::BarcodeFormat;
    switch (t) {
    case Symbology::Interleaved2of5: return F::ITF;
    case Symbology::Code39:
    case Symbology::Code39Extended: return F::Code39;
    case Symbology::Code93:
    case Symbology::Code93Extended: return F::Code93;
    case Symbology::Codabar: return F::Codabar;
    case Symbology::EAN8: return F::EAN8;
    case Symbology::EAN13: return F::EAN13 | F::UPCA;
    case Symbology::UPCA: return F::UPCA;
    case Symbology::UPCE0:
    case Symbology::UPCE1: return F::UPCE;
    case Symbology::Code128A:
    case Symbology::Code128B:
    case Symbology::Code128C:
    case Symbology::EAN128A:
    case Symbology::EAN128B:
    case Symbology::EAN128C:
    case Symbology::Code128:
    case Symbology::GS1_128: return F::Code128;
    case Symbology::QRCode: return F::QRCode;
    case Symbology::DataMatrix:
    case Symbology::GS1DataMatrix: return F::DataMatrix;
    case Symbology::PDF417: return F::PDF417;
    case Symbology::Aztec: return F::Aztec;
    case Symbology::DataBar: return F::DataBar;
    case Symbology::DataBarExpanded: return F::DataBarExpanded;
    default: return F::None;
    }
}

QString shortened(const QString& text)
{
    QString t = text;
    t.replace(QChar(0x1D), QStringLiteral("<GS>"));
    return t.size() > 40 ? t.left(40) + QStringLiteral("...") : t;
}

// What the run's labels share, read once.
struct Job {
    LabelStyle style;
    SheetLayout layout;
    int cells = 0;
    bool overlap = false;
    QRect printable;  // in page dots: the paper the printer reaches
    Symbology typ = Symbology::Code128B;
    bool linear = true;
    int contrast = 100;
    std::array<uchar, 3> luminance{};  // of background, bar and paper on the red channel
    ZXing::DecodeHints hints;
    const RunCodes* codes = nullptr;
    const SheetReadiness* readiness = nullptr;
};

// A thread's reusable images.
struct Scratch {
    QImage cell;
    std::vector<uchar> nominal, spread, thin;
    std::vector<int> rows;
    // The rows of `cell` that may hold something but background: the next label clears only
    // these (clearing a whole cell for every label took a fifth of the time).
    int dirtyTop = 0, dirtyBottom = INT_MAX;
    bool fullWidthPrinted = false;  // no column of the cell lies beyond the printable area
    int printedTop = 0, printedBottom = 0;
};

bool isInk(uchar v)
{
    return v == kBarIndex;
}

// The three pictures the decoder reads, on the rows `rows` of the label: as drawn, with every
// bar edge moved outward by one dot and moved inward by one dot (across the bars of a linear
// symbol; on both axes for the modules of a matrix or stacked one).
void makeVariants(const QImage& cell, const std::vector<int>& rows, const Job& job, Scratch& sc)
{
    const int w = cell.width(), h = cell.height();
    const size_t n = size_t(w) * rows.size();
    sc.nominal.resize(n);
    sc.spread.resize(n);
    sc.thin.resize(n);
    const uchar bg = job.luminance[kBackgroundIndex], bar = job.luminance[kBarIndex], paper = job.luminance[kPaperIndex];
    const bool across = job.linear;  // the bars of a sheet's labels stand upright
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = rows[r];
        const uchar* row = cell.constScanLine(y);
        const uchar* up = cell.constScanLine(std::max(y - 1, 0));
        const uchar* down = cell.constScanLine(std::min(y + 1, h - 1));
        uchar* nom = sc.nominal.data() + r * size_t(w);
        uchar* spr = sc.spread.data() + r * size_t(w);
        uchar* thn = sc.thin.data() + r * size_t(w);
        for (int x = 0; x < w; ++x) {
            const uchar v = row[x];
            if (v == kPaperIndex) {
                nom[x] = spr[x] = thn[x] = paper;
                continue;
            }
            const bool left = isInk(row[std::max(x - 1, 0)]), right = isInk(row[std::min(x + 1, w - 1)]);
            const bool ink = isInk(v);
            nom[x] = ink ? bar : bg;
            if (across) {
                // The edges that matter are the bars' sides: growing the bars upward and
                // downward too would copy their pattern unspread into the rows just beyond
                // their ends, where a decoder reads it as if nothing had spread.
                spr[x] = ink || left || right ? bar : bg;
                thn[x] = ink && left && right ? bar : bg;
            } else {
                const bool above = isInk(up[x]), below = isInk(down[x]);
                spr[x] = ink || left || right || above || below ? bar : bg;
                thn[x] = ink && left && right && above && below ? bar : bg;
            }
        }
    }
}

struct Read {
    bool ok = false;
    QString text;
    std::string symbologyId;
};

Read decode(const std::vector<uchar>& dots, int w, int h, const ZXing::DecodeHints& hints)
{
    const ZXing::ImageView view(dots.data(), w, h, ZXing::ImageFormat::Lum);
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    Read read;
    read.ok = r.isValid();
    if (read.ok) {
        read.text = QString::fromStdString(r.text());
        read.symbologyId = r.symbologyIdentifier();
        // EAN-13 numbers beginning with 0 are UPC-A numbers to the decoder.
        if (r.format() == ZXing::BarcodeFormat::UPCA && hints.formats().testFlag(ZXing::BarcodeFormat::EAN13))
            read.text.prepend(QLatin1Char('0'));
    }
    return read;
}

// Whether `read` carries `expected`: the same data, GS1 data as its element string with the
// symbology identifier of GS1.
bool carries(const Read& read, const QString& expected, Symbology typ)
{
    if (!read.ok)
        return false;
    QString text = read.text;
    if (isGs1Type(typ) && text.startsWith(QLatin1Char('(')))
        text = gs1ElementString(text);
    if (text != expected)
        return false;
    if (isEan128(typ) || typ == Symbology::GS1_128)
        return read.symbologyId == "]C1";
    if (typ == Symbology::GS1DataMatrix)
        return read.symbologyId == "]d2";
    return true;
}

Grade capped(Grade g, Grade cap)
{
    return std::max(g, cap);
}

// Draws label `i` of the run as its cell prints into `sc.cell`.
void drawCell(const Job& job, qsizetype i, Scratch& sc)
{
    const SheetLayout& l = job.layout;
    const int k = int(i % job.cells);
    const qsizetype sheetFirst = i - k;
    const QPoint corner(l.cellX(k), l.cellY(k));
    QImage& img = sc.cell;
    for (int y = std::max(sc.dirtyTop, 0), last = std::min(sc.dirtyBottom, img.height() - 1); y <= last; ++y)
        std::memset(img.scanLine(y), kBackgroundIndex, size_t(img.width()));
    sc.dirtyTop = 0;
    sc.dirtyBottom = img.height() - 1;
    if (!job.overlap) {
        drawLabelDots(img, QPoint(0, 0), l.w, l.h, job.style, job.codes->at(i));
    } else {
        // Cells overlap: the labels are drawn in cell order, each over the ones before it with
        // its background, as the sheet draws them; a neighbour that cannot be drawn has its own
        // verdict.
        const QRect self(corner, QSize(l.w, l.h));
        for (int j = 0; j < job.cells && sheetFirst + j < job.codes->size(); ++j) {
            const QRect other(QPoint(l.cellX(j), l.cellY(j)), QSize(l.w, l.h));
            const QString code = job.codes->at(sheetFirst + j);
            if (!other.intersects(self) || code == blankLabelMarker())
                continue;
            const QRect local = other.translated(-corner).intersected(img.rect());
            for (int y = local.top(); y <= local.bottom(); ++y)
                std::memset(img.scanLine(y) + local.left(), kBackgroundIndex, size_t(local.width()));
            if (j == k) {
                drawLabelDots(img, other.topLeft() - corner, l.w, l.h, job.style, code);
            } else {
                try {
                    drawLabelDots(img, other.topLeft() - corner, l.w, l.h, job.style, code);
                } catch (const Error&) {
                }
            }
        }
    }
    // What lies beyond the paper or the printable area is not printed.
    const QRect printed = job.printable.translated(-corner).intersected(img.rect());
    sc.fullWidthPrinted = !printed.isEmpty() && printed.left() == 0 && printed.right() == img.width() - 1;
    sc.printedTop = printed.top();
    sc.printedBottom = printed.bottom();
    for (int y = 0; y < img.height(); ++y) {
        uchar* row = img.scanLine(y);
        if (y < printed.top() || y > printed.bottom() || printed.isEmpty()) {
            std::memset(row, kPaperIndex, size_t(img.width()));
            continue;
        }
        if (printed.left() > 0)
            std::memset(row, kPaperIndex, size_t(printed.left()));
        if (printed.right() < img.width() - 1)
            std::memset(row + printed.right() + 1, kPaperIndex, size_t(img.width() - 1 - printed.right()));
    }
}

// The rows the decoder reads: every row of a matrix or stacked symbol; kScanLines rows spread
// over the rows with ink of a linear one. For a linear one, the rows that hold anything but
// background become the ones the next label clears.
void scanRows(bool linear, Scratch& sc)
{
    const QImage& cell = sc.cell;
    std::vector<int>& rows = sc.rows;
    rows.clear();
    const int h = cell.height(), w = cell.width();
    if (!linear) {
        for (int y = 0; y < h; ++y)
            rows.push_back(y);
        return;
    }
    auto inked = [&](int y) { return std::memchr(cell.constScanLine(y), kBarIndex, size_t(w)) != nullptr; };
    int first = 0, last = h - 1;
    while (first < h && !inked(first))
        ++first;
    while (last > first && !inked(last))
        --last;
    if (sc.fullWidthPrinted) {
        sc.dirtyTop = sc.printedTop > 0 ? 0 : first;
        sc.dirtyBottom = sc.printedBottom < h - 1 ? h - 1 : last;
    }
    if (first >= h) {
        first = 0;
        last = h - 1;
    }
    const int span = last - first + 1;
    const int lines = std::min(span, kScanLines);
    for (int r = 0; r < lines; ++r)
        rows.push_back(first + int((qint64(span) * (2 * r + 1)) / (2 * lines)));
}

// The best grade the label's print allows, whatever its symbol reads like: F for a quiet zone
// cut by the label's edge, a symbol wider than its label or a contrast below 20 %, C for a
// contrast below 40 %. Each cause is added to `reasons`.
Grade printCap(const Job& job, const QString& code, QStringList& reasons)
{
    Grade cap = Grade::A;
    // A quiet zone cut by the label's edge, or a symbol wider than its label: a scanner may take
    // the edge, or what lies beyond it, for a bar.
    for (const ReadinessProblem& p : job.readiness->codeProblems(code)) {
        if (p.kind == ReadinessProblem::QuietZoneShort || p.kind == ReadinessProblem::SymbolWiderThanLabel) {
            cap = Grade::F;
            reasons << p.message;
        }
    }
    if (job.contrast < 20) {
        cap = Grade::F;
        reasons << Say::tr("the symbol contrast is %1 % on the red channel (scanners' light), below 20 %")
                       .arg(job.contrast);
    } else if (job.contrast < 40) {
        cap = capped(cap, Grade::C);
        reasons << Say::tr("the symbol contrast is %1 % on the red channel (scanners' light), below 40 %")
                       .arg(job.contrast);
    }
    return cap;
}

// The grade of the cell drawn in `sc` by how it reads: as printed, with the bar edges moved one
// dot outward (ink spread) and inward (thin print). What keeps it from A goes first in `reasons`.
Grade readGrade(const Job& job, const QString& expected, Scratch& sc, QStringList& reasons)
{
    scanRows(job.linear, sc);
    makeVariants(sc.cell, sc.rows, job, sc);
    const int w = sc.cell.width(), h = int(sc.rows.size());
    const Read nominal = decode(sc.nominal, w, h, job.hints);
    if (!nominal.ok) {
        reasons.prepend(Say::tr("does not read as printed"));
        return Grade::F;
    }
    if (!carries(nominal, expected, job.typ)) {
        if (nominal.text == expected)
            reasons.prepend(Say::tr("reads without the GS1 marker (FNC1) in first position"));
        else
            reasons.prepend(Say::tr("reads as \"%1\" instead of \"%2\"").arg(shortened(nominal.text), shortened(expected)));
        return Grade::F;
    }
    const bool spread = carries(decode(sc.spread, w, h, job.hints), expected, job.typ);
    const bool thin = carries(decode(sc.thin, w, h, job.hints), expected, job.typ);
    if (!spread && !thin)
        reasons.prepend(Say::tr("reads as printed only: not with the bar edges moved one dot outward, nor inward"));
    else if (!spread)
        reasons.prepend(Say::tr("does not read with every bar edge moved one dot outward (ink spread)"));
    else if (!thin)
        reasons.prepend(Say::tr("does not read with every bar edge moved one dot inward (thin print)"));
    return spread && thin ? Grade::A : spread || thin ? Grade::B : Grade::C;
}

LabelVerdict verifyLabel(const Job& job, qsizetype i, Scratch& sc)
{
    LabelVerdict v;
    v.label = i;
    v.entry = job.codes->position(i);
    const QString code = job.codes->at(i);

    QString expected;
    try {
        expected = expectedScan(job.typ, code, job.style.checksum, job.style.options);
        drawCell(job, i, sc);
    } catch (const Error& e) {
        v.grade = Grade::F;
        v.reason = Say::tr("cannot be printed: %1").arg(QString::fromStdString(e.what()));
        return v;
    }
    if (!isVerifiable(job.typ, expected)) {
        v.grade = Grade::NotVerifiable;
        v.reason = Say::tr("not verifiable: the decoder does not read %1")
                       .arg(QLatin1String(SymbologyListItems[job.typ]));
        return v;
    }
    QStringList reasons;
    const Grade cap = printCap(job, code, reasons);
    v.grade = capped(readGrade(job, expected, sc, reasons), cap);
    if (v.grade != Grade::A)
        v.reason = reasons.join(QStringLiteral("; "));
    return v;
}

} // namespace

QString gradeName(Grade g)
{
    switch (g) {
    case Grade::A: return QStringLiteral("A");
    case Grade::B: return QStringLiteral("B");
    case Grade::C: return QStringLiteral("C");
    case Grade::F: return QStringLiteral("F");
    case Grade::NotVerifiable: break;
    }
    return QStringLiteral("\u2013");
}

std::optional<Grade> gradeFromName(const QString& name)
{
    const QString n = name.trimmed().toUpper();
    if (n == QLatin1String("A"))
        return Grade::A;
    if (n == QLatin1String("B"))
        return Grade::B;
    if (n == QLatin1String("C"))
        return Grade::C;
    return std::nullopt;
}

bool gradePasses(Grade g, Grade minimum)
{
    return g == Grade::NotVerifiable || g <= minimum;
}

bool isVerifiable(Symbology typ, const QString& text)
{
    if (formatsOf(typ) == ZXing::BarcodeFormat::None)
        return false;
    if (typ == Symbology::Interleaved2of5 && !text.isEmpty() && text.size() < 6)
        return false;
    return true;
}

int symbolContrastPercent(const QColor& background, const QColor& bar)
{
    const int diff = background.red() - bar.red();
    return diff <= 0 ? 0 : diff * 100 / 255;
}

qint64 VerifyReport::below(Grade minimum) const
{
    qint64 n = 0;
    for (int g = int(minimum) + 1; g <= int(Grade::F); ++g)
        n += counts[size_t(g)];
    return n;
}

QString VerifyReport::summary() const
{
    qint64 total = 0;
    for (qint64 c : counts)
        total += c;
    const QString line = cancelled ? Say::tr("Verification cancelled after %1 labels: %2")
                                   : Say::tr("Verified %1 labels: %2");
    QStringList parts;
    for (int g = 0; g < kGradeCount; ++g)
        parts << QStringLiteral("%1 %2").arg(gradeName(Grade(g))).arg(counts[size_t(g)]);
    return line.arg(QString::number(total), parts.join(QStringLiteral(", ")));
}

QString gs1ElementString(const QString& bracketed)
{
    QString out;
    qsizetype i = 0;
    QString pendingAi;
    bool first = true;
    while (i < bracketed.size()) {
        const QChar open = bracketed[i];
        if (open != QLatin1Char('(') && open != QLatin1Char('[')) {
            out += bracketed.mid(i);
            break;
        }
        const QChar close = open == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char(']');
        const qsizetype end = bracketed.indexOf(close, i + 1);
        if (end < 0) {
            out += bracketed.mid(i);
            break;
        }
        const QString ai = bracketed.mid(i + 1, end - i - 1);
        qsizetype next = end + 1;
        while (next < bracketed.size() && bracketed[next] != open)
            ++next;
        if (!first && !pendingAi.isEmpty() && gs1FixedLength(pendingAi) == 0)
            out += QChar(0x1D);
        out += ai + bracketed.mid(end + 1, next - end - 1);
        pendingAi = ai;
        first = false;
        i = next;
    }
    return out;
}

QString expectedScan(Symbology typ, const QString& code, bool checksum, const QMap<QString, QString>& options)
{
    if (isGs1Type(typ))
        return gs1ElementString(code.trimmed());
    if (typ == Symbology::DataBar) {
        // The GTIN-14 with its check digit, padded with zeros in front.
        QString digits = code.trimmed();
        if (digits.size() < 14)
            digits = appendMod10CheckDigit(digits.rightJustified(13, QLatin1Char('0')));
        return digits;
    }
    if (isLibZintType(typ))
        return code;
    Barcode bc;
    bc.setModuleWidth(1);
    bc.setRatio(2.0);
    bc.setSymbology(typ);
    bc.setOptions(options);
    bc.setChecksum(checksum);
    bc.setChecksumMethod(ChecksumMethod::Modulo10);
    bc.setText(code);
    bc.buildPattern();
    const QString shown = bc.text();
    switch (typ) {
    case Symbology::UPCE0: return QLatin1Char('0') + shown;  // the number system, then the digits
    case Symbology::UPCE1: return QLatin1Char('1') + shown;
    case Symbology::Codabar: {
        // Start and stop characters are shown but are no data.
        QString s = shown;
        auto isStartStop = [](QChar c) {
            const QChar u = c.toUpper();
            return u >= QLatin1Char('A') && u <= QLatin1Char('D');
        };
        if (!s.isEmpty() && isStartStop(s.front()))
            s.remove(0, 1);
        if (!s.isEmpty() && isStartStop(s.back()))
            s.chop(1);
        return s;
    }
    default: return shown;
    }
}

namespace {

// The job's settings as every label of it is drawn and read: its layout, style, contrast and
// what the decoder looks for.
void prepareJob(Job& job, SheetSettings& s, const PaperGeometry& paper, int cols, int rows)
{
    job.layout = layoutSheet(s, paper, cols, rows);
    job.cells = std::max(1, rows * cols);
    job.overlap = (cols > 1 && job.layout.s < 0) || (rows > 1 && job.layout.t < 0);
    job.printable = QRect(QPoint(paper.OffsetStart.width(), paper.OffsetStart.height()), QSize(paper.PageSize.width(), paper.PageSize.height()))
                        .intersected(QRect(0, 0, paper.PhysPageSize.width(), paper.PhysPageSize.height()));
    QFont canvasFont;
    job.style = labelStyle(s, paper, canvasFont);
    job.typ = job.style.typ;
    job.linear = usesBarHeight(job.typ);
    job.contrast = symbolContrastPercent(s.background, s.bar);
    job.luminance = {uchar(s.background.red()), uchar(s.bar.red()), 255};

    ZXing::DecodeHints& hints = job.hints;
    hints.setFormats(formatsOf(job.typ));
    hints.setTryRotate(false);
    hints.setTryHarder(job.linear);
    hints.setTryDownscale(!job.linear);
    hints.setTryCode39ExtendedMode(job.typ == Symbology::Code39Extended);
    hints.setValidateCode39CheckSum((job.typ == Symbology::Code39 || job.typ == Symbology::Code39Extended) && job.style.checksum);
    hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Ignore);
    hints.setMaxNumberOfSymbols(1);
}

// The labels to verify: every label of the run with a code.
std::vector<qsizetype> labelsWithCodes(const RunCodes& codes)
{
    std::vector<qsizetype> labels;
    labels.reserve(size_t(codes.codeCount()));
    for (qsizetype i = codes.skipped(); i < codes.size(); ++i)
        if (codes.at(i) != blankLabelMarker())
            labels.push_back(i);
    return labels;
}

// The labels shared out a chunk at a time between the calling thread, which reports progress
// and is asked about cancelling, and up to three helpers; the first failure stops them all.
class VerifyWork {
public:
    VerifyWork(const Job& job, const std::vector<qsizetype>& labels, const VerifyHooks& hooks, VerifyReport& report)
        : m_job(job), m_labels(labels), m_hooks(hooks), m_report(report)
    {
    }

    void run()
    {
        const qint64 total = qint64(m_labels.size());
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const size_t helpers = std::min<size_t>({size_t(cores) - 1, 3, size_t(total / kChunk)});
        std::vector<std::thread> threads;
        threads.reserve(helpers);
        for (size_t t = 0; t < helpers; ++t)
            threads.emplace_back([this] { work(false); });
        work(true);
        for (std::thread& th : threads)
            th.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    void work(bool caller)
    {
        Scratch sc;
        sc.cell = QImage(m_job.layout.w, m_job.layout.h, QImage::Format_Grayscale8);
        if (sc.cell.isNull()) {
            fail(std::make_exception_ptr(Error(Say::tr("Not enough memory for a label of %1 × %2 dots")
                                                   .arg(m_job.layout.w)
                                                   .arg(m_job.layout.h))));
            return;
        }
        for (;;) {
            if (m_stop)
                return;
            const size_t from = m_next.fetch_add(size_t(kChunk));
            if (from >= m_labels.size())
                return;
            const size_t to = std::min(m_labels.size(), from + size_t(kChunk));
            try {
                for (size_t j = from; j < to; ++j)
                    m_report.labels[j] = verifyLabel(m_job, m_labels[j], sc);
            } catch (...) {
                fail(std::current_exception());
                return;
            }
            m_done += qint64(to - from);
            if (caller && !reportProgress())
                return;
        }
    }

    // Reports the labels done; false when the user cancels.
    bool reportProgress()
    {
        if (m_hooks.progress)
            m_hooks.progress(m_done.load(), qint64(m_labels.size()));
        if (m_hooks.cancelRequested && m_hooks.cancelRequested()) {
            m_report.cancelled = true;
            m_stop = true;
            return false;
        }
        return true;
    }

    void fail(std::exception_ptr e)
    {
        m_stop = true;
        std::lock_guard lock(m_failureMutex);
        if (!m_failure)
            m_failure = e;
    }

    const Job& m_job;
    const std::vector<qsizetype>& m_labels;
    const VerifyHooks& m_hooks;
    VerifyReport& m_report;
    std::atomic<size_t> m_next{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_stop{false};
    std::exception_ptr m_failure;
    std::mutex m_failureMutex;
};

} // namespace

VerifyReport verifyJob(const CodeList& dataList, const SheetSettings& settings, const PrinterManager& man,
                       const VerifyHooks& hooks)
{
    VerifyReport report;
    const PaperGeometry& paper = man.PaperInfo;
    if (!paper.Loaded)
        throw Error(Say::tr("No printer is chosen: its paper and resolution are not known"));
    SheetSettings s = settings;
    normalizeFields(s);
    const int rows = readCount(s.rows, 1);
    const int cols = readCount(s.cols, 1);
    const RunCodes codes = RunCodes(dataList).withSkipped(skippedLabels(s, cols, rows));

    Job job;
    prepareJob(job, s, paper, cols, rows);
    report.contrastPercent = job.contrast;
    job.codes = &codes;
    const SheetReadiness readiness(s, paper);
    job.readiness = &readiness;

    const std::vector<qsizetype> labels = labelsWithCodes(codes);
    report.labels.resize(labels.size());
    const qint64 total = qint64(labels.size());
    if (total == 0)
        return report;
    if (job.layout.w < 1 || job.layout.h < 1)
        throw Error(Say::tr("The labels have no size: nothing would be printed"));
    const qint64 cellBytes = qint64(job.layout.w) * job.layout.h;
    if (cellBytes > kMaxPageImageBytes)
        throw Error(Say::tr("A label of %1 × %2 dots is too large to verify").arg(job.layout.w).arg(job.layout.h));

    VerifyWork(job, labels, hooks, report).run();
    if (report.cancelled) {
        // Only the labels verified before the stop count.
        std::erase_if(report.labels, [](const LabelVerdict& v) { return v.label < 0; });
    } else if (hooks.progress) {
        hooks.progress(total, total);
    }
    for (const LabelVerdict& v : report.labels)
        ++report.counts[size_t(v.grade)];
    return report;
}

} // namespace ostrilo
