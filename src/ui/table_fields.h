#pragma once
// The Fields of a table's labels, a section of the main window's settings column shown while the
// data source is a table: the barcode's template, up to four text lines with their look (size,
// bold, alignment, place), "Fit to label" for the symbol's size, the quantity column and the
// rows to print. The column lists offer the table's columns.
#include "datasource/table_labels.h"
#include "sheet/sheet_settings.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace ostrilo {

class FieldsSection : public QGroupBox {
    Q_OBJECT
public:
    explicit FieldsSection(QWidget* parent = nullptr);

    // The columns the table has: the quantity list offers them (keeping its choice when the
    // new table has that column too), and an empty barcode template takes the first.
    void setColumns(const QStringList& columns);
    // The fields as the controls hold them; the look of each text line that has a template,
    // and "Fit to label", go into `s`.
    TableFields fields() const;
    void applyStyles(SheetSettings& s) const;
    // A job's fields and the look of their lines.
    void setFields(const TableFields& fields, const SheetSettings& s);

    QLineEdit* barcodeEdit() const { return m_barcode; }
    QLineEdit* lineEdit(int k) const { return m_lines[k]; }
    QCheckBox* boldCheck(int k) const { return m_bold[k]; }
    QComboBox* quantityCombo() const { return m_quantity; }

signals:
    // A field changed: the labels change.
    void changed();

private:
    void setLook(int k, const TextLineStyle& st);
    void showLook(int k);

    QLineEdit* m_barcode;
    QLineEdit* m_lines[kMaxTextLines];
    QSpinBox* m_sizes[kMaxTextLines];
    QCheckBox* m_bold[kMaxTextLines];
    QToolButton* m_look[kMaxTextLines];  // alignment and place, from its menu
    TextLineStyle m_styles[kMaxTextLines];
    QCheckBox* m_fit;
    QComboBox* m_quantity;
    QLineEdit* m_rows;
    bool m_filling = false;
};

} // namespace ostrilo
