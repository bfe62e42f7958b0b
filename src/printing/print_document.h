#pragma once
// The print document of the active printer, as the print run uses it: one document per run,
// one page per sheet. Obtained from the print platform (PrintPlatform::beginDocument), which
// configures it from the device mode the printer manager wrote last.
#include "printing/page_drawing.h"

#include <QPoint>
#include <QString>

class QImage;

namespace ostrilo {

class PrintDocument {
public:
    virtual ~PrintDocument() = default;

    // Title of the sheet about to be drawn ("page 1", "page 2", ...). The job takes the title
    // set before its first page is drawn.
    virtual void setTitle(const QString& title) = 0;

    // Transfers the part of `image` from `source` to the image's right and bottom edges onto the
    // current page, 1:1 in printer dots, with `source` landing at `dest`. Coordinates on the page
    // are those of the printer canvas: (0, 0) is the corner of the printable area. Only
    // non-white pixels reach the paper; nothing is resampled.
    virtual void drawBitmapClipped(QPoint dest, QPoint source, const QImage& image) = 0;

    // True when the document takes sheets described by their marks (drawSheet), which costs far
    // less than a page image; otherwise the run sends page images.
    virtual bool takesMarks() const { return false; }

    // Transfers the sheet described by `drawing` exactly as drawBitmapClipped transfers the
    // sheet's image: the same dots at the same places.
    virtual void drawSheet(QPoint dest, QPoint source, const PageDrawing& drawing)
    {
        drawBitmapClipped(dest, source, rasterise(drawing));
    }

    // Ends the current page and starts the next one.
    virtual void newPage() = 0;

    // Ends the document and hands the whole job over; raises Error when that fails.
    virtual void end() = 0;

    // Cancels the document: nothing half-printed is left queued or written. Never raises.
    virtual void abort() noexcept = 0;
};

} // namespace ostrilo
