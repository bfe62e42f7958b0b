#pragma once
// The standard error box: how a window shows an error its logic raised; and the window's
// standard questions, whose buttons carry mnemonics.
#include <QMessageBox>
#include <functional>

class QString;
class QWidget;

namespace ostrilo {

// Runs a window's handler: an error it raises is shown in the standard error box over `parent`
// ("Ostrilo", the message as it stands) and the window stays usable.
void showingErrors(QWidget* parent, const std::function<void()>& body);

// A Yes / No question; true for Yes. No is the default.
bool askYesNo(QWidget* parent, const QString& title, const QString& text);
// The Save / Discard / Cancel question about something changed and not saved; Save is the default.
QMessageBox::StandardButton askSaveDiscardCancel(QWidget* parent, const QString& text);
// Gives the standard buttons of `box` their mnemonics in the user's language.
void setButtonMnemonics(QMessageBox* box);

} // namespace ostrilo
