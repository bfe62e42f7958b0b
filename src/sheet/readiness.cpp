#include "sheet/readiness.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "sheet/label_layout.h"
#include "sheet/label_parts.h"
#include "sheet/label_renderer.h"
#include "support/code_list.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/units.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <exception>
#include <cmath>
#include <array>
#include <map>

namespace ostrilo {

namespace {

// The findings' words: the window shows them in the user's language, the command line in English.
struct Readiness {
    Q_DECLARE_TR_FUNCTIONS(Readiness)
};

// The quiet zones of the symbologies that define one, in modules. A symbology without a row
// is not checked.
struct QuietZoneRow {
    Symbology typ;
    QuietZone zone;
};
constexpr QuietZoneRow kQuietZones[] = {
    {Symbology::Interleaved2of5, {10, 10}},
    {Symbology::Code39, {10, 10}},
    {Symbology::Code39Extended, {10, 10}},
    {Symbology::Code128A, {10, 10}},
    {Symbology::Code128B, {10, 10}},
    {Symbology::Code128C, {10, 10}},
    {Symbology::EAN128A, {10, 10}},
    {Symbology::EAN128B, {10, 10}},
    {Symbology::EAN128C, {10, 10}},
    {Symbology::Code93, {10, 10}},
    {Symbology::Code93Extended, {10, 10}},
    {Symbology::Codabar, {10, 10}},
    {Symbology::EAN13, {11, 7}},
    {Symbology::EAN8, {7, 7}},
    {Symbology::UPCA, {9, 9}},
    {Symbology::UPCE0, {9, 9}},
    {Symbology::UPCE1, {9, 9}},
};

// The lowest bar height a scanner reads well, in millimetres, and as a share of the symbol's
// width, in per cent.
constexpr double kMinBarHeightMm = 5.0;
constexpr int kMinBarHeightPercent = 15;
// Entries and labels named in one line at most.
constexpr int kNamedAtMost = 6;

// Floor and ceiling of a / b for any signs (b != 0).
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

// The indices j of [0, count) with lo <= start + j·step <= hi: an interval, as the positions
// of the columns (or rows) of a grid are in order.
struct Span {
    qint64 first = 0;
    qint64 last = -1;
    qint64 size() const { return last >= first ? last - first + 1 : 0; }
    bool contains(qint64 j) const { return j >= first && j <= last; }
    Span operator&(const Span& o) const { return {std::max(first, o.first), std::min(last, o.last)}; }
};

Span indicesWithin(qint64 start, qint64 step, qint64 count, qint64 lo, qint64 hi)
{
    if (count <= 0 || lo > hi)
        return {};
    Span r;
    if (step == 0) {
        if (start < lo || start > hi)
            return {};
        r = {0, count - 1};
    } else if (step > 0) {
        r = {ceilDiv(lo - start, step), floorDiv(hi - start, step)};
    } else {
        r = {ceilDiv(hi - start, step), floorDiv(lo - start, step)};
    }
    return r & Span{0, count - 1};
}

// One axis of the grid: where its labels lie against the paper and its printable area.
struct Axis {
    qint64 start, step, count, size;  // first position, pitch, number of labels, label size
    qint64 page, printFrom, printSize;

