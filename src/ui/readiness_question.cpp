/*
 * Builds and asks the question that lists a run's readiness warnings before printing.
 * makeReadinessQuestion puts each warning into an HTML list under a fixed heading, then adds a
 * "Print anyway" button with the accept role and Cancel as both the default and the escape button.
 * askToPrintAnyway shows that box modally, reads which button ended it, and deletes the box
 * itself.
 */
#include "ui/readiness_question.h"

#include "ui/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ostrilo {

QMessageBox* makeReadinessQuestion(QWidget* parent, const QStringList& warnings)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Ostrilo"),
                                QCoreApplication::translate("ostrilo::ReadinessQuestion", "Some labels may not print or scan as they should:"),
                                QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("ReadinessQuestion"));
    // The box is not deleted on close, so that askToPrintAnyway can still read clickedButton after
    // exec returns; the caller owns it and must delete it.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList items;
    for (const QString& w : warnings)
        items << QStringLiteral("<li>") + w.toHtmlEscaped() + QStringLiteral("</li>");
    box->setInformativeText(QStringLiteral("<ul style=\"margin-left: 12px; -qt-list-indent: 0;\">") + items.join(QString())
                            + QStringLiteral("</ul>")
                            + QCoreApplication::translate("ostrilo::ReadinessQuestion", "Print anyway?"));
    box->setTextFormat(Qt::PlainText);
    QPushButton* print = box->addButton(QCoreApplication::translate("ostrilo::ReadinessQuestion", "&Print anyway"), QMessageBox::AcceptRole);
    print->setObjectName(QStringLiteral("PrintAnywayBt"));
    box->setDefaultButton(box->addButton(QMessageBox::Cancel));
    setButtonMnemonics(box);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

bool askToPrintAnyway(QWidget* parent, const QStringList& warnings)
{
    QMessageBox* box = makeReadinessQuestion(parent, warnings);
    box->exec();
    // Only the accept-role button counts as yes; Cancel, Escape or a null clickedButton all give
    // false.
    const bool anyway = box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
    delete box;
    return anyway;
}

} // namespace ostrilo
