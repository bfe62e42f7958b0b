// Compression of the pictures the PDF writer stores: the writer's own row deflater against
// libdeflate and zlib at a fast and the default level, on real sheets (the standard job's labels,
// Code 128B with text and type, A4 at 600 dpi), in the two forms the writer meets:
//   /0  whole-page 1-bit stencils, as made of page images (sheets it cannot take as marks);
//   /1  the pictures of the same sheets described by their marks (the print path of the job):
//       each bar row and picture of a sheet, and every glyph once, each compressed on its own.
// Time per sheet and the compressed size ("bytes" per sheet).
#include "barcode/barcode.h"
#include "printing/row_deflater.h"
#include "sheet/sheet_drawing.h"
#include "sheet/label_renderer.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <QGuiApplication>

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

struct Stencil {
    size_t rowBytes = 0;
    int rows = 0;
    std::vector<uint8_t> bits;
};

using Sheet = std::vector<Stencil>;

struct StandardJob {
    ostrilo::SheetSettings s;
    ostrilo::PaperGeometry a4;
    QStringList list;
    ostrilo::RunCodes codes;
    StandardJob()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_deflate_bench";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
        s.typ = int(ostrilo::Symbology::Code128B);
        a4.PixelsPerInch = {600, 600};
        a4.PhysPageSize = {4961, 7016};
        a4.Loaded = true;
        for (int i = 1; i <= 24 * 8; ++i)
            list << QStringLiteral("ITEM%1").arg(i, 6, 10, QLatin1Char('0'));
        codes = ostrilo::RunCodes(list);
    }
};

// The bar dots of eight sheets of the standard job as whole-page stencils.
const std::vector<Sheet>& pages()
{
    static const std::vector<Sheet> all = [] {
        StandardJob job;
        std::vector<Sheet> out;
        QImage page;
        for (qsizetype index = 0; index < job.codes.size();) {
            ostrilo::renderSheet(page, job.s, job.a4, 8, 3, job.codes, index);
            Stencil st;
            st.rowBytes = size_t(page.width() + 7) / 8;
            st.rows = page.height();
            st.bits.assign(st.rowBytes * size_t(st.rows), 0);
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (page.constScanLine(y)[x] == 1)
                        st.bits[size_t(y) * st.rowBytes + size_t(x) / 8] |= uint8_t(0x80u >> (x % 8));
            out.push_back({std::move(st)});
        }
        return out;
    }();
    return all;
}

// Pictures up to this size go inline in the page's contents, uncompressed (the writer's limit).
constexpr size_t kInlineBytes = 4096;

// The same eight sheets as the pictures of their marks that the writer compresses: each glyph
// the first time it is met, and each other picture too large to go inline; every stored row.
const std::vector<Sheet>& marks()
{
    static const std::vector<Sheet> all = [] {
        StandardJob job;
        ostrilo::GlyphStamps glyphs;
        std::unordered_set<uint64_t> seen;
        std::vector<Sheet> out;
        for (qsizetype index = 0; index < job.codes.size();) {
            ostrilo::PageDrawing d;
            if (!ostrilo::drawSheet(d, job.s, job.a4, 8, 3, job.codes, index, glyphs))
                throw std::runtime_error("the standard job's sheet is not described by marks");
            Sheet sheet;
            for (const ostrilo::PageDrawing::Mark& m : d.marks)
                if (m.mask->shareId ? seen.insert(m.mask->shareId).second
                                    : m.mask->rowBytes * size_t(m.mask->storedRows) > kInlineBytes)
                    sheet.push_back({m.mask->rowBytes, m.mask->storedRows,
                                     std::vector<uint8_t>(m.mask->bits.begin(),
                                                          m.mask->bits.begin() + ptrdiff_t(m.mask->rowBytes) * m.mask->storedRows)});
            out.push_back(std::move(sheet));
        }
        return out;
    }();
    return all;
}

template <class Compress>
void run(benchmark::State& state, int64_t form, Compress&& compress)
{
    const auto& all = form == 0 ? pages() : marks();
    size_t sheet = 0, bytes = 0, count = 0;
    for (auto _ : state) {
        for (const Stencil& st : all[sheet])
            bytes += compress(st);
        ++count;
        sheet = (sheet + 1) % all.size();
    }
    state.counters["bytes"] = double(bytes) / double(std::max<size_t>(count, 1));
}

void rowDeflater(benchmark::State& state)
{
    run(state, state.range(0), [](const Stencil& st) {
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
    run(state, state.range(1), [&](const Stencil& st) {
        out.resize(libdeflate_zlib_compress_bound(c, st.bits.size()));
        return libdeflate_zlib_compress(c, st.bits.data(), st.bits.size(), out.data(), out.size());
    });
    libdeflate_free_compressor(c);
}

void zlib(benchmark::State& state)
{
    std::vector<uint8_t> out;
    run(state, state.range(1), [&](const Stencil& st) {
        uLongf n = compressBound(uLong(st.bits.size()));
        out.resize(n);
        compress2(out.data(), &n, st.bits.data(), uLong(st.bits.size()), int(state.range(0)));
        return size_t(n);
    });
}

} // namespace

BENCHMARK(rowDeflater)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(libdeflate)->ArgsProduct({{1, 6}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(zlib)->ArgsProduct({{1, 6}, {0, 1}})->Unit(benchmark::kMillisecond);
