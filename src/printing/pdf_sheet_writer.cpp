#include "printing/pdf_sheet_writer.h"

#include "printing/page_drawing.h"
#include "printing/row_deflater.h"
#include "support/errors.h"

#include <QImage>
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ostrilo {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// A page image seldom has more than a handful of colours (background, bars, text, frame).
// Each colour costs a bit plane of the image's size while it is scanned; beyond this many
// the image is sent once in full colour behind a stencil of its non-white dots instead.
constexpr size_t kMaxStencilColours = 8;
// Empty rows inside a stencil cost a few bytes each; a new stencil costs a few hundred.
constexpr int kBandGap = 64;
// Output is passed to the sink in pieces of about this size.
constexpr size_t kFlushBytes = size_t(1) << 20;
// Pictures up to this size go inline in the page's contents; larger ones get objects of their own.
constexpr size_t kInlineBytes = 4096;
// The page contents are compressed at this level (libdeflate: 1 fastest .. 12 smallest).
constexpr int kContentLevel = 6;

void appendInt(std::string& out, int64_t v)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    out.append(text, size_t(end - text));
}

// The page contents as a zlib stream.
class ContentCompressor {
public:
    ContentCompressor() : m_c(libdeflate_alloc_compressor(kContentLevel))
    {
        if (!m_c)
            throw Error(std::string("Not enough memory to compress the PDF pages."));
    }
    ~ContentCompressor() { libdeflate_free_compressor(m_c); }
    ContentCompressor(const ContentCompressor&) = delete;
    ContentCompressor& operator=(const ContentCompressor&) = delete;

    const std::string& compress(const std::string& in)
    {
        m_out.resize(libdeflate_zlib_compress_bound(m_c, in.size()));
        const size_t n = libdeflate_zlib_compress(m_c, in.data(), in.size(), m_out.data(), m_out.size());
        if (n == 0)
            throw std::logic_error("PdfSheetWriter: compressed contents exceed their bound");
        m_out.resize(n);
        return m_out;
    }

private:
    libdeflate_compressor* m_c;
    std::string m_out;
};

// How the pixels of an image are read and laid on white paper: 32-bit without alpha, with
// alpha, with premultiplied alpha, or 8-bit indices into a colour table.
enum class PixelMode { Opaque, Alpha, Premultiplied, Indexed };

// The colour a pixel gives on white paper, as 0xRRGGBB.
inline uint32_t paperColour(uint32_t p, PixelMode mode)
{
    const uint32_t a = p >> 24;
    if (mode == PixelMode::Opaque || a == 255)
        return p & 0xFFFFFF;
    if (a == 0 && mode == PixelMode::Alpha)
        return kWhite;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t c = (p >> shift) & 0xFF;
        uint32_t v;
        if (mode == PixelMode::Alpha)
            v = 255 - ((255 - c) * a + 127) / 255;
        else
            v = std::min<uint32_t>(255, c + 255 - a);
        out |= v << shift;
    }
    return out;
}

// Bit-reversed bytes: the scan gathers the leftmost pixel in the lowest bit, while PDF image
// rows hold it in the highest.
constexpr std::array<uint8_t, 256> kReversed = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int b = 0; b < 8; ++b)
            if (i & (1 << b))
                r |= 0x80 >> b;
        t[i] = uint8_t(r);
    }
    return t;
}();

// The dictionary of a 1-bit stencil of w × h dots: its set bits are painted in the fill colour,
// its clear bits leave the page as it is.
std::string imageMaskDictionary(int w, int h)
{
    return "/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " + std::to_string(h) +
           " /ImageMask true /Decode [1 0] /BitsPerComponent 1";
}

// `num` / `den` in decimal with at most six decimals, rounded half away from zero.
std::string decimal(int64_t num, int64_t den)
{
    const bool negative = (num < 0) != (den < 0) && num != 0;
    uint64_t n = uint64_t(num < 0 ? -num : num) * 1000000u;
    const uint64_t dd = uint64_t(den < 0 ? -den : den);
    uint64_t q = n / dd;
    if ((n % dd) * 2 >= dd)
        ++q;
    char text[48];
    int len = std::snprintf(text, sizeof text, "%s%llu", negative && q ? "-" : "",
                            static_cast<unsigned long long>(q / 1000000u));
    if (const uint64_t frac = q % 1000000u) {
        len += std::snprintf(text + len, sizeof text - size_t(len), ".%06llu",
                             static_cast<unsigned long long>(frac));
        while (text[len - 1] == '0')
            --len;
    }
    return std::string(text, size_t(len));
}

