/*
 * Splits a page image into one-bit stencils, one plane for each non-white colour. imageRegion
 * reads RGB32, ARGB32 and premultiplied ARGB32 pixels in place, builds a 256-entry palette for
 * 8-bit images, and converts any other format into a caller-owned image. scan then walks the
 * region row by row, eight pixels to a byte. It sets bits in the plane of each pixel's colour and
 * records each row's first and last marked byte; SSE2 paths handle runs of white or
 * repeated-colour pixels in bulk. stencils() cuts each plane into bands of marked rows, and row()
 * reads a band's bits. Planes are reused across scans, and more than kMaxStencilColours colours
 * ends the scan with false.
 */
#include "printing/image_stencils.h"

#include "support/errors.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ostrilo {

namespace {

// Bit-reversed bytes: the scan gathers the leftmost pixel in the lowest bit, while stencil
// rows hold it in the highest.
constexpr std::array<uint8_t, 256> kReversed = [] {
    // Bit b of i moves to bit 7 - b: 0x01 becomes 0x80, 0x03 becomes 0xC0. It turns SSE movemasks,
    // where lane 0 is the lowest bit, into stencil bytes.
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

// Thrown by colourIndex and caught only in scan, which then drops the partial planes.
struct TooManyColours {};

} // namespace

ImageRegion imageRegion(const QImage& image, QRect part, QImage& converted)
{
    ImageRegion r;
    r.image = &image;
    r.x0 = part.x();
    r.y0 = part.y();
    r.w = part.width();
    r.h = part.height();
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
        // Filling with white first makes every index past the colour table read as paper.
        r.palette.fill(kPaperWhite);
        const QList<QRgb> table = image.colorTable();
        for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
            r.palette[size_t(i)] = paperColour(table[i], PixelMode::Alpha);
        break;
    }
    case QImage::Format_Grayscale8:
        r.mode = PixelMode::Indexed;
        // Grey level i becomes the colour (i, i, i), so 255 is paper white.
        for (uint32_t i = 0; i < 256; ++i)
            r.palette[i] = i << 16 | i << 8 | i;
        break;
    default:
        // Only `part` is copied, so the region's origin becomes 0,0. `converted` must outlive the
        // region, which points into it.
        converted = image.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (converted.isNull())
            throw Error(std::string("Not enough memory to convert the page image."));
        r.image = &converted;
        r.x0 = r.y0 = 0;
        r.mode = PixelMode::Premultiplied;
        break;
    }
    return r;
}

void StencilScanner::Plane::prepare(size_t rb, int h)
{
    // The old buffer is reused only when its shape matches and clear() has zeroed it since the
    // last scan; otherwise it is reallocated zeroed.
    if (rowBytes != rb || bits.size() != rb * size_t(h) || !clean) {
        rowBytes = rb;
        bits.assign(rb * size_t(h), 0);
    }
    // INT32_MAX and -1 mark a row with nothing in it, which clear() and stencils() both test
    // through lastByte < 0.
    firstByte.assign(size_t(h), INT32_MAX);
    lastByte.assign(size_t(h), -1);
    clean = false;
}

void StencilScanner::Plane::clear()
{
    // Zeroes only each row's marked span, so a sparse page costs little to reset.
    for (size_t y = 0; y < lastByte.size(); ++y)
        if (lastByte[y] >= 0)
            std::memset(bits.data() + y * rowBytes + firstByte[y], 0, size_t(lastByte[y] - firstByte[y] + 1));
    clean = true;
}

bool StencilScanner::scan(const ImageRegion& r)
{
    // Kept for stencils(), which walks this many rows of each plane.
    m_h = r.h;
    try {
        if (r.mode == PixelMode::Indexed)
            scanIndexed(r);
        else
            scanColours(r);
    } catch (const TooManyColours&) {
        clear();
        return false;
    }
    return true;
}

void StencilScanner::clear()
{
    for (size_t i = 0; i < m_colours; ++i)
        m_planes[i].clear();
    m_colours = 0;
}

