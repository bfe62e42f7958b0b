// ODS and XLSX spreadsheets: the zip container through libzip, the XML through
// QXmlStreamReader. Every entry is inflated a chunk at a time and refused past the entry cap,
// whatever its header says, so a zip bomb ends as a message.
#include "datasource/table.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <map>
#include <memory>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // Uses the translation context Table, the same one the label messages use.
    Q_DECLARE_TR_FUNCTIONS(Table)
};

// Every spreadsheet failure goes through here and raises an Error that starts with the file's
// name.
[[noreturn]] void failSheet(const QString& source, const QString& reason)
{
    throw Error(Say::tr("Cannot read the spreadsheet \"%1\": %2").arg(source, reason));
}

// Owns a libzip archive opened over bytes in memory. It is not copyable because the destructor
// discards the handle.
class ZipArchive {
public:
    ZipArchive(const QByteArray& bytes, const QString& source, qint64 maxEntryBytes)
        : m_source(source), m_maxEntry(maxEntryBytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        // With freep 0, libzip neither copies nor frees the buffer, so `bytes` must outlive the
        // archive; the parse functions' own argument does.
        zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        if (src)
            m_zip = zip_open_from_source(src, ZIP_RDONLY, &error);
        // When opening fails, the source still belongs to the caller and is freed here; once
        // opened, the archive owns it.
        if (!m_zip) {
            if (src)
                zip_source_free(src);
            const QString why = QString::fromUtf8(zip_error_strerror(&error));
            zip_error_fini(&error);
            // failSheet throws, so every constructed object holds a non-null m_zip, which the
            // destructor and the members rely on.
            failSheet(source, Say::tr("it is not a zip container (%1)").arg(why));
        }
        zip_error_fini(&error);
    }
    // Discards rather than closes, so nothing is ever written back.
    ~ZipArchive() { zip_discard(m_zip); }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Looks up the exact entry name, encoded as UTF-8.
    bool has(const QString& name) const { return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0; }

    // The inflated bytes of entry `name`.
    QByteArray read(const QString& name) const
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
        if (index < 0)
            failSheet(m_source, Say::tr("its part %1 is missing").arg(name));
        zip_file_t* f = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!f)
            failSheet(m_source, Say::tr("its part %1 cannot be opened (%2)").arg(name, QString::fromUtf8(zip_strerror(m_zip))));
        QByteArray out;
        char chunk[64 * 1024];
        zip_int64_t got;
        // zip_fread gives the bytes read, 0 at the end and a negative value on failure.
        while ((got = zip_fread(f, chunk, sizeof chunk)) > 0) {
            // The running total is checked before each append, whatever size the entry's header
            // gives. The message shows the cap in MB: 536870912 bytes >> 20 is 512.
            if (out.size() + got > m_maxEntry) {
                zip_fclose(f);
                failSheet(m_source, Say::tr("its part %1 inflates to more than %2 MB").arg(name).arg(m_maxEntry >> 20));
            }
            out.append(chunk, qsizetype(got));
        }
        if (got < 0) {
            const QString why = QString::fromUtf8(zip_file_strerror(f));
            zip_fclose(f);
            failSheet(m_source, Say::tr("its part %1 cannot be read (%2)").arg(name, why));
        }
        zip_fclose(f);
        return out;
    }

private:
    zip_t* m_zip = nullptr;
    QString m_source;
    qint64 m_maxEntry;
};

// Called after a reading loop ends; it reports the line of the first XML error.
void checkXml(const QXmlStreamReader& xml, const QString& source, const QString& part)
{
    if (xml.hasError())
        failSheet(source, Say::tr("its part %1 is not well-formed XML (line %2: %3)")
                              .arg(part)
                              .arg(xml.lineNumber())
                              .arg(xml.errorString()));
}

[[noreturn]] void noSuchSheet(const QString& source, const QString& name, const QStringList& sheets)
{
    // Lists the sheets quoted, e.g. "Sheet1", "Prices".
    throw Error(Say::tr("%1 has no sheet \"%2\"; its sheets: %3")
                    .arg(source, name, QLatin1Char('"') + sheets.join(QStringLiteral("\", \"")) + QLatin1Char('"')));
}

