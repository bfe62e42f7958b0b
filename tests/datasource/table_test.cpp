// Tables as a data source: delimited text in its dialects and encodings, the spreadsheets (the
// fixtures in tables/ are made by tables/make_fixtures.py), templates over the columns, the
// quantity column and the range of rows, with the messages that name file, row and column.
#include "common/file_bytes.h"
#include "datasource/table.h"
#include "datasource/table_labels.h"
#include "support/errors.h"
#include "support/text_file.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

using namespace ostrilo;

namespace {

// Built from the OSTRILO_SOURCE_DIR macro, so the fixtures are read from the source tree whatever
// folder the tests run in.
const QString kTables = QStringLiteral(OSTRILO_SOURCE_DIR "/tests/datasource/tables/");

// The table as rows of cells joined by "|", the header first.
QStringList rowsOf(const Table& t)
{
    // The header row has no number; each data row is prefixed with its rowNumber, so a test sees
    // which record of the source a row came from, e.g. "3:1|2" for the third record when a blank
    // line came before it.
    QStringList out{t.columns.join(u'|')};
    for (qsizetype r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        // The loop runs to columnCount for every row, so a short row shows its missing cells as
        // empty, e.g. "2:1||" once a longer row has added a third column.
        for (int c = 0; c < t.columnCount(); ++c)
            cells << t.cell(r, c);
        out << QString::number(t.rowNumber(r)) + QLatin1Char(':') + cells.join(u'|');
    }
    return out;
}

// Runs f and gives the message of the Error it throws, or "(no error)" when it returns; exceptions
// of other types are not caught and fail the test on their own.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return QString::fromUtf8(e.what());
    }
    // No expected message equals this text, so a call that returns instead of refusing fails the
    // comparison and shows this text.
    return QStringLiteral("(no error)");
}

// One case of the dialect table: the input text, the delimiter and header options, and either the
// rows expected or the message expected.
struct DialectCase {
    const char* name;
    const char* text;
    TableDelimiter delimiter;
    bool header;
    QStringList rows;  // as rowsOf gives them
    // When set, rows is not looked at: the case passes only if parsing throws exactly this
    // message.
    const char* error = nullptr;  // the message when the text is refused
};

TEST(TableCsv, DialectsReadAsTheSpreadsheetShowsThem)
{
    using D = TableDelimiter;
    // Auto detection as the cases expect it: in the semicolon case each record has one semicolon
    // while the header has no comma, and ';' is chosen; in the tie case every line has one comma
    // and one semicolon, and ',' is chosen. In the blank-line case the line holding only "," is
    // skipped too, so the rows are numbered 3 and 5.
    const DialectCase cases[] = {
        {"comma", "a,b\n1,2\n", D::Auto, true, {"a|b", "2:1|2"}},
        {"semicolon wins over the comma inside decimals", "a;b\n1,5;2\n3,0;4\n", D::Auto, true, {"a|b", "2:1,5|2", "3:3,0|4"}},
        {"tab", "a\tb\r\n1\t2\r\n", D::Auto, true, {"a|b", "2:1|2"}},
        {"pipe", "a|b\n1|2\n", D::Auto, true, {"a|b", "2:1|2"}},
        {"a tie goes to the comma", "a,b;c\n1,2;3\n", D::Auto, true, {"a|b;c", "2:1|2;3"}},
        {"one column", "sku\n123\n", D::Auto, true, {"sku", "2:123"}},
        {"chosen delimiter", "a;b,c\n1;2,3\n", D::Semicolon, true, {"a|b,c", "2:1|2,3"}},
        {"quotes, doubled quotes and delimiters inside", "name,text\n\"Smith, J\",\"say \"\"hi\"\"\"\n", D::Auto, true,
         {"name|text", "2:Smith, J|say \"hi\""}},
        {"line breaks inside quotes keep the record's number", "a,b\n\"x\ny\",1\n2,3\n", D::Auto, true,
         {"a|b", "2:x\ny|1", "3:2|3"}},
        {"CR line ends", "a,b\r1,2\r", D::Auto, true, {"a|b", "2:1|2"}},
        {"no header: columns by number", "1,2\n3,4\n", D::Auto, false, {"1|2", "1:1|2", "2:3|4"}},
        {"empty lines are skipped but counted", "a,b\n\n1,2\n,\n3,4", D::Auto, true, {"a|b", "3:1|2", "5:3|4"}},
        {"short rows padded, long rows add columns", "a,b\n1\n2,3,4\n", D::Comma, true, {"a|b|3", "2:1||", "3:2|3|4"}},
        {"empty and repeated header names by number", "a,,a\n1,2,3\n", D::Auto, true, {"a|2|3", "2:1|2|3"}},
        {"text after a closing quote is kept", "a\n\"x\"y\n", D::Auto, true, {"a", "2:xy"}},
        {"leading zeros stay", "sku\n000123\n", D::Auto, true, {"sku", "2:000123"}},
        {"an unclosed quote is reported when the delimiter is detected", "sku;name\n1;a\n2;\"open\n3;x\n", D::Auto,
         true, {}, "t.csv, row 3, column name: a quoted field has no closing quote"},
    };
    for (const DialectCase& c : cases) {
        TableOptions o;
        o.delimiter = c.delimiter;
        o.header = c.header;
        // A lambda, so the same call can run directly or inside errorOf; "t.csv" is the name each
        // refusal begins with.
        const auto read = [&] { return parseDelimited(QString::fromUtf8(c.text), o, QStringLiteral("t.csv")); };
        if (c.error)
            EXPECT_EQ(errorOf(read), QString::fromUtf8(c.error)) << c.name;
        else
            EXPECT_EQ(rowsOf(read()), c.rows) << c.name;
    }
}

