/*
 * Builds and copies 1-bit dot pictures, and paints a sheet's list of coloured marks into one
 * indexed image. DotMask rows are whole bytes, with a one-row picture standing for that row
 * repeated; cut keeps that form. rasterise first collects a colour table with white at index 0,
 * then fills the image with white and paints the marks in list order, so a later mark covers an
 * earlier one where they overlap, clipped to the sheet.
 */
#include "printing/page_drawing.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <QColor>
#include <algorithm>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

} // namespace

DotMask DotMask::blank(int width, int height, int storedRows)
{
    DotMask m;
    m.width = width;
    m.height = height;
    m.storedRows = storedRows;
    // Rows round up to whole bytes: a width of 10 gives (10 + 7) / 8 = 2 bytes. A negative width
    // or row count is taken as zero, so the buffer is never sized from a negative number.
    m.rowBytes = (size_t(std::max(width, 0)) + 7) / 8;
    m.bits.assign(m.rowBytes * size_t(std::max(storedRows, 0)), 0);
    return m;
}

void DotMask::setInk(uint8_t* rowBits, int x0, int x1) const
{
    for (int x = x0; x < x1; ++x)
        rowBits[x >> 3] |= uint8_t(0x80u >> (x & 7));
}

DotMask DotMask::cut(int x0, int y0, int w, int h) const
{
    // A one-row source yields a one-row cut: row() of a one-row picture ignores y, so the single
    // stored row copied here still stands for all h rows.
    DotMask out = blank(w, h, storedRows == 1 ? 1 : h);
    for (int y = 0; y < out.storedRows; ++y) {
        const uint8_t* in = row(y0 + y);
        uint8_t* o = out.row(y);
        for (int x = 0; x < w; ++x)
            if (in[(x0 + x) >> 3] & (0x80u >> ((x0 + x) & 7)))
                o[x >> 3] |= uint8_t(0x80u >> (x & 7));
    }
    return out;
}

QImage rasterise(const PageDrawing& drawing)
{
    // Indexed: white, then each colour of the marks.
    QList<QRgb> table{0xFFFFFFFF};
    for (const PageDrawing::Mark& m : drawing.marks)
        if (!table.contains(0xFF000000 | m.colour))
            table.append(0xFF000000 | m.colour);
    // The table holds white plus each distinct mark colour, and an 8-bit index reaches at most 256
    // entries, so at most 255 mark colours fit.
    if (table.size() > 256)
        throw Error(Say::tr("A sheet of more than 255 colours cannot be drawn as an image"));
    QImage image(drawing.size.width(), drawing.size.height(), QImage::Format_Indexed8);
    if (image.isNull())
        throw Error(Say::tr("Not enough memory for an image of %1 × %2 dots").arg(drawing.size.width()).arg(drawing.size.height()));
    image.setColorTable(table);
    // Index 0 is the white the table starts with, so this leaves the whole sheet as bare paper
    // before any mark is painted.
    image.fill(0u);
    const QRect sheet = image.rect();
    for (const PageDrawing::Mark& m : drawing.marks) {
        const uchar index = uchar(table.indexOf(0xFF000000 | m.colour));
        // A mark partly off the sheet is clipped here. A mark wholly outside it gives an empty
        // rectangle whose bottom lies above its top, so no row is painted.
        const QRect r = m.rect().intersected(sheet);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            uchar* out = image.scanLine(y);
            const int my = y - m.at.y();
            for (int x = r.left(); x <= r.right(); ++x)
                if (m.mask->ink(x - m.at.x(), my))
                    out[x] = index;
        }
    }
    return image;
}

} // namespace ostrilo
