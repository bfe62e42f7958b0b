#include "printing/pdf_print_document.h"

#include "printing/pdf_sheet_writer.h"
#include "support/errors.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

} // namespace

PdfPrintDocument::PdfPrintDocument(const DeviceMetrics& metrics, const QString& title, int copiesOfEachPage)
    : m_metrics(metrics), m_title(title.isEmpty() ? QStringLiteral("Ostrilo") : title),
      m_copies(std::max(copiesOfEachPage, 1))
{
}

PdfPrintDocument::~PdfPrintDocument() = default;

// Runs one step of the document; a failure cancels the output before it reaches the caller.
template <class F>
auto PdfPrintDocument::guarded(F f) -> decltype(f())
{
    if (m_state != State::Open)
        throw Error(Say::tr("The print document has already ended"));
    try {
        return f();
    } catch (...) {
        abort();
        throw;
    }
}

void PdfPrintDocument::start()
{
    if (m_writer)
        return;
    open(m_title);
    m_writer = std::make_unique<PdfSheetWriter>([this](const char* data, size_t size) { write(data, size); });
    m_writer->setTitle(m_title);
}

void PdfPrintDocument::writePage(const std::function<void(QPoint onSheet)>& draw, QPoint dest)
{
    start();
    // The caller places the sheet on the printable area; the page begins at the paper's edge.
    const QPoint onSheet = dest + QPoint(m_metrics.physicalOffset.width(), m_metrics.physicalOffset.height());
    for (int copy = 0; copy < m_copies; ++copy) {
        m_writer->beginPage(m_metrics.physicalSize, m_metrics.pixelsPerInch);
        draw(onSheet);
        m_writer->endPage();
    }
}

void PdfPrintDocument::page(const QImage& image, QPoint source, QPoint dest)
{
    guarded([&] {
        writePage([&](QPoint onSheet) {
            if (image.width() >= 1 && image.height() >= 1)
                m_writer->drawImage(image, source, onSheet);
        }, dest);
    });
}

void PdfPrintDocument::page(const PageDrawing& drawing, QPoint source, QPoint dest)
{
    guarded([&] { writePage([&](QPoint onSheet) { m_writer->drawMarks(drawing, source, onSheet); }, dest); });
}

QString PdfPrintDocument::end()
{
    return guarded([&] {
        QString note;
        if (m_writer || printsEmptyDocument()) {
            if (!m_writer)  // no sheet at all: an empty page
                writePage([](QPoint) {}, {});
            m_writer->finish();
            note = close();
        }
        m_state = State::Ended;
        return note;
    });
}

void PdfPrintDocument::abort() noexcept
{
    if (m_state != State::Open)
        return;
    m_state = State::Aborted;
    m_writer.reset();
    cancel();
}

} // namespace ostrilo
