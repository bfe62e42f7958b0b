#include "datasource/table.h"

#include "support/errors.h"
#include "support/text_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

// Cuts delimited text into records, fed a piece at a time (a record, a quoted field and a CR LF
// may run over a piece's end): fields cut at the delimiter, a field that starts with a quote
// runs to the quote that ends it (a doubled quote is one quote; delimiters and line ends inside
// are text), records end at CR LF, LF or CR outside quotes. Every record goes to
// `record(fields, number, unclosed)`, `number` from 1; a quote still open at the end of the
// text makes a last record with `unclosed` set. `record` returns false to stop the reading.
class RecordCutter {
public:
    explicit RecordCutter(QChar delimiter) : m_delim(delimiter) {}

    // False once `record` has asked to stop.
    template <class Record>
    bool feed(QStringView text, Record record)
    {
        qsizetype i = 0;
        while (i < text.size()) {
            if (takeOpen(text, i))
                continue;
            if (!takePlain(text, i, record))
                return false;
        }
        return true;
    }

    // The end of the text: the last record when it has no line end.
    template <class Record>
    void finish(Record record)
    {
        if (m_state == State::Quoted)
            endRecord(record, true);
        else if (m_state == State::QuoteSeen || (m_state == State::Plain && m_started))
            endRecord(record, false);
        m_state = State::AfterCR;
        m_started = false;
    }

private:
    // Takes what the state leaves open at `i`: the LF of a CR LF, quoted text, the quote after a
    // quote. False when the character at `i` is plain text of a record, to be taken by takePlain.
    bool takeOpen(QStringView text, qsizetype& i)
    {
        const QChar c = text[i];
        switch (m_state) {
        case State::AfterCR:
            m_state = State::Plain;
            if (c == u'\n') {
                ++i;
                return true;
            }
            return false;  // the character starts the next record
        case State::Quoted: {
            qsizetype end = i;
            while (end < text.size() && text[end] != u'"')
                ++end;
            m_field.append(text.sliced(i, end - i));
            i = end;
            if (i < text.size()) {
                m_state = State::QuoteSeen;
                ++i;
            }
            return true;
        }
        case State::QuoteSeen:
            if (c == u'"') {  // a doubled quote: one quote of the text
                m_field += c;
                m_state = State::Quoted;
                ++i;
                return true;
            }
            m_state = State::Plain;  // the quote closed the field; the character follows it
            return false;
        case State::Plain:
            break;
        }
        return false;
    }

    // Takes plain text of a record at `i`: a quote that opens a field, a delimiter, a line end
    // (which ends the record) or a run of ordinary characters. False once `record` asked to stop.
    template <class Record>
    bool takePlain(QStringView text, qsizetype& i, Record& record)
    {
        const QChar c = text[i];
        m_started = true;
        if (c == u'"' && m_field.isEmpty() && !m_quoted) {
            m_quoted = true;
            m_state = State::Quoted;
            ++i;
        } else if (c == m_delim) {
            m_fields << m_field;
            m_field.clear();
            m_quoted = false;
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            ++i;
            if (c == u'\r')
                m_state = State::AfterCR;
            return endRecord(record, false);
        } else {
            qsizetype end = i + 1;
            while (end < text.size() && !special(text[end]))
                ++end;
            m_field.append(text.sliced(i, end - i));
            i = end;
        }
        return true;
    }

    enum class State {
        Plain,      // outside quotes
        Quoted,     // inside a quoted field
        QuoteSeen,  // inside a quoted field, after a quote: it closes the field unless doubled
        AfterCR,    // after the CR that ended a record: an LF right after it is part of it
    };

    bool special(QChar c) const { return c == m_delim || c == u'\r' || c == u'\n' || c == u'"'; }

    template <class Record>
    bool endRecord(Record& record, bool unclosed)
    {
        m_fields << m_field;
        const bool more = record(std::as_const(m_fields), ++m_record, unclosed);
        m_fields.clear();
        m_field.clear();
        m_quoted = false;
        m_started = false;
        return more;
    }

    QChar m_delim;
    State m_state = State::Plain;
    QStringList m_fields;  // the record's fields before the one being read
    QString m_field;
    bool m_quoted = false;   // the field began with a quote
    bool m_started = false;  // a character of the record has been read
    quint32 m_record = 0;
};

bool emptyRecord(const QStringList& fields)
{
    return fields.size() == 1 && fields[0].isEmpty();
}

