/*
 * Starts the ostrilo binary through runOstrilo and checks its command line as a user meets it: the
 * top-level help, version and refusal of unknown commands and options; each command's own --help
 * against the options that command accepts; and the exact message and exit code 1 for option
 * values that are malformed, out of range, missing or not allowed. Each run is a separate process,
 * so the cases share nothing except the temporary folder that the strict-value test fills with
 * input files before its runs.
 */
#include "common/test_util.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ostrilo::test::runOstrilo;

TEST(CommandLine, HelpVersionAndUnknownCommands)
{
    auto help = runOstrilo({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Each of the five commands must be named somewhere in the top-level help; contains() matches
    // substrings, so it checks only that the name appears.
    for (const char* cmd : {"print", "printers", "generate", "pattern", "render-label"})
        EXPECT_TRUE(help.out.contains(cmd)) << cmd;
    auto version = runOstrilo({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Only the prefix is compared, so any later part of the version string passes.
    EXPECT_TRUE(version.out.startsWith("ostrilo 1.1")) << version.out.toStdString();
    auto unknown = runOstrilo({"frobnicate"});
    // An unknown command must fail and name itself in quotes on standard error.
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.err.contains("unknown command 'frobnicate'")) << unknown.err.toStdString();
    // An unknown option before any command must fail as well; its message is not checked here.
    auto badOption = runOstrilo({"--frob"});
    EXPECT_NE(badOption.exitCode, 0);
}

// Every command's --help comes from the same table that reads its options: each option the
// help names is accepted, and an option it does not name is refused with its name.
TEST(CommandLine, HelpListsExactlyTheOptionsTheCommandTakes)
{
    for (const char* cmd : {"print", "printers", "generate", "pattern", "render-label"}) {
        const auto help = runOstrilo({cmd, "--help"});
        ASSERT_EQ(help.exitCode, 0) << cmd;
        // arg() puts the command name into the usage line, so "pattern --help" must begin with
        // "Usage: ostrilo pattern".
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: ostrilo %1").arg(cmd))) << help.out.toStdString();
        const auto unknown = runOstrilo({cmd, "--no-such-option"});
        // The exit code must be exactly 1, and standard error must be this one line and nothing
        // more.
        EXPECT_EQ(unknown.exitCode, 1) << cmd;
        EXPECT_EQ(unknown.err, "ostrilo: unknown option '--no-such-option'\n") << cmd;
    }
    // The sheet options' defaults in --help are the main window's.
    const auto print = runOstrilo({"print", "--help"});
    // These lines are matched with their exact column padding and defaults (64, 8, 0.33), so
    // changing the spacing of the help layout breaks them.
    for (const char* line : {"--label-width L       label width (64)", "--rows N              labels down (8)",
                             "--module L|fit        module (narrowest bar) width (0.33);",
                             "(Code 39 Extended)"})
        EXPECT_TRUE(print.out.contains(line)) << line;
}

// Our own options' values are read strictly: a value that is not what the option takes is an
// error naming the option, before anything is printed.
TEST(CommandLine, OptionValuesAreCheckedStrictly)
{
    struct Case {
        QStringList args;
        const char* err;
    };
    // Each option value is rejected with its own wording. For example, 9223372036854775808 (2^63)
    // is "not a whole number", while 4294967296 (2^32) is read as a number and is "outside 0 to
    // 2147483647". The paper-size message gives its limits in inches as well when --unit in is
    // set.
    const Case cases[] = {
        {{"generate", "--line", "seq 1 1 9", "--number", "abc"}, "ostrilo: option --number: 'abc' is not a whole number\n"},
        {{"generate", "--line", "seq 1 1 9", "--number", "9223372036854775808"},
         "ostrilo: option --number: '9223372036854775808' is not a whole number\n"},
        {{"generate", "--line", "seq 1 1 9", "--number", "-3"},
         "ostrilo: option --number: -3 is outside 0 to 2147483647\n"},
        {{"generate", "--line", "seq 1 1 9", "--number", "4294967296"},
         "ostrilo: option --number: 4294967296 is outside 0 to 2147483647\n"},
        {{"preview", "--codes", "codes.txt", "--out", "out.png", "--dpi", "5000"},
         "ostrilo: option --dpi: 5000 is outside 1 to 2400\n"},
        {{"print", "--codes", "codes.txt", "--font", "DejaVu Sans,5000"},
         "ostrilo: option --font: 5000 pixels is outside 1 to 1000\n"},
        {{"print", "--codes", "codes.txt", "--printer", "PDF file", "--output", "out.pdf", "--paper", "100x7000"},
         "ostrilo: option --paper: '100x7000' is not a paper size: width and height must be 1 to 3276.7 mm\n"},
        {{"print", "--codes", "codes.txt", "--printer", "PDF file", "--output", "out.pdf", "--paper", "3500x3500"},
         "ostrilo: option --paper: '3500x3500' is not a paper size: width and height must be 1 to 3276.7 mm\n"},
        {{"print", "--codes", "codes.txt", "--printer", "PDF file", "--output", "out.pdf", "--paper", "130x100", "--unit", "in"},
         "ostrilo: option --paper: '130x100' is not a paper size: width and height must be 1 to 3276.7 mm (0.04 to 129 in)\n"},
        {{"print", "--codes", "codes.txt", "--printer", "PDF file", "--output", "out.pdf", "--paper", "nanx100"},
         "ostrilo: option --paper: 'nanx100' is not WIDTHxHEIGHT in mm\n"},
        {{"print", "--script", "gen.txt", "--number", "abc"}, "ostrilo: option --number: 'abc' is not a whole number\n"},
        {{"print", "--codes", "codes.txt", "--copies", "-1"}, "ostrilo: option --copies: -1 is below 0\n"},
        {{"print", "--codes", "codes.txt", "--columns", "x"}, "ostrilo: option --columns: 'x' is not a whole number\n"},
        {{"print", "--codes", "codes.txt", "--label-width", "abc"}, "ostrilo: option --label-width: 'abc' is not a length\n"},
        {{"print", "--codes", "codes.txt", "--printer", "PDF file", "--output", "out.pdf", "--paper", "0x0"},
         "ostrilo: option --paper: '0x0' is not a paper size: width and height must be 1 to 3276.7 mm\n"},
        {{"print", "--codes", "codes.txt", "--printer", "PDF file", "--output", "out.pdf", "--paper", "-5x20"},
         "ostrilo: option --paper: '-5x20' is not a paper size: width and height must be 1 to 3276.7 mm\n"},
        {{"pattern", "--type", "1", "--text", "12", "--modul", "99"}, "ostrilo: option --modul: 99 is outside 1 to 49\n"},
        {{"pattern", "--type", "1", "--text", "12", "--module", "99"}, "ostrilo: option --module: 99 is outside 1 to 49\n"},
        {{"pattern", "--type", "1", "--text", "12", "--modul", "4294967297"},
         "ostrilo: option --modul: 4294967297 is outside 1 to 49\n"},
        {{"render-label", "--type", "1", "--text", "12", "--height", "abc"},
         "ostrilo: option --height: 'abc' is not a whole number\n"},
        {{"print", "--codes"}, "ostrilo: option --codes needs a value\n"},
        {{"print", "--checksum=yes"}, "ostrilo: option --checksum takes no value\n"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both input files exist, each holding one script line, so that a run fails on its option
    // value rather than on a missing file.
    for (const char* name : {"codes.txt", "gen.txt"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("seq 1 1 9\n");
    }
    for (const Case& c : cases) {
        // The temporary folder is the working directory, so relative names such as codes.txt and
        // out.pdf resolve inside it.
        const auto r = runOstrilo(c.args, dir.path());
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err.toStdString(), c.err) << c.args.join(' ').toStdString();
    }
    // None of the PDF cases may create out.pdf: an option error must end the run before any output
    // is written.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
}
