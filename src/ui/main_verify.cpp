// "Verify" in the main window: the action, its grades shown on the real preview.
#include "ui/main_form.h"

#include "ui/real_preview.h"
#include "ui/verify_action.h"

#include <QAction>
#include <QMenu>

namespace ostrilo {

void MainWindow::setUpVerify()
{
    m_verify = new VerifyAction(this);
    // Printer ▸ Verify, then "Verify before printing" with the grades printed without asking.
    printerMenu()->addAction(m_verify->action());
    printerMenu()->addAction(m_verify->beforePrintingAction());
    printerMenu()->addActions(m_verify->gradeActions());
    // The grades go onto the pages of the job just verified.
    connect(m_verify, &VerifyAction::verified, this, [this](std::shared_ptr<const VerifyReport> report) {
        if (RealPreview->isVisible())
            updateRealPreview();
        else
            realPreviewBtClick();
        RealPreview->setGrades(std::move(report));
    });
}

} // namespace ostrilo
