// The code generator on EXAMPLE 1 of the help window (seq 10 1 999, con "9", ran 1 0 9,
// seq 1 1 999) for 100,000 and 1,000,000 codes: time per run, codes per second, the heap the
// generated list holds (bytes in use with the list alive, less before the run) and the
// process's peak resident size.
#include "datasource/generator.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

namespace {

double heapInUseMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);  // heap chunks and mapped blocks
}

double peakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void generateExample1(benchmark::State& state)
{
    const QStringList script{"; EXAMPLE 1", "seq 10 1 999", "con \"9\"", "ran 1 0 9", "seq 1 1 999"};
    const QString number = QString::number(state.range(0));
    double listMB = 0;
    for (auto _ : state) {
        ostrilo::RandomSource random(1);
        QStringList list;
        const double before = heapInUseMB();
        const ostrilo::GeneratorResult result = ostrilo::runGenerator(script, number, list, random);
        state.PauseTiming();
        listMB = heapInUseMB() - before;
        if (!result.ok() || list.size() != state.range(0))
            state.SkipWithError("the run did not make every code");
        list = QStringList();  // freed outside the timed part
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["list_MB"] = listMB;
    state.counters["peak_rss_MB"] = peakResidentMB();
}

} // namespace

BENCHMARK(generateExample1)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
