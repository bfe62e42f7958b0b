#include "printing/pdf_print_document.h"

#include "printing/pdf_sheet_writer.h"
#include "support/errors.h"

#include <QImage>
#include <algorithm>

namespace ostrilo {

PdfPrintDocument::PdfPrintDocument(const DeviceMetrics& metrics, int copiesOfEachPage)
    : m_metrics(metrics), m_copies(std::max(copiesOfEachPage, 1))
{
}

PdfPrintDocument::~PdfPrintDocument() = default;

void PdfPrintDocument::setTitle(const QString& title) { m_title = title; }

void PdfPrintDocument::start()
{
    if (m_state != State::Open)
        throw Error(QStringLiteral("The print document has already ended"));
    if (m_writer)
        return;
    const QString title = m_title.isEmpty() ? QStringLiteral("Ostrilo") : m_title;
    open(title);
    m_writer = std::make_unique<PdfSheetWriter>([this](const char* data, size_t size) { write(data, size); });
    m_writer->setTitle(title);
    m_writer->beginPage(m_metrics.physicalSize, m_metrics.pixelsPerInch);
}

void PdfPrintDocument::drawBitmapClipped(QPoint dest, QPoint source, const QImage& image)
{
    start();
    // The caller places the image on the printable area; the page begins at the sheet's edge.
    const QPoint onSheet = dest + QPoint(m_metrics.physicalOffset.cx, m_metrics.physicalOffset.cy);
    m_writer->drawImage(image, source, onSheet);
    if (m_copies > 1)
        m_pageDrawings.push_back({image, nullptr, source, onSheet});  // shares the pixels, copies nothing
}

void PdfPrintDocument::drawSheet(QPoint dest, QPoint source, const PageDrawing& drawing)
{
    start();
    const QPoint onSheet = dest + QPoint(m_metrics.physicalOffset.cx, m_metrics.physicalOffset.cy);
    m_writer->drawMarks(drawing, source, onSheet);
    if (m_copies > 1)
        m_pageDrawings.push_back({QImage(), std::make_shared<PageDrawing>(drawing), source, onSheet});
}

void PdfPrintDocument::endPage()
{
    m_writer->endPage();
    for (int copy = 1; copy < m_copies; ++copy) {
        m_writer->beginPage(m_metrics.physicalSize, m_metrics.pixelsPerInch);
        for (const Drawing& d : m_pageDrawings) {
            if (d.marks)
                m_writer->drawMarks(*d.marks, d.source, d.dest);
            else
                m_writer->drawImage(d.image, d.source, d.dest);
        }
        m_writer->endPage();
    }
    m_pageDrawings.clear();
}

void PdfPrintDocument::newPage()
{
    start();
    endPage();
    m_writer->beginPage(m_metrics.physicalSize, m_metrics.pixelsPerInch);
}

void PdfPrintDocument::end()
{
    if (m_state != State::Open)
        throw Error(QStringLiteral("The print document has already ended"));
    try {
        if (m_writer || printsEmptyDocument()) {
            start();
            endPage();
            m_writer->finish();
            close();
        }
        m_state = State::Ended;
    } catch (...) {
        abort();
        throw;
    }
}

void PdfPrintDocument::abort() noexcept
{
    if (m_state != State::Open)
        return;
    m_state = State::Aborted;
    m_writer.reset();
    m_pageDrawings.clear();
    cancel();
}

} // namespace ostrilo