    // Labels wholly inside the printable area.
    Span inPrintable() const { return indicesWithin(start, step, count, printFrom, printFrom + printSize - size); }
    // Labels that lie wholly on the paper (a dot of rounding allowed) and touch the printable area.
    Span usable() const
    {
        return indicesWithin(start, step, count, -1, page - size + 1)
             & indicesWithin(start, step, count, printFrom - size + 1, printFrom + printSize - 1);
    }
};

QString number(qint64 n)
{
    return QString::number(n);
}

// The first `atMost` of the `total` numbers of a list, "#1, #2, #3 and 5 more".
QString namedList(const std::vector<qint64>& first, qint64 total, const char* prefix)
{
    QStringList names;
    for (qint64 n : first)
        names << QLatin1String(prefix) + number(n);
    QString text = names.join(QStringLiteral(", "));
    if (total > qint64(first.size()))
        text = Readiness::tr("%1 and %2 more").arg(text, number(total - qint64(first.size())));
    return text;
}

QString unitWord(Unit unit)
{
    return unit == Unit::In ? QStringLiteral("in") : QStringLiteral("mm");
}

} // namespace

QuietZone quietZoneMinimum(int typ)
{
    // The types encoded by libzint carry theirs in their own table (4 modules for QR Code, 1
    // for Data Matrix, 2 for PDF417 ...).
    if (typ >= 0 && typ < kBarcodeTypeCount && isLibZintType(Symbology(typ)))
        return {quietZoneModules(Symbology(typ)), quietZoneModules(Symbology(typ))};
    for (const QuietZoneRow& row : kQuietZones)
        if (int(row.typ) == typ)
            return row.zone;
    return {};
}

// The lengths of a sheet in the user's unit, for messages.
struct ReadinessMeasure {
    const SheetReadiness& r;
    // Dots across or down the page in the sheet's unit, as 32-bit numbers.
    double unitsX(qint64 dots) const { return float(dotsToUnit(int32_t(dots), r.m_s.unit, r.m_paper.PixelsPerInch.width())); }
    double unitsY(qint64 dots) const { return float(dotsToUnit(int32_t(dots), r.m_s.unit, r.m_paper.PixelsPerInch.height())); }
    QString dotsX(qint64 dots) const { return length(unitsX(dots)); }
    QString dotsY(qint64 dots) const { return length(unitsY(dots)); }
    // A length for a message: in millimetres one decimal from 10 mm up and two below, in
    // inches three; no trailing zeros.
    QString number(double value) const
    {
        const bool inches = r.m_s.unit == Unit::In;
        const int decimals = inches ? 3 : std::abs(value) >= 10 ? 1 : 2;
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        QString text = locale.toString(value, 'f', decimals);
        const QString point = locale.decimalPoint();
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(point.size());
        }
        return text;
    }
    QString length(double value) const { return number(value) + QLatin1Char(' ') + unitWord(r.m_s.unit); }
    QString size(qint64 w, qint64 h) const
    {
        return number(unitsX(w)) + QStringLiteral(" × ") + dotsY(h);
    }
    QString dpi() const
    {
        const QSize ppi = r.m_paper.PixelsPerInch;
        return ppi.width() == ppi.height() ? QStringLiteral("%1 dpi").arg(ppi.width()) : QStringLiteral("%1 × %2 dpi").arg(ppi.width()).arg(ppi.height());
    }
};

SheetReadiness::SheetReadiness(const SheetSettings& s, const PaperGeometry& paper)
    : m_s(s), m_paper(paper)
{
    if (s.moduleFit || !s.textLines.isEmpty()) {
        SheetSettings copy = s;
        QFont canvasFont;
        try {
            m_style = std::make_shared<const LabelStyle>(labelStyle(copy, paper, canvasFont));
        } catch (const ConvertError&) {
            // the field is named by the checks below
        } catch (const Error&) {
        }
    }

    checkPageMemory();
    checkModule();
    measureTextLines();
    checkBarHeight();
    checkLabelsOnPage();
}

void SheetReadiness::refuse(ReadinessProblem::Kind kind, const QString& text)
{
    m_sheet.push_back({kind, true, text});
    m_sheetRefused = true;
}

void SheetReadiness::warn(ReadinessProblem::Kind kind, const QString& text)
{
    m_sheet.push_back({kind, false, text});
}

