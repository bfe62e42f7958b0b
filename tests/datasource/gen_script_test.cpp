// The script language: integer conversion, the two argument cutters and the records each
// command line becomes.
#include "datasource/gen_script.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>

using namespace ostrilo;

// The cases expect intOrDefault to accept only a whole string: leading spaces, an optional sign,
// then decimal digits, or hex after "$", "x", "X", "0x" or "0X". Trailing spaces, a leading tab,
// exponents, stray letters, bare prefixes and non-ASCII digits all give the default.
TEST(GenScript, IntegerConversionWithDefault)
{
    struct Case {
        const char* text;
        qint32 expected;
    };
    const qint32 d = 77;  // the default
    // Hex text is read as 32 bits and taken as signed, so "$FFFFFFFF" is -1 and "$80000000" is
    // INT_MIN. Decimal text past the int range, and hex past eight digits such as "$100000000",
    // give the default instead of wrapping. "-$10" is -16: the sign comes before the prefix.
    const Case cases[] = {
        {"12", 12}, {"  12", 12}, {"+7", 7}, {"-5", -5}, {"007", 7},
        {"$FF", 255}, {"x10", 16}, {"X10", 16}, {"0x1f", 31}, {"0XfF", 255}, {"-$10", -16},
        {"$FFFFFFFF", -1}, {"$80000000", INT_MIN}, {"0x7fffffff", INT_MAX},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", d}, {"-2147483649", d}, {"$100000000", d}, {"99999999999999999999", d},
        {"", d}, {" ", d}, {"+", d}, {"-", d}, {"$", d}, {"0x", d}, {"x", d},
        {"12 ", d}, {"\t5", d}, {"1e3", d}, {"12a", d}, {"$FG", d}, {"- 5", d}, {"fff", d},
        {"\xd9\xa3", d},  // a non-ASCII digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(intOrDefault(QString::fromUtf8(c.text), d), c.expected) << c.text;
}

// cutArg takes the text up to the first separator and returns it trimmed, leaving everything after
// that one separator untouched. Without a separator it returns the whole text untrimmed and
// empties it.
TEST(GenScript, CutArgTakesPlainArguments)
{
    struct Case {
        const char* text;
        const char* arg;
        const char* rest;
    };
    // Trace of "\ta \t b": the cut ends at the first space, "\ta " trims to "a", and the rest
    // keeps its leading tab. A leading separator gives an empty argument.
    const Case cases[] = {
        {"a b c", "a", "b c"},
        {"a  b", "a", " b"},      // two separators in a row: the next argument is empty
        {"\ta \t b", "a", "\t b"},  // the argument is trimmed, the rest is not
        {" a", "", "a"},
        {"abc", "abc", ""},
        {"\tabc\t", "\tabc\t", ""},  // no separator: the whole text, unchanged
        {"", "", ""},
        {"\"a b\" c", "\"a", "b\" c"},  // quotes mean nothing here
    };
    // Both results are checked: the returned argument and the shortened text left behind.
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(cutArg(u' ', text), QString::fromUtf8(c.arg)) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.rest)) << c.text;
    }
}

