/*
 * Turns a run of codes and sheet settings into a job of sheets, then serves each sheet by index:
 * the sheet count, its page image, its labels that cannot print as set, and a shaded reduction of
 * a page for display. makeRunSheetJob fixes the grid and the free labels once. Later calls find a
 * sheet's first label as its index times perSheet().
 */
#include "sheet/sheet_job.h"

#include "sheet/label_renderer.h"
#include "sheet/print_run.h"
#include "sheet/readiness.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(SheetJob)
};

// For each of `n` target pixels along an axis of `size` source dots: the first source dot of
// its box; the box of pixel i runs to the start of pixel i + 1 and is at least one dot long.
std::vector<int> boxStarts(int size, int n)
{
    // Holds n + 1 starts, so pixel i spans [starts[i], starts[i + 1]); size 10 over 4 pixels gives
    // 0, 2, 5, 7, 10. With n above size some spans are empty, which callers widen to one dot.
    std::vector<int> starts(size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        starts[size_t(i)] = int((long long)i * size / n);
    return starts;
}

} // namespace

// Clamps the label count to the int range before counting pages.
int SheetJob::sheetCount() const
{
    // The run's codes start with the skipped labels already: the same count as the print run's.
    return computeCounters(int(std::min<qsizetype>(codes.size(), std::numeric_limits<int>::max())), cols, rows).pages;
}

SheetLayout SheetJob::layout() const
{
    return layoutSheet(settings, paper, cols, rows);
}

SheetJob makeSheetJob(const CodeList& dataList, const SheetSettings& s, const PaperGeometry& paper)
{
    return makeRunSheetJob(RunCodes(dataList), s, paper);
}

SheetJob makeRunSheetJob(const RunCodes& codes, const SheetSettings& s, const PaperGeometry& paper)
{
    SheetJob job;
    job.settings = s;
    job.paper = paper;
    job.rows = readCount(s.rows, 1);
    job.cols = readCount(s.cols, 1);
    // A grid with no rows or no columns is refused before anything reads it.
    if (job.rows < 1 || job.cols < 1)
        throw Error(noGridMessage(s.cols, s.rows));
    // Counted from the settings as given, before normalizeFields changes them; withSkipped then
    // replaces any free labels `codes` already had.
    job.skipped = skippedLabels(s, job.cols, job.rows);
    normalizeFields(job.settings);
    job.codes = codes.withSkipped(job.skipped);
    return job;
}

void renderJobSheet(const SheetJob& job, int index, QImage& page)
{
    SheetSettings s = job.settings;  // the automatic font writes into it
    // On a failing label, renderSheet reports that label's index, and entryError names its entry.
    qsizetype codeIndex = qsizetype(index) * job.perSheet();
    try {
        renderSheet(page, s, job.paper, job.rows, job.cols, job.codes, codeIndex);
    } catch (const LabelError& e) {
        throw entryError(e, e.index(), job.codes);
    }
}

std::vector<FailingLabel> failingLabels(const SheetJob& job, int index)
{
    const SheetReadiness check(job.settings, job.paper);
    std::vector<FailingLabel> found;
    const qsizetype first = qsizetype(index) * job.perSheet();
    // Ends at the run's last label, so the last sheet's empty cells are not checked.
    const qsizetype end = std::min(first + job.perSheet(), job.codes.size());
    for (qsizetype i = std::max<qsizetype>(first, 0); i < end; ++i) {
        const QString code = job.codes.at(i);
        const qsizetype entry = job.codes.position(i);
        const qint64 k = i - first;
        if (entry < 0 || code.isEmpty() || code == blankLabelMarker())
            continue;
        const std::vector<ReadinessProblem> problems = check.codeProblems(code, job.codes.lines(i));
        const bool sheetRefused = std::any_of(check.sheetProblems().begin(), check.sheetProblems().end(),
                                              [](const ReadinessProblem& p) { return p.refusal; });
        // A label is reported when its code has a problem, it lies off the printable area, or a
        // sheet problem refuses printing. Its message comes from the first of these that applies;
        // for a refused sheet it is the first sheet problem listed, refusing or not.
        if (problems.empty() && check.labelOnPrintableArea(k) && !sheetRefused)
            continue;
        QString problem;
        if (!problems.empty())
            problem = problems.front().message;
        else if (!check.labelOnPrintableArea(k))
            problem = Say::tr("the label lies partly or wholly outside the printable area of the paper");
        else if (!check.sheetProblems().empty())
            problem = check.sheetProblems().front().message;
        found.push_back({int(k), entry, code, problem});
    }
    return found;
}

QImage reduceSheet(const QImage& page, QSize target)
{
    if (page.isNull() || target.isEmpty())
        return {};
    // Index 0 is read as background and 1 as bar; any nonzero index counts as bar below.
    const QImage src = page.format() == QImage::Format_Indexed8 ? page : page.convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = src.colorTable();
    const QColor back = table.value(0, qRgb(255, 255, 255));
    const QColor bar = table.value(1, back.rgb());

    QImage out(target, QImage::Format_Indexed8);
    if (out.isNull())
        throw Error(Say::tr("Not enough memory for an image of %1 × %2 pixels").arg(target.width()).arg(target.height()));
    // Shade i mixes background and bar in proportion i / 255, rounded: i = 128 between 255 and 0
    // gives 127.
    QList<QRgb> shades(256);
    for (int i = 0; i < 256; ++i) {
        auto mix = [i](int a, int b) { return (a * (255 - i) + b * i + 127) / 255; };
        shades[i] = qRgb(mix(back.red(), bar.red()), mix(back.green(), bar.green()), mix(back.blue(), bar.blue()));
    }
    out.setColorTable(shades);

    const int W = src.width(), H = src.height();
    const std::vector<int> xs = boxStarts(W, target.width());
    const std::vector<int> ys = boxStarts(H, target.height());
    std::vector<uint32_t> columns(static_cast<size_t>(W));
    for (int y = 0; y < target.height(); ++y) {
        // Keeps each box inside the image and at least one dot long when the target is larger than
        // the page.
        const int y0 = std::min(ys[size_t(y)], H - 1);
        const int y1 = std::max(ys[size_t(y) + 1], y0 + 1);
        // Bar dots per source column over the rows of this pixel row.
        std::fill(columns.begin(), columns.end(), 0u);
        for (int sy = y0; sy < y1; ++sy) {
            const uchar* row = src.constScanLine(sy);
            for (int x = 0; x < W; ++x)
                columns[size_t(x)] += row[x] != 0;
        }
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < target.width(); ++x) {
            const int x0 = std::min(xs[size_t(x)], W - 1);
            const int x1 = std::max(xs[size_t(x) + 1], x0 + 1);
            uint64_t bars = 0;
            for (int sx = x0; sx < x1; ++sx)
                bars += columns[size_t(sx)];
            const uint64_t area = uint64_t(x1 - x0) * uint64_t(y1 - y0);
            // The bar share of the box, scaled to 255 and rounded: 4 bar dots in a 2 × 3 box give
            // 170.
            dst[x] = uchar((bars * 255 + area / 2) / area);
        }
    }
    return out;
}

} // namespace ostrilo