// Row-by-row collection of cells addressed by column number (from 0), for both formats.
class RowBuilder {
public:
    // Holds references, so the table and the options must outlive the builder.
    explicit RowBuilder(Table& t, const TableOptions& o) : m_t(t), m_o(o) {}
    void set(int column, const QString& text)
    {
        // Cells outside columns 0..16383 are dropped, the same limit that cellReference and
        // odsRowCells keep.
        if (column < 0 || column > 16383)
            return;
        // Growing the list fills the gap with empty strings, so cells missing between set ones
        // read as empty.
        if (m_cells.size() <= column)
            m_cells.resize(column + 1);
        m_cells[column] = text;
    }
    // Ends row `number`; false when the caller should stop (enough rows).
    bool end(quint32 number)
    {
        // The cells are cleared for the next row even when reading stops here.
        m_t.addRow(m_cells, number);
        m_cells.clear();
        if (m_o.maxRows >= 0 && m_t.rowCount() >= m_o.maxRows) {
            m_t.truncated = true;
            return false;
        }
        return true;
    }

private:
    Table& m_t;
    const TableOptions& m_o;
    QStringList m_cells;
};

// An attribute by its local name, whatever its prefix ("table:name").
QStringView attribute(const QXmlStreamReader& xml, QLatin1String name)
{
    // The first attribute with that local name wins. When there is none, the null view reads as 0
    // through toInt/toUInt and as empty through toString.
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name)
            return a.value();
    return {};
}

// ---- XLSX ------------------------------------------------------------------------------

// "B12" -> column 1 (from 0), row 12; false for another form.
bool cellReference(QStringView ref, int& column, quint32& row)
{
    // Letters count in base 26 with no zero digit: "AB7" gives A=1, then 1*26+2=28, so column 27
    // and row 7.
    int c = 0;
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        // Stops the count early, so a long run of letters cannot overflow `c`.
        if (c > 16384)
            return false;
        ++i;
    }
    // Refuses "12", which has no letters, and "AB", which has no row.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    // The rest must be all digits: "B1x" fails.
    row = ref.mid(i).toUInt(&ok);
    column = c - 1;
    return ok;
}

QString generalNumber(double v)
{
    // A whole number below 1e15 prints without a fraction or exponent: 42.0 gives "42".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    // Uses 15 significant digits: 0.1+0.2 gives "0.3", while 1e20 gives "1e+20".
    QString s = QString::number(v, 'g', 15);
    return s;
}

QString groupedNumber(double v, int decimals)
{
    // Example: 1234567.5 with 2 decimals gives "1234567.50", and commas go in at 4 and then 1,
    // giving "1,234,567.50". The sign is added back at the end so it is never grouped.
    QString s = QString::number(std::fabs(v), 'f', decimals);
    qsizetype dot = s.indexOf(u'.');
    if (dot < 0)
        dot = s.size();
    // Inserts from right to left, so the positions still to come stay valid.
    for (qsizetype i = dot - 3; i > 0; i -= 3)
        s.insert(i, u',');
    return (v < 0 ? QStringLiteral("-") : QString()) + s;
}

// The date and time of a serial number of the workbook's date system.
QDateTime serialDateTime(double serial, bool date1904)
{
    // Splits the serial into whole days and the part of a day.
    qint64 days = qint64(std::floor(serial));
    const double fraction = serial - double(days);
    QDate base;
    if (date1904) {
        base = QDate(1904, 1, 1);
    } else {
        // Day 60 is the 29 February 1900 the format counts though it never was.
        base = QDate(1899, 12, 31);
        // In the 1900 system, serial 1 is 1899-12-31 + 1 = 1900-01-01 and 59 is 1900-02-28. The
        // nonexistent day 60 lands on 1900-03-01, and from 61 on the base moves back a day, so 61
        // is also 1900-03-01.
        if (days >= 61)
            base = QDate(1899, 12, 30);
    }
    // Rounded to the millisecond: 0.5 gives 12:00:00.
    const qint64 ms = std::llround(fraction * 86400000.0);
    return QDateTime(base.addDays(days), QTime(0, 0)).addMSecs(ms);
}

