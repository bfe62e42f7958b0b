/*
 * Builds the table dialog and reads the chosen file through readTable. showRows reads at most
 * kShownRows rows to fill the sheet list, the quantity list and the preview grid; labels() reads
 * the whole file to make the labels. The file name is set only by openFile or setJobTable, and a
 * user's change of sheet, delimiter or header line reads the file again. jobTable() and
 * applyStyles() turn the controls into what a job stores, skipping empty text lines in both so
 * that templates and styles stay paired; setJobTable() does the reverse. m_filling stops the
 * rereads and the quantity signal while code refills the lists.
 */
#include "ui/table_form.h"

#include "datasource/table.h"
#include "datasource/table_labels.h"
#include "support/errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrilo {

namespace {

// The first rows the grid shows: enough to recognise the columns, quick for any file.
constexpr qsizetype kShownRows = 100;

// Kept in the same order as the delimiter combo's items: options() and setJobTable() convert
// between the two by index, and setJobTable's loop counts these five entries.
const TableDelimiter kDelimiterItems[] = {TableDelimiter::Auto, TableDelimiter::Comma, TableDelimiter::Semicolon,
                                          TableDelimiter::Tab, TableDelimiter::Pipe};

} // namespace

TableWindow::TableWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TableForm"));
    setWindowTitle(tr("Table"));
    auto* top = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("TableFileEdit"));
    // Read-only, so the path changes only through openFile and setJobTable.
    m_file->setReadOnly(true);
    m_file->setPlaceholderText(tr("A CSV, ODS or XLSX file"));
    auto* open = new QPushButton(tr("Open..."), this);
    open->setObjectName(QStringLiteral("TableOpenBt"));
    fileRow->addWidget(new QLabel(tr("File:"), this));
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(open);
    top->addLayout(fileRow);

    auto* readRow = new QHBoxLayout;
    m_sheet = new QComboBox(this);
    m_sheet->setObjectName(QStringLiteral("TableSheetCombo"));
    m_delimiter = new QComboBox(this);
    m_delimiter->setObjectName(QStringLiteral("TableDelimiterCombo"));
    m_delimiter->addItems({tr("Automatic"), tr("Comma"), tr("Semicolon"), tr("Tab"), tr("Pipe")});
    m_header = new QCheckBox(tr("First row holds the column names"), this);
    m_header->setObjectName(QStringLiteral("TableHeaderCheck"));
    m_header->setChecked(true);
    readRow->addWidget(new QLabel(tr("Sheet:"), this));
    readRow->addWidget(m_sheet, 1);
    readRow->addWidget(new QLabel(tr("Delimiter:"), this));
    readRow->addWidget(m_delimiter);
    readRow->addWidget(m_header);
    top->addLayout(readRow);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("TableGrid"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setMinimumHeight(180);
    top->addWidget(m_grid, 1);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("TableNote"));
    m_note->setWordWrap(true);
    top->addWidget(m_note);

    m_fields = new QGroupBox(tr("Fields"), this);
    m_fields->setObjectName(QStringLiteral("FieldsGroup"));
    auto* form = new QFormLayout(m_fields);
    m_barcode = new QLineEdit(m_fields);
    m_barcode->setObjectName(QStringLiteral("BarcodeTemplateEdit"));
    m_barcode->setPlaceholderText(tr("e.g. {sku} or (01){gtin}(10){batch}"));
    form->addRow(tr("Barcode:"), m_barcode);
    // Each edit emits changed(), but no style is kept here: applyStyles reads the size boxes and
    // bold checks when it is called.
    for (int k = 0; k < 4; ++k) {
        auto* row = new QHBoxLayout;
        m_lines[k] = new QLineEdit(m_fields);
        m_lines[k]->setObjectName(QStringLiteral("TextLineEdit%1").arg(k + 1));
        m_lines[k]->setPlaceholderText(k == 0 ? tr("e.g. {name}") : k == 1 ? tr("e.g. {price} €") : QString());
        m_sizes[k] = new QSpinBox(m_fields);
        m_sizes[k]->setRange(6, 72);
        m_sizes[k]->setValue(int(TextLineStyle().pointSize));
        m_sizes[k]->setSuffix(tr(" pt"));
        m_bold[k] = new QCheckBox(tr("Bold"), m_fields);
        row->addWidget(m_lines[k], 1);
        row->addWidget(m_sizes[k]);
        row->addWidget(m_bold[k]);
        form->addRow(tr("Text line %1:").arg(k + 1), row);
        connect(m_lines[k], &QLineEdit::textChanged, this, &TableWindow::changed);
        connect(m_sizes[k], &QSpinBox::valueChanged, this, &TableWindow::changed);
        connect(m_bold[k], &QCheckBox::toggled, this, &TableWindow::changed);
    }
    m_quantity = new QComboBox(m_fields);
    m_quantity->setObjectName(QStringLiteral("QuantityCombo"));
    form->addRow(tr("Quantity column:"), m_quantity);
    m_rows = new QLineEdit(m_fields);
    m_rows->setObjectName(QStringLiteral("TableRowsEdit"));
    m_rows->setPlaceholderText(tr("every row; or e.g. 2-50"));
    form->addRow(tr("Rows:"), m_rows);
    top->addWidget(m_fields);

    m_use = new QCheckBox(tr("Print the table instead of the code list"), this);
    m_use->setObjectName(QStringLiteral("UseTableCheck"));
    top->addWidget(m_use);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    top->addWidget(buttons);
    resize(720, 640);

    // The Close button has the reject role; routing it to accept closes the dialog with an
    // accepted result.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    connect(open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Open a table"), m_file->text(),
                                                          tr("Tables (*.csv *.tsv *.txt *.ods *.xlsx);;All files (*)"));
        if (!path.isEmpty())
            openFile(path);
    });
    // openFile, showRows and setJobTable refill the sheet combo, which changes its index. The
    // m_filling check keeps those refills from starting another read.
    const auto reread = [this] {
        if (!m_filling)
            showRows();
    };
    connect(m_sheet, &QComboBox::currentIndexChanged, this, reread);
    connect(m_delimiter, &QComboBox::currentIndexChanged, this, reread);
    connect(m_header, &QCheckBox::toggled, this, reread);
    connect(m_barcode, &QLineEdit::textChanged, this, &TableWindow::changed);
    connect(m_quantity, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            emit changed();
    });
    connect(m_rows, &QLineEdit::textChanged, this, &TableWindow::changed);
    connect(m_use, &QCheckBox::toggled, this, &TableWindow::changed);
}

