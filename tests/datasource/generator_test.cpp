// Code generation: sequences, constants, random values, dates, text and csv files, blank
// markers, the number of codes and the limits of one run.
#include "common/file_bytes.h"
#include "datasource/generator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace ostrilo;
using ostrilo::test::writeBytes;

namespace {

struct Gen {
    QStringList list;
    GeneratorResult result;
};

Gen generate(const QStringList& script, const QString& number = {}, const GeneratorOptions& options = {},
             quint64 seed = 1)
{
    RandomSource random(seed);
    Gen g;
    g.result = runGenerator(script, number, g.list, random, options);
    EXPECT_EQ(g.result.added, g.list.size());
    return g;
}

QStringList split(const char* csv)
{
    return QString::fromUtf8(csv).split(u',');
}

const QDateTime kAug17(QDate(2011, 8, 17), QTime(16, 1, 7, 914));

} // namespace

TEST(Generator, SequencesAndConstants)
{
    struct Case {
        std::vector<const char*> script;
        const char* number;
        const char* expected;  // comma separated
    };
    const Case cases[] = {
        {{"seq 1 50 45"}, "8", "50,49,48,47,46,45,50,49"},
        {{"seq 3 0 99 +2"}, "7", "00,00,00,02,02,02,04"},
        {{"seq 1 0 10 +3"}, "5", "00,03,06,09,00"},  // restarts, no modulo
        {{"seq 2 aa cc"}, "13", "AA,AA,AB,AB,AC,AC,BA,BA,BB,BB,BC,BC,CA"},
        {{"seq 1 a0 z9"}, "3", "A0,A1,A2"},
        {{"seq 1 0 99 -1"}, "3", "0,0,0"},   // a step against the bounds freezes the start
        {{"seq 1 99 0 +1"}, "3", "99,99,99"},
        {{"seq 0 5 9"}, "3", "5,5,5"},       // repeat 0 or less: the start value throughout
        {{"seq -2 5 9"}, "3", "5,5,5"},
        {{"seq 1 -1 -5"}, "6", "-01,-02,-03,-04,-05,-01"},  // two digits after the sign
        {{"seq 1 -5 5 +5"}, "4", "-5,0,5,-5"},  // width 1 pads nothing
        {{"seq 1 -5 100 +50"}, "3", "-005,045,095"},
        {{"seq 1 7 7"}, "3", "7,7,7"},
        {{"seq 1 1 9"}, "3", "1,2,3"},
        {{"seq 1 0 99999999999999999"}, "2", "0,1"},  // out of range: not a number, letter mode
        {{"seq 1 $A $F"}, "3", "10,11,12"},  // hexadecimal bounds, width of "$F"
        {{"con \"A3\"", "seq 1 1 2", "con \"\""}, "3", "A31 ,A32 ,A31 "},
        {{"con"}, "2", " , "},
        {{"; only a comment"}, "3", ",,"},  // no value command: empty codes
    };
    for (const Case& c : cases) {
        QStringList script;
        for (const char* line : c.script)
            script << QString::fromUtf8(line);
        SCOPED_TRACE(script.join(" / ").toStdString());
        const Gen g = generate(script, QString::fromUtf8(c.number));
        EXPECT_TRUE(g.result.ok());
        EXPECT_EQ(g.list, split(c.expected));
    }
}

