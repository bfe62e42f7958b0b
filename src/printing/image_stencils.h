#pragma once
// A page image as 1-bit stencils, one colour each: what the PDF writer paints a sheet image
// with. The image's non-white dots are sorted into one bit plane per colour (a pixel counts by
// the colour it gives on white paper); each plane is then cut into bands of rows, each band
// into the bytes its dots use, so white is left out and every dot keeps its place. An image of
// more colours than a sheet has is left to the caller (scan() says so).
#include <QImage>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrilo {

// A colour that leaves the paper as it is: no stencil paints it.
inline constexpr uint32_t kPaperWhite = 0xFFFFFF;
// A page image seldom has more than a handful of colours (background, bars, text, frame).
// Each colour costs a bit plane of the image's size while it is scanned; beyond this many
// the image is sent once in full colour behind a stencil of its non-white dots instead.
inline constexpr size_t kMaxStencilColours = 8;
// Empty rows inside a stencil cost a few bytes each; a new stencil costs a few hundred: a band
// goes on over at most this many empty rows.
inline constexpr int kStencilBandGap = 64;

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
        return kPaperWhite;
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

// A rectangle of an image's pixels, read as they lie on white paper.
struct ImageRegion {
    const QImage* image = nullptr;
    PixelMode mode = PixelMode::Opaque;
    std::array<uint32_t, 256> palette{};  // Indexed: the paper colour of each index
    int x0 = 0, y0 = 0;                   // first image pixel
    int w = 0, h = 0;

    const uint32_t* row(int y) const { return reinterpret_cast<const uint32_t*>(image->constScanLine(y0 + y)) + x0; }
    const uint8_t* indexRow(int y) const { return image->constScanLine(y0 + y) + x0; }
    // The paper colour of pixel x of row y.
    uint32_t paperAt(int y, int x) const
    {
        if (mode == PixelMode::Indexed)
            return palette[indexRow(y)[x]];
        return paperColour(row(y)[x], mode);
    }
};

// The region `part` of `image` (inside it, not empty). Format_Indexed8, Format_Grayscale8,
// Format_RGB32 and the two ARGB32 formats are read in place; any other format is converted
// into `converted`, which must outlive the region. Raises Error when memory runs out for that.
ImageRegion imageRegion(const QImage& image, QRect part, QImage& converted);

// One stencil: the dots of one colour in one band of rows, from the band's first used byte to
// its last dot.
struct Stencil {
    uint32_t rgb = 0;    // its colour, 0xRRGGBB
    int top = 0;         // its first row in the region
    int height = 0;      // rows
    int left = 0;        // its first dot in the region (a multiple of 8)
    int width = 0;       // dots
    size_t rowBytes = 0; // bytes of each row
    size_t plane = 0;    // the colour's plane, for StencilScanner::row
};

// Sorts page images into stencils. It keeps its bit planes from one image to the next, so a
// run of sheets of the same size reuses them.
class StencilScanner {
public:
    // Sorts the non-white dots of `r` into one plane per colour. False when `r` has more
    // than kMaxStencilColours colours; the planes are cleared then.
    bool scan(const ImageRegion& r);
    // The stencils of the image scanned last: each colour's in the order the colours were
    // met, each colour's bands from the top.
    std::vector<Stencil> stencils() const;
    // Row `y` (from 0) of a stencil of the image scanned last: its `rowBytes` bytes, the
    // leftmost dot in the highest bit of the first byte.
    const uint8_t* row(const Stencil& s, int y) const;
    // Clears the planes for the next image.
    void clear();

private:
    struct Plane {
        uint32_t rgb = 0;
        size_t rowBytes = 0;
        std::vector<uint8_t> bits;
        std::vector<int32_t> firstByte, lastByte;  // per row; lastByte < 0: row empty
        bool clean = true;

        void prepare(size_t rb, int h);
        void mark(int y, int g, uint8_t byte)
        {
            bits[size_t(y) * rowBytes + size_t(g)] |= byte;
            if (firstByte[y] > g)
                firstByte[y] = g;
            if (lastByte[y] < g)
                lastByte[y] = g;
        }
        // Clears what was marked, so the next image starts from a blank plane cheaply.
        void clear();
    };

    int colourIndex(uint32_t rgb, size_t rowBytes, int h);
    void scanPixels(const ImageRegion& r, const uint32_t* px, int count, int y, int g, size_t rb);
    void scanColours(const ImageRegion& r);
    void scanIndexed(const ImageRegion& r);

    std::vector<Plane> m_planes;
    size_t m_colours = 0;
    int m_h = 0;
    uint32_t m_lastRaw = 0;
    int m_lastIndex = -1;
};

} // namespace ostrilo
