/*
 * Builds the Fields group box for a table's labels and keeps it in step with its controls. The
 * grid holds a barcode template, kMaxTextLines text lines (each with a size box, a bold check and
 * a button whose menu sets alignment and place), a fit check, a quantity list and a rows edit.
 * Every edit emits changed(). The size, bold and menu edits also write into m_styles, the per-line
 * look that applyStyles copies into SheetSettings. fields() and applyStyles() skip the same empty
 * lines, so the n-th template and the n-th style stay paired. m_filling mutes the quantity list
 * while setColumns or setFields refill it, and each of them then emits changed() once itself.
 */
#include "ui/table_fields.h"

#include "ui/main_widgets.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

namespace ostrilo {

FieldsSection::FieldsSection(QWidget* parent) : QGroupBox(tr(" Fields "), parent)
{
    setObjectName(QStringLiteral("FieldsGroup"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(kSpacing);

    m_barcode = named(new QLineEdit(this), "BarcodeTemplateEdit");
    setEditColour(m_barcode);
    m_barcode->setPlaceholderText(tr("e.g. {sku}"));
    m_barcode->setToolTip(tr("The barcode's data: columns in braces, e.g. {sku} or (01){gtin}(10){batch}"));
    grid->addWidget(caption(tr("&Barcode:"), m_barcode, this), 0, 0);
    grid->addWidget(m_barcode, 0, 1, 1, 4);

    for (int k = 0; k < kMaxTextLines; ++k) {
        m_lines[k] = new QLineEdit(this);
        m_lines[k]->setObjectName(QStringLiteral("TextLineEdit%1").arg(k + 1));
        setEditColour(m_lines[k]);
        m_lines[k]->setPlaceholderText(k == 0 ? tr("e.g. {name}") : k == 1 ? tr("e.g. {price} €") : QString());
        m_sizes[k] = new QSpinBox(this);
        m_sizes[k]->setObjectName(QStringLiteral("TextSizeSpin%1").arg(k + 1));
        m_sizes[k]->setRange(6, 72);
        m_sizes[k]->setValue(int(TextLineStyle().pointSize));
        m_sizes[k]->setSuffix(tr(" pt"));
        m_sizes[k]->setAccessibleName(tr("Size of text line %1").arg(k + 1));
        m_bold[k] = choice<QCheckBox>("", tr("Bold"), this);
        m_bold[k]->setObjectName(QStringLiteral("TextBoldCheck%1").arg(k + 1));
        m_bold[k]->setAccessibleName(tr("Text line %1 bold").arg(k + 1));

        // Alignment and place, seldom changed, from a small menu.
        m_look[k] = new QToolButton(this);
        m_look[k]->setObjectName(QStringLiteral("TextLookBt%1").arg(k + 1));
        m_look[k]->setPopupMode(QToolButton::InstantPopup);
        m_look[k]->setAccessibleName(tr("Alignment and place of text line %1").arg(k + 1));
        auto* menu = new QMenu(m_look[k]);
        auto* aligns = new QActionGroup(menu);
        const std::pair<TextLineStyle::Align, QString> alignItems[] = {
            {TextLineStyle::Left, tr("Left")}, {TextLineStyle::Centre, tr("Centred")}, {TextLineStyle::Right, tr("Right")}};
        for (const auto& [align, text] : alignItems) {
            QAction* a = menu->addAction(text);
            a->setCheckable(true);
            a->setData(int(align));
            aligns->addAction(a);
            // Each choice writes into the line's style before showLook redraws the button, so the
            // glyphs and the checked actions always follow m_styles.
            connect(a, &QAction::triggered, this, [this, k, align] {
                m_styles[k].align = align;
                showLook(k);
                emit changed();
            });
        }
        menu->addSeparator();
        auto* places = new QActionGroup(menu);
        const std::pair<TextLineStyle::Place, QString> placeItems[] = {{TextLineStyle::Below, tr("Below the symbol")},
                                                                       {TextLineStyle::Above, tr("Above the symbol")},
                                                                       {TextLineStyle::Beside, tr("Beside a square symbol")}};
        for (const auto& [place, text] : placeItems) {
            QAction* a = menu->addAction(text);
            a->setCheckable(true);
            // Place actions carry 100 plus the place, while alignment actions carry the bare
            // alignment. showLook can then tell the two groups apart: a place of 1 gives 101,
            // which no alignment equals.
            a->setData(100 + int(place));
            places->addAction(a);
            connect(a, &QAction::triggered, this, [this, k, place] {
                m_styles[k].place = place;
                showLook(k);
                emit changed();
            });
        }
        m_look[k]->setMenu(menu);
        showLook(k);

        grid->addWidget(caption(tr("Line &%1:").arg(k + 1), m_lines[k], this), k + 1, 0);
        grid->addWidget(m_lines[k], k + 1, 1);
        grid->addWidget(m_sizes[k], k + 1, 2);
        grid->addWidget(m_bold[k], k + 1, 3);
        grid->addWidget(m_look[k], k + 1, 4);
        connect(m_lines[k], &QLineEdit::textChanged, this, &FieldsSection::changed);
        // The style takes the box's whole points here; setLook puts a job's fractional size back
        // afterwards.
        connect(m_sizes[k], &QSpinBox::valueChanged, this, [this, k](int v) {
            m_styles[k].pointSize = v;
            emit changed();
        });
        connect(m_bold[k], &QCheckBox::toggled, this, [this, k](bool on) {
            m_styles[k].bold = on;
            emit changed();
        });
    }

    m_fit = choice<QCheckBox>("ModuleFitCheck", tr("&Symbol fits the label"), this);
    m_fit->setToolTip(tr("The largest module of whole printer dots that fits the symbol and its quiet zones "
                         "into the room the text lines leave; the thickness is not used"));
    grid->addWidget(m_fit, kMaxTextLines + 1, 0, 1, 5);

    m_quantity = pickList("QuantityCombo", QString(), this);
    m_quantity->addItem(tr("(one label per row)"));
    grid->addWidget(caption(tr("&Quantity:"), m_quantity, this), kMaxTextLines + 2, 0);
    grid->addWidget(m_quantity, kMaxTextLines + 2, 1, 1, 4);
    m_rows = named(new QLineEdit(this), "TableRowsEdit");
    setEditColour(m_rows);
    m_rows->setPlaceholderText(tr("every row; or e.g. 2-50"));
    m_rows->setToolTip(tr("The rows to print, as the table numbers them: 2-50, 10- or -99"));
    grid->addWidget(caption(tr("Rows:"), m_rows, this), kMaxTextLines + 3, 0);
    grid->addWidget(m_rows, kMaxTextLines + 3, 1, 1, 4);
    grid->setColumnStretch(1, 1);

    connect(m_barcode, &QLineEdit::textChanged, this, &FieldsSection::changed);
    connect(m_fit, &QCheckBox::toggled, this, &FieldsSection::changed);
    // Refilling the list in setColumns or setFields changes its index. m_filling mutes those
    // changes so that each refill emits changed() only once, at its end.
    connect(m_quantity, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            emit changed();
    });
    connect(m_rows, &QLineEdit::textChanged, this, &FieldsSection::changed);
}

void FieldsSection::showLook(int k)
{
    // The glyph arrays and the name arrays below are indexed directly by the style's alignment and
    // place values. The button shows the place glyph first, then the alignment glyph.
    static const char* const alignGlyphs[] = {"\u2190", "\u2194", "\u2192"};  // ← ↔ →
    static const char* const placeGlyphs[] = {"\u2193", "\u2191", "\u21A6"};  // ↓ ↑ ↦
    const TextLineStyle& st = m_styles[k];
    m_look[k]->setText(QString::fromUtf8(placeGlyphs[st.place]) + QString::fromUtf8(alignGlyphs[st.align]));
    const QString alignNames[] = {tr("Left"), tr("Centred"), tr("Right")};
    const QString placeNames[] = {tr("Below the symbol"), tr("Above the symbol"), tr("Beside a square symbol")};
    m_look[k]->setToolTip(tr("%1, %2").arg(alignNames[st.align], placeNames[st.place]));
    // A checkable action is checked when its data matches the alignment or 100 plus the place. The
    // separator is not checkable, so it is skipped.
    for (QAction* a : m_look[k]->menu()->actions())
        if (a->isCheckable())
            a->setChecked(a->data().toInt() == int(st.align) || a->data().toInt() == 100 + int(st.place));
}

void FieldsSection::setLook(int k, const TextLineStyle& st)
{
    m_styles[k] = st;
    // setValue and setChecked fire the size and bold lambdas, which write into m_styles[k] and
    // emit changed(). For example, a job's 8.5 pt shows as 8 in the box and the lambda stores 8;
    // the assignment below restores 8.5.
    m_sizes[k]->setValue(int(st.pointSize));
    m_bold[k]->setChecked(st.bold);
    m_styles[k] = st;  // the size box holds whole points; the style keeps the job's own
    showLook(k);
}

void FieldsSection::setColumns(const QStringList& columns)
{
    m_filling = true;
    // Index 0 is the one-label-per-row entry, so only a real column's name is remembered, and the
    // choice is carried over by name.
    const QString quantity = m_quantity->currentIndex() > 0 ? m_quantity->currentText() : QString();
    m_quantity->clear();
    m_quantity->addItem(tr("(one label per row)"));
    m_quantity->addItems(columns);
    // A table that did not read (a job's file moved away) keeps the job's quantity column.
    if (columns.isEmpty() && !quantity.isEmpty())
        m_quantity->addItem(quantity);
    // findText gives -1 when the new columns lack the old choice, and max turns that into 0, the
    // one-label-per-row entry.
    m_quantity->setCurrentIndex(std::max(0, m_quantity->findText(quantity)));
    m_filling = false;
    // An empty barcode template takes the first column: columns sku and name give {sku}.
    if (m_barcode->text().isEmpty() && !columns.isEmpty())
        m_barcode->setText(QStringLiteral("{%1}").arg(columns[0]));
    emit changed();
}

TableFields FieldsSection::fields() const
{
    TableFields f;
    f.barcode = m_barcode->text();
    for (int k = 0; k < kMaxTextLines; ++k)
        if (!m_lines[k]->text().isEmpty())
            f.textLines << m_lines[k]->text();
    f.quantity = m_quantity->currentIndex() > 0 ? m_quantity->currentText() : QString();
    f.rows = m_rows->text().trimmed();
    return f;
}

void FieldsSection::applyStyles(SheetSettings& s) const
{
    s.textLines.clear();
    for (int k = 0; k < kMaxTextLines; ++k)
        if (!m_lines[k]->text().isEmpty())
            s.textLines << m_styles[k];
    s.moduleFit = m_fit->isChecked();
}

void FieldsSection::setFields(const TableFields& fields, const SheetSettings& s)
{
    // m_filling mutes only the quantity list; the other controls still emit changed() while they
    // are filled.
    m_filling = true;
    m_barcode->setText(fields.barcode);
    // value(k) gives an empty template and a default style past the end of the job's lists, so the
    // unused lines are cleared and reset.
    for (int k = 0; k < kMaxTextLines; ++k) {
        m_lines[k]->setText(fields.textLines.value(k));
        setLook(k, s.textLines.value(k));
    }
    m_fit->setChecked(s.moduleFit);
    m_rows->setText(fields.rows);
    if (!fields.quantity.isEmpty() && m_quantity->findText(fields.quantity) < 0)
        m_quantity->addItem(fields.quantity);  // the table is read after; its columns replace the list
    // The list now holds the job's column, so findText finds it. An empty quantity picks the
    // one-label-per-row entry.
    m_quantity->setCurrentIndex(fields.quantity.isEmpty() ? 0 : m_quantity->findText(fields.quantity));
    m_filling = false;
    emit changed();
}

} // namespace ostrilo