// The comma form of the last dialect case, with default options: the quote opens on the second
// line, and the message names that row and the header name of its column.
TEST(TableCsv, UnclosedQuoteNamesFileRowAndColumn)
{
    EXPECT_EQ(errorOf([] { parseDelimited(u"sku,name\n1,\"open\n2,x\n", {}, QStringLiteral("p.csv")); }),
              QStringLiteral("p.csv, row 2, column name: a quoted field has no closing quote"));
}

// Every case is written over the same path in one temporary folder and read back through
// readTable, which has only the bytes to tell the encoding by.
TEST(TableCsv, EncodingsAndByteOrderMarksAsCodeLists)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", QByteArray("name\nCaf\xC3\xA9\n")},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBFname\nCaf\xC3\xA9\n")},
        {"Windows-1252", QByteArray("name\nCaf\xE9\n")},
        {"UTF-16 LE", QByteArray("\xFF\xFEn\0a\0m\0e\0\n\0C\0a\0f\0\xE9\0\n\0", 22)},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0n\0a\0m\0e\0\n\0C\0a\0f\0\xE9\0\n", 22)},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        test::writeBytes(path, c.bytes);
        const Table t = readTable(path);
        ASSERT_EQ(t.columns, QStringList{QStringLiteral("name")}) << c.name;  // the mark is no part of the name
        ASSERT_EQ(t.rowCount(), 1) << c.name;
        EXPECT_EQ(t.cell(0, 0), QStringLiteral("Café")) << c.name;
    }
}