TEST(Generator, LetterSequencesRunByCharacterCode)
{
    // From ZZZ down to AAA by 2: the step works on the last position, a carry moves the next.
    Gen g = generate({"seq 1 zzz aaa -2"}, "15");
    EXPECT_EQ(g.list.mid(0, 3), split("ZZZ,ZZX,ZZV"));
    EXPECT_EQ(g.list.mid(12, 3), split("ZZB,ZYZ,ZYX"));

    // 0 to fff is one character wide and passes the punctuation between 9 and A.
    g = generate({"seq 1 0 fff"}, "24");
    EXPECT_EQ(g.list.join(""), "0123456789:;<=>?@ABCDEF0");

    // Every position cycles: the whole text comes back to the start.
    g = generate({"seq 1 a0 b1"}, "5");
    EXPECT_EQ(g.list, split("A0,A1,B0,B1,A0"));
    g = generate({"seq 1 b1 a0"}, "5");
    EXPECT_EQ(g.list, split("B1,B0,A1,A0,B1"));

    // An end text shorter than the start: positions it does not reach keep their start.
    g = generate({"seq 1 ab9 c"}, "4");
    EXPECT_EQ(g.list, split("AB9,BB9,CB9,AB9"));

    // Bounds longer than 255 characters: every position takes part.
    g = generate({"seq 1 " + QString(299, u'A') + "Y " + QString(300, u'Z')}, "3");
    EXPECT_EQ(g.list[1], QString(299, u'A') + "Z");
    EXPECT_EQ(g.list[2], QString(298, u'A') + "BY");  // the last position restarts at Y
}

TEST(Generator, SumsNearThe32BitEndsDoNotOverflow)
{
    Gen g = generate({"seq 1 2147483646 2147483647 +1"}, "3");
    EXPECT_EQ(g.list, split("2147483646,2147483647,2147483646"));
    g = generate({"seq 1 -2147483647 -2147483648"}, "3");
    EXPECT_EQ(g.list, split("-02147483647,-02147483648,-02147483647"));
    g = generate({"seq 1 0 2147483647 +2147483647"}, "3");
    EXPECT_EQ(g.list, split("0000000000,2147483647,0000000000"));
    g = generate({"ran 1 -2147483648 2147483647"}, "50");
    EXPECT_TRUE(g.result.ok());
    for (const QString& v : g.list) {
        bool ok = false;
        v.toInt(&ok);
        EXPECT_TRUE(ok) << v.toStdString();
    }
}

TEST(Generator, NumberOfCodes)
{
    struct Case {
        std::vector<const char*> script;
        const char* box;
        qsizetype codes;
        std::optional<const char*> numberText;
    };
    const Case cases[] = {
        {{"con x"}, "", 1, {}},          // empty box, no num: one code
        {{"con x"}, "3", 3, {}},
        {{"con x"}, "abc", 1, {}},       // not a number: one code
        {{"con x"}, "0", 0, {}},
        {{"con x"}, "-4", 0, {}},
        {{"con x", "num 5"}, "3", 5, "5"},  // num writes the box before the run reads it
        {{"num 5", "num 2", "con x"}, "", 2, "2"},
        {{"con x", "num xyz"}, "9", 1, "xyz"},
        {{"con x", "num"}, "9", 1, ""},
    };
    for (const Case& c : cases) {
        QStringList script;
        for (const char* line : c.script)
            script << QString::fromUtf8(line);
        SCOPED_TRACE(script.join(" / ").toStdString() + " box " + c.box);
        const Gen g = generate(script, QString::fromUtf8(c.box));
        EXPECT_TRUE(g.result.ok());
        EXPECT_EQ(g.list.size(), c.codes);
        EXPECT_EQ(g.result.numberText.has_value(), c.numberText.has_value());
        if (c.numberText) {
            EXPECT_EQ(*g.result.numberText, QString::fromUtf8(*c.numberText));
        }
    }
}

TEST(Generator, AppendsWithoutTouchingEntriesAlreadyThere)
{
    RandomSource random(1);
    QStringList list{"old", "|"};
    runGenerator(QStringList{"seq 1 1 3"}, "2", list, random);
    runGenerator(QStringList{"seq 1 1 3"}, "2", list, random);  // every run starts afresh
    EXPECT_EQ(list, split("old,|,1,2,1,2"));
}

TEST(Generator, BlankMarkers)
{
    Gen g = generate({"seq 1 1 99", "bnk 2 5"}, "12");
    EXPECT_EQ(g.list, split("01,02,03,04,05,|,|,06,07,08,09,10,|,|,11,12"));
    g = generate({"con x", "bnk 2 5"}, "10");
    EXPECT_EQ(g.list.size(), 14);
    EXPECT_EQ(g.list.mid(12), split("|,|"));
    g = generate({"con x", "bnk 2 5"}, "200");
    EXPECT_EQ(g.list.size(), 280);
    EXPECT_EQ(g.list.count("|"), 80);
    for (const char* bnk : {"bnk 2", "bnk 0 5", "bnk -1 5", "bnk 2 -5"}) {
        g = generate({"con x", bnk}, "12");
        EXPECT_EQ(g.list.size(), 12) << bnk;
    }
}

