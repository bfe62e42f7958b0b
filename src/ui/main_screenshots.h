#pragma once
// Pictures of the main window for the user documentation, taken from the running program
// (scripts/screenshots runs it under Xvfb): the window as it starts, after "Preview" on a
// printer, and with both printer panels open; then the data source window, the generator help
// window, the About window, the question before a run whose labels may not scan, the label
// product chooser and the real preview (at the window's first size and at 1600 × 1000); and,
// from runs of their own, the window at twice the scale and in German.
#include <QString>

namespace ostrilo {

class MainWindow;

// Shows `form`, takes main.png, chooses `printer` (the first one when empty or absent),
// presses "Preview" and takes main-preview.png and main-800x600.png, then opens both panels and takes
// main-panels.png, then data-source.png and help.png (EXAMPLE 1 run from the help window) and
// about.png, then notice.png (the main window with the bar of an online notice), then
// templates.png (the label product chooser, from which Avery L7160 is chosen), preview.png (the
// real preview of a three-page job of Code 128 codes at fit page), main-large.png (the same
// window at 1600 × 1000) and verify.png (that job verified, the grades on its labels), all into
// `dir`. Returns false, with a message on stderr, when a
// picture could not be written.
bool takeScreenshots(MainWindow& form, const QString& dir, const QString& printer);
// With a printer chosen and "Preview" pressed, the window at 1000 × 680 as `name` (the program
// runs at twice the scale for it: main-scale2.png).
bool takeScaledScreenshot(MainWindow& form, const QString& dir, const QString& printer, const char* name);
// The window at 1024 × 700 after "Preview" and the question before a run whose labels may not
// scan, in the language the program runs in: main-LANGUAGE.png and readiness-LANGUAGE.png.
bool takeLanguageScreenshots(MainWindow& form, const QString& dir, const QString& printer, const QString& language);

} // namespace ostrilo
