// Drawing one label's barcode at 600 dots per inch (module 8 dots, bars 20 mm = 472 dots,
// 20 digits of interleaved 2 of 5, 1184 dots wide) onto the label's image as the label
// renderer does: image canvasWidth × canvasHeight + Top, background filled, drawBarcode with
// the code and the symbology name. Upright, turned by a right angle and by 45 degrees;
// labels per second.
#include "barcode/barcode.h"
#include "cli/cli_barcode.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void ensureApp()
{
    static int argc = 1;
    static char name[] = "bench_draw";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

void drawLabel(benchmark::State& state)
{
    ensureApp();
    const double angle = double(state.range(0));
    const QFont font = ostrilo::cli::labelFont(8);
    qint64 dots = 0;
    for (auto _ : state) {
        ostrilo::Barcode bc;
        bc.setHeight(472);
        bc.setAngle(angle);
        bc.setModuleWidth(8);
        bc.setSymbology(ostrilo::Symbology::Interleaved2of5);
        bc.setShowText(ostrilo::TextShown::Both);
        bc.setShowTextPosition(ostrilo::TextPosition::BottomCenter);
        bc.setText(QStringLiteral("12345678901234567890"));
        const QImage image = ostrilo::cli::renderBarcodeImage(bc, font);
        dots = qint64(image.width()) * image.height();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["labels/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["image dots"] = double(dots);
}

} // namespace

BENCHMARK(drawLabel)->Arg(0)->Arg(90)->Arg(45)->Unit(benchmark::kMillisecond);
