/*
 * Turns a table's rows into the texts of labels. A FieldTemplate is parsed once into literal parts
 * and column parts, checked against the table's columns, and apply() fills it in for a given row.
 * tableLabels() first reads every field through readFields (the templates, the quantity column and
 * the row range by parseRowRange). It then walks the rows in order, skips those outside the range
 * or with a quantity of 0, and appends the barcode text, the line texts and the row number to a
 * TableLabels. Every input that does not read raises ostrilo::Error with a translated message.
 */
#include "datasource/table_labels.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // Uses the translation context Table, the same one the spreadsheet reader's Say uses.
    Q_DECLARE_TR_FUNCTIONS(Table)
};

// For messages, e.g. "sku, gtin, expiry"; empty when the table has no columns.
QString columnList(const Table& t)
{
    return t.columns.join(QStringLiteral(", "));
}

} // namespace

// Scans the text once from left to right: plain text collects in `literal` and becomes one part
// when a reference or the end arrives. So "(01){gtin}{{x}}" gives the parts "(01)", the column
// gtin and "{x}". Error positions count characters from 1.
FieldTemplate::FieldTemplate(const QString& text, const Table& table, const QString& what)
{
    QString literal;
    // Adds no empty literal, so adjacent references give only column parts and an empty template
    // has no parts at all.
    const auto flush = [&] {
        if (!literal.isEmpty())
            m_parts.push_back({literal, -1});
        literal.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Doubled braces are tested before single ones, so "{{" is always a literal brace and
        // never opens a reference.
        if (c == u'{' && i + 1 < text.size() && text[i + 1] == u'{') {
            literal += u'{';
            ++i;
        } else if (c == u'}' && i + 1 < text.size() && text[i + 1] == u'}') {
            literal += u'}';
            ++i;
        } else if (c == u'{') {
            // The name runs to the first "}" and is taken untrimmed, so "{ sku }" looks for a
            // column named " sku ".
            const qsizetype end = text.indexOf(u'}', i + 1);
            if (end < 0)
                throw Error(Say::tr("%1 \"%2\": the \"{\" at character %3 is not closed (\"{{\" writes a brace)")
                                .arg(what, text)
                                .arg(i + 1));
            const QString name = text.mid(i + 1, end - i - 1);
            const int column = table.columnIndex(name);
            if (column < 0)
                throw Error(Say::tr("%1 \"%2\": %3 has no column \"%4\" (its columns: %5)")
                                .arg(what, text, table.source, name, columnList(table)));
            flush();
            m_parts.push_back({QString(), column});
            // Lands on the closing brace; the loop's ++i then steps past it.
            i = end;
        } else if (c == u'}') {
            throw Error(Say::tr("%1 \"%2\": the \"}\" at character %3 closes no \"{\" (\"}}\" writes a brace)")
                            .arg(what, text)
                            .arg(i + 1));
        } else {
            literal += c;
        }
    }
    flush();
}

QString FieldTemplate::apply(const Table& table, qsizetype row) const
{
    // A template that is a single reference returns the cell as it is; an empty template falls
    // through to the loop and gives an empty string.
    if (m_parts.size() == 1 && m_parts[0].column >= 0)
        return table.cell(row, m_parts[0].column);
    QString out;
    for (const Part& p : m_parts)
        out += p.column >= 0 ? table.cell(row, p.column) : p.literal;
    return out;
}

// Each column is named once, in the order of its first use: "{a}-{b}-{a}" gives "a, b".
QString FieldTemplate::columnNames(const Table& table) const
{
    QStringList names;
    for (const Part& p : m_parts)
        if (p.column >= 0 && !names.contains(table.columns[p.column]))
            names << table.columns[p.column];
    return names.join(QStringLiteral(", "));
}

// An index outside rowNumbers shows row 0 rather than failing.
QString TableLabels::place(qsizetype i) const
{
    if (barcodeColumns.isEmpty())
        return Say::tr("%1, row %2").arg(source, QString::number(i >= 0 && i < rowNumbers.size() ? rowNumbers.at(i) : 0));
    return Say::tr("%1, row %2, column %3").arg(source, QString::number(i >= 0 && i < rowNumbers.size() ? rowNumbers.at(i) : 0), barcodeColumns);
}

// "5-9" gives 5..9, "5-" gives 5..the largest quint32, "-9" gives 1..9 and "7" gives 7..7.
void parseRowRange(const QString& text, quint32& from, quint32& to)
{
    // Group 1 is FROM, group 2 is the optional dash and group 3 is TO; spaces are allowed around
    // each of them.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d*)\\s*(-?)\\s*(\\d*)\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    bool okFrom = true, okTo = true;
    // Rejects "", " " and a lone "-", where neither number is given.
    if (m.hasMatch() && !(m.captured(1).isEmpty() && m.captured(3).isEmpty())) {
        from = m.captured(1).isEmpty() ? 1 : m.captured(1).toUInt(&okFrom);
        if (m.captured(2).isEmpty())
            to = from;
        else
            to = m.captured(3).isEmpty() ? std::numeric_limits<quint32>::max() : m.captured(3).toUInt(&okTo);
        // Rejects 0 as FROM, a reversed range such as "9-5", and a number too large for quint32,
        // which makes toUInt fail.
        if (okFrom && okTo && from >= 1 && from <= to)
            return;
    }
    throw Error(Say::tr("the rows \"%1\" are not a range FROM-TO of row numbers (e.g. 2-50), FROM not above TO").arg(text));
}

