/*
 * Builds the main window with its object name, title and a fixed 700 × 600 size.
 */
#include "sheet/main_form.h"

namespace ostrilo {

TMainForm::TMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ostrilo"));
    setFixedSize(700, 600);
}

} // namespace ostrilo
