// "Verify" in the main window: the action, its grades shown on the real preview.
#include "ui/main_form.h"

#include "ui/real_preview.h"
#include "ui/verify_action.h"

#include <QAction>

namespace ostrilo {

void MainWindow::setUpVerify()
{
    m_verify = new VerifyAction(this);
    addAction(m_verify->action());  // its shortcut works until a menu holds it
    // The grades go onto the pages of the job just verified.
    connect(m_verify, &VerifyAction::verified, this, [this](std::shared_ptr<const VerifyReport> report) {
        if (RealPreview->isVisible())
            updateRealPreview();
        else
            RealPreviewBtClick();
        RealPreview->setGrades(std::move(report));
    });
}

} // namespace ostrilo
