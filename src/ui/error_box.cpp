/*
 * Wraps the program's message boxes. showingErrors runs a handler and turns any std::exception it
 * throws into a critical box titled "Ostrilo" that shows the exception's text. askYesNo and
 * askSaveDiscardCancel build modal question boxes and pass them through setButtonMnemonics before
 * exec, so their standard buttons get translated captions with mnemonics. trBox and the marked
 * captions share the "ostrilo::ErrorBox" context, so each lookup finds the strings marked for it.
 */
#include "ui/error_box.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <exception>

namespace ostrilo {

namespace {

// QT_TRANSLATE_NOOP only marks the captions, so this lookup must use the same context for the
// translations to be found.
QString trBox(const char* text)
{
    return QCoreApplication::translate("ostrilo::ErrorBox", text);
}

} // namespace

void showingErrors(QWidget* parent, const std::function<void()>& body)
{
    // Only std::exception and its subclasses are caught. The text of what() is read as UTF-8, and
    // nothing more happens after the box closes.
    try {
        body();
    } catch (const std::exception& e) {
        QMessageBox::critical(parent, QStringLiteral("Ostrilo"), QString::fromUtf8(e.what()));
    }
}

void setButtonMnemonics(QMessageBox* box)
{
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Save, QT_TRANSLATE_NOOP("ostrilo::ErrorBox", "&Save")},
        {QMessageBox::Discard, QT_TRANSLATE_NOOP("ostrilo::ErrorBox", "&Discard")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("ostrilo::ErrorBox", "&Cancel")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("ostrilo::ErrorBox", "&Yes")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("ostrilo::ErrorBox", "&No")},
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("ostrilo::ErrorBox", "&OK")},
    };
    // button() returns null for a button the box does not have, so one table serves every kind of
    // box.
    for (const auto& [which, text] : texts)
        if (QAbstractButton* b = box->button(which))
            b->setText(trBox(text));
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    setButtonMnemonics(&box);
    return box.exec() == QMessageBox::Yes;
}

QMessageBox::StandardButton askSaveDiscardCancel(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ostrilo"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // With Cancel as the escape button, Escape and the title bar's close both answer Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    setButtonMnemonics(&box);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace ostrilo