// Whether a format code shows a date or time: d, m, y, h or s outside quotes and brackets.
bool isDateFormat(const QString& code)
{
    // "0.00" is not a date and "yyyy-mm-dd" is. "\"days\" 0" is not, because quoted text is
    // skipped.
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\')
            ++i;
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            bracket = std::max(0, bracket - 1);
        else if (bracket == 0 && QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// The text a number shows in the number format `id` (with `code` for formats the workbook
// defines): the built-in formats as the format defines them, other date formats in ISO form,
// anything else as General.
QString formatNumber(double v, int id, const QString& code, bool date1904)
{
    // Built-in format ids as this switch spells them. Ids it does not list, and workbook ids below
    // 164, fall to General. Example: id 9 with 0.256 gives "26%".
    switch (id) {
    case 1:
        return QString::number(std::round(v), 'f', 0);
    case 2:
        return QString::number(v, 'f', 2);
    case 3:
        // Rounds before grouping: 1234.6 gives "1,235".
        return groupedNumber(std::round(v), 0);
    case 4:
        return groupedNumber(v, 2);
    case 9:
        return QString::number(v * 100, 'f', 0) + u'%';
    case 10:
        return QString::number(v * 100, 'f', 2) + u'%';
    case 11:
        return QString::number(v, 'E', 2);
    case 14:
        return serialDateTime(v, date1904).toString(QStringLiteral("MM-dd-yy"));
    case 15:
        return serialDateTime(v, date1904).toString(QStringLiteral("d-MMM-yy"));
    case 16:
        return serialDateTime(v, date1904).toString(QStringLiteral("d-MMM"));
    case 17:
        return serialDateTime(v, date1904).toString(QStringLiteral("MMM-yy"));
    case 18:
        // The time formats show only the time of day; the date part is dropped.
        return serialDateTime(v, date1904).toString(QStringLiteral("h:mm AP"));
    case 19:
        return serialDateTime(v, date1904).toString(QStringLiteral("h:mm:ss AP"));
    case 20:
        return serialDateTime(v, date1904).toString(QStringLiteral("h:mm"));
    case 21:
        return serialDateTime(v, date1904).toString(QStringLiteral("h:mm:ss"));
    case 22:
        return serialDateTime(v, date1904).toString(QStringLiteral("M/d/yy h:mm"));
    case 45:
        return serialDateTime(v, date1904).toString(QStringLiteral("mm:ss"));
    case 46: {
        // An elapsed time whose hours do not wrap at 24: 1.5 days is 129600 s, which gives
        // "36:00:00".
        const qint64 seconds = std::llround(v * 86400.0);
        return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    case 47:
        return serialDateTime(v, date1904).toString(QStringLiteral("mm:ss.z"));
    default:
        break;
    }
    // Ids from 164 take the workbook's code, but only to decide whether it is a date; the text is
    // then ISO whatever the code says. 45000.5 gives a date and a time, 45000 a date only, and
    // 0.25 "06:00:00", since a serial below 1 counts as a time alone.
    if (id >= 164 && isDateFormat(code)) {
        const QDateTime dt = serialDateTime(v, date1904);
        const bool hasTime = std::floor(v) != v;
        const bool hasDate = v >= 1;
        if (hasDate && hasTime)
            return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (hasDate)
            return dt.toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("HH:mm:ss"));
    }
    return generalNumber(v);
}

// The text of a string item (<si> or <is>): its <t> elements, phonetic runs left out.
QString stringItem(QXmlStreamReader& xml)
{
    // The reader must be at the start of <si> or <is>; its name is kept so the loop stops at the
    // matching end. <si><r><t>ab</t></r><r><t>c</t></r></si> gives "abc".
    const QString end = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Counts open phonetic runs, so a <t> inside one is left out.
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

QString relsTarget(const QString& base, const QString& target)
{
    // A leading "/" is absolute within the zip: "/xl/worksheets/a.xml" gives
    // "xl/worksheets/a.xml", while "worksheets/a.xml" is taken relative to `base`.
    if (target.startsWith(u'/'))
        return target.mid(1);
    return base + target;
}

} // namespace

namespace {

// What the workbook part says: the sheets' relationship ids in order and the date system.
struct XlsxWorkbook {
    // Parallel to Table::sheets: ids[k] is the relationship of sheets[k].
    QStringList ids;
    bool date1904 = false;
};

// Reads the workbook part, adding the sheets' names to `t` in order.
XlsxWorkbook readXlsxWorkbook(const ZipArchive& zip, const QString& source, Table& t)
{
    XlsxWorkbook book;
    QXmlStreamReader xml(zip.read(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("sheet")) {
            // Name and id are appended together so the indexes stay aligned; a sheet without an id
            // gets an empty one.
            t.sheets << attribute(xml, QLatin1String("name")).toString();
            QString id;
            // Matches the id by its local name, whatever its prefix; the last such attribute wins.
            for (const QXmlStreamAttribute& a : xml.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            book.ids << id;
        } else if (xml.name() == QLatin1String("workbookPr")) {
            const QStringView d = attribute(xml, QLatin1String("date1904"));
            // Only "1" or "true" selects the 1904 system.
            book.date1904 = d == QLatin1String("1") || d == QLatin1String("true");
        }
    }
    checkXml(xml, source, QStringLiteral("xl/workbook.xml"));
    return book;
}

// The part holding the sheet with relationship id `id`, the `which`-th: by the workbook's
// relationships, else by the usual name.
QString xlsxSheetPart(const ZipArchive& zip, const QString& source, const QString& id, qsizetype which)
{
    // The fallback goes by position: the second sheet is sheet2.xml.
    QString sheetPart = QStringLiteral("xl/worksheets/sheet%1.xml").arg(which + 1);
    if (zip.has(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        QXmlStreamReader xml(zip.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            xml.readNext();
            // When several relationships carry the id, the last one wins.
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")
                && attribute(xml, QLatin1String("Id")) == id)
                sheetPart = relsTarget(QStringLiteral("xl/"), attribute(xml, QLatin1String("Target")).toString());
        }
        checkXml(xml, source, QStringLiteral("xl/_rels/workbook.xml.rels"));
    }
    return sheetPart;
}

// The workbook's shared strings, in order.
QStringList readXlsxSharedStrings(const ZipArchive& zip, const QString& source)
{
    // Order matters: a cell of type "s" holds an index into this list, counted from 0.
    QStringList shared;
    if (zip.has(QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader xml(zip.read(QStringLiteral("xl/sharedStrings.xml")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                shared << stringItem(xml);
        }
        checkXml(xml, source, QStringLiteral("xl/sharedStrings.xml"));
    }
    return shared;
}

// Each cell style's number format, and the workbook's own format codes by id.
struct XlsxStyles {
    // Indexed by a cell's "s" attribute; formatCodes holds only the codes the workbook defines.
    QList<int> styleFormat;
    QHash<int, QString> formatCodes;
};

XlsxStyles readXlsxStyles(const ZipArchive& zip, const QString& source)
{
    XlsxStyles styles;
    if (zip.has(QStringLiteral("xl/styles.xml"))) {
        QXmlStreamReader xml(zip.read(QStringLiteral("xl/styles.xml")));
        // <xf> also appears outside <cellXfs>; only those inside it are the styles that cells
        // index.
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("numFmt"))
                    styles.formatCodes.insert(attribute(xml, QLatin1String("numFmtId")).toInt(),
                                              attribute(xml, QLatin1String("formatCode")).toString());
                else if (xml.name() == QLatin1String("cellXfs"))
                    inCellXfs = true;
                else if (inCellXfs && xml.name() == QLatin1String("xf"))
                    styles.styleFormat << attribute(xml, QLatin1String("numFmtId")).toInt();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            }
        }
        checkXml(xml, source, QStringLiteral("xl/styles.xml"));
    }
    return styles;
}

// The display text of the cell whose start `xml` is at, read to its end: a shared or inline
// string, a formula's text, a truth value, or a number in its style's format.
QString xlsxCellText(QXmlStreamReader& xml, const QString& type, int style, const QStringList& shared,
                     const XlsxStyles& styles, bool date1904)
{
    // The reader must be at the start of <c>; it is read through </c>, so the caller's loop
    // continues after the cell.
    QString value, inlineText;
    bool hasInline = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // A formula's <f> is passed over; the cached <v> gives the text.
        if (xml.isStartElement() && xml.name() == QLatin1String("v"))
            value = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("is")) {
            inlineText = stringItem(xml);
            hasInline = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c"))
            break;
    }
    QString text;
    // Precedence: a shared string, then an inline string (by type or by an <is> being present),
    // then the raw value for str, e and d, then a truth value, then a number.
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int k = value.toInt(&ok);
        // An index that does not read or is out of range gives an empty cell.
        if (ok && k >= 0 && k < shared.size())
            text = shared[k];
    } else if (type == QLatin1String("inlineStr") || hasInline) {
        text = inlineText;
    } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
        text = value;
    } else if (type == QLatin1String("b")) {
        // "1" reads as TRUE and any other value as FALSE.
        text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else if (!value.isEmpty()) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // A missing or out-of-range style means format id 0, General.
        const int id = style >= 0 && style < styles.styleFormat.size() ? styles.styleFormat[style] : 0;
        // A value that is not a number is kept as it stands.
        text = ok ? formatNumber(v, id, styles.formatCodes.value(id), date1904) : value;
    }
    return text;
}

} // namespace

