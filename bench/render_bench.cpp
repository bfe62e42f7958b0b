// Rendering of whole sheets in printer dots: 3 × 8 labels of Code 128B (text and type on) on
// A4 at 600 dpi, as printed by the benchmark job of 10,000 codes; and a sheet of blank labels,
// which measures only making and filling the page image. Time per sheet and labels per second.
#include "barcode/barcode.h"
#include "sheet/label_renderer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>

namespace {

// Fonts need a GUI application; one for the whole program, on the offscreen platform.
void ensureApplication()
{
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_render_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

void renderSheets(benchmark::State& state)
{
    ensureApplication();
    const bool blank = state.range(0) == 0;
    ostrilo::SheetSettings s;
    s.typ = ostrilo::bcCode128B;
    ostrilo::cPrnMan man;
    ostrilo::TPaperInfo a4;
    a4.PixelsPerInch = {600, 600};
    a4.PhysPageSize = {4961, 7016};
    a4.Loaded = true;
    QStringList codes;
    for (int i = 0; i < 24 * 20; ++i)
        codes << (blank ? QStringLiteral("|") : QStringLiteral("ABC-%1").arg(100000 + i));

    QImage page;
    qsizetype index = 0;
    for (auto _ : state) {
        if (index >= codes.size())
            index = 0;
        ostrilo::RenderSheet(page, s, a4, man, 8, 3, codes, index);
        benchmark::DoNotOptimize(page.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 24);
    state.SetLabel(blank ? "blank labels" : "Code 128B labels");
}

} // namespace

BENCHMARK(renderSheets)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
