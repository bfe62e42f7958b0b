#include "ui/error_box.h"

#include <QMessageBox>
#include <QString>
#include <exception>

namespace ostrilo {

void showingErrors(QWidget* parent, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        QMessageBox::critical(parent, QStringLiteral("Ostrilo"), QString::fromUtf8(e.what()));
    }
}

} // namespace ostrilo
