// Feeds random pages to the PDF writer: page sizes and resolutions, sheet images of every
// format it reads, and sheets described by marks (stretched rows, shared glyphs, pictures of
// their own) placed anywhere, cut by the page. The document must pass qpdf's check: it reads,
// every stream decodes and every page's contents parse, without a single warning.
//   cmake --build build-fuzz --target fuzz_pdf_writer
//   QT_QPA_PLATFORM=offscreen build-fuzz/fuzz/fuzz_pdf_writer -max_total_time=600 /tmp/pdf-writer-corpus
#include "printing/page_drawing.h"
#include "printing/pdf_sheet_writer.h"
#include "support/errors.h"

#include <QImage>

#include "support/qpdf_check.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads the input as a stream of small numbers.
struct Input {
    // Reading past the end of the input gives zeros, so any input, however short, still leads to a
    // finished document.
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    // Returns a byte modulo n, so 0 to n-1 (at most 255); for example next(7) on byte 200 gives 4.
    int next(int n) { return n <= 0 || at >= size ? 0 : int(data[at++]) % n; }
    // Two bytes big-endian, then modulo n: bytes 0x03 0xE8 make 1000, and wide(900) gives 100.
    int wide(int n) { return (next(256) << 8 | next(256)) % std::max(n, 1); }
};

// The mask is shared, so one glyph can sit in several marks on several pages.
std::shared_ptr<ostrilo::DotMask> mask(Input& in, int w, int h, int stored)
{
    auto m = std::make_shared<ostrilo::DotMask>(ostrilo::DotMask::blank(w, h, stored));
    for (uint8_t& b : m->bits)
        b = uint8_t(in.next(256));
    return m;
}

QImage image(Input& in, int w, int h)
{
    static const QImage::Format formats[] = {QImage::Format_Indexed8, QImage::Format_Grayscale8,
                                             QImage::Format_RGB32, QImage::Format_ARGB32,
                                             QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888};
    QImage img(w, h, formats[in.next(6)]);
    // Pixel bytes for this format take 0 to 4 against a four-entry table whose last entry is fully
    // transparent.
    if (img.format() == QImage::Format_Indexed8)
        img.setColorTable({0xFFFFFFFF, 0xFF000000, 0xFFC01020, 0x00000000});
    for (int y = 0; y < h; ++y)
        for (qsizetype x = 0; x < img.bytesPerLine(); ++x)
            img.scanLine(y)[x] = uint8_t(img.format() == QImage::Format_Indexed8 ? in.next(5) : in.next(256));
    return img;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ostrilo;
    Input in{data, size};
    std::string pdf;
    {
        // The writer lives in this block, so all it emits reaches pdf before the check below.
        PdfSheetWriter w([&](const char* d, size_t n) { pdf.append(d, n); });
        std::vector<std::shared_ptr<DotMask>> glyphs;
        int pages = 0;
        while (in.more() && pages < 4) {
            static const int dpis[] = {72, 96, 203, 300, 599, 600, 1200};
            // Page sizes run from 1 to 900 dots, with horizontal and vertical resolutions picked
            // independently.
            const QSize page{1 + in.wide(900), 1 + in.wide(900)};
            w.beginPage(page, {dpis[in.next(7)], dpis[in.next(7)]});
            ++pages;
            for (int op = in.next(6); op > 0; --op) {
                // Offsets run from -20 to 59, so sheets can start before the page or spill past
                // it.
                const QPoint source(in.wide(80) - 20, in.wide(80) - 20), dest(in.wide(80) - 20, in.wide(80) - 20);
                if (in.next(2)) {
                    w.drawImage(image(in, 1 + in.wide(120), 1 + in.wide(120)), source, dest);
                    continue;
                }
                PageDrawing d;
                d.size = {1 + in.wide(1000), 1 + in.wide(1000)};
                for (int m = in.next(12); m > 0; --m) {
                    const QPoint at(in.wide(1100) - 50, in.wide(1100) - 50);
                    const QRgb colour = QRgb(in.next(256) << 16 | in.next(256) << 8 | in.next(255));
                    const int w2 = 1 + in.wide(700), h2 = 1 + in.wide(700);
                    // Case 0 stores one row for any height, case 1 reuses glyphs, and the default
                    // makes a mask at most 200 wide and 90 high whose stored count equals its
                    // height.
                    switch (in.next(3)) {
                    case 0: d.marks.push_back({at, colour, mask(in, w2, h2, 1)}); break;
                    case 1: {
                        const int gw = 1 + in.next(40), gh = 1 + in.next(60);
                        // The first glyph is always made; after that a new one comes when the byte
                        // is a multiple of 3, with ids 1, 2, 3 in order.
                        if (glyphs.empty() || in.next(3) == 0) {
                            glyphs.push_back(mask(in, gw, gh, gh));
                            glyphs.back()->shareId = glyphs.size();
                        }
                        d.marks.push_back({at, colour, glyphs[size_t(in.next(int(glyphs.size())))]});
                        break;
                    }
                    default: {
                        const int h3 = 1 + in.wide(h2 > 90 ? 90 : h2);
                        d.marks.push_back({at, colour, mask(in, w2 % 200 + 1, h3, h3)});
                    }
                    }
                }
                w.drawMarks(d, source, dest);
            }
            // Half the pages are never ended here, so the next beginPage or finish is reached with
            // a page still open.
            if (in.next(2))
                w.endPage();
        }
        w.finish();
    }

    // Aborting turns any qpdf warning into a crash the fuzzer reports.
    if (!qpdfAccepts(pdf))
        std::abort();
    return 0;
}
