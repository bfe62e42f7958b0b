#pragma once
// Labels made from a table: the barcode's data and up to four text lines as templates over the
// columns ("{sku}", "(01){gtin}(17){expiry}", "{price} €"; "{{" and "}}" write a brace), a
// quantity column giving each row's copies, and a range of rows.
#include "datasource/packed_texts.h"
#include "datasource/table.h"
#include "support/code_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace ostrilo {

inline constexpr int kMaxTextLines = 4;
inline constexpr int kMaxRowCopies = 100000;
// The most labels a table's run prints, all rows' copies together.
inline constexpr qint64 kMaxTableLabels = 10000000;

// A template read against a table's columns.
class FieldTemplate {
public:
    FieldTemplate() = default;
    // Raises ostrilo::Error naming `what` ("the barcode template") and the table's file for a
    // brace that is not closed or opened, and a column the table does not have.
    FieldTemplate(const QString& text, const Table& table, const QString& what);

    QString apply(const Table& table, qsizetype row) const;
    // The names of the columns it takes, in order, for messages ("sku", "gtin, expiry").
    QString columnNames(const Table& table) const;

private:
    struct Part {
        QString literal;
        int column = -1;  // -1: the literal
    };
    QList<Part> m_parts;
};

// What the user sets for a table's labels.
struct TableFields {
    QString barcode;         // the barcode's template
    QStringList textLines;   // up to kMaxTextLines templates
    QString quantity;        // the quantity column; empty: one label per row
    QString rows;            // "FROM-TO" in the table's row numbers; empty: every row
    bool operator==(const TableFields&) const = default;
};

// Every row's label texts, for a print run: the barcode data, the text lines, the row as the
// spreadsheet numbers it and the number of its labels. Rows a quantity of 0 skips are not here.
struct TableLabels {
    QString source;          // the table's file, as messages name it
    QString barcodeColumns;  // the columns the barcode template takes
    PackedTexts texts;       // per row: the barcode data, then the text lines
    RowNumbers rowNumbers;
    QList<quint32> copies;   // per row; empty while every row has one label
    qint64 labelCount = 0;   // the labels of every row, copies counted

    // The labels of entry `i`.
    quint32 copiesOf(qsizetype i) const { return copies.isEmpty() ? 1 : copies[i]; }

    qsizetype size() const { return texts.size(); }
    bool isEmpty() const { return texts.isEmpty(); }
    int lineCount() const { return texts.fields() - 1; }
    // The barcode data and the text lines of entry `i` (from 0).
    QString barcode(qsizetype i) const { return texts.at(i, 0); }
    QStringList lines(qsizetype i) const { return texts.entry(i).mid(1); }

    // "products.csv, row 7, column sku" for entry `i` (from 0).
    QString place(qsizetype i) const;
};

// The rows "FROM-TO" ("5-9", "5-", "-9", "7") of a table as it numbers them; raises
// ostrilo::Error for another form.
void parseRowRange(const QString& text, quint32& from, quint32& to);

// Reads the fields against `table`. Raises ostrilo::Error naming the file, row and column for a
// template that does not read, a quantity that is not a whole number from 0 to 100,000, a range
// that does not read.
TableLabels tableLabels(const Table& table, const TableFields& fields);

} // namespace ostrilo