// A colour component 0..255 as a PDF number 0..1.
std::string component(uint32_t c)
{
    return decimal(int64_t(c), 255);
}

std::string rgbOperands(uint32_t rgb)
{
    return component((rgb >> 16) & 0xFF) + ' ' + component((rgb >> 8) & 0xFF) + ' ' +
           component(rgb & 0xFF);
}

// A PDF text string: literal when plain ASCII, otherwise UTF-16BE with its byte-order mark.
std::string pdfText(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (ascii) {
        std::string s = "(";
        for (QChar c : text) {
            const char ch = char(c.unicode());
            if (ch == '(' || ch == ')' || ch == '\\')
                s += '\\';
            s += ch;
        }
        return s + ')';
    }
    static const char* hex = "0123456789ABCDEF";
    std::string s = "<FEFF";
    for (QChar c : text) {
        const uint16_t u = c.unicode();
        for (int shift = 12; shift >= 0; shift -= 4)
            s += hex[(u >> shift) & 0xF];
    }
    return s + '>';
}

// The visible part of an image on the page, in image pixels, and where it lands.
struct Region {
    const QImage* image = nullptr;
    PixelMode mode = PixelMode::Opaque;
    std::array<uint32_t, 256> palette{}; // Indexed: the paper colour of each index
    int x0 = 0, y0 = 0; // first image pixel
    int w = 0, h = 0;
    int pageX = 0, pageY = 0; // page dot of the first image pixel

    const uint32_t* row(int y) const
    {
        return reinterpret_cast<const uint32_t*>(image->constScanLine(y0 + y)) + x0;
    }
    const uint8_t* indexRow(int y) const { return image->constScanLine(y0 + y) + x0; }
    // The paper colour of pixel x of row y.
    uint32_t paperAt(int y, int x) const
    {
        if (mode == PixelMode::Indexed)
            return palette[indexRow(y)[x]];
        return paperColour(row(y)[x], mode);
    }
};

// One colour's dots in the region: a bit plane and, per row, the first and last byte used.
struct Plane {
    uint32_t rgb = 0;
    size_t rowBytes = 0;
    std::vector<uint8_t> bits;
    std::vector<int32_t> firstByte, lastByte; // lastByte < 0: row empty
    bool clean = true;

    void prepare(size_t rb, int h)
    {
        if (rowBytes != rb || bits.size() != rb * size_t(h) || !clean) {
            rowBytes = rb;
            bits.assign(rb * size_t(h), 0);
        }
        firstByte.assign(size_t(h), INT32_MAX);
        lastByte.assign(size_t(h), -1);
        clean = false;
    }
    void mark(int y, int g, uint8_t byte)
    {
        bits[size_t(y) * rowBytes + size_t(g)] |= byte;
        if (firstByte[y] > g)
            firstByte[y] = g;
        if (lastByte[y] < g)
            lastByte[y] = g;
    }
    // Clears what was marked, so the next image starts from a blank plane cheaply.
    void clear()
    {
        for (size_t y = 0; y < lastByte.size(); ++y)
            if (lastByte[y] >= 0)
                std::memset(bits.data() + y * rowBytes + firstByte[y], 0,
                            size_t(lastByte[y] - firstByte[y] + 1));
        clean = true;
    }
};

struct TooManyColours {};

} // namespace

struct PdfSheetWriter::Impl {
    Sink sink;
    std::string pending; // bytes not yet passed to the sink
    uint64_t flushed = 0;
    std::vector<uint64_t> offsets{0}; // by object number; object 0 is the free-list head
    std::vector<int> pageObjects;
    QString title;
    bool failed = false;
    bool finished = false;

    // The open page.
    bool inPage = false;
    QSize pageDots, dpi;
    int pageObject = 0;
    std::string content;
    std::string xobjects;
    int imageCount = 0;
    ContentCompressor compressor;