Table parseXlsx(const QByteArray& bytes, const TableOptions& options, const QString& source)
{
    // The archive points into `bytes`, which lives to the end of the function.
    const ZipArchive zip(bytes, source, options.maxEntryBytes);
    if (!zip.has(QStringLiteral("xl/workbook.xml")))
        failSheet(source, Say::tr("it is not an XLSX workbook (no xl/workbook.xml)"));

    Table t;
    t.source = source;
    t.header = options.header;
    const XlsxWorkbook book = readXlsxWorkbook(zip, source, t);
    if (t.sheets.isEmpty())
        failSheet(source, Say::tr("it has no sheet"));
    // With no worksheet asked for, the first sheet is read.
    qsizetype which = 0;
    if (!options.worksheet.isEmpty()) {
        which = t.sheets.indexOf(options.worksheet);
        if (which < 0)
            noSuchSheet(source, options.worksheet, t.sheets);
    }
    t.sheet = t.sheets[which];
    // The index is valid because the workbook reader appends one id with each sheet name.
    const QString sheetPart = xlsxSheetPart(zip, source, book.ids[which], which);
    const QStringList shared = readXlsxSharedStrings(zip, source);
    const XlsxStyles styles = readXlsxStyles(zip, source);

    // The shared strings and styles are read before the rows, since xlsxCellText needs them for
    // every cell.
    QXmlStreamReader xml(zip.read(sheetPart));
    RowBuilder row(t, options);
    quint32 rowNumber = 0;
    bool inRow = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
            const quint32 r = attribute(xml, QLatin1String("r")).toUInt();
            // A row without a usable "r" takes the previous number plus 1: after r=5 come 6 and 7.
            rowNumber = r > 0 ? r : rowNumber + 1;
            inRow = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            inRow = false;
            // The builder reports that maxRows is reached; the rest of the sheet is not read.
            if (!row.end(rowNumber))
                break;
        } else if (inRow && xml.isStartElement() && xml.name() == QLatin1String("c")) {
            // Copied before xlsxCellText moves the reader on, since attributes() belongs to the
            // current token.
            const QXmlStreamAttributes a = xml.attributes();
            int column = -1;
            quint32 refRow = 0;
            // Only the column is taken from the reference; its row is not checked against the row
            // element. A cell without a valid reference is still read through, then dropped.
            if (!cellReference(a.value(QLatin1String("r")), column, refRow))
                column = -1;
            const QString text = xlsxCellText(xml, a.value(QLatin1String("t")).toString(),
                                              a.value(QLatin1String("s")).toInt(), shared, styles, book.date1904);
            if (column >= 0)
                row.set(column, text);
        }
    }
    checkXml(xml, source, sheetPart);
    return t;
}