TEST(Generator, RandomValues)
{
    // Numeric: every value of the range appears, none outside, width of the to text.
    Gen g = generate({"ran 1 0 9"}, "2000");
    std::map<QString, int> seen;
    for (const QString& v : g.list)
        ++seen[v];
    ASSERT_EQ(seen.size(), 10u);
    for (const auto& [value, n] : seen) {
        EXPECT_EQ(value.size(), 1);
        EXPECT_GT(n, 120) << value.toStdString();  // 200 expected each; a skewed draw shows here
    }
    g = generate({"ran 1 5 100"}, "300");
    for (const QString& v : g.list) {
        EXPECT_EQ(v.size(), 3);
        EXPECT_TRUE(v.toInt() >= 5 && v.toInt() <= 100) << v.toStdString();
    }

    // Letters: _digits characters from the first character of from to that of to.
    const QRegularExpression hex("^[0-9A-F]{3}$"), letters("^[A-Z]{2}$");
    g = generate({"ran 1 0 fff"}, "300");
    for (const QString& v : g.list)
        EXPECT_TRUE(hex.match(v).hasMatch()) << v.toStdString();
    EXPECT_GT(g.list.join("").count(u'F'), 0);
    g = generate({"ran 2 a zz"}, "100");
    for (int i = 0; i < 100; i += 2) {
        EXPECT_TRUE(letters.match(g.list[i]).hasMatch()) << g.list[i].toStdString();
        EXPECT_EQ(g.list[i], g.list[i + 1]);  // repeat 2
    }

    // A range one below the start always gives the start; a backwards range too.
    EXPECT_EQ(generate({"ran 1 5 4"}, "3").list, split("5,5,5"));
    EXPECT_EQ(generate({"ran 1 50 4"}, "2").list, split("50,50"));
    EXPECT_EQ(generate({"ran 1 b a"}, "2").list, split("B,B"));
    EXPECT_EQ(generate({"ran 1 1 -"}, "2").list, split("1,1"));  // to outside the alphabet: position 0
    // A repeat of 0 keeps the first value for the whole run.
    g = generate({"ran 0 0 999999"}, "20");
    EXPECT_EQ(g.list.count(g.list[0]), 20);

    // The same seed gives the same draws; another seed other draws.
    EXPECT_EQ(generate({"ran 1 0 999999"}, "20", {}, 7).list, generate({"ran 1 0 999999"}, "20", {}, 7).list);
    EXPECT_NE(generate({"ran 1 0 999999"}, "20", {}, 7).list, generate({"ran 1 0 999999"}, "20", {}, 8).list);
}