    // Scan state.
    std::vector<Plane> planes;
    size_t colours = 0;
    uint32_t lastRaw = 0;
    int lastIndex = -1;

    static constexpr int kCatalog = 1, kPages = 2, kInfo = 3;

    uint64_t position() const { return flushed + pending.size(); }
    void write(std::string_view s)
    {
        pending.append(s);
        if (pending.size() >= kFlushBytes)
            flush();
    }
    void flush()
    {
        if (pending.empty())
            return;
        sink(pending.data(), pending.size());
        flushed += pending.size();
        pending.clear();
    }
    int newObject()
    {
        offsets.push_back(0);
        return int(offsets.size() - 1);
    }
    void beginObject(int n)
    {
        offsets[size_t(n)] = position();
        write(std::to_string(n) + " 0 obj\n");
    }
    static std::string ref(int n) { return std::to_string(n) + " 0 R"; }

    std::string pointsX(int64_t dots) const { return decimal(dots * 72, dpi.width()); }
    std::string pointsY(int64_t dots) const { return decimal(dots * 72, dpi.height()); }

    // Runs a public operation; any failure abandons the document.
    template <class F>
    void guarded(F&& f)
    {
        if (failed)
            throw Error(std::string("The PDF document was abandoned after an earlier error."));
        if (finished)
            throw std::logic_error("PdfSheetWriter: the document is already finished");
        try {
            f();
        } catch (...) {
            failed = true;
            throw;
        }
    }

    void start()
    {
        write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        for (int n : {kCatalog, kPages, kInfo})
            if (newObject() != n)
                throw std::logic_error("PdfSheetWriter: object numbering");
        beginObject(kCatalog);
        write("<< /Type /Catalog /Pages " + ref(kPages) + " >>\nendobj\n");
    }

    // Writes an image XObject whose rows come from `rowAt(y)`, compressed as they come; the
    // length follows in its own object so nothing waits in memory.
    template <class RowAt>
    void writeImage(int object, const std::string& dict, size_t rowBytes, size_t pixelBytes,
                    int rows, RowAt&& rowAt)
    {
        const int lengthObject = newObject();
        beginObject(object);
        write("<< " + dict + " /Filter /FlateDecode /Length " + ref(lengthObject) +
              " >>\nstream\n");
        const uint64_t start = position();
        RowDeflater z(rowBytes, pixelBytes);
        for (int y = 0; y < rows; ++y) {
            z.addRow(rowAt(y));
            if (z.output().size() >= kFlushBytes) {
                write(z.output());
                z.output().clear();
            }
        }
        z.finish();
        write(z.output());
        const uint64_t length = position() - start;
        write("\nendstream\nendobj\n");
        beginObject(lengthObject);
        write(std::to_string(length) + "\nendobj\n");
    }

    // Places an image of w × h dots with its top-left corner at page dot (x, y).
    std::string placement(int64_t x, int64_t y, int64_t w, int64_t h) const
    {
        return pointsX(w) + " 0 0 " + pointsY(h) + ' ' + pointsX(x) + ' ' +
               pointsY(int64_t(pageDots.height()) - y - h) + " cm";
    }
    std::string addXObject(int object)
    {
        const std::string name = "/Im" + std::to_string(++imageCount);
        xobjects += name + ' ' + ref(object) + ' ';
        return name;
    }

    int colourIndex(uint32_t rgb, size_t rowBytes, int h)
    {
        for (size_t i = 0; i < colours; ++i)
            if (planes[i].rgb == rgb)
                return int(i);
        if (colours == kMaxStencilColours)
            throw TooManyColours{};
        if (planes.size() <= colours)
            planes.emplace_back();
        Plane& p = planes[colours];
        p.rgb = rgb;
        p.prepare(rowBytes, h);
        return int(colours++);
    }

