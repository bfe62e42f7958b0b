// ostrilo pattern: the pattern on the first line, the text after the build on the second;
// errors as "ostrilo: <message>" with exit code 1.
#include "barcode/barcode.h"
#include "common/test_util.h"

#include <gtest/gtest.h>

using ostrilo::test::runOstrilo;

// Each row's expected pattern is built here with Barcode under the same type, checksum and module
// width the options select, so the command is checked against the library's own build rather than
// a fixed string.
TEST(PatternCommand, PrintsPatternAndTextAfterTheBuild)
{
    // One command line after "pattern"; typ, checksum and modul are what those options should
    // select, and textAfter is the expected second output line.
    struct Case {
        QStringList args;
        ostrilo::Symbology typ;
        const char* text;
        bool checksum;
        int modul;
        const char* textAfter;
    };
    // The expected text after the build can differ from the input: "12345" as type "0" comes back
    // as "012345", twelve EAN-13 digits with --checksum come back as thirteen, and "12" as type
    // "22" with --checksum comes back as "123".
    const Case cases[] = {
        {{"--type", "0", "--text", "12345"}, ostrilo::Symbology::Interleaved2of5, "12345", false, 1, "012345"},
        {{"--type", "Code 128B", "--text", "Ab"}, ostrilo::Symbology::Code128B, "Ab", false, 1, "Ab"},
        {{"--type", "EAN-13", "--text", "400638133393", "--checksum", "--modul", "2"},
         ostrilo::Symbology::EAN13, "400638133393", true, 2, "4006381333931"},
        {{"--type", "22", "--text", "12", "--checksum"}, ostrilo::Symbology::EAN128C, "12", true, 1, "123"},
        // --module, as print names it, and the older --modul are the same option
        {{"--type", "Code 39", "--text", "AB", "--module", "3"}, ostrilo::Symbology::Code39, "AB", false, 3, "AB"},
        {{"--type", "Code 39", "--text", "AB", "--modul=3"}, ostrilo::Symbology::Code39, "AB", false, 3, "AB"},
    };
    for (const Case& c : cases) {
        const auto r = runOstrilo(QStringList{"pattern"} + c.args);
        // ASSERT ends the whole test at the first row that fails to run, and prints its standard
        // error.
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        ostrilo::Barcode b;
        b.setSymbology(c.typ);
        b.setChecksum(c.checksum);
        b.setModuleWidth(c.modul);
        b.setText(c.text);
        const QString pattern = b.buildPattern();
        // The output must be exactly two lines, each ending in a newline; the streamed arguments
        // name the failing row.
        EXPECT_EQ(r.out, pattern + "\n" + c.textAfter + "\n") << c.args.join(' ').toStdString();
    }
    // A ratio beyond the range of matrix 2 of 5 is held, not refused.
    const auto held = runOstrilo({"pattern", "--type", "Matrix 2 of 5", "--text", "1", "--ratio", "5"});
    // Only the exit code is checked here: the output of a held ratio is not compared.
    EXPECT_EQ(held.exitCode, 0) << held.err.toStdString();
}

// Every row must fail with exit code 1 and write nothing to standard output. The message is only
// looked for inside standard error, so the row for type '38', which has no trailing newline,
// matches the start of a longer line.
TEST(PatternCommand, ErrorsNameWhatIsWrong)
{
    struct Case {
        QStringList args;
        const char* message;
    };
    // Two kinds of refusal appear: option parsing errors name the option ("option --modul: ..."),
    // while errors from the barcode library carry a "Barcode" prefix; a Ratio of 0.1 is refused
    // for Code 128B, whereas the first test expects a ratio of 5 to be held for Matrix 2 of 5.
    const Case cases[] = {
        {{"--type", "EAN-13", "--text", "12a4"}, "ostrilo: Barcode must be numeric\n"},
        {{"--type", "Code 39", "--text", "abc"},
         "ostrilo: Barcode: Code39 cannot encode the character \"a\" at position 1\n"},
        {{"--type", "38", "--text", "1"}, "ostrilo: unknown barcode type '38'"},
        {{"--type", "0"}, "ostrilo: option --text is required\n"},
        {{"--type", "0", "--text", "1", "--modul", "50"}, "ostrilo: option --modul: 50 is outside 1 to 49\n"},
        {{"--type", "0", "--text", "1", "--ratio", "x"}, "ostrilo: option --ratio: 'x' is not a number\n"},
        {{"--type", "Code 128B", "--text", "1", "--ratio", "0.1"}, "ostrilo: Barcode: Ratio out of range (0.1)\n"},
    };
    for (const Case& c : cases) {
        const auto r = runOstrilo(QStringList{"pattern"} + c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}
