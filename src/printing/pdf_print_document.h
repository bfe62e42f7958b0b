#pragma once
// A print document written as PDF (PdfSheetWriter): one page per sheet, each exactly the paper
// in the chosen orientation at the printer's resolution, with images placed at the hard-margin
// offset. Subclasses say where the bytes go (a CUPS job, a file).
//
// The output is begun lazily, when the first page is drawn on or ended, so that it takes the
// title set before the first page ("page 1"). A failure while ending cancels the output before
// the error reaches the caller.
#include "printing/print_document.h"
#include "printing/print_platform.h"

#include <QImage>
#include <QPoint>
#include <memory>
#include <vector>

namespace ostrilo {

class PdfSheetWriter;

class PdfPrintDocument : public PrintDocument {
public:
    // `copiesOfEachPage` > 1 writes every page that many times in a row (for outputs that cannot
    // ask a printer for copies).
    explicit PdfPrintDocument(const DeviceMetrics& metrics, int copiesOfEachPage = 1);
    ~PdfPrintDocument() override;

    void setTitle(const QString& title) override;
    void drawBitmapClipped(QPoint dest, QPoint source, const QImage& image) override;
    bool takesMarks() const override { return true; }
    void drawSheet(QPoint dest, QPoint source, const PageDrawing& drawing) override;
    void newPage() override;
    void end() override;
    void abort() noexcept override;

protected:
    // False: a document on which nothing was drawn and no page was ended produces no output.
    virtual bool printsEmptyDocument() const = 0;
    // Begins the output under `title`, before the first byte.
    virtual void open(const QString& title) = 0;
    virtual void write(const char* data, size_t size) = 0;
    // The whole document was written: hand it over.
    virtual void close() = 0;
    // Drops whatever was begun; never raises.
    virtual void cancel() noexcept = 0;
    // True once the output was begun.
    bool started() const { return m_writer != nullptr; }

private:
    void start();
    void endPage();

    struct Drawing {
        QImage image;  // or, when null, the marks
        std::shared_ptr<const PageDrawing> marks;
        QPoint source, dest;
    };

    DeviceMetrics m_metrics;
    int m_copies;
    std::vector<Drawing> m_pageDrawings;  // what the current page holds, to repeat it
    QString m_title;
    std::unique_ptr<PdfSheetWriter> m_writer;
    enum class State { Open, Ended, Aborted } m_state = State::Open;
};

} // namespace ostrilo
