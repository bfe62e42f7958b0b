#pragma once
// Tables as a data source: delimited text (CSV and its kin), ODS and XLSX spreadsheets. A table
// is read whole into a compact form (its rows' cells deflated in blocks of rows, see
// packed_texts.h; delimited text is decoded and read a chunk at a time, so the file and its whole
// text are never held beside it), with the row numbers the spreadsheet shows, so that messages name the row the
// user sees. Rows whose cells are all empty are skipped; their numbers are kept by the others.
#include "datasource/packed_texts.h"

#include <QIODevice>

#include <QList>
#include <QString>
#include <QStringList>

namespace ostrilo {

// Files larger than this are refused; a spreadsheet entry that inflates beyond
// kMaxTableEntryBytes is refused too (a zip bomb is no table).
inline constexpr qint64 kMaxTableFileBytes = 256LL * 1024 * 1024;
inline constexpr qint64 kMaxTableEntryBytes = 512LL * 1024 * 1024;

enum class TableDelimiter { Auto, Comma, Semicolon, Tab, Pipe };

// "comma", "semicolon", "tab", "pipe", "auto"; false for another word.
bool parseTableDelimiter(const QString& word, TableDelimiter& out);
QString tableDelimiterWord(TableDelimiter d);

struct TableOptions {
    QString worksheet;  // a spreadsheet's sheet by name; empty: the first
    bool header = true;  // the first row names the columns; otherwise they are {1}, {2}, ...
    TableDelimiter delimiter = TableDelimiter::Auto;
    qint64 maxBytes = kMaxTableFileBytes;
    qint64 maxEntryBytes = kMaxTableEntryBytes;
    qsizetype maxRows = -1;  // stop after this many rows (a window's first rows); -1: all
};

class Table {
public:
    QString source;        // the file as messages name it ("standard input" for -)
    QString sheet;         // the spreadsheet's sheet read; empty for delimited text
    QStringList sheets;    // every sheet of the spreadsheet, in order
    QStringList columns;   // the column names, in order
    bool header = true;
    TableDelimiter delimiter = TableDelimiter::Auto;  // the one used, for delimited text
    bool truncated = false;  // maxRows stopped the reading

    qsizetype rowCount() const { return m_numbers.size(); }
    int columnCount() const { return int(columns.size()); }
    // The text of cell (row, column), both from 0; empty past the end of a short row. Cheapest
    // row by row: reading a cell inflates its block of rows once per thread.
    QString cell(qsizetype row, int column) const { return m_cells.at(row, column); }
    // The row as the spreadsheet numbers it (the header, when there is one, is row 1).
    quint32 rowNumber(qsizetype row) const { return m_numbers.at(row); }
    // The column of that name (from 0), -1 when there is none.
    int columnIndex(const QString& name) const { return int(columns.indexOf(name)); }

    // Builds the table from rows read in order: the first is the header when there is one.
    // `number` is the row's number in the file; rows of empty cells only are skipped. A row
    // longer than the others adds columns named by their number.
    void addRow(const QStringList& cells, quint32 number);
    // Gives back the room kept for more rows, once the last is added.
    void squeeze();

private:
    void widen(int columns);

    PackedTexts m_cells;  // a row: an entry of columns.size() texts
    RowNumbers m_numbers;
    bool m_haveHeader = false;
};

// Reads `path` ("-": standard input, as delimited text) by its name's ending: .ods, .xlsx, else
// delimited text. Raises ostrilo::Error naming the file (and its row, for an unclosed quote)
// when it cannot be read, and the sheet when there is no sheet of that name.
Table readTable(const QString& path, const TableOptions& options = {});

// Delimited text already decoded; `source` names it in messages.
Table parseDelimited(QStringView text, const TableOptions& options, const QString& source);
// Delimited text from `in` (open for reading at its start, able to seek), decoded as a text file
// is, `chunkBytes` bytes at a time. Raises ostrilo::Error naming `source` when `in` cannot be
// read or holds more than options.maxBytes bytes.
Table readDelimited(QIODevice& in, const TableOptions& options, const QString& source, qsizetype chunkBytes = 64 * 1024);

// The spreadsheets: raw bytes of the file.
Table parseXlsx(const QByteArray& bytes, const TableOptions& options, const QString& source);
Table parseOds(const QByteArray& bytes, const TableOptions& options, const QString& source);

// Whether `path` names a spreadsheet (by its ending) rather than delimited text.
bool isSpreadsheetFile(const QString& path);

} // namespace ostrilo