TEST(Generator, HelpExamples)
{
    const QRegularExpression ex1("^(\\d{3})9\\d(\\d{3})$");
    Gen g = generate({"; EXAMPLE 1", "seq 10 1 999", "con \"9\"", "ran 1 0 9", "seq 1 1 999", "num 200"}, "200");
    ASSERT_EQ(g.list.size(), 200);
    for (int k = 1; k <= 200; ++k) {
        const auto m = ex1.match(g.list[k - 1]);
        ASSERT_TRUE(m.hasMatch()) << g.list[k - 1].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), (k - 1) / 10 + 1);
        EXPECT_EQ(m.captured(2).toInt(), k);
    }

    g = generate({"; EXAMPLE 2", "con \"T\"", "ran 5 aaa zzz", "seq 5 1 999", "num 200"}, "200");
    ASSERT_EQ(g.list.size(), 200);
    const QRegularExpression ex2("^T[A-Z]{3}(\\d{3})$");
    for (int k = 1; k <= 200; ++k) {
        const auto m = ex2.match(g.list[k - 1]);
        ASSERT_TRUE(m.hasMatch()) << g.list[k - 1].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), (k - 1) / 5 + 1);
        EXPECT_EQ(g.list[k - 1], g.list[(k - 1) / 5 * 5]);  // five codes share each value
    }

    g = generate({"; EXAMPLE 3", "seq 4 AAA ZZZ", "seq 4 1 999 +4", "num 200"}, "200");
    ASSERT_EQ(g.list.size(), 200);
    EXPECT_EQ(g.list.mid(0, 5), split("AAA001,AAA001,AAA001,AAA001,AAB005"));
    EXPECT_EQ(g.list[199], "ABX197");

    g = generate({"; EXAMPLE 4", "con \"H\"", "ran 2 0 ffff", "con \"-\"", "seq 1 100 0 -5", "num 200"}, "200");
    ASSERT_EQ(g.list.size(), 200);
    const QRegularExpression ex4("^H[0-9A-F]{4}-(\\d{3})$");
    const int cycle[] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0};
    for (int k = 0; k < 200; ++k) {
        const auto m = ex4.match(g.list[k]);
        ASSERT_TRUE(m.hasMatch()) << g.list[k].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), cycle[k % 21]);
        EXPECT_EQ(g.list[k].left(5), g.list[k / 2 * 2].left(5));
    }

    // EXAMPLE 5: the time is read anew for every fifth code only.
    int reads = 0;
    GeneratorOptions options;
    options.clock = [&reads] { return kAug17.addSecs(reads++); };
    g = generate({"; EXAMPLE 5", "con \"PART\"", "con \"00\"", "seq 1 1 5", "con \"-\"", "dat 5 \"hhnnss\"",
                  "bnk 2 5", "num 200"},
                 "200", options);
    ASSERT_EQ(g.list.size(), 280);
    EXPECT_EQ(reads, 40);
    EXPECT_EQ(g.list.mid(0, 8), split("PART001-160107,PART002-160107,PART003-160107,PART004-160107,"
                                      "PART005-160107,|,|,PART001-160108"));
    EXPECT_EQ(g.list.count("|"), 80);
}

TEST(Generator, TextAndCsvFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeBytes(dir.filePath("three.txt"), "one\r\ntwo\n\nthree");  // an empty line gives a space
    writeBytes(dir.filePath("empty.txt"), "");
    writeBytes(dir.filePath("data.csv"), "0;\"A\";\"00DAW001\";\r\n1;\"B\";\"00DAW002\";\r\n2;\"C\"\r\n");
    writeBytes(dir.filePath("tabs.csv"), "a\tb\tc\nd\te\tf\n");
    QByteArray wide;
    for (int i = 1; i <= 300; ++i)
        wide += "c" + QByteArray::number(i) + ",";
    writeBytes(dir.filePath("wide.csv"), wide);
    GeneratorOptions options;
    options.baseDir = dir.path();

    struct Case {
        const char* line;
        const char* number;
        const char* expected;
    };
    const Case cases[] = {
        {"txt 1 three.txt", "7", "one,two, ,three,one,two, "},
        {"txt 2 \"three.txt\"", "5", "one,one,two,two, "},
        {"txt 1 empty.txt", "2", " , "},
        {"csv 2 data.csv 3 semicolon", "7", "00DAW001,00DAW001,00DAW002,00DAW002, , ,00DAW001"},
        {"csv 1 data.csv 2 semicolon", "3", "A,B,C"},
        {"csv 1 data.csv 9 semicolon", "1", " "},
        {"csv 1 data.csv 1 coma", "2", "0;\"A\";\"00DAW001\";,1;\"B\";\"00DAW002\";"},
        {"csv 1 tabs.csv 2", "3", "b,e,b"},
        {"csv 1 wide.csv 300 coma", "1", "c300"},
        {"csv 1 wide.csv 301 coma", "1", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Gen g = generate({QString::fromUtf8(c.line)}, QString::fromUtf8(c.number), options);
        EXPECT_TRUE(g.result.ok()) << g.result.error.toStdString();
        EXPECT_EQ(g.list, split(c.expected));
    }

    // Two records reading one file: each keeps its own line, repeat and column.
    const Gen both = generate({"csv 1 data.csv 2 semicolon", "con -", "csv 2 \"data.csv\" 3 semicolon"}, "3", options);
    EXPECT_TRUE(both.result.ok()) << both.result.error.toStdString();
    EXPECT_EQ(both.list, split("A-00DAW001,B-00DAW001,C-00DAW002"));
}

TEST(Generator, UnreadableDataFileStopsTheRunWithItsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("gone.txt");
    writeBytes(path, "a\n");
    GeneratorScript script = parseScript({"con x", "txt 1 \"" + path + "\""});
    ASSERT_EQ(script.records.size(), 2u);
    ASSERT_TRUE(QFile::remove(path));  // deleted between the parse and the run

    RandomSource random(1);
    QStringList list{"kept"};
    const GeneratorResult r = runGenerator(std::move(script), "5", list, random);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.startsWith("Cannot open file \"" + path + "\". ")) << r.error.toStdString();
    EXPECT_EQ(list, QStringList{"kept"});

    // A device is not read: it could block or never end.
    const Gen g = generate({"txt 1 /dev/zero"}, "1");
    EXPECT_TRUE(g.result.error.contains("/dev/zero")) << g.result.error.toStdString();
}