// Delimited text is decoded and read a chunk at a time: whatever the chunks' size, the table (or
// the message) is the one of the whole text decoded at once, with quotes, doubled quotes, line
// breaks in quotes, CR LF, characters of several bytes and marks cut at a chunk's edge.
TEST(TableCsv, ChunkByChunkReadsAsTheWholeText)
{
    // Writes a byte-order mark, then each UTF-16 unit of text in the chosen byte order; a
    // character outside the Basic Multilingual Plane comes out as its two surrogate units, since a
    // QString is iterated unit by unit.
    const auto utf16 = [](const QString& text, bool bigEndian) {
        QByteArray out(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
        for (const QChar c : text) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
        }
        return out;
    };
    // One input for most cases: doubled quotes, a CR LF inside a quoted field, a quoted comma and
    // a quoted empty field, a blank record, a quote inside an unquoted field, and a last record
    // ended by a lone CR.
    const QByteArray quoted = "sku,name,price\r\n\"1\",\"Caf\xC3\xA9 \"\"Noir\"\"\r\n2 \xE2\x82\xAC\",3\r\n"
                              "\xF0\x9F\x98\x80,\"a,b\",\"\"\r\n\r\n4,x\"y,5\r";
    // delimiter and maxRows keep their defaults in every case except the one that limits the rows.
    struct Case {
        const char* name;
        QByteArray bytes;
        TableDelimiter delimiter = TableDelimiter::Auto;
        qsizetype maxRows = -1;
    };
    // The repeated record puts 25 records after the header, each with a comma in a decimal and a
    // quoted line break. The "x" after the big-endian text leaves one byte that forms no whole
    // unit.
    const Case cases[] = {
        {"UTF-8, quotes, doubled quotes, CR LF, characters of 2, 3 and 4 bytes", quoted},
        {"the same with a byte-order mark", "\xEF\xBB\xBF" + quoted},
        {"a second mark after the first is no character either", "\xEF\xBB\xBF\xEF\xBB\xBFname\nx\n"},
        {"UTF-8 until a byte that is not: Windows-1252 from the start", quoted + "6,M\xFCller,7\n"},
        {"UTF-16 LE with a pair of surrogates", utf16(QString::fromUtf8(quoted), false)},
        {"UTF-16 BE, odd last byte", utf16(QStringLiteral("a;b\n1;2\n"), true) + "x"},
        {"semicolons chosen over more than 20 records",
         QByteArray("a;b\n") + QByteArray("1,5;\"2\n2\"\n").repeated(25)},
        {"the first rows only", quoted, TableDelimiter::Comma, 2},
        {"an unclosed quote", "sku;name\n1;a\n2;\"open\n3;x\n"},
        {"only a mark", "\xEF\xBB\xBF"},
        {"nothing", ""},
    };
    // Turns a read into lines that can be compared: the rows, then the delimiter's word and a
    // truncation marker, or the error message alone. So a chunked read must match the whole read
    // in delimiter and truncation too, not only in rows.
    const auto describe = [](const std::function<Table()>& read) {
        QStringList out;
        try {
            const Table t = read();
            out = rowsOf(t);
            out << tableDelimiterWord(t.delimiter) << (t.truncated ? QStringLiteral("truncated") : QString());
        } catch (const Error& e) {
            out << QString::fromUtf8(e.what());
        }
        return out;
    };
    for (const Case& c : cases) {
        TableOptions o;
        o.delimiter = c.delimiter;
        o.maxRows = c.maxRows;
        // The reference: all the bytes decoded at once by decodeText and parsed as one string.
        const QStringList whole = describe([&] { return parseDelimited(decodeText(c.bytes), o, QStringLiteral("t.csv")); });
        // A chunk of 1 puts a cut between every two bytes, inside every mark, multi-byte
        // character, CR LF and doubled quote; sizes 2 to 7 move the cuts; 64 * 1024 reads each
        // input in a single chunk.
        for (qsizetype chunk : {1, 2, 3, 4, 5, 6, 7, 64 * 1024}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            // QBuffer takes a pointer to a non-const array and c is const, so a copy is read; a
            // new buffer for each chunk size starts again at the first byte.
            QByteArray bytes = c.bytes;
            QBuffer in(&bytes);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            EXPECT_EQ(describe([&] { return readDelimited(in, o, QStringLiteral("t.csv"), chunk); }), whole);
        }
    }
    // The cases read as they should, not only alike.
    TableOptions o;
    // The expected table: doubled quotes become single ones and the CR LF inside quotes stays in
    // the cell. A line break inside quotes does not move the row number on, while the blank record
    // does, so the last row is 5. The quote inside x"y is kept as text.
    const Table t = parseDelimited(decodeText(quoted), o, QStringLiteral("t.csv"));
    EXPECT_EQ(rowsOf(t), (QStringList{"sku|name|price", QString::fromUtf8("2:1|Caf\xC3\xA9 \"Noir\"\r\n2 \xE2\x82\xAC|3"),
                                      QString::fromUtf8("3:\xF0\x9F\x98\x80|a,b|"), "5:4|x\"y|5"}));
    QByteArray tooMuch = quoted;
    QBuffer in(&tooMuch);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The limit of 10 bytes is far below the input's size; a read in chunks of 4 must end with the
    // size message, not with the rows read so far.
    o.maxBytes = 10;
    EXPECT_EQ(errorOf([&] { readDelimited(in, o, QStringLiteral("t.csv"), 4); }),
              QStringLiteral("Cannot read the table \"t.csv\": The file is larger than 10 bytes."));
}

