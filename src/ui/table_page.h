#pragma once
// The table page of the data source window: a CSV, ODS or XLSX file as the labels' data. It
// opens the file, chooses the sheet, the delimiter and whether the first row names the columns,
// and shows the first rows as a grid under the column names. Only those first rows are read
// here, so that a large file shows at once; the print run reads the whole file.
#include "datasource/table.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ostrilo {

class TableRowsModel;

class TablePage : public QWidget {
    Q_OBJECT
public:
    explicit TablePage(QWidget* parent = nullptr);

    // The file, empty while none is open.
    QString file() const;
    // How the file is read: sheet, header, delimiter; `maxRows` as TableOptions takes it.
    TableOptions options(qsizetype maxRows = -1) const;
    // The column names of the rows shown (empty when the file did not read).
    QStringList columns() const { return m_columns; }
    // What reading the file said when it failed; empty when it read.
    QString problem() const { return m_problem; }

    // Opens `path` (the Open button does this after asking) and shows its first rows.
    void openFile(const QString& path);
    // Takes a job's file and reading; an empty file closes the table.
    void setReading(const QString& path, const QString& worksheet, bool header, TableDelimiter delimiter);

    QTableView* grid() const { return m_grid; }

signals:
    // The file or how it is read changed, its first rows are shown: the labels change.
    void tableChanged();

private:
    void showRows();

    QLineEdit* m_file;
    QPushButton* m_open;
    QComboBox* m_sheet;
    QComboBox* m_delimiter;
    QCheckBox* m_header;
    QTableView* m_grid;
    TableRowsModel* m_model;
    QLabel* m_note;
    QStringList m_columns;
    QString m_problem;
    bool m_filling = false;
};

} // namespace ostrilo