// How the first 20 records read with one delimiter, for choosing it: whether they have the same
// number of fields, more than one. A quote left open ends the records looked at; the open
// record may have fewer fields than the others (it was cut short).
class DelimiterTrial {
public:
    explicit DelimiterTrial(QChar delimiter) : m_delimiter(delimiter), m_cutter(delimiter) {}

    QChar delimiter() const { return m_delimiter; }
    bool decided() const { return m_decided; }
    bool fits() const { return m_same && m_count > 1; }
    bool unclosed() const { return m_unclosed; }

    void feed(QStringView text)
    {
        if (!m_decided)
            m_cutter.feed(text, [this](const QStringList& f, quint32, bool u) { return take(f, u); });
    }
    void finish()
    {
        if (!m_decided)
            m_cutter.finish([this](const QStringList& f, quint32, bool u) { return take(f, u); });
        m_decided = true;
    }

private:
    bool take(const QStringList& fields, bool unclosed)
    {
        if (!unclosed && emptyRecord(fields))
            return true;
        ++m_lines;
        if (m_count < 0)
            m_count = fields.size();
        else if (unclosed ? fields.size() > m_count : fields.size() != m_count)
            m_same = false;
        m_unclosed = unclosed;
        m_decided = !m_same || unclosed || m_lines >= 20;
        return !m_decided;
    }

    QChar m_delimiter;
    RecordCutter m_cutter;
    qsizetype m_count = -1;
    int m_lines = 0;
    bool m_same = true;
    bool m_unclosed = false;
    bool m_decided = false;
};

[[noreturn]] void failRead(const QString& source, const QString& reason)
{
    throw Error(Say::tr("Cannot read the table \"%1\": %2").arg(source, reason));
}

// Builds a table from delimited text handed to it a piece at a time. Without a delimiter given,
// the text is kept until the first 20 records choose one: the one that splits them into the
// same number of fields, more than one; ties go to the first in the order comma, semicolon,
// tab, pipe; comma when none does. When no delimiter splits the records without a quote left
// open, the first that splits the records before it alike (the open record no wider) is taken,
// so that reading with it reports the open quote rather than reading one column of text.
class TableReader : public TextSink {
public:
    TableReader(const TableOptions& options, const QString& source) : m_options(options), m_source(source)
    {
        restart();
    }

    // Takes each record the cutter hands over as a row of the table.
    auto rows()
    {
        return [this](const QStringList& fields, quint32 number, bool unclosed) { return take(fields, number, unclosed); };
    }

    bool text(QStringView piece) override
    {
        if (m_done)
            return false;
        if (!m_cutter) {
            m_head.append(piece);
            bool decided = true;
            for (DelimiterTrial& trial : m_trials) {
                trial.feed(piece);
                decided = decided && trial.decided();
            }
            if (!decided)
                return true;
            choose();
            return feedHead();
        }
        m_done = !m_cutter->feed(piece, rows());
        return !m_done;
    }

    void restart() override
    {
        m_table = Table();
        m_table.source = m_source;
        m_table.header = m_options.header;
        m_head.clear();
        m_trials.clear();
        m_cutter.reset();
        m_done = false;
        if (m_options.delimiter != TableDelimiter::Auto) {
            m_table.delimiter = m_options.delimiter;
            m_cutter.emplace(delimiterChar(m_options.delimiter));
            return;
        }
        for (const QChar d : kDelimiters)
            m_trials.emplace_back(d);
    }

    Table finish()
    {
        if (!m_cutter) {
            for (DelimiterTrial& trial : m_trials)
                trial.finish();
            choose();
            feedHead();
        }
        if (!m_done)
            m_cutter->finish(rows());
        m_table.squeeze();
        return std::move(m_table);
    }

private:
    // The text kept while the delimiter was chosen, read with it.
    bool feedHead()
    {
        const QString head = std::exchange(m_head, QString());
        m_done = !m_cutter->feed(head, rows());
        return !m_done;
    }

    void choose()
    {
        std::optional<QChar> chosen, unclosedFit;
        for (const DelimiterTrial& trial : m_trials) {
            if (!trial.fits())
                continue;
            if (!trial.unclosed()) {
                chosen = trial.delimiter();
                break;
            }
            if (!unclosedFit)
                unclosedFit = trial.delimiter();
        }
        const QChar d = chosen.value_or(unclosedFit.value_or(kDelimiters[0]));
        m_trials.clear();
        m_table.delimiter = delimiterOf(d);
        m_cutter.emplace(d);
    }

