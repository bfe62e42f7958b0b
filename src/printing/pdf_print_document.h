#pragma once
// A print document written as PDF (PdfSheetWriter): one page per sheet, each exactly the paper
// in the chosen orientation at the printer's resolution, with the sheet placed at the
// hard-margin offset. Subclasses say where the bytes go (a CUPS job, a file).
//
// The output is begun lazily, with the first page (or at the end, for a printer that makes a
// document without pages), so that a run that sends nothing leaves nothing behind. A failure
// cancels the output before the error reaches the caller.
#include "printing/printer_driver.h"

#include <QString>
#include <functional>
#include <memory>

namespace ostrilo {

class PdfSheetWriter;

class PdfPrintDocument : public PrintDocument {
public:
    // `copiesOfEachPage` > 1 writes every page that many times in a row (for outputs that cannot
    // ask a printer for copies). `title` is the job's name and the PDF's title.
    PdfPrintDocument(const DeviceMetrics& metrics, const QString& title, int copiesOfEachPage = 1);
    ~PdfPrintDocument() override;

    void page(const QImage& image, QPoint source, QPoint dest) override;
    bool takesMarks() const override { return true; }
    void page(const PageDrawing& drawing, QPoint source, QPoint dest) override;
    QString end() override;
    void abort() noexcept override;

protected:
    // False: a document without pages produces no output at all.
    virtual bool printsEmptyDocument() const = 0;
    // Begins the output under `title`, before the first byte.
    virtual void open(const QString& title) = 0;
    virtual void write(const char* data, size_t size) = 0;
    // The whole document was written: hand it over (see PrintDocument::end for the result).
    virtual QString close() = 0;
    // Drops whatever was begun; never raises.
    virtual void cancel() noexcept = 0;

private:
    void start();
    // Writes a page (and its copies), `draw` placing the sheet at `onSheet` of the page.
    void writePage(const std::function<void(QPoint onSheet)>& draw, QPoint dest);
    template <class F>
    auto guarded(F f) -> decltype(f());

    DeviceMetrics m_metrics;
    QString m_title;
    int m_copies;
    std::unique_ptr<PdfSheetWriter> m_writer;
    enum class State { Open, Ended, Aborted } m_state = State::Open;
};

} // namespace ostrilo
