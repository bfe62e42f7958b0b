/*
 * Saves three PNG pictures of the main window into a directory. The window moves from its first
 * state to a preview on a chosen printer, and then to both panels open. Each step builds on the
 * one before it.
 */
#include "sheet/main_screenshots.h"

#include "sheet/main_form.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

namespace ostrilo {

namespace {

// Lets the window paint and run what it has posted.
void settle()
{
    QElapsedTimer t;
    t.start();
    // Runs the event loop in slices of up to 50 ms until 300 ms have passed, so the posted events
    // have run and the window is painted before the grab.
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool save(TMainForm& form, const QString& dir, const char* name)
{
    settle();
    const QString path = QDir(dir).filePath(QLatin1String(name));
    if (form.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "ostrilo: could not write %s\n", qPrintable(path));
    return false;
}

void click(TMainForm& form, const char* button)
{
    // A button that is not found is skipped silently.
    if (auto* b = form.findChild<QPushButton*>(QLatin1String(button)))
        b->click();
}

} // namespace

bool takeScreenshots(TMainForm& form, const QString& dir, const QString& printer)
{
    // mkpath also creates missing parent directories.
    QDir().mkpath(dir);
    form.show();
    if (!save(form, dir, "main.png"))
        return false;

    auto* printers = form.findChild<QComboBox*>(QStringLiteral("PrintersCombo"));
    int i = printers->findText(printer);
    // A printer that is not in the list falls back to the first entry, and an empty list chooses
    // none.
    if (i < 0)
        i = printers->count() > 0 ? 0 : -1;
    if (i >= 0) {
        printers->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted here for the form to react to.
        emit printers->activated(i);  // as the user's choice
    }
    settle();
    click(form, "PreviewBt");
    if (!save(form, dir, "main-preview.png"))
        return false;

    click(form, "MoreBt");
    click(form, "ShowInfoBt");
    return save(form, dir, "main-panels.png");
}

} // namespace ostrilo
