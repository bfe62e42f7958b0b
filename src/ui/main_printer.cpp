// The main window's printer controls: the printer and paper lists, the two floating panels
// ("More options", "Information") and what each of their controls does to the printer manager.
#include "ui/main_form.h"

#include "printing/paper.h"
#include "printing/print_quality.h"
#include "support/errors.h"
#include "ui/printer_panels.h"
#include "support/numeric.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ostrilo {

void MainWindow::refreshPanels()
{
    if (!paperLoaded())
        return;
    // The manager reads its settings again before both panels show them.
    m_man->refreshSettings();
    showPrinterSettings();
}

void MainWindow::showPrinterSettings()
{
    updateOptionsPanel(*m_man, PapersCombo, *MorePanel);
    updateInfoPanel(*m_man, m_man->printing(), *MorePanel, *InfoPanel);
    // The page is redrawn through a queued call, so it runs after the current event has finished.
    postPageChanged();
}

void MainWindow::printersComboChange(int index)
{
    guarded([this, index] {
        // The combo is matched to the manager by name. A negative result means the name is
        // unknown, and nothing changes.
        const int printer = m_man->findPrinterIndexByName(PrintersCombo->itemText(index));
        if (printer < 0)
            return;
        try {
            activatePrinter(printer);
            // m_chosenPrinter is updated only after activation succeeds, so the catch below always
            // knows the last working entry.
            m_chosenPrinter = index;
            chooseProductPaper();
        } catch (...) {
            // Back to the printer chosen before, so the manager and the lists agree again
            // (its job settings start afresh from the driver's defaults).
            PrintersCombo->setCurrentIndex(m_chosenPrinter);
            // A negative index means no printer was ever chosen, so there is nothing to
            // reactivate.
            if (m_chosenPrinter >= 0) {
                try {
                    // A failure here is swallowed so that the first error is the one reported.
                    activatePrinter(m_man->findPrinterIndexByName(PrintersCombo->itemText(m_chosenPrinter)));
                } catch (...) {
                }
            }
            throw;
        }
    });
}

void MainWindow::activatePrinter(int printer)
{
    // The printer is set first, because the Papers, Resolutions and Bins lists read below belong
    // to the active printer.
    m_man->setActivePrinter(printer);

    PapersCombo->clear();
    for (const PrinterPaper& p : m_man->Papers)
        PapersCombo->addItem(paperWindowName(p.Name, p.ID), int(p.ID));
    QComboBox* resol = MorePanel->ResolCombo;
    resol->clear();
    for (const PrinterResolution& r : m_man->Resolutions)
        resol->addItem(resolutionItemText(QSize{r.ResX, r.ResY}), QSize(r.ResX, r.ResY));
    QComboBox* bins = MorePanel->BinsCombo;
    bins->clear();
    for (const PaperSource& b : m_man->Bins)
        bins->addItem(b.Name, int(b.ID));

    showPrinterSettings();
    showPrinterOffset();
    // These controls are enabled only once a printer is active.
    for (QWidget* w : std::initializer_list<QWidget*>{PapersCombo, resol, MoreBt, ShowInfoBt, PrintBt, PreviewBt,
                                                       RealPreviewBt, MorePanel->OffsetXEdit, MorePanel->OffsetYEdit,
                                                       MorePanel->CalibrationBt})
        w->setEnabled(true);
}

void MainWindow::papersComboChange(int index)
{
    guarded([this, index] {
        const int code = PapersCombo->itemData(index).toInt();
        // Back to the paper in force: a cancelled or failed custom size changes nothing.
        auto restore = [this] {
            // This selects the entry whose data equals the manager's current paper size.
            PapersCombo->setCurrentIndex(PapersCombo->findData(int(m_man->paperSize())));
        };
        // The entry with code 256 asks for a custom width and height before the size is set.
        if (code == 256) {
            auto ask = [this](const QString& prompt, double& value) {
                bool ok = false;
                const QString text = QInputDialog::getText(this, tr("Custom paper size"), prompt.arg(curUnitStr()),
                                                           QLineEdit::Normal, QString(), &ok);
                // A cancelled or empty answer stops the custom size.
                if (!ok || text.isEmpty())
                    return false;
                // readLength may throw on bad text. The catch below then restores the combo and
                // rethrows.
                value = readLength(text);
                return true;
            };
            double w = 0, h = 0;
            try {
                if (!ask(tr("Enter width [%1]"), w) || !ask(tr("Enter height [%1]"), h)) {
                    restore();
                    return;
                }
            } catch (...) {
                restore();
                throw;
            }
            // The size is checked under a name built from the two numbers; for example, 100 and 50
            // give "100x50".
            if (const QString problem = customPaperProblem(QStringLiteral("%1x%2").arg(w).arg(h), w, h, m_man->measureUnit());
                !problem.isEmpty()) {
                restore();
                throw Error(problem);
            }
            m_man->setPaperLength(float(h));
            m_man->setPaperWidth(float(w));
        }
        m_man->setPaperSize(int16_t(code));
        showPrinterSettings();
    });
}

void MainWindow::qualityComboChange(int index)
{
    guarded([this, index] {
        // An index of -1, which QComboBox reports when it has no current item, or any index past
        // the table is ignored.
        if (index < 0 || size_t(index) >= kPrintQualities.size())
            return;
        // The cast through int32_t keeps the bit pattern of negative quality codes.
        m_man->setPrintQuality(uint32_t(int32_t(kPrintQualities[size_t(index)].code)));
        updateInfoPanel(*m_man, m_man->printing(), *MorePanel, *InfoPanel);
    });
}

void MainWindow::binsComboChange(int index)
{
    guarded([this, index] {
        m_man->setBin(MorePanel->BinsCombo->itemData(index).toInt());
        updateInfoPanel(*m_man, m_man->printing(), *MorePanel, *InfoPanel);
    });
}

void MainWindow::resolComboChange(int index)
{
    guarded([this, index] {
        const QSize pair = MorePanel->ResolCombo->itemData(index).toSize();
        m_man->setResolution(QSize{pair.width(), pair.height()});
        updateInfoPanel(*m_man, m_man->printing(), *MorePanel, *InfoPanel);
        // Resolution and orientation change the page, so the schematic is redrawn. Quality and bin
        // only update the information panel.
        postPageChanged();
    });
}

void MainWindow::orientationRadioClick(int tag)
{
    guarded([this, tag] {
        m_man->setOrientation(tag);
        updateInfoPanel(*m_man, m_man->printing(), *MorePanel, *InfoPanel);
        postPageChanged();
    });
}

void MainWindow::moreBtClick()
{
    // This toggles the panel, which is placed next to its button only when it is shown.
    MorePanel->setVisible(!MorePanel->isVisible());
    if (MorePanel->isVisible()) {
        placePanel(MorePanel, MoreBt);
        MorePanel->QualityCombo->setFocus();  // the keyboard goes on in the panel
    }
}

void MainWindow::showInfoBtClick()
{
    InfoPanel->setVisible(!InfoPanel->isVisible());
    if (InfoPanel->isVisible())
        placePanel(InfoPanel, ShowInfoBt);
}

void MainWindow::refreshLabelClick()
{
    guarded([this] { refreshPanels(); });
}

void MainWindow::choosePrinterClick()
{
    // This opens the printer list as a keyboard shortcut would.
    PrintersCombo->setFocus(Qt::ShortcutFocusReason);
    PrintersCombo->showPopup();
}

} // namespace ostrilo
