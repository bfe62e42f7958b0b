// The online notices against a server that sends far more than a notices file may hold: the
// transfer must end at the file's size limit, the memory staying that of a small download.
// bench/hostile_inputs.sh serves a 1 GB body on the loopback address and passes its address in
// OSTRILO_BENCH_NOTICES_URL; the script measures the peak memory, the benchmark the time.
#include "notices/notice_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void noticesBodyOfAGigabyte(benchmark::State& state)
{
    static std::unique_ptr<QCoreApplication> app = [] {
        static int argc = 1;
        static char name[] = "bench_notices_limit";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QCoreApplication>(argc, argv);
    }();
    const QUrl url(qEnvironmentVariable("OSTRILO_BENCH_NOTICES_URL"));
    if (url.isEmpty()) {
        state.SkipWithError("OSTRILO_BENCH_NOTICES_URL is not set (bench/hostile_inputs.sh sets it)");
        return;
    }
    int received = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        ostrilo::NoticeTask task({url, 120000, folder.path()});
        bool finished = false;
        QObject::connect(&task, &ostrilo::NoticeTask::received, [&] { ++received; });
        QObject::connect(&task, &ostrilo::NoticeTask::finished, [&] { finished = true; });
        task.start();
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    state.counters["files_handed_over"] = received;  // 0: the body was refused
}
BENCHMARK(noticesBodyOfAGigabyte)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