// cutQuotedArg reads one field the way a CSV reader does. A quoted field may hold the separator
// and doubled quotes stand for one quote; outside quotes, a field is cut at the separator like
// cutArg.
TEST(GenScript, CutQuotedArgKeepsQuotedSeparatorsAndDoubledQuotes)
{
    struct Case {
        char sep;
        const char* text;
        std::vector<const char*> args;  // successive cuts until the text is empty
    };
    // "\"a\"b c" yields "a", drops "b" up to the separator, then yields "c". ";;x" gives two empty
    // fields before "x". A trailing separator, as in the "0;..." case, leaves empty text and so no
    // extra empty field. Spaces around fields are trimmed, as " a ; \"b\" ;" shows.
    const Case cases[] = {
        {' ', "\"a b\" c", {"a b", "c"}},
        {' ', "\" 1 2 \"", {" 1 2 "}},
        {' ', "\"\"", {""}},
        {' ', "word", {"word"}},
        {' ', "\"abc", {"\"abc"}},                   // no closing quote: taken as it stands
        {' ', "\"say \"\"hi\"\"\"", {"say \"hi\""}}, // doubled quotes are escaped quotes
        {' ', "\"a\"b c", {"a", "c"}},                 // text after the closing quote is dropped
        {' ', "\"a b\"x", {"a b"}},                    // no separator after the quotes
        {' ', "\"x y\" \"my file.txt\" 3", {"x y", "my file.txt", "3"}},
        {';', "1;\"He said \"\"hi\"\"; bye\";x", {"1", "He said \"hi\"; bye", "x"}},
        {';', "0;\"A\";\"00DAW001\";", {"0", "A", "00DAW001"}},
        {';', " a ; \"b\" ;", {"a", "b"}},
        {';', ";;x", {"", "", "x"}},
        {',', "a,\"b,c\",\"d\"\"\",e", {"a", "b,c", "d\"", "e"}},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        std::vector<QString> got;
        // The cap of ten cuts ends the loop if a cut ever fails to shorten the text, so a stuck
        // cutter fails the comparison instead of hanging.
        while (!text.isEmpty() && got.size() < 10)
            got.push_back(cutQuotedArg(QChar(c.sep), text));
        std::vector<QString> want;
        for (const char* a : c.args)
            want.push_back(QString::fromUtf8(a));
        EXPECT_EQ(got, want) << c.text;
    }
}

namespace {

// parseOne expects exactly one record from a one-line script. With none it returns a default
// ScriptCommand, so the field checks that follow still run and fail visibly.
ScriptCommand parseOne(const QString& line, const QString& baseDir = {})
{
    const GeneratorScript s = parseScript({line}, baseDir);
    EXPECT_EQ(s.records.size(), 1u) << line.toStdString();
    return s.records.empty() ? ScriptCommand{} : s.records.front();
}

} // namespace

TEST(GenScript, SkipsCommentsEmptyAndUnknownLines)
{
    // Comment lines may start with spaces or tabs before ';'. Command names match in any letter
    // case but must be followed by a space: "seq1" and "seq\t1" are not commands. That leaves con,
    // SEQ and Seq.
    const GeneratorScript s = parseScript({"", "   ", "; seq 1 0 9", " \t; comment", "seq1 0 9", "seq\t1 0 9", "foo 1 2",
                                   "con a ; b", "SEQ 1 0 9", "Seq 1 0 9"});
    ASSERT_EQ(s.records.size(), 3u);
    EXPECT_EQ(s.records[0].Kind, CommandKind::Con);
    EXPECT_EQ(s.records[0].Str1, "a");  // a later ";" is not a comment, the datum is cut at the space
    for (int i : {1, 2}) {
        EXPECT_EQ(s.records[i].Kind, CommandKind::Seq);
        EXPECT_EQ(s.records[i].Num2, 9);
    }
    // Without num or bnk lines, numberText stays unset and the blank settings keep their defaults
    // of one marker at interval 0.
    EXPECT_FALSE(s.numberText.has_value());
    EXPECT_EQ(s.blankCount, 1);
    EXPECT_EQ(s.blankInterval, 0);
}

