#include "datasource/table.h"

#include "support/errors.h"
#include "support/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Table)
};

constexpr QChar kDelimiters[] = {u',', u';', u'\t', u'|'};  // the order detection prefers

QChar delimiterChar(TableDelimiter d)
{
    switch (d) {
    case TableDelimiter::Semicolon:
        return kDelimiters[1];
    case TableDelimiter::Tab:
        return kDelimiters[2];
    case TableDelimiter::Pipe:
        return kDelimiters[3];
    default:
        return kDelimiters[0];
    }
}

TableDelimiter delimiterOf(QChar c)
{
    if (c == kDelimiters[1])
        return TableDelimiter::Semicolon;
    if (c == kDelimiters[2])
        return TableDelimiter::Tab;
    if (c == kDelimiters[3])
        return TableDelimiter::Pipe;
    return TableDelimiter::Comma;
}

// Reads records of delimited text one at a time: fields cut at the delimiter, a field that
// starts with a quote runs to the quote that ends it (a doubled quote is one quote; delimiters
// and line ends inside are text), records end at CR LF, LF or CR outside quotes.
class RecordReader {
public:
    RecordReader(QStringView text, QChar delimiter) : m_text(text), m_delim(delimiter) {}

    // The next record into `fields`; false at the end of the text. `number` is the record's
    // number (from 1). An unclosed quote sets `unclosed` and ends the text.
    bool next(QStringList& fields, quint32& number, bool& unclosed)
    {
        unclosed = false;
        if (m_pos >= m_text.size())
            return false;
        number = ++m_record;
        fields.clear();
        QString field;
        bool quotedField = false;
        const qsizetype n = m_text.size();
        while (m_pos < n) {
            const QChar c = m_text[m_pos];
            if (c == u'"' && field.isEmpty() && !quotedField) {
                quotedField = true;
                ++m_pos;
                bool closed = false;
                while (m_pos < n) {
                    const QChar q = m_text[m_pos++];
                    if (q != u'"') {
                        field += q;
                    } else if (m_pos < n && m_text[m_pos] == u'"') {
                        field += u'"';
                        ++m_pos;
                    } else {
                        closed = true;
                        break;
                    }
                }
                if (!closed) {
                    unclosed = true;
                    fields << field;
                    return true;
                }
                continue;
            }
            if (c == m_delim) {
                fields << field;
                field.clear();
                quotedField = false;
                ++m_pos;
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                ++m_pos;
                if (c == u'\r' && m_pos < n && m_text[m_pos] == u'\n')
                    ++m_pos;
                break;
            }
            field += c;
            ++m_pos;
        }
        fields << field;
        return true;
    }

private:
    QStringView m_text;
    QChar m_delim;
    qsizetype m_pos = 0;
    quint32 m_record = 0;
};

bool emptyRecord(const QStringList& fields)
{
    return fields.size() == 1 && fields[0].isEmpty();
}

// The delimiter that splits the first 20 lines into the same number of fields, more than
// one; ties go to the first in the order comma, semicolon, tab, pipe; comma when none does.
// A quote left open ends the lines looked at: when no delimiter splits the text without one,
// the first that splits the lines before it alike (the open record no wider) is taken, so that
// reading with it reports the open quote rather than reading one column of text.
QChar detectDelimiter(QStringView text)
{
    std::optional<QChar> unclosedFit;
    for (const QChar d : kDelimiters) {
        RecordReader reader(text, d);
        QStringList fields;
        quint32 number = 0;
        bool unclosed = false;
        qsizetype count = -1;
        bool same = true;
        int lines = 0;
        while (lines < 20 && reader.next(fields, number, unclosed)) {
            if (!unclosed && emptyRecord(fields))
                continue;
            ++lines;
            if (count < 0)
                count = fields.size();
            else if (unclosed ? fields.size() > count : fields.size() != count)
                same = false;
            if (!same || unclosed)
                break;
        }
        if (same && count > 1) {
            if (!unclosed)
                return d;
            if (!unclosedFit)
                unclosedFit = d;
        }
    }
    return unclosedFit.value_or(kDelimiters[0]);
}

[[noreturn]] void failRead(const QString& source, const QString& reason)
{
    throw Error(Say::tr("Cannot read the table \"%1\": %2").arg(source, reason));
}

QByteArray readStandardInput(qint64 maxBytes)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        failRead(Say::tr("standard input"), in.errorString());
    QByteArray bytes;
    char chunk[64 * 1024];
    qint64 got;
    while ((got = in.read(chunk, sizeof chunk)) > 0) {
        if (bytes.size() + got > maxBytes)
            failRead(Say::tr("standard input"),
                     Say::tr("it holds more than %1 MB").arg(maxBytes >> 20));
        bytes.append(chunk, got);
    }
    if (got < 0)
        failRead(Say::tr("standard input"), in.errorString());
    return bytes;
}

} // namespace

