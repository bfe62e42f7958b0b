/*
 * Shows the data source window's table page: a read-only path field with an Open button, a sheet
 * combo, a delimiter combo, a header check box, a grid of the first rows and a note line. Every
 * change to the file or to how it is read ends in showRows. showRows reads up to kShownRows rows
 * through readTable with options(), refills the sheet combo from the sheet names the reader
 * reports, and keeps the column names and any error text. It then hands the Table to
 * TableRowsModel and emits tableChanged. m_filling is set while the page itself changes its
 * controls, so their change signals don't start a second, nested read.
 */
#include "ui/table_page.h"

#include "support/errors.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ostrilo {

namespace {

// The first rows the grid shows: enough to recognise the columns, quick for any file.
constexpr qsizetype kShownRows = 100;

// Same order as the delimiter combo's items added in the constructor, so a combo index maps
// straight to a TableDelimiter; options() and setReading both index this array by that position.
const TableDelimiter kDelimiterItems[] = {TableDelimiter::Auto, TableDelimiter::Comma, TableDelimiter::Semicolon,
                                          TableDelimiter::Tab, TableDelimiter::Pipe};

} // namespace

// The first rows of a table as the grid shows them: the column names across the top, the rows
// numbered as the spreadsheet numbers them.
class TableRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Swaps the whole table inside a model reset, so attached views drop their old indexes and ask
    // for the row and column counts again.
    void setTable(Table t)
    {
        beginResetModel();
        m_table = std::move(t);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table: only the invalid root index has rows, and any valid parent reports none,
        // as Qt's table models expect.
        return parent.isValid() ? 0 : int(m_table.rowCount());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_table.columnCount();
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        // The tooltip repeats the cell text, so a value that a narrow column cuts off can still be
        // read in full.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return m_table.cell(i.row(), i.column());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // The section check keeps header requests beyond the table's columns away from `columns`;
        // for example, an empty Table gives no header at all.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section < m_table.columnCount())
            return m_table.columns[section];
        if (o == Qt::Horizontal && role == Qt::ToolTipRole && section < m_table.columnCount())
            return TablePage::tr("{%1} in a template").arg(m_table.columns[section]);
        if (o == Qt::Vertical && role == Qt::DisplayRole && section < m_table.rowCount())
            return m_table.rowNumber(section);
        return {};
    }

private:
    Table m_table;
};

// Builds the widgets from top to bottom: file row, sheet and delimiter row, header check, grid,
// note. The object names let each widget be found by name with findChild.
TablePage::TablePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TablePage"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);

    auto* fileRow = new QHBoxLayout;
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("TableFileEdit"));
    // Read-only: the path changes only through the Open dialog, openFile or setReading, and each
    // of these rereads the rows.
    m_file->setReadOnly(true);
    m_file->setPlaceholderText(tr("A CSV, ODS or XLSX file"));
    m_file->setAccessibleName(tr("Table file"));
    m_open = new QPushButton(tr("&Open table..."), this);
    m_open->setObjectName(QStringLiteral("TableOpenBt"));
    // Not an auto-default button, so Enter pressed in a dialog that holds this page does not open
    // the file dialog.
    m_open->setAutoDefault(false);
    auto* fileCaption = new QLabel(tr("File:"), this);
    fileCaption->setBuddy(m_file);
    fileRow->addWidget(fileCaption);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_open);
    top->addLayout(fileRow);

    auto* readRow = new QHBoxLayout;
    m_sheet = new QComboBox(this);
    m_sheet->setObjectName(QStringLiteral("TableSheetCombo"));
    m_sheet->setMinimumContentsLength(10);
    m_sheet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_delimiter = new QComboBox(this);
    m_delimiter->setObjectName(QStringLiteral("TableDelimiterCombo"));
    // The order must match kDelimiterItems: item 0 is Auto, 1 Comma, 2 Semicolon, 3 Tab, 4 Pipe.
    m_delimiter->addItems({tr("Automatic"), tr("Comma"), tr("Semicolon"), tr("Tab"), tr("Pipe")});
    m_header = new QCheckBox(tr("&First row holds the column names"), this);
    m_header->setObjectName(QStringLiteral("TableHeaderCheck"));
    m_header->setChecked(true);
    auto* sheetCaption = new QLabel(tr("S&heet:"), this);
    sheetCaption->setBuddy(m_sheet);
    auto* delimiterCaption = new QLabel(tr("&Delimiter:"), this);
    delimiterCaption->setBuddy(m_delimiter);
    readRow->addWidget(sheetCaption);
    readRow->addWidget(m_sheet, 1);
    readRow->addWidget(delimiterCaption);
    readRow->addWidget(m_delimiter);
    top->addLayout(readRow);
    top->addWidget(m_header);

    m_model = new TableRowsModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("TableGrid"));
    m_grid->setAccessibleName(tr("The table's first rows"));
    m_grid->setModel(m_model);
    // The grid only displays; TableRowsModel has no setData, so editing is switched off.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are one font line high plus 6 pixels, so more of the first rows fit in the grid.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setMinimumHeight(120);
    top->addWidget(m_grid, 1);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("TableNote"));
    m_note->setWordWrap(true);
    m_note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long message wraps, not widens
    top->addWidget(m_note);

    connect(m_open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Open a table"), m_file->text(),
                                                          tr("Tables (*.csv *.tsv *.txt *.ods *.xlsx);;All files (*)"));
        // An empty path means the dialog was cancelled, and the open file stays as it is. The
        // dialog starts from the current path.
        if (!path.isEmpty())
            openFile(path);
    });
    // The sheet combo, the delimiter combo and the header check box all reread through this
    // lambda. Skipping it while m_filling is set stops showRows from running again inside itself,
    // for example when m_sheet->clear() emits currentIndexChanged.
    const auto reread = [this] {
        if (!m_filling)
            showRows();
    };
    connect(m_sheet, &QComboBox::currentIndexChanged, this, reread);
    connect(m_delimiter, &QComboBox::currentIndexChanged, this, reread);
    connect(m_header, &QCheckBox::toggled, this, reread);
    // The first call, with no file, sets the disabled states and shows the help note.
    showRows();
}

