// The code generator on EXAMPLE 1 of the help window (seq 10 1 999, con "9", ran 1 0 9,
// seq 1 1 999) for 100,000 and 1,000,000 codes: time per run, codes per second, the heap the
// generated list holds (bytes in use with the list alive, less before the run) and the
// process's peak resident size. A second run takes every code from a text file and a CSV
// column (txt 1, csv 1): every code takes a value from each of two data files.
#include "datasource/generator.h"
#include "support/text_file.h"

#include <QTemporaryDir>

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

void generateFromDataFiles(benchmark::State& state)
{
    // 1,000 lines each, so the files come round many times in one run.
    QTemporaryDir dir;
    QStringList parts, rows;
    for (int i = 0; i < 1000; ++i) {
        parts << QStringLiteral("PART-%1").arg(i, 4, 10, QLatin1Char('0'));
        rows << QStringLiteral("%1;\"Lot %2\";\"B%3\";x").arg(i).arg(i % 37).arg(i, 6, 10, QLatin1Char('0'));
    }
    ostrilo::writeLinesFile(dir.filePath(QStringLiteral("parts.txt")), parts, ostrilo::TextEncoding::Utf8);
    ostrilo::writeLinesFile(dir.filePath(QStringLiteral("lots.csv")), rows, ostrilo::TextEncoding::Utf8);
    const QStringList script{"txt 1 parts.txt", "con \"/\"", "csv 1 lots.csv 3 semicolon"};
    ostrilo::GeneratorOptions options;
    options.baseDir = dir.path();
    const QString number = QString::number(state.range(0));
    for (auto _ : state) {
        ostrilo::RandomSource random(1);
        QStringList list;
        const ostrilo::GeneratorResult result = ostrilo::runGenerator(script, number, list, random, options);
        state.PauseTiming();
        if (!result.ok() || list.size() != state.range(0) || list.constFirst() != QStringLiteral("PART-0000/B000000"))
            state.SkipWithError("the run did not make every code");
        list = QStringList();  // freed outside the timed part
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(generateExample1)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(generateFromDataFiles)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
