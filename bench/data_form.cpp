// The data source window with a million codes: loading a 1,000,000-line code list into the
// window, generating 1,000,000 codes with EXAMPLE 1 of the help window, and what the user does
// next with that list (jump to its end, scroll, repaint, remove half of it, erase it). Each
// figure includes the list view's repaint, so it is the time until the window shows the result.
// Runs on the offscreen platform:  build/bench/bench_data_form
#include "datasource/code_list_model.h"
#include "ui/data_form.h"
#include "support/text_file.h"

#include <QApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCodes = 1'000'000;

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_data_form";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *instance;
}

void showList(ostrilo::DataSourceWindow& form)
{
    QApplication::processEvents();
    form.DataList->viewport()->repaint();
}

// A window shown and painted once, as the user sees it.
struct ShownForm {
    ShownForm()
    {
        form.show();
        QApplication::processEvents();
    }
    // Lets the list lay out its rows and update its scroll bar, as the event loop would, and paints it.
    void repaintList() { showList(form); }
    // Loads a code list file as the Load button does, until the list is painted.
    void load(const QString& file)
    {
        form.loadCodeListFile(file);
        form.refreshListState();
        repaintList();
    }
    QApplication& application = app();  // before the window
    ostrilo::DataSourceWindow form;
};

const QString& millionLineFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QStringList lines;
        lines.reserve(kCodes);
        for (int i = 0; i < kCodes; ++i)
            lines << QStringLiteral("PART-%1").arg(i, 7, 10, QLatin1Char('0'));
        const QString file = dir.filePath(QStringLiteral("codes.txt"));
        ostrilo::writeLinesFile(file, lines, ostrilo::TextEncoding::Utf8);
        return file;
    }();
    return path;
}

void loadCodeList(benchmark::State& state)
{
    const QString file = millionLineFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownForm>();
        state.ResumeTiming();
        shown->load(file);
        state.PauseTiming();
        if (shown->form.codeCount() != kCodes)
            state.SkipWithError("not every line was loaded");
        shown.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCodes);
}

void generateCodes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownForm>();
        shown->form.GenMemo->setPlainText(
            QStringLiteral("; EXAMPLE 1\nseq 10 1 999\ncon \"9\"\nran 1 0 9\nseq 1 1 999\nnum %1\n").arg(kCodes));
        state.ResumeTiming();
        shown->form.GenerateBt->click();
        shown->repaintList();
        state.PauseTiming();
        if (shown->form.codeCount() != kCodes)
            state.SkipWithError("the run did not make every code");
        shown.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCodes);
}

// With a million entries shown: one user step, timed until the list is repainted.
void withMillionCodes(benchmark::State& state, const std::function<void(ostrilo::DataSourceWindow&)>& step,
                      bool freshListEachTime)
{
    auto shown = std::make_unique<ShownForm>();
    shown->load(millionLineFile());
    for (auto _ : state) {
        if (freshListEachTime) {
            state.PauseTiming();
            shown->load(millionLineFile());
            state.ResumeTiming();
        }
        step(shown->form);
        showList(shown->form);
    }
}

void jumpToEnd(benchmark::State& state)
{
    withMillionCodes(state, [](ostrilo::DataSourceWindow& f) {
        f.DataList->setFocus();
        for (int key : {Qt::Key_Home, Qt::Key_End}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(f.DataList, &press);
        }
    }, false);
}

void scrollPage(benchmark::State& state)
{
    withMillionCodes(state, [](ostrilo::DataSourceWindow& f) {
        QScrollBar* bar = f.DataList->verticalScrollBar();
        bar->setValue((bar->value() + 500'000) % std::max(bar->maximum(), 1));
    }, false);
}

void removeHalf(benchmark::State& state)
{
    withMillionCodes(state, [](ostrilo::DataSourceWindow& f) {
        f.codeModel()->removeRanges({{250'000, 749'999}});
        f.refreshListState();
    }, true);
}

void removeEveryTenth(benchmark::State& state)
{
    withMillionCodes(state, [](ostrilo::DataSourceWindow& f) {
        std::vector<std::pair<int, int>> runs;
        for (int row = 0; row < kCodes; row += 10)
            runs.emplace_back(row, row);
        f.codeModel()->removeRanges(std::move(runs));
        f.refreshListState();
    }, true);
}

void eraseAll(benchmark::State& state)
{
    withMillionCodes(state, [](ostrilo::DataSourceWindow& f) {
        f.clearCodes();
        f.refreshListState();
    }, true);
}

} // namespace

BENCHMARK(loadCodeList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(generateCodes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(jumpToEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollPage)->Unit(benchmark::kMillisecond);
BENCHMARK(removeHalf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(removeEveryTenth)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(eraseAll)->Unit(benchmark::kMillisecond)->Iterations(3);