// ---- ODS -------------------------------------------------------------------------------

namespace {

// The display text of an ODS cell: its paragraphs joined by line breaks, with the spaces,
// tabs and line breaks the format writes as elements.
QString odsCellText(QXmlStreamReader& xml)
{
    // The reader must be at the cell's start. <text:p>a<text:s
    // text:c="3"/>b</text:p><text:p>c</text:p> gives "a   b\nc".
    QString text;
    int paragraphs = 0;
    // Counts open elements, starting with the cell itself, so the loop ends right after the cell's
    // end tag.
    int depth = 1;
    while (!xml.atEnd() && depth > 0) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QStringView n = xml.name();
            if (n == QLatin1String("p") || n == QLatin1String("h")) {
                if (paragraphs++ > 0)
                    text += u'\n';
            } else if (n == QLatin1String("s")) {
                const int c = attribute(xml, QLatin1String("c")).toInt();
                // An absent or zero count still writes one space.
                text += QString(std::max(c, 1), u' ');
            } else if (n == QLatin1String("tab")) {
                text += u'\t';
            } else if (n == QLatin1String("line-break")) {
                text += u'\n';
            } else if (n == QLatin1String("annotation")) {
                // skipCurrentElement consumes the annotation with its end tag, which is why the
                // depth is undone here.
                xml.skipCurrentElement();
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters() && paragraphs > 0) {
            // Text outside any paragraph is ignored; text in nested spans is kept.
            text += xml.text();
        }
    }
    return text;
}

constexpr QLatin1String kOdsTableNamespace("urn:oasis:names:tc:opendocument:xmlns:table:1.0");

bool isOdsTable(const QXmlStreamReader& xml)
{
    // Requires the table namespace, so elements named "table" in other namespaces are not counted
    // as sheets.
    return xml.isStartElement() && xml.name() == QLatin1String("table") && xml.namespaceUri() == kOdsTableNamespace;
}

