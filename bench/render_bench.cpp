// Rendering of whole sheets in printer dots: 3 × 8 labels of Code 128B (text and type on) on
// A4 at 600 dpi, as printed by the benchmark job of 10,000 codes; a sheet of blank labels,
// which measures only making and filling the page image; and sheets of 24 QR Codes (web
// addresses) and of 24 Code 128 labels encoded by libzint. A sheet of QR Codes is to cost at
// most twice a sheet of Code 128B. Time per sheet and labels per second.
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

// The sheets measured, by the benchmark's argument.
struct SheetKind {
    ostrilo::Symbology typ;
    const char* prefix;  // of every code, "|" for blank labels
    const char* label;
};
constexpr SheetKind kSheetKinds[] = {
    {ostrilo::Symbology::Code128B, "|", "blank labels"},
    {ostrilo::Symbology::Code128B, "ABC-", "Code 128B labels"},
    {ostrilo::Symbology::QRCode, "https://example.com/asset/", "QR Code labels"},
    {ostrilo::Symbology::Code128, "ABC-", "Code 128 labels (libzint)"},
};

void renderSheets(benchmark::State& state)
{
    ensureApplication();
    const SheetKind& kind = kSheetKinds[state.range(0)];
    const bool blank = kind.prefix[0] == '|';
    ostrilo::SheetSettings s;
    s.typ = int(kind.typ);
    ostrilo::PaperGeometry a4;
    a4.PixelsPerInch = {600, 600};
    a4.PhysPageSize = {4961, 7016};
    a4.Loaded = true;
    QStringList codes;
    for (int i = 0; i < 24 * 20; ++i)
        codes << (blank ? QStringLiteral("|") : QLatin1String(kind.prefix) + QString::number(100000 + i));

    const ostrilo::RunCodes run(codes);
    QImage page;
    qsizetype index = 0;
    for (auto _ : state) {
        if (index >= codes.size())
            index = 0;
        ostrilo::renderSheet(page, s, a4, 8, 3, run, index);
        benchmark::DoNotOptimize(page.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 24);
    state.SetLabel(kind.label);
}

} // namespace

BENCHMARK(renderSheets)->Arg(1)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
