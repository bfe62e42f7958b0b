#pragma once
// A sheet described by what is printed on it instead of by every dot of the page: a list of
// marks, each a 1-bit picture of dots laid on the sheet in one colour. A bar area is one row
// of dots repeated down the bars' height, so it costs one row whatever the resolution; a glyph
// of the human-readable line is one small picture made once per run and placed wherever the
// glyph appears. The print run hands such a drawing to print documents that can take it (the
// PDF writer); the result on paper is the same as the sheet image the label renderer draws.
#include "support/units.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ostrilo {

// A 1-bit picture of width × height dots, 1 = ink. Rows are `rowBytes` long with the leftmost
// dot in the highest bit. A picture that stores a single row stands for that row repeated over
// its whole height.
struct DotMask {
    int width = 0;
    int height = 0;
    int storedRows = 0;  // 1 (one row repeated) or height
    size_t rowBytes = 0;
    std::vector<uint8_t> bits;
    // Non-zero for a picture that recurs through the run (a glyph): documents may keep one copy
    // of it and place that copy each time. Unique among the pictures of one run.
    uint64_t shareId = 0;

    // A picture of width × height dots with `storedRows` rows of no ink.
    static DotMask blank(int width, int height, int storedRows);
    const uint8_t* row(int y) const { return bits.data() + size_t(storedRows == 1 ? 0 : y) * rowBytes; }
    uint8_t* row(int y) { return bits.data() + size_t(storedRows == 1 ? 0 : y) * rowBytes; }
    bool ink(int x, int y) const { return row(y)[x >> 3] & (0x80u >> (x & 7)); }
    void setInk(uint8_t* rowBits, int x0, int x1) const;  // dots [x0, x1) of a row
    // The part [x0, x0 + w) × [y0, y0 + h) as a picture of its own (not shared).
    DotMask cut(int x0, int y0, int w, int h) const;
};

struct PageDrawing {
    // `mask`'s ink painted in `colour` (never white) with its top-left dot at `at` on the sheet.
    struct Mark {
        QPoint at;
        QRgb colour = 0;
        std::shared_ptr<const DotMask> mask;
        QRect rect() const { return QRect(at, QSize(mask->width, mask->height)); }
    };

    QSize size{0, 0};               // the sheet in dots; nothing outside it is printed
    std::vector<Mark> marks;  // painted in order, over white paper
};

// The sheet as an image (white where nothing is printed), for documents that take images only.
QImage rasterise(const PageDrawing& drawing);

} // namespace ostrilo