// The page image of the paper at its resolution: refused above the memory a page may take.
void SheetReadiness::checkPageMemory()
{
    const ReadinessMeasure say{*this};
    const PaperGeometry& paper = m_paper;
    const qint64 pageBytes = ((qint64(paper.PhysPageSize.width()) + 3) / 4 * 4) * qint64(paper.PhysPageSize.height());
    if (pageBytes > kMaxPageImageBytes)
        refuse(ReadinessProblem::PageMemory,
               Readiness::tr("The paper of %1 at %2 needs %3 MB of memory for each page, more than the %4 MB a page "
                              "may take: choose a lower resolution or a smaller paper")
                   .arg(say.size(paper.PhysPageSize.width(), paper.PhysPageSize.height()), say.dpi())
                   .arg((pageBytes + (1 << 20) - 1) >> 20)
                   .arg(kMaxPageImageBytes >> 20));
}

// The module thickness: refused when not positive or wider than the drawing takes, warned when
// below one dot or rounded by more than a tenth.
void SheetReadiness::checkModule()
{
    const ReadinessMeasure say{*this};
    const SheetSettings& s = m_s;
    const QSize ppi = m_paper.PixelsPerInch;
    const double modul = readLengthField(s, &SheetSettings::modul);
    const int modulDots = unitToDots(float(modul), s.unit, ppi.width());
    m_modul = std::clamp(modulDots, 1, kMaxModuleDots);
    if (!(modul > 0))
        refuse(ReadinessProblem::ModuleNotPositive,
               Readiness::tr("Module thickness: %1 is not a thickness; it must be more than 0").arg(say.length(modul)));
    else if (modulDots > kMaxModuleDots)
        refuse(ReadinessProblem::ModuleTooWide,
               Readiness::tr("Module thickness: %1 is %2 dots at %3, more than the %4 dots the barcode drawing takes; "
                              "the largest thickness at this resolution is %5")
                   .arg(say.length(modul))
                   .arg(modulDots)
                   .arg(say.dpi())
                   .arg(kMaxModuleDots)
                   .arg(formatUnitValue(say.unitsX(kMaxModuleDots), s.unit == Unit::In) + QLatin1Char(' ')
                        + unitWord(s.unit)));
    else if (const double exact = modul * (s.unit == Unit::In ? 1 : 1 / kMmPerInch) * ppi.width(); exact < 1)
        warn(ReadinessProblem::ModuleBelowDot,
             Readiness::tr("Module thickness: %1 is less than one dot at %2 (%3); the bars are drawn 1 dot wide, so "
                            "the symbols come out wider than asked")
                 .arg(say.length(modul), say.dpi(), say.dotsX(1)));
    else if (std::abs(m_modul - exact) > 0.1 * exact) {
        const char* text = m_modul > exact ? QT_TRANSLATE_NOOP("Readiness", "Module thickness: %1 prints as %2 dots at "
                                                                            "%3, that is %4, %5 % wider than asked")
                                           : QT_TRANSLATE_NOOP("Readiness", "Module thickness: %1 prints as %2 dots at "
                                                                            "%3, that is %4, %5 % narrower than asked");
        if (m_modul == 1)
            text = QT_TRANSLATE_NOOP("Readiness", "Module thickness: %1 prints as %2 dot at %3, that is %4, %5 % "
                                                  "narrower than asked");
        warn(ReadinessProblem::ModuleRounded, Readiness::tr(text)
                                                  .arg(say.length(modul))
                                                  .arg(m_modul)
                                                  .arg(say.dpi(), say.dotsX(m_modul))
                                                  .arg(std::lround(std::abs(m_modul - exact) / exact * 100)));
    }
}

// The text lines, in the font the labels draw them in.
void SheetReadiness::measureTextLines()
{
    const SheetSettings& s = m_s;
    const PaperGeometry& paper = m_paper;
    if (s.typ >= 0 && s.typ < kBarcodeTypeCount) {
        SheetSettings drawn = s;
        QFont canvasFont;
        const LabelStyle st = labelStyle(drawn, paper, canvasFont);
        m_textTop = st.top;
        if (s.showText) {
            m_textHeight = textLineHeight(cappedFont(st.font));
        }
    }
}

