// Verification of the standard job: 10,000 Code 128B labels (ITEM000001 ... ITEM010000) on the
// default sheet (A4, 3 × 8 labels of 64 × 33.8 mm, text on) at 600 dpi, every label drawn as
// it prints and read three times (as drawn, bars one dot wider, one dot narrower) on the
// machine's cores. It is to add at most 10 s to the job on two cores. Prints the time per
// label and the count of each grade.
#include "sheet/verify.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

void ensureApplication()
{
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_verify_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

void verifyStandardJob(benchmark::State& state)
{
    ensureApplication();
    const int dpi = int(state.range(0));
    ostrilo::SheetSettings s;
    s.typ = int(ostrilo::Symbology::Code128B);
    ostrilo::PrinterManager man;
    man.PaperInfo.PixelsPerInch = {dpi, dpi};
    man.PaperInfo.PhysPageSize = {4961 * dpi / 600, 7016 * dpi / 600};
    man.PaperInfo.PageSize = man.PaperInfo.PhysPageSize;
    man.PaperInfo.Loaded = true;
    QStringList codes;
    for (int i = 1; i <= 10000; ++i)
        codes << QStringLiteral("ITEM%1").arg(i, 6, 10, QLatin1Char('0'));
    const ostrilo::CodeList list(codes);
    ostrilo::VerifyReport report;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        report = ostrilo::verifyJob(list, s, man);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(report.counts.data());
    }
    state.SetItemsProcessed(state.iterations() * codes.size());
    state.counters["ms_per_label"] = seconds * 1000 / double(state.iterations() * codes.size());
    for (int g = 0; g < ostrilo::kGradeCount; ++g)
        state.counters[("grade_" + gradeName(ostrilo::Grade(g))).toStdString()] = double(report.counts[size_t(g)]);
    std::fprintf(stderr, "%d dpi: %s\n", dpi, qPrintable(report.summary()));
}

} // namespace

BENCHMARK(verifyStandardJob)->Arg(600)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
