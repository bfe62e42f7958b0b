#pragma once
// The table window: a CSV, ODS or XLSX file as the data source instead of the code list. It
// opens the file, chooses the sheet, the delimiter and whether the first row names the columns,
// shows the first rows as a grid with the column names, and holds the Fields of the labels:
// the barcode's template, up to four text lines with their size and boldness, the quantity
// column and the rows to print. The main window prints the table while "Print the table" is on.
#include "job/job_file.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace ostrilo {

class TableWindow : public QDialog {
    Q_OBJECT
public:
    explicit TableWindow(QWidget* parent = nullptr);

    // Whether the labels come from the table rather than from the code list.
    bool active() const;
    // The table and its fields as a job holds them; the look of the text lines goes to `s`.
    JobTable jobTable() const;
    void applyStyles(SheetSettings& s) const;
    // Takes a job's table (or leaves the table off when it has none).
    void setJobTable(const std::optional<JobTable>& table, const SheetSettings& s);
    // Every row's labels, the whole file read; raises ostrilo::Error naming file, row and column.
    std::shared_ptr<const TableLabels> labels() const;

    // Opens `path` and shows its first rows (the Open button does this after asking).
    void openFile(const QString& path);

signals:
    // The table, its reading or a field changed: the pages change.
    void changed();

private:
    void showRows();
    TableOptions options(qsizetype maxRows) const;

    QLineEdit* m_file;
    QComboBox* m_sheet;
    QComboBox* m_delimiter;
    QCheckBox* m_header;
    QTableWidget* m_grid;
    QLabel* m_note;
    QGroupBox* m_fields;
    QLineEdit* m_barcode;
    QLineEdit* m_lines[4];
    QSpinBox* m_sizes[4];
    QCheckBox* m_bold[4];
    QComboBox* m_quantity;
    QLineEdit* m_rows;
    QCheckBox* m_use;
    bool m_filling = false;
};

} // namespace ostrilo