bool parseTableDelimiter(const QString& word, TableDelimiter& out)
{
    static const std::pair<const char*, TableDelimiter> words[] = {
        {"auto", TableDelimiter::Auto}, {"comma", TableDelimiter::Comma}, {"semicolon", TableDelimiter::Semicolon},
        {"tab", TableDelimiter::Tab},   {"pipe", TableDelimiter::Pipe}};
    for (const auto& [w, d] : words)
        if (word == QLatin1String(w)) {
            out = d;
            return true;
        }
    return false;
}

QString tableDelimiterWord(TableDelimiter d)
{
    switch (d) {
    case TableDelimiter::Comma:
        return QStringLiteral("comma");
    case TableDelimiter::Semicolon:
        return QStringLiteral("semicolon");
    case TableDelimiter::Tab:
        return QStringLiteral("tab");
    case TableDelimiter::Pipe:
        return QStringLiteral("pipe");
    case TableDelimiter::Auto:
        break;
    }
    return QStringLiteral("auto");
}

void Table::widen(int count)
{
    const int old = int(columns.size());
    for (int c = old; c < count; ++c)
        columns << QString::number(c + 1);
    if (old == 0 || m_numbers.isEmpty())
        return;
    // Rare: a row longer than those before it; the rows read are laid out again.
    CodeList wider;
    for (qsizetype r = 0; r < m_numbers.size(); ++r)
        for (int c = 0; c < count; ++c)
            wider.append(c < old ? m_cells.at(r * old + c) : QString());
    m_cells = std::move(wider);
}

void Table::addRow(const QStringList& cells, quint32 number)
{
    if (header && !m_haveHeader) {
        m_haveHeader = true;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString name = cells[c].trimmed();
            // A column without a name, or named as one before it, is known by its number.
            columns << (name.isEmpty() || columns.contains(name) ? QString::number(c + 1) : name);
        }
        return;
    }
    if (std::all_of(cells.begin(), cells.end(), [](const QString& t) { return t.isEmpty(); }))
        return;
    if (cells.size() > columns.size())
        widen(int(cells.size()));
    for (qsizetype c = 0; c < columns.size(); ++c)
        m_cells.append(c < cells.size() ? QStringView(cells[c]) : QStringView());
    m_numbers << number;
}

Table parseDelimited(QStringView text, const TableOptions& options, const QString& source)
{
    Table t;
    t.source = source;
    t.header = options.header;
    const QChar delim = options.delimiter == TableDelimiter::Auto ? detectDelimiter(text) : delimiterChar(options.delimiter);
    t.delimiter = delimiterOf(delim);
    RecordReader reader(text, delim);
    QStringList fields;
    quint32 number = 0;
    bool unclosed = false;
    while (reader.next(fields, number, unclosed)) {
        if (unclosed)
            throw Error(Say::tr("%1, row %2, column %3: a quoted field has no closing quote")
                            .arg(source)
                            .arg(number)
                            .arg(fields.size() <= t.columns.size() ? t.columns[fields.size() - 1]
                                                                   : QString::number(fields.size())));
        if (emptyRecord(fields))
            continue;
        t.addRow(fields, number);
        if (options.maxRows >= 0 && t.rowCount() >= options.maxRows) {
            t.truncated = true;
            break;
        }
    }
    return t;
}

bool isSpreadsheetFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("xlsx") || suffix == QLatin1String("ods");
}

Table readTable(const QString& path, const TableOptions& options)
{
    // Delimited text: the file's bytes go as soon as they are decoded, so that the bytes, their
    // text and the table are never held all at once.
    if (path == QLatin1String("-")) {
        const QString text = decodeText(readStandardInput(options.maxBytes));
        return parseDelimited(text, options, Say::tr("standard input"));
    }
    const QString source = QFileInfo(path).fileName();
    QByteArray bytes = readFileBytes(path, options.maxBytes);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return parseXlsx(bytes, options, source);
    if (suffix == QLatin1String("ods"))
        return parseOds(bytes, options, source);
    if (!options.worksheet.isEmpty())
        throw Error(Say::tr("%1 is delimited text, which has no sheets: it cannot give the sheet \"%2\"")
                        .arg(source, options.worksheet));
    const QString text = decodeText(bytes);
    bytes = QByteArray();
    return parseDelimited(text, options, source);
}

} // namespace ostrilo