// The names of the sheets of an ODS content part, in order.
QStringList odsSheetNames(const QByteArray& content, const QString& source)
{
    QStringList sheets;
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
        xml.readNext();
        if (isOdsTable(xml)) {
            sheets << attribute(xml, QLatin1String("name")).toString();
            // Jumps over the sheet's contents to the next sheet.
            xml.skipCurrentElement();
        }
    }
    checkXml(xml, source, QStringLiteral("content.xml"));
    return sheets;
}

// The cells of the row whose start `xml` is at, read to its end, each at its column; false
// when the row holds no text.
bool odsRowCells(QXmlStreamReader& xml, QStringList& cells)
{
    // Empty cells only move `column` on and add nothing, so the list ends at the last cell with
    // text.
    int column = 0;
    bool any = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("table-row"))
            break;
        if (!xml.isStartElement())
            continue;
        const bool covered = xml.name() == QLatin1String("covered-table-cell");
        if (!covered && xml.name() != QLatin1String("table-cell"))
            continue;
        // An absent count means one cell.
        const int cols = std::max(1, attribute(xml, QLatin1String("number-columns-repeated")).toInt());
        // A covered cell, hidden under a merged one, yields no text but still takes its columns.
        const QString text = covered ? (xml.skipCurrentElement(), QString()) : odsCellText(xml);
        if (!text.isEmpty()) {
            any = true;
            // Example: "x" repeated 3 times at column 2 gives ["", "", "x", "x", "x"], and
            // `column` becomes 5. Columns past 16383 are not stored.
            for (int k = 0; k < cols && column + k <= 16383; ++k) {
                while (cells.size() < column + k)
                    cells << QString();
                cells << text;
            }
        }
        column += cols;
    }
    return any;
}

} // namespace

Table parseOds(const QByteArray& bytes, const TableOptions& options, const QString& source)
{
    const ZipArchive zip(bytes, source, options.maxEntryBytes);
    if (!zip.has(QStringLiteral("content.xml")))
        failSheet(source, Say::tr("it is not an ODS spreadsheet (no content.xml)"));
    // The content is inflated once and scanned twice: once for the names, once for the rows.
    const QByteArray content = zip.read(QStringLiteral("content.xml"));

    Table t;
    t.source = source;
    t.header = options.header;
    // First the sheets' names, then the chosen sheet's rows.
    t.sheets = odsSheetNames(content, source);
    if (t.sheets.isEmpty())
        failSheet(source, Say::tr("it has no sheet"));
    qsizetype which = 0;
    if (!options.worksheet.isEmpty()) {
        which = t.sheets.indexOf(options.worksheet);
        if (which < 0)
            noSuchSheet(source, options.worksheet, t.sheets);
    }
    t.sheet = t.sheets[which];

    QXmlStreamReader xml(content);
    qsizetype table = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        // Stops at the start of the which-th sheet, counting sheets the same way odsSheetNames
        // does, so the indexes agree.
        if (isOdsTable(xml) && ++table == which)
            break;
    }
    RowBuilder row(t, options);
    quint32 rowNumber = 0;
    // Repeated empty rows and cells (a sheet ends with a million of them) are only counted.
    while (!xml.atEnd()) {
        xml.readNext();
        // The first end of a "table" element ends the sheet.
        if (xml.isEndElement() && xml.name() == QLatin1String("table"))
            break;
        if (!xml.isStartElement() || xml.name() != QLatin1String("table-row"))
            continue;
        // An absent count means one row.
        const quint32 repeat = std::max(1u, attribute(xml, QLatin1String("number-rows-repeated")).toUInt());
        QStringList cells;
        if (!odsRowCells(xml, cells)) {
            // Rows without text only advance the number by their repeat, so later rows keep the
            // numbers shown on screen. Repeated rows of 1, 5 and then one with text make that last
            // row 7.
            rowNumber += repeat;
            continue;
        }
        // A repeated row with text is produced at most 1048576 times.
        for (quint32 k = 0; k < repeat && k < 1048576; ++k) {
            ++rowNumber;
            for (qsizetype c = 0; c < cells.size(); ++c)
                row.set(int(c), cells[c]);
            // maxRows is reached: the table read so far is returned at once.
            if (!row.end(rowNumber))
                return t;
        }
    }
    checkXml(xml, source, QStringLiteral("content.xml"));
    return t;
}

} // namespace ostrilo
