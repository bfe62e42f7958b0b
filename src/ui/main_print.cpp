// "Print all" from the main window: the checks before a run, the run controls disabled and
// enabled again in their order, and the message panel with the progress and Cancel.
#include "ui/main_form.h"

#include "sheet/print_run.h"
#include "sheet/readiness.h"
#include "support/errors.h"
#include "sheet/sheet_job.h"
#include "ui/notice_bar.h"
#include "ui/readiness_question.h"
#include "ui/verify_action.h"
#include "ui/printer_panels.h"
#include "support/numeric.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <limits>

namespace ostrilo {

void MainWindow::setRunControlsEnabled(bool enabled)
{
    m_notices->setHeld(!enabled);  // a notice never interrupts the run
    if (!enabled) {
        for (QWidget* w : std::initializer_list<QWidget*>{PrintBt, PrintersCombo, PapersCombo, MoreBt})
            w->setEnabled(false);
        MorePanel->hide();
        ShowInfoBt->setEnabled(false);
        InfoPanel->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{MmRadio, InRadio, BarcodeGroup, DistributionGroup, OpenDataBt})
            w->setEnabled(false);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{OpenDataBt, MmRadio, InRadio, BarcodeGroup, DistributionGroup,
                                                       ShowInfoBt, MoreBt, PapersCombo, PrintersCombo, PrintBt})
        w->setEnabled(true);
    MsgLabel->clear();
    MsgPanel->hide();
}

// The print run's own words in the user's language: its fixed texts and the few it fills in.
QString MainWindow::runText(const QString& text) const
{
    static const QRegularExpression page(QStringLiteral("^Printing page (\\d+)\\.\\.\\.$"));
    static const QRegularExpression done(QStringLiteral("^Completed successfully, (\\d+) sheets were printed$"));
    if (text == u"Printing...")
        return tr("Printing...");
    if (text == u"Printing page...")
        return tr("Printing page...");
    if (text == u"Completed successfully")
        return tr("Completed successfully");
    if (const QRegularExpressionMatch m = page.match(text); m.hasMatch())
        return tr("Printing page %1...").arg(m.captured(1));
    if (const QRegularExpressionMatch m = done.match(text); m.hasMatch())
        return tr("Completed successfully, %1 sheets were printed").arg(m.captured(1));
    return text;
}

void MainWindow::showProgress(const QString& text)
{
    MsgLabel->setText(runText(text));
    emit progressShown(text);
}

// The checks before a run and what it is read from: the codes or the table, the paper, the
// first label, the readiness warnings and the file of a printer that writes one, the copies.
// False when the run does not start; `warningsAnswered` tells the user already answered the
// readiness warnings.
bool MainWindow::prepareRun(PrintRunInput& input, SheetSettings& s, bool& warningsAnswered)
{
    input.table = tableLabels(s);  // the table window's labels, while it is on
    input.dataList = CodeList(m_codeList && !input.table ? m_codeList() : QStringList());
    // A list of only empty entries has nothing to print either.
    if (input.table ? input.table->isEmpty() : RunCodes(input.dataList).isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Ostrilo"), tr("Enter the codes to be printed..."));
        openDataBtClick();
        return false;
    }
    if (!paperLoaded())
        return false;
    // The first label and the grid are checked before a file is asked for.
    (void)makeSheetJob(input.dataList, s, m_man->PaperInfo);
    if (m_verify && !m_verify->checkBeforePrinting())
        return false;
    if (m_man->printsToFile()) {
        // What the readiness checks find (a module the printer cannot make, symbols that may
        // not scan) is said before a file is asked for, not after.
        const ReadinessReport ready = checkReadiness(s, m_man->PaperInfo,
                                                     input.table ? RunCodes(input.table) : RunCodes(input.dataList));
        if (ready.refused())
            throw Error(ready.refusals.join(u'\n'));
        if (!ready.warnings.isEmpty() && !askToPrintAnyway(this, ready.warnings))
            return false;
        warningsAnswered = true;
        input.outputFile = QFileDialog::getSaveFileName(this, tr("Print to PDF file"), QStringLiteral("labels.pdf"),
                                                        tr("PDF files (*.pdf)"));
        if (input.outputFile.isEmpty())
            return false;
    }
    input.copiesText = MorePanel->CopiesEdit->text();
    input.maxCopies = MorePanel->maxCopies();

    input.codeListFile = input.table ? input.table->source : m_codeListFile ? m_codeListFile() : QString();
    return true;
}