    // The pixels of one row, `count` from `px` (at most 8), which start the row's byte `g`.
    void scanPixels(const Region& r, const uint32_t* px, int count, int y, int g, size_t rb)
    {
        for (int i = 0; i < count; ++i) {
            uint32_t raw = px[i];
            if (r.mode == PixelMode::Opaque)
                raw |= 0xFF000000u;
            int index;
            if (raw == lastRaw && lastIndex >= 0) {
                index = lastIndex;
            } else {
                const uint32_t rgb = paperColour(raw, r.mode);
                if (rgb == kWhite)
                    continue;
                index = colourIndex(rgb, rb, r.h);
                lastRaw = raw;
                lastIndex = index;
            }
            planes[size_t(index)].mark(y, g, uint8_t(0x80u >> i));
        }
    }

    // Sorts the region's non-white dots into one bit plane per colour.
    void scan(const Region& r)
    {
        const size_t rb = (size_t(r.w) + 7) / 8;
        const int groups = r.w / 8;
        colours = 0;
        lastIndex = -1;
        for (int y = 0; y < r.h; ++y) {
            const uint32_t* row = r.row(y);
            int g = 0;
#if defined(__SSE2__)
            const __m128i white = _mm_set1_epi32(-1);
            const __m128i zero = _mm_setzero_si128();
            const __m128i opaque = _mm_set1_epi32(r.mode == PixelMode::Opaque ? int(0xFF000000u) : 0);
            const bool transparentIsWhite = r.mode != PixelMode::Opaque;
            auto load = [&](const uint32_t* px) {
                return _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px)), opaque);
            };
            auto mask8 = [](__m128i a, __m128i b) {
                return _mm_movemask_ps(_mm_castsi128_ps(a)) | (_mm_movemask_ps(_mm_castsi128_ps(b)) << 4);
            };
            // Eight pixels: all white, all white or the last colour met (the common case on
            // a sheet), or anything else, sorted one by one.
            auto group = [&](int gg, __m128i a, __m128i b) {
                __m128i wa = _mm_cmpeq_epi32(a, white), wb = _mm_cmpeq_epi32(b, white);
                if (transparentIsWhite) {
                    wa = _mm_or_si128(wa, _mm_cmpeq_epi32(a, zero));
                    wb = _mm_or_si128(wb, _mm_cmpeq_epi32(b, zero));
                }
                const int whiteMask = mask8(wa, wb);
                if (whiteMask == 0xFF)
                    return;
                if (lastIndex >= 0) {
                    const __m128i last = _mm_set1_epi32(int(lastRaw));
                    const int lastMask = mask8(_mm_cmpeq_epi32(a, last), _mm_cmpeq_epi32(b, last));
                    if ((whiteMask | lastMask) == 0xFF) {
                        planes[size_t(lastIndex)].mark(y, gg, kReversed[size_t(lastMask)]);
                        return;
                    }
                }
                scanPixels(r, row + 8 * gg, 8, y, gg, rb);
            };
            for (; g + 2 <= groups; g += 2) {
                const uint32_t* px = row + 8 * g;
                const __m128i a = load(px), b = load(px + 4), c = load(px + 8), e = load(px + 12);
                // Sixteen white pixels are skipped with one test.
                const __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, e));
                if (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(all, white))) == 0xF)
                    continue;
                group(g, a, b);
                group(g + 1, c, e);
            }
            for (; g < groups; ++g)
                group(g, load(row + 8 * g), load(row + 8 * g + 4));
