// "Print all" from the main window, until the print run is in place: the checks before a run.
#include "sheet/main_form.h"

#include <QMessageBox>

namespace ostrilo {

void TMainForm::setRunControlsEnabled(bool) {}

void TMainForm::showProgress(const QString& text)
{
    emit progressShown(text);
}

void TMainForm::PrintAll()
{
    guarded([this] {
        if ((m_codeList ? m_codeList() : QStringList()).isEmpty()) {
            QMessageBox::information(this, QStringLiteral("Ostrilo"), QStringLiteral("Enter the codes to be printed..."));
            OpenDataBtClick();
            return;
        }
        QMessageBox::information(this, QStringLiteral("Ostrilo"), QStringLiteral("Printing is not available yet."));
    });
}

} // namespace ostrilo
