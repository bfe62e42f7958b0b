/*
 * Connects a form's length fields to live checks. Each watched QLineEdit is found by its object
 * name, and its text is tested with readLengthField on leaving the field, and again on each edit
 * while it is marked. A mark lives in two dynamic properties of the edit: "badLength" records
 * whether the field is marked, and "normalBase" keeps the base colour it had before its first
 * mark, so that removing the mark can restore that colour.
 */
#include "ui/field_marks.h"

#include "support/errors.h"

#include <QLineEdit>
#include <QToolTip>

namespace ostrilo {

namespace {

struct WatchedField {
    const char* edit;
    // Pointer to the SheetSettings member that holds this field's text; problemOf reads it as
    // s.*field.
    QString SheetSettings::*field;
    bool emptyAllowed;  // the margins: empty means centred
};
constexpr WatchedField kFields[] = {
    {"HeightEdit", &SheetSettings::height, false},   {"ModulEdit", &SheetSettings::modul, false},
    {"LabelWEdit", &SheetSettings::labelW, false},   {"LabelHEdit", &SheetSettings::labelH, false},
    {"SeparationHEdit", &SheetSettings::sepH, false}, {"SeparationVEdit", &SheetSettings::sepV, false},
    {"MarginHEdit", &SheetSettings::marginH, true},  {"MarginVEdit", &SheetSettings::marginV, true},
};

// The message for the field's text, empty when it reads.
QString problemOf(const WatchedField& f, const SheetSettings& s)
{
    // An empty margin is accepted as it stands and never reaches the reader.
    if (f.emptyAllowed && (s.*f.field).isEmpty())
        return {};
    try {
        // The value read is discarded: only whether a ConvertError is thrown matters, and its
        // message becomes the tooltip. Other exceptions are not caught here.
        readLengthField(s, f.field);
        return {};
    } catch (const ConvertError& e) {
        return QString::fromStdString(e.what());
    }
}

void mark(QLineEdit* edit, const QString& problem)
{
    const bool marked = edit->property("badLength").toBool();
    // When the mark and the tooltip already match the problem, nothing is set again, so the
    // palette is not rebuilt each time the field is left.
    if (marked == !problem.isEmpty() && edit->toolTip() == problem)
        return;
    edit->setProperty("badLength", !problem.isEmpty());
    edit->setToolTip(problem);
    QPalette pal = edit->palette();
    if (!problem.isEmpty()) {
        // The normal colour is kept only at the first mark; saving it again while marked would
        // store the tint as the normal colour.
        if (!marked)
            edit->setProperty("normalBase", pal.color(QPalette::Base));
        pal.setColor(QPalette::Base, QColor(255, 220, 220));
    } else if (edit->property("normalBase").isValid()) {
        pal.setColor(QPalette::Base, edit->property("normalBase").value<QColor>());
    }
    edit->setPalette(pal);
}

} // namespace

void watchLengthFields(QWidget* form, std::function<SheetSettings()> settings)
{
    for (const WatchedField& f : kFields) {
        auto* edit = form->findChild<QLineEdit*>(QLatin1String(f.edit));
        if (!edit)
            continue;
        // Left: marked, and told beside the field.
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, f, settings] {
            const QString problem = problemOf(f, settings());
            mark(edit, problem);
            if (!problem.isEmpty())
                QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), problem, edit);
        });
        // Mended: the mark goes at once.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, f, settings] {
            // While a field is unmarked, typing checks nothing: a mark appears only on leaving the
            // field, and an edit can only lift a mark.
            if (edit->property("badLength").toBool() && problemOf(f, settings()).isEmpty())
                mark(edit, {});
        });
    }
}

} // namespace ostrilo
