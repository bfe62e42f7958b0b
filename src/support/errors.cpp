#include "support/errors.h"

#include <QMessageBox>
#include <QString>

namespace ostrilo {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

void showingErrors(QWidget* parent, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        QMessageBox::critical(parent, QStringLiteral("Ostrilo"), QString::fromUtf8(e.what()));
    }
}

} // namespace ostrilo