#endif
            for (; g * 8 < r.w; ++g)
                scanPixels(r, row + 8 * g, std::min(8, r.w - 8 * g), y, g, rb);
        }
    }

    // scan() for one byte per pixel: each index is resolved to its colour's plane once.
    void scanIndexed(const Region& r)
    {
        const size_t rb = (size_t(r.w) + 7) / 8;
        const int groups = r.w / 8;
        colours = 0;
        constexpr int kUnseen = -2, kPaper = -1;
        std::array<int, 256> slot;
        slot.fill(kUnseen);
        auto resolve = [&](uint8_t i) {
            int& sl = slot[i];
            if (sl == kUnseen)
                sl = r.palette[i] == kWhite ? kPaper : colourIndex(r.palette[i], rb, r.h);
            return sl;
        };
        int lastByte = -1, lastSlot = kPaper; // the index of the last non-white pixel met
#if defined(__SSE2__)
        // An index that is white, to skip sixteen white pixels with one compare.
        const auto whiteAt = std::find(r.palette.begin(), r.palette.end(), kWhite);
        const bool haveWhite = whiteAt != r.palette.end();
        const __m128i white = _mm_set1_epi8(char(whiteAt - r.palette.begin()));
#endif
        auto pixels = [&](const uint8_t* px, int count, int y, int g) {
            for (int i = 0; i < count; ++i) {
                const int sl = resolve(px[i]);
                if (sl < 0)
                    continue;
                planes[size_t(sl)].mark(y, g, uint8_t(0x80u >> i));
                lastByte = px[i];
                lastSlot = sl;
            }
        };
        for (int y = 0; y < r.h; ++y) {
            const uint8_t* row = r.indexRow(y);
            int g = 0;
#if defined(__SSE2__)
            // Sixteen pixels at a time: all white, all white or the last colour met, or mixed.
            for (; g + 2 <= groups; g += 2) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 8 * g));
                const int whiteMask = haveWhite ? _mm_movemask_epi8(_mm_cmpeq_epi8(v, white)) : 0;
                if (whiteMask == 0xFFFF)
                    continue;
                if (lastSlot >= 0) {
                    const int lastMask = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(lastByte))));
                    if ((whiteMask | lastMask) == 0xFFFF) {
                        if (lastMask & 0xFF)
                            planes[size_t(lastSlot)].mark(y, g, kReversed[size_t(lastMask & 0xFF)]);
                        if (lastMask >> 8)
                            planes[size_t(lastSlot)].mark(y, g + 1, kReversed[size_t(lastMask >> 8)]);
                        continue;
                    }
                }
                pixels(row + 8 * g, 8, y, g);
                pixels(row + 8 * g + 8, 8, y, g + 1);
            }
