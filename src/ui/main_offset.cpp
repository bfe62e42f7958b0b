// The main window's printer offset (remembered per printer, shown in the window's unit) and the
// calibration page that measures it.
#include "ui/main_form.h"

#include "sheet/calibration.h"
#include "sheet/printer_offset.h"
#include "ui/printer_panels.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace ostrilo {

// The name is empty when no paper is loaded. The methods below check paperLoaded() before they
// read or store an offset, so no offset is ever stored under the empty name.
QString MainWindow::activePrinterName() const
{
    return paperLoaded() ? m_man->PrinterInfo.PrinterName : QString();
}

void MainWindow::showPrinterOffset()
{
    // The settings start from their defaults, with the window's unit. Without a paper, the fields
    // show the default offset rather than the previous printer's offset.
    SheetSettings s;
    s.unit = m_curUnit;
    if (paperLoaded())
        setOffsetFields(s, loadPrinterOffset(activePrinterName()));
    MorePanel->OffsetXEdit->setText(s.offsetX);
    MorePanel->OffsetYEdit->setText(s.offsetY);
    MorePanel->OffsetUnitLabel->setText(curUnitStr());
    // This only restarts the real preview's timer when that preview is visible.
    scheduleRealPreview();
}

void MainWindow::offsetEditDone()
{
    guarded([this] {
        if (!paperLoaded())
            return;
        // offsetFromFields may throw on text that does not convert. The catch puts back the stored
        // offset before guarded() reports the error.
        SheetSettings s = settings();
        try {
            const PrinterOffset offset = offsetFromFields(s);
            savePrinterOffset(activePrinterName(), offset);
        } catch (...) {
            showPrinterOffset();  // back to the offset in force
            throw;
        }
        // Rewriting the fields from the stored offset shows the value as it was saved, in the
        // window's unit.
        showPrinterOffset();
    });
}

void MainWindow::calibrationBtClick()
{
    guarded([this] {
        // No calibration page is printed while a print run is going on.
        if (!paperLoaded() || m_running)
            return;
        QString file;
        if (m_man->printsToFile()) {
            file = QFileDialog::getSaveFileName(this, tr("Print the calibration page to a PDF file"),
                                                QStringLiteral("calibration.pdf"), tr("PDF files (*.pdf)"));
            // Cancelling the file dialog gives an empty name, and nothing is printed.
            if (file.isEmpty())
                return;
        }
        SheetSettings s = settings();
        const QString waiting = printCalibrationPage(s, *m_man, file);
        // The settings are written back before any message, whether or not the page was handed
        // over.
        writeBack(s);
        // A non-empty text means the page is waiting rather than printed, so it is shown as a
        // warning instead of the success message.
        if (!waiting.isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Ostrilo"), waiting);
            return;
        }
        QMessageBox::information(this, QStringLiteral("Ostrilo"),
                                 tr("The calibration page was printed. Lay it on a sheet of labels against "
                                    "the light, or measure its rulers from the paper's edges, and type "
                                    "the difference as the printer's offset."));
    });
}

} // namespace ostrilo