// Numeric seq bounds land in Num1 and Num2; letter bounds are upper-cased into Str1 and Str2.
// Without a step, the step is +1 when to exceeds from and -1 otherwise.
TEST(GenScript, SeqAndRanRecords)
{
    struct Case {
        const char* line;
        CommandKind kind;
        bool alpha;
        qint32 rept, num1, num2, stp, digits;
        const char* str1;
        const char* str2;
    };
    // For ran with letters, Num1 and Num2 hold the alphabet position of each bound's first
    // character: '0' is 1, 'A' 11, 'F' 16, 'Z' 36, anything else 0. _digits is the longer bound's
    // length: "0 999" gives 3, "0 $ff" also 3.
    const Case cases[] = {
        {"seq 2 aa cc", CommandKind::Seq, true, 2, 0, 0, 1, 2, "AA", "CC"},
        {"seq 1 zzz aaa", CommandKind::Seq, true, 1, 0, 0, -1, 3, "ZZZ", "AAA"},
        {"seq 1 zzz aaa -2", CommandKind::Seq, true, 1, 0, 0, -2, 3, "ZZZ", "AAA"},
        {"seq 1 0 fff", CommandKind::Seq, true, 1, 0, 0, 1, 1, "0", "FFF"},
        {"seq 1 ab abc", CommandKind::Seq, true, 1, 0, 0, 1, 2, "AB", "ABC"},  // a prefix orders first
        {"seq 1 abc ab", CommandKind::Seq, true, 1, 0, 0, -1, 3, "ABC", "AB"},
        {"seq 1 a0 z9 x", CommandKind::Seq, true, 1, 0, 0, 1, 2, "A0", "Z9"},  // step not a number: default
        {"seq 1 -1 -5", CommandKind::Seq, false, 1, -1, -5, -1, 2, "", ""},
        {"seq 3 0 99 +2", CommandKind::Seq, false, 3, 0, 99, 2, 2, "", ""},
        {"seq 1 50 45", CommandKind::Seq, false, 1, 50, 45, -1, 2, "", ""},
        {"seq 1 0 999", CommandKind::Seq, false, 1, 0, 999, 1, 3, "", ""},
        {"seq 1 100 0 -5", CommandKind::Seq, false, 1, 100, 0, -5, 3, "", ""},
        {"seq 1 7 7", CommandKind::Seq, false, 1, 7, 7, -1, 1, "", ""},    // equal bounds step down
        {"seq 1 0 $ff", CommandKind::Seq, false, 1, 0, 255, 1, 3, "", ""}, // hexadecimal bounds are numbers
        {"seq x 0 9", CommandKind::Seq, false, 1, 0, 9, 1, 1, "", ""},     // repeat not a number: 1
        {"seq", CommandKind::Seq, false, 1, 0, 0, -1, 0, "", ""},
        {"seq 1  10 20", CommandKind::Seq, false, 1, 0, 10, 20, 2, "", ""},  // two spaces: from is empty
        {"seq 1 abc", CommandKind::Seq, false, 1, 0, 0, -1, 3, "", ""},      // one bound only: numeric mode
        {"ran 2 a zz", CommandKind::Ran, true, 2, 11, 36, 0, 2, "", ""},
        {"ran 1 0 fff", CommandKind::Ran, true, 1, 1, 16, 0, 3, "", ""},
        {"ran 1 - zz", CommandKind::Ran, true, 1, 0, 36, 0, 2, "", ""},  // not in the alphabet: position 0
        {"ran 3 0 99", CommandKind::Ran, false, 3, 0, 99, 0, 2, "", ""},
        {"ran 1 100 999", CommandKind::Ran, false, 1, 100, 999, 0, 3, "", ""},
    };
    // SCOPED_TRACE tags every failing expectation below with the script line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptCommand com = parseOne(QString::fromUtf8(c.line));
        EXPECT_EQ(com.Kind, c.kind);
        EXPECT_EQ(com._alpha, c.alpha);
        EXPECT_EQ(com.Rept, c.rept);
        EXPECT_EQ(com.Num1, c.num1);
        EXPECT_EQ(com.Num2, c.num2);
        EXPECT_EQ(com.Stp, c.stp);
        EXPECT_EQ(com._digits, c.digits);
        EXPECT_EQ(com.Str1, QString::fromUtf8(c.str1));
        EXPECT_EQ(com.Str2, QString::fromUtf8(c.str2));
        // Each record also starts its run state: _repeat at 1, _number at the start of a numeric
        // seq, _string at the upper-cased start of a letter seq, and zero or empty otherwise.
        EXPECT_EQ(com._repeat, 1);
        EXPECT_EQ(com._number, c.kind == CommandKind::Seq && !c.alpha ? c.num1 : 0);
        EXPECT_EQ(com._string, c.kind == CommandKind::Seq && c.alpha ? QString::fromUtf8(c.str1) : QString());
    }
}