QString TablePage::file() const
{
    return m_file->text();
}

TableOptions TablePage::options(qsizetype maxRows) const
{
    TableOptions o;
    // The first sheet is read as "the first": a job names a sheet only when one was chosen.
    o.worksheet = m_sheet->currentIndex() > 0 ? m_sheet->currentText() : QString();
    o.header = m_header->isChecked();
    // A delimiter combo with no current item (-1) reads as Auto instead of indexing before the
    // array.
    o.delimiter = kDelimiterItems[std::max(0, m_delimiter->currentIndex())];
    // The grid passes kShownRows here; the default -1 is what a caller gets when it gives no
    // limit.
    o.maxRows = maxRows;
    return o;
}

// Clearing the sheet list means the new file is read with its first sheet. m_filling suppresses
// the reread that clear() would trigger, so the file is read exactly once, by showRows.
void TablePage::openFile(const QString& path)
{
    m_filling = true;
    m_file->setText(path);
    m_sheet->clear();
    m_filling = false;
    showRows();
}

// Applies a job's settings with rereads suppressed, then reads once. A delimiter that is not in
// kDelimiterItems leaves the combo where it was.
void TablePage::setReading(const QString& path, const QString& worksheet, bool header, TableDelimiter delimiter)
{
    m_filling = true;
    m_file->setText(path);
    m_header->setChecked(header);
    for (int i = 0; i < 5; ++i)
        if (kDelimiterItems[i] == delimiter)
            m_delimiter->setCurrentIndex(i);
    m_sheet->clear();
    if (!worksheet.isEmpty())
        m_sheet->addItems({QString(), worksheet});  // the sheet list is filled once the file is read
    // With a named sheet, the combo holds {"", name} and index 1 is current, so options() passes
    // the name to readTable. For example, "Prices" gives index 1 and worksheet "Prices". Without a
    // name, index -1 gives an empty worksheet.
    m_sheet->setCurrentIndex(worksheet.isEmpty() ? -1 : 1);
    m_filling = false;
    showRows();
}

void TablePage::showRows()
{
    const QString path = m_file->text();
    // The sheet combo is enabled only for spreadsheet files and the delimiter combo only for other
    // files; with no file, both are disabled.
    const bool spreadsheet = !path.isEmpty() && isSpreadsheetFile(path);
    m_sheet->setEnabled(spreadsheet);
    m_delimiter->setEnabled(!path.isEmpty() && !spreadsheet);
    m_header->setEnabled(!path.isEmpty());
    // Cleared before reading, so after a failure columns() is empty and problem() describes this
    // attempt only.
    m_columns.clear();
    m_problem.clear();
    // With no file, the grid is emptied and the help note is shown; tableChanged is still emitted,
    // so listeners see that there are no columns.
    if (path.isEmpty()) {
        m_model->setTable({});
        m_note->setText(tr("Open a table: each row makes a label, its columns fill the Fields of the main window."));
        emit tableChanged();
        return;
    }
    try {
        // options() reads the controls as they are now, so the sheet combo must still hold the
        // previous choice at this point; it is refilled only after the read.
        Table t = readTable(path, options(kShownRows));
        if (spreadsheet) {
            // The sheets by name; the first stands for "the first sheet".
            const QString chosen = t.sheet;
            m_filling = true;
            m_sheet->clear();
            m_sheet->addItems(t.sheets);
            // Reselects the sheet the reader used. If that name is not in t.sheets, indexOf gives
            // -1 and std::max falls back to the first entry. m_filling keeps clear and addItems
            // from triggering a reread.
            m_sheet->setCurrentIndex(std::max(0, int(t.sheets.indexOf(chosen))));
            m_filling = false;
        }
        m_columns = t.columns;
        // For example, a table cut off at 100 rows shows "The first 100 rows of" followed by its
        // source.
        m_note->setText(t.truncated ? tr("The first %1 rows of %2").arg(t.rowCount()).arg(t.source)
                                    : tr("%1 rows of %2").arg(t.rowCount()).arg(t.source));
        // Columns and note are taken from t before it is moved into the model.
        m_model->setTable(std::move(t));
        // Column widths are measured only after the model holds the new rows.
        m_grid->resizeColumnsToContents();
    } catch (const Error& e) {
        // Reset here in case the error was thrown while the sheet combo was being refilled;
        // otherwise later control changes would never reread.
        m_filling = false;
        m_model->setTable({});
        m_problem = QString::fromUtf8(e.what());
        m_note->setText(m_problem);
    }
    // Emitted after a successful read and after a failure alike.
    emit tableChanged();
}

} // namespace ostrilo