TEST(Generator, RunsAboveTheLimitsAreRefusedBeforeAnythingIsAdded)
{
    struct Case {
        std::vector<const char*> script;
        const char* number;
        const char* message;
    };
    const Case cases[] = {
        {{"con x"}, "1000001", "Cannot generate 1000001 codes: at most 1000000 codes"},
        {{"con x", "num 2147483647"}, "", "Cannot generate 2147483647 codes"},
        {{"con x", "bnk 1000000 1"}, "2", "Cannot insert 2000000 blank labels: at most 1000000"},
        {{"con x", "bnk 2147483647 1"}, "1000000", "Cannot insert 2147483647000000 blank labels"},
    };
    for (const Case& c : cases) {
        QStringList script;
        for (const char* line : c.script)
            script << QString::fromUtf8(line);
        SCOPED_TRACE(script.join(" / ").toStdString());
        RandomSource random(1);
        QStringList list{"kept"};
        const GeneratorResult r = runGenerator(script, QString::fromUtf8(c.number), list, random);
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.message))) << r.error.toStdString();
        EXPECT_EQ(list, QStringList{"kept"});
        EXPECT_EQ(r.added, 0);
    }
    // Codes too long together: known before the run (a long constant) or found during it
    // (a long line of a file); either way nothing is added.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeBytes(dir.filePath("long.txt"), QByteArray(2 * 1024 * 1024, 'x') + "\nshort\n");
    GeneratorOptions options;
    options.baseDir = dir.path();
    for (const QString& line : {"con " + QString(200, u'x'), QStringLiteral("txt 0 long.txt")}) {
        const Gen g = generate({line}, "1000000", options);
        EXPECT_TRUE(g.result.error.contains("longer than 134217728 characters")) << g.result.error.toStdString();
        EXPECT_TRUE(g.list.isEmpty());
    }
    // Blank markers without a code to follow are not counted: nothing is inserted.
    EXPECT_EQ(generate({"con x", "bnk 2147483647 5"}, "4").list.size(), 4);
}

TEST(Generator, NumberWidthRule)
{
    struct Case {
        qint64 value;
        qint32 digits;
        const char* text;
    };
    for (const Case& c : {Case{5, 3, "005"}, Case{-5, 3, "-005"}, Case{1234, 3, "1234"}, Case{7, 0, "7"},
                          Case{7, 1, "7"}, Case{7, 16, "0000000000000007"}, Case{7, 17, "7"}, Case{7, 300, "7"},
                          Case{-2147483648LL, 12, "-002147483648"}, Case{0, 2, "00"}})
        EXPECT_EQ(formatGenNumber(c.value, c.digits), QString::fromUtf8(c.text)) << c.value << " " << c.digits;
}