TEST(TableSpreadsheet, XlsxCellsThroughTheirNumberFormats)
{
    // The row numbers follow the sheet, so the step from 3 to 5 marks a sheet row that gives no
    // table row.
    const Table p = readTable(kTables + QStringLiteral("products.xlsx"));
    EXPECT_EQ(p.sheets, (QStringList{QStringLiteral("Products"), QStringLiteral("Formats")}));
    EXPECT_EQ(rowsOf(p), (QStringList{QStringLiteral("sku|name|price|qty"), QStringLiteral("2:012345678905|Apple juice|2.50|2"),
                                      QStringLiteral("3:501234567890|Oat biscuits|1.25|"),
                                      QStringLiteral("5:761234567890|Green tea|3.00|0"),
                                      QStringLiteral("6:400638133393|Apple juice|10.00|1")}));
    // The second sheet with the header off: its columns are named by number and its first row is
    // data, numbered 1.
    TableOptions o;
    o.worksheet = QStringLiteral("Formats");
    o.header = false;
    const Table f = readTable(kTables + QStringLiteral("products.xlsx"), o);
    // General, 0%, 0.00%, built-in date 14, another date format in ISO form, 0, text with its
    // leading zeros, General without the float's noise, a long whole number; a merged cell.
    EXPECT_EQ(rowsOf(f), (QStringList{QStringLiteral("1|2|3|4|5|6|7|8|9"),
                                      QStringLiteral("1:3.14159|26%|25.60%|12-31-25|2025-12-31 12:00:00|42|00123|0.3|12345678901234"),
                                      QStringLiteral("2:merged||TRUE||||||")}));
}

TEST(TableSpreadsheet, OdsDisplayTextRepeatsAndCoveredCells)
{
    // Row numbers here jump from 3 to 6: they are sheet rows, not counts of the rows kept.
    const Table p = readTable(kTables + QStringLiteral("products.ods"));
    EXPECT_EQ(rowsOf(p), (QStringList{QStringLiteral("sku|name|price|qty"), QStringLiteral("2:012345678905|Apple juice|2.50|2"),
                                      QStringLiteral("3:501234567890|Oat biscuits|1.25|"),
                                      QStringLiteral("6:761234567890|Green tea|3.00|0")}));
    TableOptions o;
    o.worksheet = QStringLiteral("Formats");
    o.header = false;
    // The expected row has an empty cell after "merged", keeps the runs of spaces and the line
    // break of a cell's text, and has the same x in three columns.
    EXPECT_EQ(rowsOf(readTable(kTables + QStringLiteral("products.ods"), o)),
              (QStringList{QStringLiteral("1|2|3|4|5|6|7"), QStringLiteral("1:merged||a   b\nsecond|31.12.26|x|x|x")}));
}

TEST(TableSpreadsheet, RefusalsNameTheFileAndSheet)
{
    TableOptions o;
    o.worksheet = QStringLiteral("Prices");
    // A sheet name that is missing gets the same message for both formats, listing the sheets in
    // their order in the file.
    EXPECT_EQ(errorOf([&] { readTable(kTables + QStringLiteral("products.xlsx"), o); }),
              QStringLiteral("products.xlsx has no sheet \"Prices\"; its sheets: \"Products\", \"Formats\""));
    EXPECT_EQ(errorOf([&] { readTable(kTables + QStringLiteral("products.ods"), o); }),
              QStringLiteral("products.ods has no sheet \"Prices\"; its sheets: \"Products\", \"Formats\""));
    TableOptions small;
    // 1 << 20 is 1,048,576 bytes, the "1 MB" of the message; the refusal names the part whose
    // inflated size goes past it.
    small.maxEntryBytes = 1 << 20;
    EXPECT_EQ(errorOf([&] { readTable(kTables + QStringLiteral("bomb.xlsx"), small); }),
              QStringLiteral("Cannot read the spreadsheet \"bomb.xlsx\": its part xl/worksheets/sheet1.xml inflates to more than 1 MB"));
    // parseXlsx is given the bytes directly. Only the message's start is fixed, so the check ends
    // there.
    EXPECT_TRUE(errorOf([] { parseXlsx("not a zip", {}, QStringLiteral("x.xlsx")); })
                    .startsWith(QStringLiteral("Cannot read the spreadsheet \"x.xlsx\": it is not a zip container")));
}

// Four rows: Jam's quantity is empty and Oil's is 0, the two cases the quantity rules treat
// differently.
Table products()
{
    return parseDelimited(u"sku,name,price,qty\n111,Tea,2.50,2\n222,Jam,1.00,\n333,Oil,3.00,0\n444,Salt,0.50,1\n", {},
                          QStringLiteral("products.csv"));
}