#endif
            for (; g * 8 < r.w; ++g)
                pixels(row + 8 * g, std::min(8, r.w - 8 * g), y, g);
        }
    }

    // Writes each colour's dots as stencils painted in that colour, one per band of rows.
    void paintStencils(const Region& r)
    {
        for (size_t i = 0; i < colours; ++i) {
            const Plane& p = planes[i];
            int y = 0;
            while (y < r.h) {
                if (p.lastByte[size_t(y)] < 0) {
                    ++y;
                    continue;
                }
                const int top = y;
                int bottom = y, first = p.firstByte[size_t(y)], last = p.lastByte[size_t(y)];
                for (int yy = y + 1, gap = 0; yy < r.h; ++yy) {
                    if (p.lastByte[size_t(yy)] < 0) {
                        if (++gap > kBandGap)
                            break;
                        continue;
                    }
                    gap = 0;
                    bottom = yy;
                    first = std::min(first, p.firstByte[size_t(yy)]);
                    last = std::max(last, p.lastByte[size_t(yy)]);
                }
                // The stencil starts at the band's first byte and ends at its last dot.
                int width = 0;
                for (int yy = top; yy <= bottom; ++yy)
                    if (p.lastByte[size_t(yy)] == last) {
                        const uint8_t byte = p.bits[size_t(yy) * p.rowBytes + size_t(last)];
                        width = std::max(width, 8 * (last - first) + 8 - std::countr_zero(byte));
                    }
                const int height = bottom - top + 1;
                const int object = newObject();
                writeImage(object,
                           imageMaskDictionary(width, height),
                           size_t(last - first + 1), 1, height, [&](int row) {
                               return p.bits.data() + size_t(top + row) * p.rowBytes + size_t(first);
                           });
                const std::string name = addXObject(object);
                content += "q " + rgbOperands(p.rgb) + " rg " +
                           placement(int64_t(r.pageX) + 8 * first, int64_t(r.pageY) + top, width,
                                     height) +
                           ' ' + name + " Do Q\n";
                y = bottom + 1;
            }
        }
    }

    void clearPlanes()
    {
        for (size_t i = 0; i < colours; ++i)
            planes[i].clear();
        colours = 0;
    }

    // For images of many colours: the non-white box once in full colour, painted through a
    // stencil of its non-white dots.
    void paintMasked(const Region& r)
    {
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x)
                if (r.paperAt(y, x) != kWhite) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
        }
        if (bottom < 0)
            return;
        const int w = right - left + 1, h = bottom - top + 1;
        std::vector<uint8_t> line(size_t(w) * 3);
        const int mask = newObject();
        writeImage(mask,
                   imageMaskDictionary(w, h),
                   (size_t(w) + 7) / 8, 1, h, [&](int y) {
                       std::fill(line.begin(), line.end(), 0);
                       for (int x = 0; x < w; ++x)
                           if (r.paperAt(top + y, left + x) != kWhite)
                               line[size_t(x) / 8] |= uint8_t(0x80u >> (x % 8));
                       return line.data();
                   });
        const int object = newObject();
        writeImage(object,
                   "/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " +
                       std::to_string(h) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Mask " +
                       ref(mask),
                   size_t(w) * 3, 3, h, [&](int y) {
                       for (int x = 0; x < w; ++x) {
                           const uint32_t rgb = r.paperAt(top + y, left + x);
                           line[size_t(x) * 3] = uint8_t(rgb >> 16);
                           line[size_t(x) * 3 + 1] = uint8_t(rgb >> 8);
                           line[size_t(x) * 3 + 2] = uint8_t(rgb);
                       }
                       return line.data();
                   });
        const std::string name = addXObject(object);
        content += "q " + placement(int64_t(r.pageX) + left, int64_t(r.pageY) + top, w, h) + ' ' +
                   name + " Do Q\n";
    }

    void drawImage(const QImage& image, QPoint source, QPoint dest)
    {
        if (!inPage)
            throw std::logic_error("PdfSheetWriter: drawImage outside a page");
        if (image.isNull())
            return;
        // Image pixel (x, y) lands on page dot (x + dx, y + dy).
        const int64_t dx = int64_t(dest.x()) - source.x(), dy = int64_t(dest.y()) - source.y();
        const int64_t x0 = std::max<int64_t>({source.x(), 0, -dx});
        const int64_t y0 = std::max<int64_t>({source.y(), 0, -dy});
        const int64_t x1 = std::min<int64_t>(image.width(), pageDots.width() - dx);
        const int64_t y1 = std::min<int64_t>(image.height(), pageDots.height() - dy);
        if (x0 >= x1 || y0 >= y1)
            return;
        Region r;
        r.w = int(x1 - x0);
        r.h = int(y1 - y0);
        r.pageX = int(x0 + dx);
        r.pageY = int(y0 + dy);
        QImage converted;
        r.image = &image;
        r.x0 = int(x0);
        r.y0 = int(y0);
        switch (image.format()) {
        case QImage::Format_RGB32:
            r.mode = PixelMode::Opaque;
            break;
        case QImage::Format_ARGB32:
            r.mode = PixelMode::Alpha;
            break;
        case QImage::Format_ARGB32_Premultiplied:
            r.mode = PixelMode::Premultiplied;
            break;
        case QImage::Format_Indexed8: {
            // Indices past the colour table read as transparent, as QImage::pixel() has them.
            r.mode = PixelMode::Indexed;
            r.palette.fill(kWhite);
            const QList<QRgb> table = image.colorTable();
            for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
                r.palette[size_t(i)] = paperColour(table[i], PixelMode::Alpha);
            break;
        }
        case QImage::Format_Grayscale8:
            r.mode = PixelMode::Indexed;
            for (uint32_t i = 0; i < 256; ++i)
                r.palette[i] = i << 16 | i << 8 | i;
            break;
        default:
            converted = image.copy(int(x0), int(y0), r.w, r.h)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (converted.isNull())
                throw Error(std::string("Not enough memory to convert the page image."));
            r.image = &converted;
            r.x0 = r.y0 = 0;
            r.mode = PixelMode::Premultiplied;
            break;
        }
        bool fits = true;
        try {
            if (r.mode == PixelMode::Indexed)
                scanIndexed(r);
            else
                scan(r);
        } catch (const TooManyColours&) {
            fits = false;
        }
        if (fits) {
            try {
                paintStencils(r);
            } catch (...) {
                clearPlanes();
                throw;
            }
            clearPlanes();
        } else {
            clearPlanes();
            paintMasked(r);
        }
    }

    // Shared pictures (glyphs) already written, by share id, and those this page names.
    std::unordered_map<uint64_t, int> sharedObjects;
    std::unordered_set<int> pageShared;

    // The object of a shared picture, written the first time it is met, named in the page's
    // resources the first time the page uses it.
    std::string sharedXObject(const DotMask& mask)
    {
        auto [it, added] = sharedObjects.try_emplace(mask.shareId, 0);
        if (added) {
            it->second = newObject();
            writeMask(it->second, mask);
        }
        const std::string name = "/G" + std::to_string(it->second);
        if (pageShared.insert(it->second).second)
            xobjects += name + ' ' + ref(it->second) + ' ';
        return name;
    }

    // A picture of stored rows as an image mask object (a single stored row stands for itself).
    void writeMask(int object, const DotMask& mask)
    {
        writeImage(object,
                   imageMaskDictionary(mask.width, mask.storedRows),
                   mask.rowBytes, 1, mask.storedRows, [&](int y) { return mask.row(y); });
    }

    // Appends "a b c d e f cm" for a picture of w × h dots with its top-left dot at (x, y), in the
    // dot space of drawMarks (y downwards), shrunk by a quarter dot on every side. Ghostscript
    // paints narrow and stretched images by the dots they touch rather than by the dots whose
    // centres they hold, so a picture exactly on the dot grid (which 72/dpi points cannot always
    // state, and which CUPS's PDF filter moves by a fifth of a dot) may gain a row or a column;
    // shrunk, it covers exactly its own dots under either rule, even moved by less than a quarter.
    void placeDots(int64_t x, int64_t y, int64_t w, int64_t h)
    {
        appendInt(content, w - 1);
        content += ".5 0 0 -";
        appendInt(content, h - 1);
        content += ".5 ";
        appendInt(content, x);
        content += ".25 ";
        appendInt(content, y + h - 1);
        content += ".75 cm ";
    }

    // The picture inline in the content stream, its rows in hexadecimal.
    void inlineMask(const DotMask& mask)
    {
        static const char* hex = "0123456789abcdef";
        content += "BI /W ";
        appendInt(content, mask.width);
        content += " /H ";
        appendInt(content, mask.storedRows);
        content += " /IM true /D [1 0] /F /AHx ID ";
        for (int y = 0; y < mask.storedRows; ++y)
            for (const uint8_t* b = mask.row(y), *e = b + mask.rowBytes; b != e; ++b) {
                content += hex[*b >> 4];
                content += hex[*b & 15];
            }
        content += "> EI";
    }

    void drawMarks(const PageDrawing& drawing, QPoint source, QPoint dest)
    {
        if (!inPage)
            throw std::logic_error("PdfSheetWriter: drawMarks outside a page");
        // Sheet dot (x, y) lands on page dot (x + dx, y + dy).
        const int64_t dx = int64_t(dest.x()) - source.x(), dy = int64_t(dest.y()) - source.y();
        const int64_t x0 = std::max<int64_t>({source.x(), 0, -dx});
        const int64_t y0 = std::max<int64_t>({source.y(), 0, -dy});
        const int64_t x1 = std::min<int64_t>(drawing.size.width(), pageDots.width() - dx);
        const int64_t y1 = std::min<int64_t>(drawing.size.height(), pageDots.height() - dy);
        if (x0 >= x1 || y0 >= y1 || drawing.marks.empty())
            return;
        const QRect visible(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
        // From here on one unit is one dot and y runs downwards from the page's top edge.
        content += "q " + decimal(72, dpi.width()) + " 0 0 -" + decimal(72, dpi.height()) + " 0 " + pointsY(pageDots.height()) +
                   " cm\n";
        bool haveColour = false;
        QRgb colour = 0;
        for (const PageDrawing::Mark& m : drawing.marks) {
            const QRect whole = m.rect();
            const QRect shown = whole.intersected(visible);
            if (shown.isEmpty())
                continue;
            if (!haveColour || m.colour != colour) {
                content += rgbOperands(m.colour) + " rg\n";
                colour = m.colour;
                haveColour = true;
            }
            const DotMask* mask = m.mask.get();
            DotMask part;
            if (shown != whole) {
                part = mask->cut(shown.x() - whole.x(), shown.y() - whole.y(), shown.width(), shown.height());
                mask = &part;
            }
            const int64_t px = shown.x() + dx, py = shown.y() + dy;
            content += "q ";
            placeDots(px, py, mask->width, mask->height);
            if (mask->shareId) {
                content += sharedXObject(*mask);
                content += " Do";
            } else if (mask->rowBytes * size_t(mask->storedRows) <= kInlineBytes) {
                inlineMask(*mask);
            } else {
                const int object = newObject();
                writeMask(object, *mask);
                content += addXObject(object) + " Do";
            }
            content += " Q\n";
        }
        content += "Q\n";
    }

    void beginPage(QSize dots, QSize resolution)
    {
        if (dots.width() < 1 || dots.height() < 1)
            throw Error("The page size " + std::to_string(dots.width()) + " x " +
                        std::to_string(dots.height()) + " dots is not a paper size.");
        if (resolution.width() < 1 || resolution.height() < 1)
            throw Error("The resolution " + std::to_string(resolution.width()) + " x " +
                        std::to_string(resolution.height()) + " dpi is not a printer resolution.");
        if (inPage)
            endPage();
        inPage = true;
        pageDots = dots;
        dpi = resolution;
        pageObject = newObject();
        content.clear();
        xobjects.clear();
        pageShared.clear();
        imageCount = 0;
    }

    void endPage()
    {
        if (!inPage)
            throw std::logic_error("PdfSheetWriter: endPage outside a page");
        const int contents = newObject();
        beginObject(contents);
        const std::string& packed = compressor.compress(content);
        write("<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n");
        write(packed);
        write("\nendstream\nendobj\n");
        beginObject(pageObject);
        write("<< /Type /Page /Parent " + ref(kPages) + " /MediaBox [0 0 " +
              pointsX(pageDots.width()) + ' ' + pointsY(pageDots.height()) + "] /Resources << " +
              (xobjects.empty() ? std::string() : "/XObject << " + xobjects + ">> ") +
              ">> /Contents " + ref(contents) + " >>\nendobj\n");
        pageObjects.push_back(pageObject);
        inPage = false;
        content.clear();
        xobjects.clear();
        flush(); // each page reaches the sink when it is done
    }

    void finish()
    {
        if (inPage)
            endPage();
        beginObject(kPages);
        std::string kids;
        for (int p : pageObjects)
            kids += ref(p) + ' ';
        write("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageObjects.size()) +
              " >>\nendobj\n");
        beginObject(kInfo);
        write("<< /Title " + pdfText(title) + " /Producer (Ostrilo) >>\nendobj\n");
        const uint64_t xref = position();
        std::string table = "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
        char entry[32];
        for (size_t n = 1; n < offsets.size(); ++n) {
            std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                          static_cast<unsigned long long>(offsets[n]));
            table += entry;
        }
        write(table);
        write("trailer\n<< /Size " + std::to_string(offsets.size()) + " /Root " + ref(kCatalog) +
              " /Info " + ref(kInfo) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
        flush();
        finished = true;
    }
};

PdfSheetWriter::PdfSheetWriter(Sink sink) : d(std::make_unique<Impl>())
{
    d->sink = std::move(sink);
    d->start();
}

PdfSheetWriter::~PdfSheetWriter() = default;

void PdfSheetWriter::setTitle(const QString& title)
{
    d->title = title;
}

void PdfSheetWriter::beginPage(QSize pageDots, QSize dpi)
{
    d->guarded([&] { d->beginPage(pageDots, dpi); });
}

void PdfSheetWriter::drawImage(const QImage& image, QPoint source, QPoint dest)
{
    d->guarded([&] { d->drawImage(image, source, dest); });
}

void PdfSheetWriter::drawMarks(const PageDrawing& drawing, QPoint source, QPoint dest)
{
    d->guarded([&] { d->drawMarks(drawing, source, dest); });
}

void PdfSheetWriter::endPage()
{
    d->guarded([&] { d->endPage(); });
}

void PdfSheetWriter::finish()
{
    d->guarded([&] { d->finish(); });
}

int PdfSheetWriter::pageCount() const
{
    return int(d->pageObjects.size());
}

uint64_t PdfSheetWriter::bytesWritten() const
{
    return d->flushed;
}

} // namespace ostrilo
