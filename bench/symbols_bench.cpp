// A sheet of 24 QR Codes against a sheet of 24 Code 128 labels: 3 × 8 labels on A4 at 600 dpi
// (text and type on), drawn by the label renderer as printed. A QR Code sheet is to cost at most
// twice a Code 128 sheet. Codes are web addresses for QR Code, the same numbers for Code 128.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTRILO_BENCH=ON
//   cmake --build build-bench --target bench_symbols_bench && build-bench/bench/bench_symbols_bench
#include "barcode/barcode.h"
#include "sheet/label_renderer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>

namespace {

void ensureApplication()
{
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_symbols_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

void sheetOf(benchmark::State& state, ostrilo::TBarcodeType type, const QString& prefix, const char* label)
{
    ensureApplication();
    ostrilo::SheetSettings s;
    s.typ = type;
    ostrilo::cPrnMan man;
    ostrilo::TPaperInfo a4;
    a4.PixelsPerInch = {600, 600};
    a4.PhysPageSize = {4961, 7016};
    a4.Loaded = true;
    QStringList codes;
    for (int i = 0; i < 24 * 20; ++i)
        codes << prefix + QString::number(100000 + i);

    QImage page;
    qsizetype index = 0;
    for (auto _ : state) {
        if (index >= codes.size())
            index = 0;
        ostrilo::RenderSheet(page, s, a4, man, 8, 3, codes, index);
        benchmark::DoNotOptimize(page.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 24);
    state.SetLabel(label);
}

void qrCodeSheet(benchmark::State& state)
{
    sheetOf(state, ostrilo::bcCodeQR, QStringLiteral("https://example.com/asset/"), "QR Code");
}

void code128Sheet(benchmark::State& state)
{
    sheetOf(state, ostrilo::bcCode128B, QStringLiteral("ASSET-"), "Code 128B");
}

void code128AutoSheet(benchmark::State& state)
{
    sheetOf(state, ostrilo::bcCode128, QStringLiteral("ASSET-"), "Code 128 (libzint)");
}

} // namespace

BENCHMARK(code128Sheet)->Unit(benchmark::kMillisecond);
BENCHMARK(code128AutoSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(qrCodeSheet)->Unit(benchmark::kMillisecond);
