#pragma once
// Writes print documents as PDF, streaming: each page is exactly the paper in the chosen
// orientation, and sheet images are placed 1:1 in printer dots with white left out (never
// painted), each colour as 1-bit stencils (one per band of rows holding that colour, cut to
// its dots), losslessly compressed, so bars keep their exact dots. An image of more colours
// than a sheet has is sent once in full colour behind a stencil of its non-white dots. Sheets
// described by their marks (page_drawing.h) are written mark by mark: a stretched row as one
// row, a shared glyph once per document. The bytes go to a sink as they are made (a CUPS job or
// a file), page by page, so memory stays flat in the number of pages.
#include "support/units.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QImage;

namespace ostrilo {

struct PageDrawing;

class PdfSheetWriter {
public:
    // Receives the document's bytes in order; may raise Error (then the document is abandoned).
    using Sink = std::function<void(const char* data, size_t size)>;

    explicit PdfSheetWriter(Sink sink);
    ~PdfSheetWriter();
    PdfSheetWriter(const PdfSheetWriter&) = delete;
    PdfSheetWriter& operator=(const PdfSheetWriter&) = delete;

    // The document's title (its Info /Title); may be called until finish().
    void setTitle(const QString& title);
    // Starts a page of exactly `pageDots` at `dpi` (MediaBox = dots × 72 / dpi points).
    // A page still open is ended first. Raises Error for a size or resolution below 1.
    void beginPage(QSize pageDots, QSize dpi);
    // Paints the non-white pixels of `image`, from `source` to its right and bottom edges,
    // with `source` at page dot `dest` (from the page's top-left corner); outside the page is cut.
    // A pixel is white when, laid on white paper (its alpha, if any, over white), it is pure
    // white; every other pixel is painted opaque in that colour. Format_Indexed8 (the sheet
    // renderer's), Format_Grayscale8, Format_RGB32 and the two ARGB32 formats are read
    // directly; other formats are converted first.
    void drawImage(const QImage& image, QPoint source, QPoint dest);
    // Paints the marks of a sheet described by its marks, as drawImage paints the sheet's image:
    // the part from `source` to the sheet's right and bottom edges, with `source` at page dot
    // `dest`, cut to the page. Bars stretched from one row and glyphs drawn once per document
    // keep the page small; every dot lands where the sheet has it.
    void drawMarks(const PageDrawing& drawing, QPoint source, QPoint dest);
    void endPage();
    // Ends a page still open and writes the trailer; the sink has the whole document afterwards.
    void finish();

    // Pages ended so far, and bytes handed to the sink so far.
    int pageCount() const;
    uint64_t bytesWritten() const;

    // Once the sink or anything else has raised, the document is abandoned: every later call
    // raises Error, and nothing more is written.

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ostrilo