TableOptions TableWindow::options(qsizetype maxRows) const
{
    TableOptions o;
    // Index 0 and an empty combo (index -1) both send an empty sheet name.
    o.worksheet = m_sheet->currentIndex() > 0 ? m_sheet->currentText() : QString();
    o.header = m_header->isChecked();
    // max guards the -1 index of an empty combo before it picks from kDelimiterItems.
    o.delimiter = kDelimiterItems[std::max(0, m_delimiter->currentIndex())];
    // showRows passes kShownRows; jobTable and labels pass -1.
    o.maxRows = maxRows;
    return o;
}

void TableWindow::openFile(const QString& path)
{
    // Clearing the sheets under m_filling skips a reread with the old sheet. The empty combo then
    // makes showRows list the new file's sheets.
    m_filling = true;
    m_file->setText(path);
    m_sheet->clear();
    m_filling = false;
    showRows();
    // Turning the table on emits changed() through the toggle when it was off.
    m_use->setChecked(true);
}

void TableWindow::showRows()
{
    const QString path = m_file->text();
    // The grid is emptied before reading, so a missing path or a failed read shows no earlier
    // rows.
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    // An empty path returns before changed() is emitted.
    if (path.isEmpty())
        return;
    // A spreadsheet chooses a sheet and a text file chooses a delimiter; the control that does not
    // apply is disabled.
    const bool spreadsheet = isSpreadsheetFile(path);
    m_sheet->setEnabled(spreadsheet);
    m_delimiter->setEnabled(!spreadsheet);
    try {
        const Table t = readTable(path, options(kShownRows));
        m_filling = true;
        // The list is rebuilt only when its length differs from the file's sheet count. That
        // covers the empty list openFile leaves, or the single job sheet setJobTable leaves when
        // the file has three sheets. t.sheet, the sheet read, stays selected.
        if (spreadsheet && m_sheet->count() != t.sheets.size()) {
            const QString chosen = t.sheet;
            m_sheet->clear();
            m_sheet->addItems(t.sheets);
            m_sheet->setCurrentText(chosen);
        }
        const QString quantity = m_quantity->currentIndex() > 0 ? m_quantity->currentText() : QString();
        m_quantity->clear();
        m_quantity->addItem(tr("(one label per row)"));
        m_quantity->addItems(t.columns);
        // Columns sit one below their index because of the first entry. With columns sku, name and
        // qty, a kept qty gives 2 + 1 = 3, and a missing choice gives -1 + 1 = 0.
        m_quantity->setCurrentIndex(std::max(0, int(t.columns.indexOf(quantity)) + 1));
        m_filling = false;

        m_grid->setColumnCount(t.columnCount());
        m_grid->setRowCount(int(t.rowCount()));
        QStringList headers;
        // Headers show each column as a template names it: {sku} for the column sku.
        for (const QString& c : t.columns)
            headers << QStringLiteral("{%1}").arg(c);
        m_grid->setHorizontalHeaderLabels(headers);
        QStringList numbers;
        for (qsizetype r = 0; r < t.rowCount(); ++r) {
            // The row numbers are the table's own, which the Rows field counts by, not the grid's
            // index.
            numbers << QString::number(t.rowNumber(r));
            for (int c = 0; c < t.columnCount(); ++c)
                m_grid->setItem(int(r), c, new QTableWidgetItem(t.cell(r, c)));
        }
        m_grid->setVerticalHeaderLabels(numbers);
        m_grid->resizeColumnsToContents();
        m_note->setText(t.truncated ? tr("The first %1 rows of %2").arg(t.rowCount()).arg(t.source)
                                    : tr("%1 rows of %2").arg(t.rowCount()).arg(t.source));
        // An empty barcode template takes the first column, as in the Fields section.
        if (m_barcode->text().isEmpty() && !t.columns.isEmpty())
            m_barcode->setText(QStringLiteral("{%1}").arg(t.columns[0]));
    } catch (const Error& e) {
        // Reset in case the error came after the lists were muted, so later user changes still
        // reread; the note shows the message.
        m_filling = false;
        m_note->setText(QString::fromUtf8(e.what()));
    }
    // Emitted after a failed read too, so the pages follow the table's new state.
    emit changed();
}

