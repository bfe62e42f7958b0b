// The real preview's promise: the first page of a 24-label sheet (3 × 8 Code 128B labels on A4
// at 600 dpi) on screen within 100 ms of the job, and paging through 400 pages without the
// window freezing, because pages are drawn off the window's thread.
//   firstPage   from handing the job to the preview to its first page on screen
//   drawPage    one page as the worker draws it: the sheet in printer dots, made small for the
//               screen, and its labels checked for the marks
//   page400     Page Down held through 400 pages: the time per page, and the longest the
//               window's thread went without handling its events (a 1 ms timer's largest gap)
// Run on demand: cmake -DOSTRILO_BENCH=ON ... && build-bench/bench/bench_preview_bench
#include "barcode/barcode.h"
#include "sheet/sheet_job.h"
#include "ui/real_preview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using namespace ostrilo;

// Windows need an application; one for the whole program, on the offscreen platform.
void ensureApplication()
{
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_preview_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

// A4 at 600 dpi with the hard margins of an office laser printer.
PaperGeometry a4At600()
{
    PaperGeometry p;
    p.PixelsPerInch = {600, 600};
    p.PhysPageSize = {4961, 7016};
    p.HardMargins = {100, 100, 100, 100};
    p.OffsetStart = {100, 100};
    p.PageSize = {4961 - 200, 7016 - 200};
    p.Loaded = true;
    return p;
}

std::shared_ptr<const SheetJob> job(int pages)
{
    SheetSettings s;
    s.typ = int(Symbology::Code128B);
    QStringList codes;
    for (int i = 0; i < 24 * pages; ++i)
        codes << QStringLiteral("ABC-%1").arg(100000 + i);
    return std::make_shared<const SheetJob>(makeSheetJob(codes, s, a4At600()));
}

// The preview as the main window shows it, at fit page.
std::unique_ptr<RealPreviewWindow> shownPreview()
{
    auto preview = std::make_unique<RealPreviewWindow>();
    preview->resize(430, 900);
    preview->show();
    QCoreApplication::processEvents();
    return preview;
}

// Runs the events until the preview shows `page` (at most 10 s).
void waitForPage(RealPreviewWindow& preview, int page)
{
    QEventLoop loop;
    const QMetaObject::Connection c = QObject::connect(&preview, &RealPreviewWindow::pageShown, &loop, [&](int shown) {
        if (shown == page)
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!(preview.pageReady() && preview.currentPage() == page))
        loop.exec();
    QObject::disconnect(c);
}

void firstPage(benchmark::State& state)
{
    ensureApplication();
    const std::unique_ptr<RealPreviewWindow> preview = shownPreview();
    for (auto _ : state) {
        const std::shared_ptr<const SheetJob> j = job(1);  // a new job each time: nothing cached
        preview->setJob(j);
        waitForPage(*preview, 0);
        if (preview->shownImage().isNull())
            state.SkipWithError("the first page was not drawn");
    }
}

void drawPage(benchmark::State& state)
{
    ensureApplication();
    const std::shared_ptr<const SheetJob> j = job(20);
    const QSize screen(390, 552);  // A4 at fit page in the preview above
    int index = 0;
    QImage sheet;  // drawn over again, as the preview's worker does
    for (auto _ : state) {
        renderJobSheet(*j, index, sheet);
        const QImage small = reduceSheet(sheet, screen);
        const std::vector<FailingLabel> failing = failingLabels(*j, index);
        benchmark::DoNotOptimize(small.constBits());
        benchmark::DoNotOptimize(failing.data());
        index = (index + 1) % j->sheetCount();
    }
}

void page400(benchmark::State& state)
{
    ensureApplication();
    const std::shared_ptr<const SheetJob> j = job(400);
    const std::unique_ptr<RealPreviewWindow> preview = shownPreview();
    double perPage = 0, slowestPage = 0, longestBlock = 0;
    for (auto _ : state) {
        preview->setJob(j);
        waitForPage(*preview, 0);
        // The window's thread: a timer every millisecond, and the largest gap between two ticks.
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 block = 0;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] { block = std::max(block, sinceTick.restart()); });
        ticks.start();

        QElapsedTimer all, one;
        all.start();
        qint64 slowest = 0;
        for (int page = 1; page < j->sheetCount(); ++page) {
            one.start();
            preview->showPage(page);
            waitForPage(*preview, page);
            slowest = std::max(slowest, one.elapsed());
        }
        ticks.stop();
        perPage = double(all.elapsed()) / (j->sheetCount() - 1);
        slowestPage = double(slowest);
        longestBlock = double(block);
        if (preview->currentPage() != j->sheetCount() - 1)
            state.SkipWithError("paging stopped before the last page");
        preview->showPage(0);
    }
    state.counters["ms_per_page"] = perPage;
    state.counters["slowest_page_ms"] = slowestPage;
    state.counters["longest_block_ms"] = longestBlock;
}

} // namespace

BENCHMARK(firstPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(drawPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(page400)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