TEST(TableLabels, TemplatesOverColumns)
{
    const Table t = products();
    // "{{" and "}}" write one brace each; an empty template gives an empty text and a text without
    // braces is kept as it is.
    const struct {
        const char* text;
        const char* row0;
    } cases[] = {
        {"{sku}", "111"},
        {"{name}", "Tea"},
        {"{price} €", "2.50 €"},
        {"(01){sku}(10){name}", "(01)111(10)Tea"},
        {"{{literal}} {sku}", "{literal} 111"},
        {"", ""},
        {"no columns", "no columns"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldTemplate(QString::fromUtf8(c.text), t, QStringLiteral("t")).apply(t, 0), QString::fromUtf8(c.row0)) << c.text;

    // Each message starts with the label given to FieldTemplate and counts characters from 1: in
    // "a}b" the stray brace is character 2. A missing column is refused with every column of the
    // table listed.
    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"{skux}", "The barcode template \"{skux}\": products.csv has no column \"skux\" (its columns: sku, name, price, qty)"},
        {"{sku", "The barcode template \"{sku\": the \"{\" at character 1 is not closed (\"{{\" writes a brace)"},
        {"a}b", "The barcode template \"a}b\": the \"}\" at character 2 closes no \"{\" (\"}}\" writes a brace)"},
    };
    for (const auto& c : bad)
        EXPECT_EQ(errorOf([&] { FieldTemplate(QString::fromUtf8(c.text), t, QStringLiteral("The barcode template")); }),
                  QString::fromUtf8(c.message));
}

TEST(TableLabels, QuantityRangeAndPlaces)
{
    const Table t = products();
    TableFields f;
    f.barcode = QStringLiteral("{sku}");
    f.textLines = {QStringLiteral("{name}"), QStringLiteral("{price} €")};
    f.quantity = QStringLiteral("qty");
    // Quantities 2, empty, 0 and 1: Oil is left out, the empty one counts as 1, so copies are {2,
    // 1, 1} and labelCount is 2 + 1 + 1 = 4.
    TableLabels l = tableLabels(t, f);
    // Row 4 has quantity 0: skipped; an empty quantity is 1.
    EXPECT_EQ(l.texts.column(0), (QStringList{"111", "222", "444"}));
    EXPECT_EQ(l.copies, (QList<quint32>{2, 1, 1}));
    EXPECT_EQ(l.labelCount, 4);
    // Column 0 holds the barcode and columns 1 and 2 the text lines in their order, so column 2 is
    // the price line.
    EXPECT_EQ(l.texts.column(2), (QStringList{"2.50 €", "1.00 €", "0.50 €"}));
    // Entry 2 is Salt; its place says row 5 because Oil's skipped record still counts, and it
    // names the column of the barcode template.
    EXPECT_EQ(l.place(2), QStringLiteral("products.csv, row 5, column sku"));

    // The range counts source rows with the header as row 1: rows 3 and 4 are Jam and Oil, and
    // Oil's quantity of 0 leaves only Jam.
    f.rows = QStringLiteral("3-4");
    l = tableLabels(t, f);
    EXPECT_EQ(l.texts.column(0), (QStringList{"222"}));
    // Copies are kept from the first row that has more than one label on.
    TableFields later;
    later.barcode = QStringLiteral("{sku}");
    later.quantity = QStringLiteral("qty");
    // Quantities empty, 1 and 3 give copies {1, 1, 3} and labelCount 1 + 1 + 3 = 5.
    l = tableLabels(parseDelimited(u"sku,qty\n1,\n2,1\n3,3\n", {}, QStringLiteral("p.csv")), later);
    EXPECT_EQ(l.copies, (QList<quint32>{1, 1, 3}));
    EXPECT_EQ(l.labelCount, 5);
    // No row here has more than one copy, and copiesOf still answers 1.
    l = tableLabels(parseDelimited(u"sku,qty\n1,\n2,1\n", {}, QStringLiteral("p.csv")), later);
    EXPECT_EQ(l.copiesOf(1), 1U);

    // Each table has one data row, on row 2; letters, a sign, a fraction and 100001 are all
    // refused.
    const struct {
        const char* quantity;
        const char* message;
    } bad[] = {
        {"x", "products.csv, row 2, column qty: the quantity \"x\" is not a whole number from 0 to 100,000"},
        {"100001", "products.csv, row 2, column qty: the quantity \"100001\" is not a whole number from 0 to 100,000"},
        {"-1", "products.csv, row 2, column qty: the quantity \"-1\" is not a whole number from 0 to 100,000"},
        {"1.5", "products.csv, row 2, column qty: the quantity \"1.5\" is not a whole number from 0 to 100,000"},
    };
    for (const auto& c : bad) {
        const Table q = parseDelimited(QStringLiteral("sku,qty\n1,%1\n").arg(QString::fromUtf8(c.quantity)), {},
                                       QStringLiteral("products.csv"));
        TableFields g;
        g.barcode = QStringLiteral("{sku}");
        g.quantity = QStringLiteral("qty");
        EXPECT_EQ(errorOf([&] { tableLabels(q, g); }), QString::fromUtf8(c.message));
    }
    // 100,000 itself is accepted, so the upper bound belongs to the range.
    const Table q = parseDelimited(u"sku,qty\n1,100000\n", {}, QStringLiteral("p.csv"));
    TableFields g;
    g.barcode = QStringLiteral("{sku}");
    g.quantity = QStringLiteral("qty");
    EXPECT_EQ(tableLabels(q, g).labelCount, 100000);

    // Quantities that together ask for more labels than a run prints are refused at the row
    // that goes past the limit.
    QString many = QStringLiteral("sku,qty\n");
    // After 100 rows of 100,000 the total is exactly 10,000,000, which is still accepted; the
    // 101st row, on source row 102, takes it past the limit and is the one named.
    for (int i = 0; i < 101; ++i)
        many += QStringLiteral("%1,100000\n").arg(i);
    EXPECT_EQ(errorOf([&] { tableLabels(parseDelimited(many, {}, QStringLiteral("p.csv")), g); }),
              QStringLiteral("p.csv, row 102, column qty: the quantities ask for more than 10,000,000 labels in all, more than one run prints"));

    // "5-2" runs backwards, "x" has no number, "-" has no bounds, and "0-3" starts at row 0, below
    // the first row.
    for (const char* range : {"5-2", "x", "-", "0-3"})
        EXPECT_TRUE(errorOf([&] {
                        // The bounds are outputs that these calls never get to set.
                        quint32 a, b;
                        parseRowRange(QString::fromUtf8(range), a, b);
                    }).contains(QStringLiteral("not a range"))) << range;
}

