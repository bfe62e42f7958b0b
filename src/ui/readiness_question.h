#pragma once
// The question "Print anyway?" that lists the readiness warnings of a run (see
// sheet/readiness.h) before anything is printed. Cancel is the default answer.
#include <QStringList>

class QMessageBox;
class QWidget;

namespace ostrilo {

// The question box, not yet shown (the screenshots show it without a run).
QMessageBox* makeReadinessQuestion(QWidget* parent, const QStringList& warnings);

// Asks it modally; true when the user chose to print anyway.
bool askToPrintAnyway(QWidget* parent, const QStringList& warnings);

} // namespace ostrilo