// The bar height: warned when lower than a scanner reads well.
void SheetReadiness::checkBarHeight()
{
    const ReadinessMeasure say{*this};
    const SheetSettings& s = m_s;
    const QSize ppi = m_paper.PixelsPerInch;
    const double height = readLengthField(s, &SheetSettings::height);
    m_barHeightValue = height;
    m_barHeight = unitToDots(float(height), s.unit, ppi.height());
    const double heightMm = s.unit == Unit::In ? height * kMmPerInch : height;
    const bool barHeight = s.typ < 0 || s.typ >= kBarcodeTypeCount || usesBarHeight(Symbology(s.typ));
    if (heightMm < kMinBarHeightMm && barHeight)
        warn(ReadinessProblem::BarHeightLow,
             Readiness::tr("Barcode height: %1 is lower than the %2 mm a scanner reads well")
                 .arg(say.length(height))
                 .arg(kMinBarHeightMm));
}

// The grid of labels on the paper: refused when a label has no size or none lies on the
// printable area.
void SheetReadiness::checkLabelsOnPage()
{
    const ReadinessMeasure say{*this};
    const SheetSettings& s = m_s;
    const PaperGeometry& paper = m_paper;
    m_cols = readCount(s.cols, 1);
    m_rows = readCount(s.rows, 1);
    if (m_cols < 1 || m_rows < 1) {
        refuse(ReadinessProblem::LabelSize, noGridMessage(s.cols, s.rows));
        return;
    }
    const SheetLayout l = layoutSheet(s, paper, int(m_cols), int(m_rows));
    m_labelW = l.w;
    m_labelH = l.h;
    if (l.w < 1 || l.h < 1) {
        refuse(ReadinessProblem::LabelSize,
               Readiness::tr("The label is %1 (%2 × %3 dots at %4): a label of zero size prints nothing")
                   .arg(formatUnitValue(float(readLengthField(s, &SheetSettings::labelW)), s.unit == Unit::In)
                        + QStringLiteral(" × ") + say.length(readLengthField(s, &SheetSettings::labelH)))
                   .arg(l.w)
                   .arg(l.h)
                   .arg(say.dpi()));
        return;
    }
    const Axis across{l.x0, qint64(l.w) + l.s, m_cols, l.w, paper.PhysPageSize.width(), paper.OffsetStart.width(), paper.PageSize.width()};
    const Axis down{l.y0, qint64(l.h) + l.t, m_rows, l.h, paper.PhysPageSize.height(), paper.OffsetStart.height(), paper.PageSize.height()};
    const Span colsIn = across.inPrintable(), rowsIn = down.inPrintable();
    m_colIn0 = colsIn.first;
    m_colIn1 = colsIn.last;
    m_rowIn0 = rowsIn.first;
    m_rowIn1 = rowsIn.last;
    const qint64 total = m_cols * m_rows;
    if (across.usable().size() == 0 || down.usable().size() == 0) {
        refuse(ReadinessProblem::NoLabelOnPage,
               Readiness::tr("None of the %1 labels of %2 lies on the printable area of the paper (%3, printable "
                              "%4 from %5, %6); the first label's top left corner is at %7, %8: nothing would be printed")
                   .arg(total)
                   .arg(say.size(l.w, l.h), say.size(paper.PhysPageSize.width(), paper.PhysPageSize.height()),
                        say.size(paper.PageSize.width(), paper.PageSize.height()), say.dotsX(paper.OffsetStart.width()),
                        say.dotsY(paper.OffsetStart.height()), say.dotsX(l.x0), say.dotsY(l.y0)));
        return;
    }
    warnLabelsOffPrintable();
}