// A run's texts are kept compressed in blocks: every entry reads back exactly (across block
// edges, the last block still open, any UTF-16 text), also from several threads at once and
// from a copy changed after it was taken.
TEST(TableLabels, PackedTextsReadBackExactly)
{
    // Field 0 is zero-padded ASCII; field 1 is empty for every seventh entry and otherwise mixes
    // non-Latin letters, the euro sign and a character of two UTF-16 units; field 2 holds a lone
    // high surrogate and a NUL for every fifth entry.
    const auto textOf = [](qsizetype i, int f) {
        switch (f) {
        case 0:
            return QStringLiteral("ITEM%1").arg(i, 6, 10, QLatin1Char('0'));
        case 1:
            return i % 7 == 0 ? QString() : QStringLiteral("Прод %1 €\U0001F600").arg(i);
        default:
            return i % 5 == 0 ? QString(QChar(0xD800)) + QChar(0) : QString::number(i * 3);
        }
    };
    // Three full blocks and five entries in a fourth, so reads cross every block edge and reach a
    // block that is only partly filled.
    const qsizetype n = 3 * PackedTexts::kPackedBlock + 5;
    PackedTexts p(3);
    for (qsizetype i = 0; i < n; ++i)
        p.append({textOf(i, 0), textOf(i, 1), textOf(i, 2)});
    ASSERT_EQ(p.size(), n);
    // Counts mismatches instead of asserting, so it can run on plain threads and the total is
    // compared once.
    const auto check = [&](const PackedTexts& t, qsizetype count) {
        int wrong = 0;
        // Backwards and forwards, so that no read is served by the block read just before.
        for (qsizetype i = count - 1; i >= 0; --i)
            for (int f = 0; f < 3; ++f)
                wrong += t.at(i, f) != textOf(i, f);
        for (qsizetype i = 0; i < count; ++i)
            wrong += t.entry(i) != QStringList({textOf(i, 0), textOf(i, 1), textOf(i, 2)});
        return wrong;
    };
    EXPECT_EQ(check(p, n), 0);
    // Four threads read the same object at once through const calls, including whatever keeps the
    // block decoded last.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k)
        threads.emplace_back([&] { wrong += check(p, n); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, 0);

    // A full block is appended to the copy only; p must still read its n entries unchanged
    // afterwards.
    PackedTexts copy = p;
    for (qsizetype i = n; i < n + PackedTexts::kPackedBlock; ++i)
        copy.append({textOf(i, 0), textOf(i, 1), textOf(i, 2)});
    EXPECT_EQ(check(copy, copy.size()), 0);
    EXPECT_EQ(check(p, n), 0);
    // A new object with two fields and no entries has size 0.
    EXPECT_EQ(PackedTexts(2).size(), 0);
}

} // namespace