TEST(GenScript, BoundsLongerThan255CharactersKeepTheirLength)
{
    // Widths above 255 are expected to stay intact, both for letters and for a numeric bound of
    // 261 characters that is leading zeros then 9 and still parses as 9.
    const QString from(300, u'A');
    const ScriptCommand seq = parseOne("seq 1 " + from + " " + QString(300, u'Z'));
    EXPECT_TRUE(seq._alpha);
    EXPECT_EQ(seq._digits, 300);
    const ScriptCommand ran = parseOne("ran 1 a " + QString(260, u'z'));
    EXPECT_EQ(ran._digits, 260);
    const ScriptCommand num = parseOne("seq 1 0 " + QString(260, u'0') + "9");
    EXPECT_FALSE(num._alpha);
    EXPECT_EQ(num.Num2, 9);
    EXPECT_EQ(num._digits, 261);
}

TEST(GenScript, ConDatBnkAndNum)
{
    // con takes one plain or quoted argument; a missing argument gives an empty string.
    EXPECT_EQ(parseOne("con word").Str1, "word");
    EXPECT_EQ(parseOne("con \"\"").Str1, "");
    EXPECT_EQ(parseOne("CON \" 1 2 \"").Str1, " 1 2 ");
    EXPECT_EQ(parseOne("con").Str1, "");
    const ScriptCommand dat = parseOne("dat 5 \"hh nn\"");
    EXPECT_EQ(dat.Kind, CommandKind::Dat);
    EXPECT_EQ(dat.Rept, 5);
    EXPECT_EQ(dat.Str1, "hh nn");
    EXPECT_EQ(parseOne("dat").Str1, "");

    // bnk and num make no records but set script-wide values, and the last line wins. "bnk 3" sets
    // the interval back to 0 because it has no second argument. "num abc" is kept as raw text,
    // unchecked.
    GeneratorScript s = parseScript({"bnk 2 5", "num 200", "bnk 3", "num abc"});
    EXPECT_TRUE(s.records.empty());
    EXPECT_EQ(s.blankCount, 3);  // a later bnk overrides: interval back to 0
    EXPECT_EQ(s.blankInterval, 0);
    EXPECT_EQ(s.numberText, "abc");
    // Arguments after the first are ignored, so "num 20 30" keeps "20", and a bare bnk gives one
    // marker.
    s = parseScript({"num 20 30", "bnk"});
    EXPECT_EQ(s.numberText, "20");
    EXPECT_EQ(s.blankCount, 1);
    s = parseScript({"num 20", "num"});
    EXPECT_EQ(s.numberText, "");  // an empty num empties the box
}