// The labels of a sheet that lie partly or wholly off the printable area, the first few named.
void SheetReadiness::warnLabelsOffPrintable()
{
    const Span colsIn{m_colIn0, m_colIn1}, rowsIn{m_rowIn0, m_rowIn1};
    const qint64 total = m_cols * m_rows;
    const qint64 inside = colsIn.size() * rowsIn.size();
    if (inside < total) {
        // The first few of them, row by row.
        std::vector<qint64> first;
        for (qint64 row = 0; row < m_rows && qint64(first.size()) < kNamedAtMost; ++row) {
            if (rowsIn.contains(row) && colsIn.size() == m_cols) {
                row = rowsIn.last;  // whole rows inside: on to the first row that is not
                continue;
            }
            for (qint64 col = 0; col < m_cols && qint64(first.size()) < kNamedAtMost; ++col) {
                if (rowsIn.contains(row) && colsIn.contains(col))
                    col = colsIn.last;
                else
                    first.push_back(row * m_cols + col + 1);
            }
        }
        warn(ReadinessProblem::LabelsOffPrintable,
             Readiness::tr("%1 of the %2 labels of a sheet lie partly or wholly outside the printable area of the "
                            "paper, where they are cut or lost: %3")
                 .arg(total - inside)
                 .arg(total)
                 .arg(namedList(first, total - inside, "#")));
    }
}

bool SheetReadiness::labelOnPrintableArea(qint64 k) const
{
    if (m_cols < 1 || k < 0)
        return false;
    const qint64 row = k / m_cols, col = k % m_cols;
    return row >= m_rowIn0 && row <= m_rowIn1 && col >= m_colIn0 && col <= m_colIn1;
}

namespace {

void configure(Barcode& bc, const SheetSettings& s, int modul)
{
    bc.setModuleWidth(modul);
    bc.setRatio(2.0);
    bc.setSymbology(Symbology(s.typ));
    bc.setOptions(s.typeOptions);
    bc.setChecksum(s.checksum);
    bc.setChecksumMethod(ChecksumMethod::Modulo10);
}

} // namespace

// A symbol wider than its label, or with quiet zones shorter than its symbology needs.
void SheetReadiness::checkSymbolWidth(qint64 width, std::vector<ReadinessProblem>& found) const
{
    const ReadinessMeasure say{*this};
    const QString symbology = QLatin1String(SymbologyListItems[size_t(m_s.typ)]);
    if (width > m_labelW) {
        found.push_back({ReadinessProblem::SymbolWiderThanLabel, false,
                         Readiness::tr("the symbol is %1 wide, wider than its label (%2): it is cut on both sides "
                                        "and will not scan")
                             .arg(say.dotsX(width), say.dotsX(m_labelW))});
    } else if (const QuietZone need = quietZoneMinimum(m_s.typ); need.left > 0 || need.right > 0) {
        // Centred as the label renderer centres it (its box is the width rounded up to even).
        const qint64 box = width + (width & 1);
        const qint64 frame = m_s.perimeter ? 1 : 0;
        const qint64 left = (m_labelW - box) / 2 - frame;
        const qint64 right = m_labelW - (m_labelW - box) / 2 - width - frame;
        if (left < need.left * qint64(m_modul) || right < need.right * qint64(m_modul))
            found.push_back({ReadinessProblem::QuietZoneShort, false,
                             Readiness::tr("the quiet zones beside the bars are %1 and %2 modules wide inside the "
                                            "label; %3 needs %4 and %5")
                                 .arg(std::max<qint64>(left, 0) / m_modul)
                                 .arg(std::max<qint64>(right, 0) / m_modul)
                                 .arg(symbology)
                                 .arg(need.left)
                                 .arg(need.right)});
    }
}