    bool take(const QStringList& fields, quint32 number, bool unclosed)
    {
        Table& t = m_table;
        if (unclosed)
            throw Error(Say::tr("%1, row %2, column %3: a quoted field has no closing quote")
                            .arg(m_source)
                            .arg(number)
                            .arg(fields.size() <= t.columns.size() ? t.columns[fields.size() - 1]
                                                                   : QString::number(fields.size())));
        if (emptyRecord(fields))
            return true;
        t.addRow(fields, number);
        if (m_options.maxRows >= 0 && t.rowCount() >= m_options.maxRows) {
            t.truncated = true;
            return false;
        }
        return true;
    }

    const TableOptions& m_options;
    QString m_source;
    Table m_table;
    QString m_head;  // the text read before the delimiter is chosen
    std::vector<DelimiterTrial> m_trials;
    std::optional<RecordCutter> m_cutter;
    bool m_done = false;  // the rows asked for are read
};

// Standard input, kept in a temporary file as it comes (or, when none can be made, in memory),
// so that it can be read twice as a file can.
std::unique_ptr<QIODevice> spoolStandardInput(qint64 maxBytes)
{
    const QString source = Say::tr("standard input");
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        failRead(source, in.errorString());
    auto file = std::make_unique<QTemporaryFile>();
    std::unique_ptr<QIODevice> out;
    if (file->open())
        out = std::move(file);
    else
        out = std::make_unique<QBuffer>();
    if (!out->isOpen() && !out->open(QIODevice::ReadWrite))
        failRead(source, out->errorString());
    char chunk[64 * 1024];
    qint64 got, total = 0;
    while ((got = in.read(chunk, sizeof chunk)) > 0) {
        total += got;
        if (total > maxBytes)
            failRead(source, Say::tr("it holds more than %1 MB").arg(maxBytes >> 20));
        if (out->write(chunk, got) != got)
            failRead(source, out->errorString());
    }
    if (got < 0)
        failRead(source, in.errorString());
    if (!out->seek(0))
        failRead(source, out->errorString());
    return out;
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
    for (int c = int(columns.size()); c < count; ++c)
        columns << QString::number(c + 1);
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
    if (m_cells.fields() != columns.size()) {
        // The first row, or (rare) a row longer than those before it: the rows read are laid
        // out again with the new columns.
        PackedTexts wider(int(columns.size()));
        for (qsizetype r = 0; r < m_cells.size(); ++r)
            wider.append(m_cells.entry(r));
        m_cells = std::move(wider);
    }
    m_cells.append(cells);
    m_numbers.append(number);
}

void Table::squeeze()
{
    m_cells.squeeze();
    m_numbers.squeeze();
}

Table parseDelimited(QStringView text, const TableOptions& options, const QString& source)
{
    TableReader reader(options, source);
    reader.text(text);
    return reader.finish();
}

Table readDelimited(QIODevice& in, const TableOptions& options, const QString& source, qsizetype chunkBytes)
{
    TableReader reader(options, source);
    try {
        decodeTextChunks(in, reader, chunkBytes, options.maxBytes);
    } catch (const ReadError& e) {
        failRead(source, QString::fromStdString(e.what()));
    }
    return reader.finish();
}

bool isSpreadsheetFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("xlsx") || suffix == QLatin1String("ods");
}

Table readTable(const QString& path, const TableOptions& options)
{
    // Delimited text is decoded and read a chunk at a time: the file's bytes and their whole
    // text are never held beside the table.
    if (path == QLatin1String("-")) {
        const std::unique_ptr<QIODevice> in = spoolStandardInput(options.maxBytes);
        TableOptions spooled = options;
        spooled.maxBytes = std::numeric_limits<qint64>::max();
        return readDelimited(*in, spooled, Say::tr("standard input"));
    }
    const QString source = QFileInfo(path).fileName();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("ods")) {
        const QByteArray bytes = readFileBytes(path, options.maxBytes);
        Table t = suffix == QLatin1String("xlsx") ? parseXlsx(bytes, options, source) : parseOds(bytes, options, source);
        t.squeeze();
        return t;
    }
    QFile file;
    openTextFile(file, path, options.maxBytes);
    if (!options.worksheet.isEmpty())
        throw Error(Say::tr("%1 is delimited text, which has no sheets: it cannot give the sheet \"%2\"")
                        .arg(source, options.worksheet));
    TableReader reader(options, source);
    readTextFileChunks(file, path, reader, options.maxBytes);
    return reader.finish();
}

} // namespace ostrilo