// txt and csv lines are kept only when the named file exists. A relative name is resolved against
// baseDir, and an absolute path is kept as written.
TEST(GenScript, TxtAndCsvNeedAnExistingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"data.txt", "my data.csv"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString base = dir.path();
    const ScriptCommand txt = parseOne("txt 2 \"data.txt\"", base);
    EXPECT_EQ(txt.Kind, CommandKind::Txt);
    EXPECT_EQ(txt.Rept, 2);
    EXPECT_EQ(txt.Str1, "data.txt");
    EXPECT_EQ(parseOne("txt 1 " + dir.filePath("data.txt")).Str1, dir.filePath("data.txt"));

    struct Csv {
        const char* line;
        qint32 rept, column;
        const char* delimiter;
    };
    // The delimiter word matches in any letter case: "semicolon" gives ';', "coma" gives ',', and
    // anything else, including "comma" or no word at all, gives a tab. A column below 1 becomes 1
    // and is stored in _digits. Quoted numbers still parse.
    for (const Csv& c : {Csv{"csv 2 \"my data.csv\" 3 semicolon", 2, 3, ";"},
                         Csv{"csv 1 \"my data.csv\" 1 Semicolon", 1, 1, ";"},
                         Csv{"csv 1 \"my data.csv\" 2 coma", 1, 2, ","},
                         Csv{"csv 1 \"my data.csv\" 2 comma", 1, 2, "\t"},
                         Csv{"csv 1 \"my data.csv\" 0 tab", 1, 1, "\t"},
                         Csv{"csv 1 \"my data.csv\" -3", 1, 1, "\t"},
                         Csv{"csv 1 \"my data.csv\" 300 coma", 1, 300, ","},
                         Csv{"csv \"4\" \"my data.csv\" \"5\" \"coma\"", 4, 5, ","}}) {
        SCOPED_TRACE(c.line);
        const ScriptCommand csv = parseOne(QString::fromUtf8(c.line), base);
        EXPECT_EQ(csv.Kind, CommandKind::Csv);
        EXPECT_EQ(csv.Rept, c.rept);
        EXPECT_EQ(csv.Str1, "my data.csv");
        EXPECT_EQ(csv._digits, c.column);
        EXPECT_EQ(csv.Str2, QString::fromUtf8(c.delimiter));
        EXPECT_EQ(csv._number, 0);
    }
    // Missing files, an unquoted name cut at its space, a folder and no name drop the line.
    const GeneratorScript dropped = parseScript({"txt 1 missing.txt", "csv 1 my data.csv 1", "txt 1 \".\"", "txt 1"}, base);
    EXPECT_TRUE(dropped.records.empty());
}

// Lines the parser drops, and numbers too large that turn seq and ran into letters, are named
// with their line; the records are made as before.
TEST(GenScript, SurprisingLinesAreWarnedWithTheirLineNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile(dir.filePath("data.txt")).open(QIODevice::WriteOnly);
    // The link points at a file that is never created, so a dangling link is told apart from a
    // missing file.
    ASSERT_TRUE(QFile::link(dir.filePath("gone.txt"), dir.filePath("dangling.txt")));
    const QStringList script = {
        "; a comment",
        "sequence 1 0 9",
        "seq\t1 0 9",
        "txt 1 \"missing.txt\"",
        "csv 1 \".\" 1 coma",
        "txt 1 \"dangling.txt\"",
        "txt 1",
        "seq 1 0 9999999999",
        "ran 1 -2147483649 5",
        "seq 1 0 2147483647",
        "txt 1 \"data.txt\"",
        "",
        "con 12x",
    };
    const GeneratorScript s = parseScript(script, dir.path());
    // The three out-of-range number lines still make records, switching to letters as their
    // warnings say. "seq 1 0 2147483647" sits exactly at the int limit and warns nothing, and
    // neither does "con 12x".
    EXPECT_EQ(s.records.size(), 5u);  // the seq, ran, seq, txt and con lines
    const QStringList expected = {
        "line 2, \"sequence 1 0 9\": \"sequence\" is not a command; the line is left out",
        "line 3, \"seq\t1 0 9\": \"seq\t1\" is not a command; the line is left out",
        "line 4, \"txt 1 \"missing.txt\"\": the file \"missing.txt\" does not exist; the line is left out",
        "line 5, \"csv 1 \".\" 1 coma\": \".\" is a folder, not a file; the line is left out",
        "line 6, \"txt 1 \"dangling.txt\"\": the file \"dangling.txt\" is a link to nothing; the line is left out",
        "line 7, \"txt 1\": it names no file; the line is left out",
        "line 8, \"seq 1 0 9999999999\": 9999999999 is outside the whole numbers from -2147483648 to 2147483647, so "
        "the sequence runs over letters",
        "line 9, \"ran 1 -2147483649 5\": -2147483649 is outside the whole numbers from -2147483648 to 2147483647, "
        "so the random values are letters",
    };
    EXPECT_EQ(s.warnings, expected);
    // A script with no surprising line must yield no warnings at all.
    EXPECT_TRUE(parseScript({"seq 1 0 9", "con \"x\""}).warnings.isEmpty());
}