// The human-readable line stands on a cell of the background over one end of the bars, and
// the symbology name in a band above them; the whole is centred on the label. A scanner
// needs rows of the bars that neither the cell covers nor the label's edge cuts.
// False when no row of the bars is left: the code is refused.
bool SheetReadiness::checkRoomForBars(std::vector<ReadinessProblem>& found) const
{
    const ReadinessMeasure say{*this};
    const qint64 top = (m_labelH - (qint64(m_barHeight) + m_textTop)) / 2 + m_textTop;
    const qint64 free = std::max<qint64>(qint64(m_barHeight) - m_textHeight, 0);
    const qint64 shown = std::min<qint64>(top + free, m_labelH) - std::max<qint64>(top, 0);
    if (shown <= 0) {
        found.push_back({ReadinessProblem::NoRoomForBars, true,
                         Readiness::tr("its text line (%1 high) and its label (%2 high) leave no room for the bars "
                                        "(%3): choose a smaller font or higher bars")
                             .arg(say.dotsY(m_textHeight), say.dotsY(m_labelH), say.length(m_barHeightValue))});
        return false;
    }
    if (const qint64 bars = std::min<qint64>(top + m_barHeight, m_labelH) - std::max<qint64>(top, 0);
        bars < m_barHeight)
        found.push_back({ReadinessProblem::BarsCut, false,
                         Readiness::tr("the bars (%1) are higher than its label leaves them (%2): they are cut")
                             .arg(say.length(m_barHeightValue), say.dotsY(bars))});
    return true;
}

// A matrix or stacked symbol has the height of its modules: it must fit the label too, with
// its quiet zone above and below.
void SheetReadiness::checkSymbolHeight(const QString& code, std::vector<ReadinessProblem>& found) const
{
    const ReadinessMeasure say{*this};
    const Symbology typ = Symbology(m_s.typ);
    Barcode tall;
    configure(tall, m_s, m_modul);
    // With the human-readable line under it, in the font the label renderer gives it.
    QFont font = m_s.font;
    if (m_s.autoFont) {
        font.setFamilies({QStringLiteral("Arial")});
        font.setPointSize(autoFontPointSize(m_paper.PixelsPerInch.height()));
    }
    tall.setShowTextFont(font);
    tall.setShowText(m_s.showText ? TextShown::Code : TextShown::None);
    tall.setText(code);
    tall.setTextWidth(int(std::min<qint64>(m_labelW, INT_MAX)));  // as the label renderer lays it out
    const qint64 height = tall.canvasHeight();
    const qint64 need = height + 2 * qint64(quietZoneModules(typ)) * m_modul;
    if (need > m_labelH)
        found.push_back({ReadinessProblem::SymbolWiderThanLabel, false,
                         Readiness::tr("the symbol is %1 high with its quiet zones, higher than its label (%2): "
                                        "it is cut and will not scan")
                             .arg(say.dotsY(need), say.dotsY(m_labelH))});
}

