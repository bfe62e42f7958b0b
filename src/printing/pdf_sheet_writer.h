#pragma once
// Writes print documents as PDF, streaming: each page is exactly the paper in the chosen
// orientation, and sheet images are placed 1:1 in printer dots with white left out (never
// painted), each colour as a 1-bit stencil, losslessly compressed, so bars keep their exact
// dots. The bytes go to a sink as they are made (a CUPS job or a file), so memory stays flat
// in the number of pages.
#include "printing/units.h"

#include <QPoint>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

class QImage;

namespace ostrilo {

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
    void beginPage(TSize pageDots, TSize dpi);
    // Paints the non-white pixels of `image`, from `source` to its right and bottom edges,
    // with `source` at page dot `dest` (from the page's top-left corner); outside the page is cut.
    void drawImage(const QImage& image, QPoint source, QPoint dest);
    void endPage();
    // Writes the trailer; the sink has the whole document afterwards.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ostrilo