bool TableWindow::active() const
{
    // Both the check and a file are needed; a checked box with no file is not active.
    return m_use->isChecked() && !m_file->text().isEmpty();
}

JobTable TableWindow::jobTable() const
{
    JobTable t;
    t.file = m_file->text();
    // maxRows is -1 here; only the reading choices are kept.
    const TableOptions o = options(-1);
    t.worksheet = o.worksheet;
    t.header = o.header;
    t.delimiter = o.delimiter;
    t.fields.barcode = m_barcode->text();
    // Empty lines are dropped exactly as applyStyles drops them, so each style matches its
    // template's index.
    for (int k = 0; k < 4; ++k)
        if (!m_lines[k]->text().isEmpty())
            t.fields.textLines << m_lines[k]->text();
    t.fields.quantity = m_quantity->currentIndex() > 0 ? m_quantity->currentText() : QString();
    t.fields.rows = m_rows->text().trimmed();
    return t;
}

void TableWindow::applyStyles(SheetSettings& s) const
{
    s.textLines.clear();
    for (int k = 0; k < 4; ++k)
        if (!m_lines[k]->text().isEmpty()) {
            TextLineStyle st;
            // Only size and bold come from this window; alignment and place keep TextLineStyle's
            // defaults.
            st.pointSize = m_sizes[k]->value();
            st.bold = m_bold[k]->isChecked();
            s.textLines << st;
        }
}

void TableWindow::setJobTable(const std::optional<JobTable>& table, const SheetSettings& s)
{
    // Without a table only the use check is cleared; the other controls keep their contents.
    if (!table) {
        m_use->setChecked(false);
        return;
    }
    m_filling = true;
    m_header->setChecked(table->header);
    // A delimiter not in the list leaves the combo as it was.
    for (int i = 0; i < 5; ++i)
        if (kDelimiterItems[i] == table->delimiter)
            m_delimiter->setCurrentIndex(i);
    m_barcode->setText(table->fields.barcode);
    // value(k) gives an empty template and a default style past the ends of the job's lists.
    for (int k = 0; k < 4; ++k) {
        m_lines[k]->setText(table->fields.textLines.value(k));
        const TextLineStyle st = s.textLines.value(k);
        m_sizes[k]->setValue(int(st.pointSize));
        m_bold[k]->setChecked(st.bold);
    }
    m_rows->setText(table->fields.rows);
    m_file->setText(table->file);
    // Until showRows lists the file's sheets, the combo holds only the job's sheet name.
    m_sheet->clear();
    if (!table->worksheet.isEmpty())
        m_sheet->addItem(table->worksheet);
    m_filling = false;
    // showRows rebuilds the quantity list from the file's columns, so the job's quantity is picked
    // only after it. A column the list lacks gives findText -1, and max turns that into the
    // one-label-per-row entry.
    showRows();
    m_quantity->setCurrentIndex(std::max(0, m_quantity->findText(table->fields.quantity)));
    m_use->setChecked(true);
}

std::shared_ptr<const TableLabels> TableWindow::labels() const
{
    const JobTable j = jobTable();
    // Reads every row. Errors from readTable or tableLabels are not caught here and reach the
    // caller.
    const Table t = readTable(j.file, options(-1));
    return std::make_shared<const TableLabels>(tableLabels(t, j.fields));
}

} // namespace ostrilo
