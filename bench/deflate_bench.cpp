// Compression of the stencils the PDF writer makes of page images (sheets it cannot take as
// marks): the writer's own row deflater against libdeflate and zlib at a fast and the default
// level, on 1-bit stencils of real sheets (the standard job's labels, Code 128B with text and
// type, A4 at 600 dpi). Time per sheet and the compressed size ("bytes" per sheet).
#include "barcode/barcode.h"
#include "printing/row_deflater.h"
#include "sheet/label_renderer.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <QGuiApplication>

#include <memory>
#include <vector>

namespace {

struct Stencil {
    size_t rowBytes = 0;
    int rows = 0;
    std::vector<uint8_t> bits;
};

// The bar dots of eight sheets of the standard job as whole-page stencils.
const std::vector<Stencil>& stencils()
{
    static const std::vector<Stencil> all = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_deflate_bench";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
        ostrilo::SheetSettings s;
        s.typ = ostrilo::bcCode128B;
        ostrilo::cPrnMan man;
        ostrilo::TPaperInfo a4;
        a4.PixelsPerInch = {600, 600};
        a4.PhysPageSize = {4961, 7016};
        a4.Loaded = true;
        QStringList codes;
        for (int i = 1; i <= 24 * 8; ++i)
            codes << QStringLiteral("ITEM%1").arg(i, 6, 10, QLatin1Char('0'));
        std::vector<Stencil> out;
        QImage page;
        for (qsizetype index = 0; index < codes.size();) {
            ostrilo::RenderSheet(page, s, a4, man, 8, 3, codes, index);
            Stencil st;
            st.rowBytes = size_t(page.width() + 7) / 8;
            st.rows = page.height();
            st.bits.assign(st.rowBytes * size_t(st.rows), 0);
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (page.constScanLine(y)[x] == 1)
                        st.bits[size_t(y) * st.rowBytes + size_t(x) / 8] |= uint8_t(0x80u >> (x % 8));
            out.push_back(std::move(st));
        }
        return out;
    }();
    return all;
}

template <class Compress>
void run(benchmark::State& state, Compress&& compress)
{
    const auto& all = stencils();
    size_t sheet = 0, bytes = 0, count = 0;
    for (auto _ : state) {
        bytes += compress(all[sheet]);
        ++count;
        sheet = (sheet + 1) % all.size();
    }
    state.counters["bytes"] = double(bytes) / double(std::max<size_t>(count, 1));
}

void rowDeflater(benchmark::State& state)
{
    run(state, [](const Stencil& st) {
        ostrilo::RowDeflater z(st.rowBytes, 1);
        for (int y = 0; y < st.rows; ++y)
            z.addRow(st.bits.data() + size_t(y) * st.rowBytes);
        z.finish();
        return z.output().size();
    });
}

void libdeflate(benchmark::State& state)
{
    libdeflate_compressor* c = libdeflate_alloc_compressor(int(state.range(0)));
    std::vector<uint8_t> out;
    run(state, [&](const Stencil& st) {
        out.resize(libdeflate_zlib_compress_bound(c, st.bits.size()));
        return libdeflate_zlib_compress(c, st.bits.data(), st.bits.size(), out.data(), out.size());
    });
    libdeflate_free_compressor(c);
}

void zlib(benchmark::State& state)
{
    std::vector<uint8_t> out;
    run(state, [&](const Stencil& st) {
        uLongf n = compressBound(uLong(st.bits.size()));
        out.resize(n);
        compress2(out.data(), &n, st.bits.data(), uLong(st.bits.size()), int(state.range(0)));
        return size_t(n);
    });
}

} // namespace

BENCHMARK(rowDeflater)->Unit(benchmark::kMillisecond);
BENCHMARK(libdeflate)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(zlib)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
