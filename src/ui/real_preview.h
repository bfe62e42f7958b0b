#pragma once
// The real preview: the pages of the print job as the printer gets them, drawn by the print
// run's own renderer (sheet_job.h) on a worker thread and shown at screen resolution, with page
// navigation, zoom, the non-printable zone in red, the labels a partly used first sheet skips
// shown as used, the labels that fail the readiness checks framed and hatched in red (on the
// screen only: the page image stays the printer's), and "Print all". A few pages stay cached;
// older ones are dropped.
#include "sheet/sheet_job.h"
#include "sheet/verify.h"

#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <list>
#include <map>
#include <vector>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace ostrilo {

class PreviewCanvas;

class RealPreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit RealPreviewWindow(QWidget* parent = nullptr);
    ~RealPreviewWindow() override;

    // Shows the pages of `job` from the page shown now (the last one when fewer remain).
    void setJob(std::shared_ptr<const SheetJob> job);
    // Shows `message` in place of the pages (settings that do not make a job).
    void setProblem(const QString& message);

    int pageCount() const;
    int currentPage() const { return m_page; }  // from 0
    // Pixels per millimetre of paper, divided by the screen's: 1 is the real size.
    double zoom() const { return m_zoom; }
    // True once the page shown has been drawn (tests and pictures wait for it).
    bool pageReady() const;
    QString statusText() const;
    // The drawn page as shown, null while it is being drawn.
    QImage shownImage() const;
    // The labels of the page shown that are marked as failing the readiness checks.
    const std::vector<FailingLabel>& markedLabels() const;
    // The grades of a verification of the job shown, marked on each label (a badge in its
    // corner, labels graded F framed in red); a new job clears them. Null clears them too.
    void setGrades(std::shared_ptr<const VerifyReport> report);
    // The verdict marked on label `cell` of the page shown; null when it has none.
    const LabelVerdict* gradeOf(int cell) const;

public slots:
    void showPage(int page);
    void fitPage();
    void fitWidth();
    void realSize();
    void zoomIn();
    void zoomOut();

signals:
    void printRequested();      // "Print all"
    void schematicRequested();  // back to the schematic
    void pageShown(int page);   // a page has been drawn and is on screen

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class ZoomMode { FitPage, FitWidth, Fixed };
    struct Cached {
        quint64 generation;
        int page;
        QSize size;
        QImage image;
    };

    void buildToolBar();
    void setZoom(double zoom, ZoomMode mode);
    void applyZoomMode();
    QSize pageSizeOnScreen() const;  // in device-independent pixels
    QSize renderSize() const;        // in image pixels
    void refresh();                  // show the page and draw it when needed
    void startNext();
    void finished(quint64 generation, int page, QSize size, const QImage& image,
                  const std::vector<FailingLabel>& failing, const QString& error);
    const Cached* cached(int page, QSize size) const;
    void updateControls();

    std::shared_ptr<const SheetJob> m_job;
    quint64 m_generation = 0;
    QString m_problem;
    int m_page = 0;
    double m_zoom = 1.0;
    ZoomMode m_mode = ZoomMode::FitPage;

    std::list<Cached> m_cache;  // most recently used first
    // The labels marked on each page drawn so far, whatever its size on screen.
    std::map<int, std::vector<FailingLabel>> m_failing;
    QString m_pageError;        // why the page shown could not be drawn
    bool m_busy = false;        // the worker draws a page
    QThreadPool m_pool;         // one worker: one sheet in printer dots at a time
    // The worker's sheet in printer dots, drawn over again for each page: making a new image of
    // a page's size (tens of megabytes at 600 dpi) costs more than drawing the labels.
    std::shared_ptr<QImage> m_sheet = std::make_shared<QImage>();

    QPushButton *FirstPageBt, *PrevPageBt, *NextPageBt, *LastPageBt;
    QSpinBox* PageSpin;
    QLabel* PageCountLabel;
    QPushButton *FitPageBt, *FitWidthBt, *RealSizeBt, *ZoomOutBt, *ZoomInBt;
    QLabel* ZoomLabel;
    QPushButton* PreviewPrintBt;
    QPushButton* SchematicBt;
    QScrollArea* Scroll;
    PreviewCanvas* Canvas;
    QLabel* StatusLabel;
};

} // namespace ostrilo