std::vector<ReadinessProblem> SheetReadiness::codeProblems(const QString& code) const
{
    std::vector<ReadinessProblem> found;
    if (m_labelW < 1 || code == blankLabelMarker() || code.isEmpty())
        return found;
    if (m_s.typ < 0 || m_s.typ >= kBarcodeTypeCount)
        return found;
    const ReadinessMeasure say{*this};
    // Every linear symbology takes at least one module per character: a code this long cannot
    // fit, and its symbol is not built at all. (A QR Code or Data Matrix holds many characters
    // per module of width; libzint bounds their length itself.)
    const Symbology typ = Symbology(m_s.typ);
    const qint64 far = kFarWiderFactor * m_labelW;
    if (!isLibZintType(typ) && qint64(code.size()) * m_modul > far) {
        found.push_back({ReadinessProblem::SymbolFarTooWide, true,
                         Readiness::tr("its %1 characters make a symbol of at least %2 dots, far wider than its "
                                        "label (%3 dots)")
                             .arg(code.size())
                             .arg(qint64(code.size()) * m_modul)
                             .arg(m_labelW)});
        return found;
    }
    Barcode bc;
    configure(bc, m_s, m_modul);
    bc.setText(code);
    qint64 width = 0;
    try {
        width = bc.width();
    } catch (const Error& e) {
        found.push_back({ReadinessProblem::Unencodable, true, QString::fromStdString(e.what())});
        return found;
    }
    if (width > far) {
        found.push_back({ReadinessProblem::SymbolFarTooWide, true,
                         Readiness::tr("the symbol is %1 (%2 dots) wide, far wider than its label (%3)")
                             .arg(say.dotsX(width))
                             .arg(width)
                             .arg(say.dotsX(m_labelW))});
        return found;
    }
    checkSymbolWidth(width, found);
    if (usesBarHeight(typ) && m_barHeight > 0 && !checkRoomForBars(found))
        return found;
    if (!usesBarHeight(typ))
        checkSymbolHeight(code, found);
    // Bars lower than 15 % of the symbol's width, compared as lengths on paper (a matrix or
    // stacked symbol's height follows from its modules).
    const QSize ppi = m_paper.PixelsPerInch;
    if (usesBarHeight(typ) && qint64(m_barHeight) * ppi.width() * 100 < qint64(kMinBarHeightPercent) * width * ppi.height())
        found.push_back({ReadinessProblem::BarHeightBelowWidth, false,
                         Readiness::tr("the bars (%1) are lower than %2 % of the symbol's width (%3)")
                             .arg(say.length(m_barHeightValue))
                             .arg(kMinBarHeightPercent)
                             .arg(say.dotsX(width))});
    return found;
}

std::vector<ReadinessProblem> SheetReadiness::codeProblems(const QString& code, const QStringList& lines) const
{
    if (!m_style)
        return codeProblems(code);
    std::vector<ReadinessProblem> found;
    if (m_labelW < 1 || code == QLatin1String("|") || code.isEmpty() || m_s.typ < 0 || m_s.typ >= kBarcodeTypeCount)
        return found;
    const ReadinessMeasure say{*this};
    LabelLayout lay;
    QSize symbol;
    try {
        lay = layoutLabel(*m_style, int(m_labelW), int(m_labelH), code, lines);
        LabelStyle st = *m_style;
        st.modul = lay.modul;
        Barcode bc;
        setUpBarcode(bc, st, code);
        symbol = bc.canvasSize() + QSize(0, st.top);
    } catch (const Error& e) {
        found.push_back({ReadinessProblem::Unencodable, true, QString::fromStdString(e.what())});
        return found;
    }
    if (symbol.width() > lay.symbolArea.width() || symbol.height() > lay.symbolArea.height())
        found.push_back({ReadinessProblem::SymbolWiderThanLabel, false,
                         Readiness::tr("the symbol is %1 × %2, larger than the room the text lines leave on its label "
                                        "(%3 × %4): it is cut and will not scan")
                             .arg(say.dotsX(symbol.width()), say.dotsY(symbol.height()), say.dotsX(lay.symbolArea.width()),
                                  say.dotsY(lay.symbolArea.height()))});
    for (size_t k = 0; k < lay.lines.size(); ++k)
        if (lay.lines[k].cut)
            found.push_back({ReadinessProblem::TextCut, false,
                             Readiness::tr("text line %1, \"%2\", is too wide for its label even at %3 pt and is cut "
                                            "to \"%4\"")
                                 .arg(number(qint64(k) + 1), lines.value(qsizetype(k)),
                                      QString::number(kMinTextPoints), lay.lines[k].text)});
    return found;
}

bool SheetReadiness::labelFails(qint64 k, const QString& code) const
{
    if (m_sheetRefused || !labelOnPrintableArea(k))
        return true;
    return !codeProblems(code).empty();
}

namespace {

// The findings of a run's codes gathered per kind: how many entries, the first few, and the
// first one's message.
class GatheredFindings {
public:
    explicit GatheredFindings(const RunCodes& codes) : m_codes(codes), m_table(codes.table()) {}