namespace {

// The fields read against a table's columns: its templates, the quantity column and the rows.
struct ReadFields {
    FieldTemplate barcode;
    std::vector<FieldTemplate> lines;
    int quantity = -1;  // the quantity column; -1: one label per row
    // The defaults admit every row number.
    quint32 from = 1, to = std::numeric_limits<quint32>::max();
};

// Checks run in this order: the count of lines, a non-empty barcode, each template, the quantity
// column, the range. So the first problem found is the one reported.
ReadFields readFields(const Table& table, const TableFields& fields)
{
    if (fields.textLines.size() > kMaxTextLines)
        throw Error(Say::tr("a label has at most %1 text lines, not %2").arg(kMaxTextLines).arg(fields.textLines.size()));
    // The example in the message uses the first column's name, or "1" when the table has no
    // columns.
    if (fields.barcode.isEmpty())
        throw Error(Say::tr("give the barcode's data as a template over the columns of %1, e.g. {%2}")
                        .arg(table.source, table.columns.value(0, QStringLiteral("1"))));
    ReadFields f;
    f.barcode = FieldTemplate(fields.barcode, table, Say::tr("The barcode template"));
    for (qsizetype k = 0; k < fields.textLines.size(); ++k)
        f.lines.emplace_back(fields.textLines[k], table, Say::tr("Text line %1").arg(k + 1));
    if (!fields.quantity.isEmpty()) {
        f.quantity = table.columnIndex(fields.quantity);
        if (f.quantity < 0)
            throw Error(Say::tr("The quantity column: %1 has no column \"%2\" (its columns: %3)")
                            .arg(table.source, fields.quantity, columnList(table)));
    }
    if (!fields.rows.isEmpty())
        parseRowRange(fields.rows, f.from, f.to);
    return f;
}

// The labels of row `r`: its quantity cell, 1 when empty or when there is no quantity column.
quint32 rowCopies(const Table& table, qsizetype r, int quantity, const QString& column)
{
    if (quantity < 0)
        return 1;
    // Surrounding spaces are allowed: " 3 " reads as 3.
    const QString q = table.cell(r, quantity).trimmed();
    if (q.isEmpty())
        return 1;
    bool ok = false;
    const uint n = q.toUInt(&ok);
    // toUInt takes a leading '+', so "+5" is refused on its own. "-3" and "2.5" fail toUInt. 0 is
    // allowed, and the caller then skips the row.
    if (!ok || n > uint(kMaxRowCopies) || q.startsWith(u'+'))
        throw Error(Say::tr("%1, row %2, column %3: the quantity \"%4\" is not a whole number from 0 to 100,000")
                        .arg(table.source)
                        .arg(table.rowNumber(r))
                        .arg(column, q));
    return n;
}

} // namespace

TableLabels tableLabels(const Table& table, const TableFields& fields)
{
    const ReadFields f = readFields(table, fields);
    TableLabels out;
    out.source = table.source;
    out.barcodeColumns = f.barcode.columnNames(table);
    // One field for the barcode, then one for each text line.
    out.texts = PackedTexts(int(f.lines.size()) + 1);
    // Reused for every row to keep one list's storage.
    QStringList texts;
    for (qsizetype r = 0; r < table.rowCount(); ++r) {
        const quint32 number = table.rowNumber(r);
        // The range compares the spreadsheet's row numbers, not indexes: with a header in row 1,
        // "2-50" takes the first 49 data rows that are there.
        if (number < f.from || number > f.to)
            continue;
        const quint32 copies = rowCopies(table, r, f.quantity, fields.quantity);
        if (copies == 0)
            continue;
        texts.clear();
        texts << f.barcode.apply(table, r);
        for (const FieldTemplate& line : f.lines)
            texts << line.apply(table, r);
        out.texts.append(texts);
        out.rowNumbers.append(number);
        // copies stays empty until a row needs a count other than 1. Example: counts 1, 1, 3 fill
        // [1, 1] at the third row and then add 3, so copiesOf(i) lines up with the entries.
        if (copies != 1 || !out.copies.isEmpty()) {
            if (out.copies.isEmpty())
                out.copies.fill(1, out.rowNumbers.size() - 1);  // the rows before had one label each
            out.copies << copies;
        }
        // Checked after adding, so the message names the row that crosses the limit.
        out.labelCount += copies;
        // Each label of a run takes a few bytes: quantities cannot ask for more than memory holds.
        if (out.labelCount > kMaxTableLabels)
            throw Error(Say::tr("%1, row %2, column %3: the quantities ask for more than 10,000,000 labels in all, more than one run prints")
                            .arg(table.source)
                            .arg(number)
                            .arg(fields.quantity));
    }
    // Called once the last row is in, as Table::squeeze is.
    out.texts.squeeze();
    out.rowNumbers.squeeze();
    out.copies.squeeze();
    return out;
}

} // namespace ostrilo