// The run controls off and the message panel, with an empty bar and Cancel, over the preview.
void MainWindow::showRunPanel()
{
    setRunControlsEnabled(false);
    MsgProgress->setRange(0, 1);
    MsgProgress->setValue(0);
    MsgProgress->setFormat(QString());
    MsgCancelBt->setEnabled(true);
    MsgPanel->adjustSize();
    MsgPanel->move(PrevPanel->geometry().center() - MsgPanel->rect().center());
    MsgPanel->show();
    MsgPanel->raise();
}

// What the run shows in the message panel and asks the window while it prints.
PrintRunHooks MainWindow::runHooks(bool warningsAnswered)
{
    PrintRunHooks hooks;
    hooks.progress = [this](const QString& text) { showProgress(text); };
    // The bar counts the sheets done and names the one being printed.
    hooks.sheetProgress = [this](int sheet, int sheets) {
        MsgProgress->setRange(0, std::max(sheets, 1));
        MsgProgress->setValue(std::min(sheet - 1, MsgProgress->maximum()));
        MsgProgress->setFormat(tr("page %1 of %2").arg(sheet).arg(sheets));
    };
    hooks.processEvents = [] { QCoreApplication::processEvents(); };
    hooks.cancelRequested = [this] { return m_cancelRequested; };
    hooks.confirmWarnings = [this, warningsAnswered](const QStringList& warnings) {
        return warningsAnswered || askToPrintAnyway(this, warnings);
    };
    return hooks;
}

// The run has ended: the settings it used (the font it fitted) go back into the window.
void MainWindow::endRun(const SheetSettings& s)
{
    m_running = false;
    writeBack(s);
    m_font = s.font;
}

// How the run ended, said in a message box; the bar is full when the document was handed over.
void MainWindow::showRunResult(const PrintRunResult& result)
{
    if (result.status == PrintRunResult::Completed) {
        MsgProgress->setValue(MsgProgress->maximum());
        QMessageBox::information(this, QStringLiteral("Ostrilo"), runText(result.message));
    } else if (result.status == PrintRunResult::Waiting) {
        MsgProgress->setValue(MsgProgress->maximum());
        QMessageBox::warning(this, QStringLiteral("Ostrilo"), result.message);
    } else if (result.status == PrintRunResult::Cancelled) {
        showProgress(tr("Cancelled"));
        QMessageBox::information(this, QStringLiteral("Ostrilo"), tr("Cancelled"));
    }
}

void MainWindow::printAll()
{
    guarded([this] {
        if (m_running)
            return;
        // A table still being read is printed when its labels are made: the window stays live
        // meanwhile instead of waiting for the read.
        if (!tableLabelsReady()) {
            m_printWhenRead = true;
            countTableLabels();
            if (m_tableCounting) {
                showStatus(tr("Reading the table; printing starts when it is read..."));
                return;
            }
        }
        m_printWhenRead = false;
        PrintRunInput input;
        SheetSettings s = settings();
        bool warningsAnswered = false;
        if (!prepareRun(input, s, warningsAnswered))
            return;
        showRunPanel();
        m_running = true;
        m_cancelRequested = false;
        const PrintRunHooks hooks = runHooks(warningsAnswered);

        PrintRunResult result;
        try {
            result = ostrilo::printAll(input, s, *m_man, hooks);  // shows "Printing..." first
        } catch (...) {
            endRun(s);
            setRunControlsEnabled(true);
            throw;
        }
        endRun(s);
        MsgCancelBt->setEnabled(false);
        if (m_closeWhenIdle) {
            setRunControlsEnabled(true);
            close();
            return;
        }
        showRunResult(result);
        setRunControlsEnabled(true);
    });
}

} // namespace ostrilo