    // The findings of the i-th label of the run, holding `code`.
    void add(qsizetype i, const QString& code, std::vector<ReadinessProblem>& problems)
    {
        const qsizetype entry = m_codes.position(i);
        for (ReadinessProblem& p : problems) {
            Gathered& g = m_byKind[p.kind];
            g.refusal = p.refusal;
            if (g.count++ == 0) {
                g.firstCode = code;
                g.firstLabel = i;
                g.firstMessage = std::move(p.message);
            }
            if (qint64(g.entries.size()) < kNamedAtMost)
                g.entries.push_back(m_table ? qint64(m_table->rowNumbers.at(entry)) : entry + 1);
        }
    }

    // A line per kind: the first entry's finding, and the others it concerns.
    void addLines(ReadinessReport& report) const
    {
        for (const auto& [kind, g] : m_byKind) {
            QString shown = printableText(g.firstCode.size() > 40 ? g.firstCode.left(40) + QStringLiteral("...") : g.firstCode);
            QString line = (g.refusal ? Readiness::tr("%1, \"%2\", cannot be printed: %3") : Readiness::tr("%1, \"%2\": %3"))
                               .arg(m_codes.entryName(g.firstLabel), shown, g.firstMessage);
            if (g.count > 1)
                line = (m_table ? Readiness::tr("%1 (the same for %2 rows: %3)") : Readiness::tr("%1 (the same for %2 entries: %3)"))
                           .arg(line, number(g.count), namedList(g.entries, g.count, ""));
            (g.refusal ? report.refusals : report.warnings) << line;
        }
    }

private:
    struct Gathered {
        bool refusal = false;
        qint64 count = 0;
        std::vector<qint64> entries;
        qsizetype firstLabel = 0;
        QString firstCode, firstMessage;
    };
    const RunCodes& m_codes;
    const TableLabels* m_table;
    std::map<ReadinessProblem::Kind, Gathered> m_byKind;
};

// A table's rows are laid out (their text lines measured) on every core, a block of rows at a
// time, and what they show is gathered in their order. The copies of a row are checked once.
void checkTableRows(const SheetReadiness& check, const RunCodes& codes, GatheredFindings& found)
{
    struct Row {
        qsizetype label;
        QString code;
        std::vector<ReadinessProblem> problems;
        std::exception_ptr error;
    };
    constexpr size_t kBlock = 1024;
    std::vector<Row> block;
    block.reserve(kBlock);
    qsizetype lastEntry = -1;
    for (qsizetype i = codes.skipped(); i < codes.size();) {
        block.clear();
        for (; i < codes.size() && block.size() < kBlock; ++i) {
            const qsizetype entry = codes.position(i);
            if (entry == lastEntry)
                continue;
            lastEntry = entry;
            block.push_back({i, codes.at(i), {}, {}});
        }
        QtConcurrent::blockingMap(block, [&](Row& r) {
            try {
                r.problems = check.codeProblems(r.code, codes.lines(r.label));
            } catch (...) {
                r.error = std::current_exception();
            }
        });
        for (Row& r : block) {
            if (r.error)
                std::rethrow_exception(r.error);
            found.add(r.label, r.code, r.problems);
        }
    }
}

} // namespace

ReadinessReport checkReadiness(const SheetSettings& s, const PaperGeometry& paper,
                               const RunCodes& codes)
{
    const SheetReadiness check(s, paper);
    ReadinessReport report;
    for (const ReadinessProblem& p : check.sheetProblems())
        (p.refusal ? report.refusals : report.warnings) << p.message;
    if (report.refused())
        return report;

    GatheredFindings found(codes);
    if (codes.table()) {
        checkTableRows(check, codes, found);
    } else {
        for (qsizetype i = codes.skipped(); i < codes.size(); ++i) {
            const QString code = codes.at(i);
            std::vector<ReadinessProblem> problems = check.codeProblems(code, codes.lines(i));
            found.add(i, code, problems);
        }
    }
    found.addLines(report);
    return report;
}

} // namespace ostrilo