int StencilScanner::colourIndex(uint32_t rgb, size_t rowBytes, int h)
{
    // A linear search, which stays short because the number of planes is capped.
    for (size_t i = 0; i < m_colours; ++i)
        if (m_planes[i].rgb == rgb)
            return int(i);
    // A new colour beyond the cap aborts the whole scan through scan's catch.
    if (m_colours == kMaxStencilColours)
        throw TooManyColours{};
    // The plane list only grows; a reused plane is re-prepared for this scan's size.
    if (m_planes.size() <= m_colours)
        m_planes.emplace_back();
    Plane& p = m_planes[m_colours];
    p.rgb = rgb;
    p.prepare(rowBytes, h);
    return int(m_colours++);
}

// The pixels of one row, `count` from `px` (at most 8), which start the row's byte `g`.
void StencilScanner::scanPixels(const ImageRegion& r, const uint32_t* px, int count, int y, int g, size_t rb)
{
    for (int i = 0; i < count; ++i) {
        uint32_t raw = px[i];
        // Forcing the alpha byte makes pixels that differ only in an ignored alpha share one
        // cached raw value, matching the SSE2 load.
        if (r.mode == PixelMode::Opaque)
            raw |= 0xFF000000u;
        int index;
        if (raw == m_lastRaw && m_lastIndex >= 0) {
            index = m_lastIndex;
        } else {
            const uint32_t rgb = paperColour(raw, r.mode);
            // White is never cached, so m_lastRaw always holds a colour with a plane, which the
            // SSE2 fast path relies on.
            if (rgb == kPaperWhite)
                continue;
            index = colourIndex(rgb, rb, r.h);
            m_lastRaw = raw;
            m_lastIndex = index;
        }
        // Pixel i of the group sets bit 0x80 >> i: the leftmost pixel is the byte's highest bit.
        m_planes[size_t(index)].mark(y, g, uint8_t(0x80u >> i));
    }
}

// 32-bit pixels: each met colour is looked up once while it lasts.
void StencilScanner::scanColours(const ImageRegion& r)
{
    // Example: a width of 20 gives 3 bytes per row and 2 full groups; the last 4 pixels go to the
    // scalar tail.
    const size_t rb = (size_t(r.w) + 7) / 8;
    const int groups = r.w / 8;
    m_colours = 0;
    m_lastIndex = -1;
    for (int y = 0; y < r.h; ++y) {
        const uint32_t* row = r.row(y);
        int g = 0;
#if defined(__SSE2__)
        const __m128i white = _mm_set1_epi32(-1);
        const __m128i zero = _mm_setzero_si128();
        // In Opaque mode the alpha byte is forced on, so a compare sees the same value scanPixels
        // would.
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
                // Outside Opaque mode, an all-zero pixel is fully transparent and counts as paper,
                // like white.
                wa = _mm_or_si128(wa, _mm_cmpeq_epi32(a, zero));
                wb = _mm_or_si128(wb, _mm_cmpeq_epi32(b, zero));
            }
            const int whiteMask = mask8(wa, wb);
            if (whiteMask == 0xFF)
                return;
            if (m_lastIndex >= 0) {
                const __m128i last = _mm_set1_epi32(int(m_lastRaw));
                const int lastMask = mask8(_mm_cmpeq_epi32(a, last), _mm_cmpeq_epi32(b, last));
                // All eight are white or the last colour, so the last colour's bits are set in one
                // mark.
                if ((whiteMask | lastMask) == 0xFF) {
                    m_planes[size_t(m_lastIndex)].mark(y, gg, kReversed[size_t(lastMask)]);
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
            // The AND is all ones only if all sixteen pixels are 0xFFFFFFFF; transparent zeros are
            // caught later by group().
            if (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(all, white))) == 0xF)
                continue;
            group(g, a, b);
            group(g + 1, c, e);
        }
        for (; g < groups; ++g)
            group(g, load(row + 8 * g), load(row + 8 * g + 4));
