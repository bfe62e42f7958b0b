#pragma once
// The standard error box: how a window shows an error its logic raised.
#include <functional>

class QWidget;

namespace ostrilo {

// Runs a window's handler: an error it raises is shown in the standard error box over `parent`
// ("Ostrilo", the message as it stands) and the window stays usable.
void showingErrors(QWidget* parent, const std::function<void()>& body);

} // namespace ostrilo
