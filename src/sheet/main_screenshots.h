#pragma once
// Pictures of the main window for the user documentation, taken from the running program
// (scripts/screenshots runs it under Xvfb): the window as it starts, after "Preview" on a
// printer, and with both printer panels open.
#include <QString>

namespace ostrilo {

class TMainForm;

// Shows `form`, takes main.png, chooses `printer` (the first one when empty or absent),
// presses "Preview" and takes main-preview.png, then opens both panels and takes
// main-panels.png, all into `dir`. Returns false, with a message on stderr, when a picture
// could not be written.
bool takeScreenshots(TMainForm& form, const QString& dir, const QString& printer);

} // namespace ostrilo