#endif
        // Finishes the partial last group; without SSE2 this loop scans the whole row.
        for (; g * 8 < r.w; ++g)
            scanPixels(r, row + 8 * g, std::min(8, r.w - 8 * g), y, g, rb);
    }
}

// One byte per pixel: each index is resolved to its colour's plane once.
void StencilScanner::scanIndexed(const ImageRegion& r)
{
    const size_t rb = (size_t(r.w) + 7) / 8;
    [[maybe_unused]] const int groups = r.w / 8;
    m_colours = 0;
    // Each palette index is resolved only when it is met, so unused entries make no plane and do
    // not count toward the colour cap.
    constexpr int kUnseen = -2, kPaper = -1;
    std::array<int, 256> slot;
    slot.fill(kUnseen);
    auto resolve = [&](uint8_t i) {
        int& sl = slot[i];
        if (sl == kUnseen)
            sl = r.palette[i] == kPaperWhite ? kPaper : colourIndex(r.palette[i], rb, r.h);
        return sl;
    };
    // lastByte is the palette index of the last non-white pixel, not an image byte position.
    int lastByte = -1, lastSlot = kPaper;  // the index of the last non-white pixel met
#if defined(__SSE2__)
    // An index that is white, to skip sixteen white pixels with one compare.
    const auto whiteAt = std::find(r.palette.begin(), r.palette.end(), kPaperWhite);
    const bool haveWhite = whiteAt != r.palette.end();
    const __m128i white = _mm_set1_epi8(char(whiteAt - r.palette.begin()));
#endif
    auto pixels = [&](const uint8_t* px, int count, int y, int g) {
        for (int i = 0; i < count; ++i) {
            const int sl = resolve(px[i]);
            if (sl < 0)
                continue;
            m_planes[size_t(sl)].mark(y, g, uint8_t(0x80u >> i));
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
            // With no white entry the mask stays 0, so no group is skipped as white.
            const int whiteMask = haveWhite ? _mm_movemask_epi8(_mm_cmpeq_epi8(v, white)) : 0;
            if (whiteMask == 0xFFFF)
                continue;
            if (lastSlot >= 0) {
                const int lastMask = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(lastByte))));
                if ((whiteMask | lastMask) == 0xFFFF) {
                    // Bit i of the byte movemask is pixel i: the low eight bits are group g, the
                    // high eight are group g + 1.
                    if (lastMask & 0xFF)
                        m_planes[size_t(lastSlot)].mark(y, g, kReversed[size_t(lastMask & 0xFF)]);
                    if (lastMask >> 8)
                        m_planes[size_t(lastSlot)].mark(y, g + 1, kReversed[size_t(lastMask >> 8)]);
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

std::vector<Stencil> StencilScanner::stencils() const
{
    std::vector<Stencil> out;
    for (size_t i = 0; i < m_colours; ++i) {
        const Plane& p = m_planes[i];
        int y = 0;
        while (y < m_h) {
            if (p.lastByte[size_t(y)] < 0) {
                ++y;
                continue;
            }
            const int top = y;
            int bottom = y, first = p.firstByte[size_t(y)], last = p.lastByte[size_t(y)];
            // A band runs on across up to kStencilBandGap empty rows; one more empty row ends it,
            // and the empty rows inside stay part of it.
            for (int yy = y + 1, gap = 0; yy < m_h; ++yy) {
                if (p.lastByte[size_t(yy)] < 0) {
                    if (++gap > kStencilBandGap)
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
            // The left edge is byte-aligned (8 * first), and each stencil row spans last - first +
            // 1 bytes of the plane.
            out.push_back({p.rgb, top, bottom - top + 1, 8 * first, width, size_t(last - first + 1), i});
            y = bottom + 1;
        }
    }
    return out;
}

// y counts from the stencil's top row. The bits are valid only until a later scan() or clear()
// rewrites the planes.
const uint8_t* StencilScanner::row(const Stencil& s, int y) const
{
    const Plane& p = m_planes[s.plane];
    return p.bits.data() + size_t(s.top + y) * p.rowBytes + size_t(s.left / 8);
}

} // namespace ostrilo
