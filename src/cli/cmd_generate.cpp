// `ostrilo generate`: runs a generator script as the data source window's Generate button
// does and prints the list it makes.
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/print_options.h"

#include "datasource/generator.h"
#include "support/errors.h"
#include "support/text_file.h"

#include <cstdio>

namespace ostrilo::cli {

namespace {

// Built once and returned by reference, so Args and printedHelp in cmdGenerate read the same
// table.
const CommandOptions& generateOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo generate (--script FILE | --line TEXT ...) [--number N] [--seed N] [--strict]"),
        QStringLiteral("Runs a generator script and prints one entry per line: the codes, \"|\" for each blank\n"
                       "label and an empty line for an empty code."),
        {{{},
          {{QStringLiteral("script"), QStringLiteral("FILE"), QStringLiteral("the script file (one command per line)")},
           {QStringLiteral("line"), QStringLiteral("TEXT"), QStringLiteral("one script line; repeat for more lines")},
           {QStringLiteral("number"), QStringLiteral("N"),
            QStringLiteral("the number of codes box (a num line in the script overrides it)")},
           {QStringLiteral("seed"), QStringLiteral("N"), QStringLiteral("seed for ran, so random parts repeat from run to run")},
           strictOption()}}},
        QStringLiteral(
            "txt and csv file names are taken relative to the current directory.\n"
            "\n"
            "The script: one command per line; a line starting with \";\" is a comment. Each line\n"
            "but num and bnk adds a part to every code, in the order of the lines; <repeat> says how\n"
            "many codes in a row take the same value. Letters come out in uppercase.\n"
            "  seq <repeat> <from> <to> [+step|-step]  numbers or letters counted in a cycle\n"
            "      seq 1 0 999           000, 001, 002 ... 999, 000 ...\n"
            "      seq 2 aa cc           AA, AA, AB, AB, AC ...\n"
            "  con \"<datum>\"                          the same text in every code\n"
            "      con \"A3\"             A3 (spaces inside the quotes are kept)\n"
            "  ran <repeat> <from> <to>                random numbers or letters in that range\n"
            "      ran 1 100 999         876, 192, 342 ...\n"
            "  dat <repeat> \"<format>\"                the date and time now (d, dd, mm, yy, yyyy,\n"
            "                                          hh, nn, ss, zzz, am/pm ...)\n"
            "      dat 1 \"yymmdd\"        261217\n"
            "  txt <repeat> \"<file>\"                  the lines of a text file, one after another\n"
            "      txt 2 \"data.txt\"      each line twice\n"
            "  csv <repeat> \"<file>\" <column> [semicolon|coma|tab]\n"
            "                                          one column (from 1) of a CSV file; tab unless said\n"
            "      csv 1 \"data.csv\" 3 semicolon\n"
            "  bnk <repeat> <every>                    <repeat> blank labels (\"|\") after every <every> codes\n"
            "      bnk 2 5               five codes, two blank labels, five codes ...\n"
            "  num <count>                             how many codes to make (overrides --number)\n"
            "      num 200\n"
            "Example: ostrilo generate --line 'con \"LOT-\"' --line 'seq 1 1 999' --number 3\n"
            "prints LOT-001, LOT-002 and LOT-003.")};
    return options;
}

quint64 readSeed(const QString& text)
{
    bool ok = false;
    // The full unsigned 64-bit range is accepted; anything toULongLong rejects raises Error.
    const quint64 seed = text.toULongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("option --seed: '%1' is not a whole number from 0 to 18446744073709551615").arg(text));
    return seed;
}

} // namespace

int cmdGenerate(const QStringList& args)
{
    // --help returns from the Args constructor before any parsing, so the help check right after
    // it wins over everything else.
    const Args a(args, generateOptions());
    if (printedHelp(a, generateOptions()))
        return 0;
    const bool fromFile = a.has(QStringLiteral("script"));
    const bool fromLines = a.has(QStringLiteral("line"));
    // Exactly one source: both, or neither, is an error.
    if (fromFile == fromLines)
        throw Error(QStringLiteral("give either --script FILE or one or more --line TEXT (see 'ostrilo generate --help')"));
    // The script is either the file's lines or the --line values in the order given.
    const QStringList script =
        fromFile ? readTextFile(a.value(QStringLiteral("script"))).lines : a.values(QStringLiteral("line"));

    RandomSource random;
    // The source is seeded only when --seed is given; otherwise RandomSource is used as
    // constructed.
    if (a.has(QStringLiteral("seed")))
        random.seed(readSeed(a.value(QStringLiteral("seed"))));

    QStringList entries;
    // numberOption supplies the count from the command line; runGenerator fills `entries` and
    // returns warnings, unconverted lines and any error.
    const GeneratorResult result = runGenerator(script, numberOption(a), entries, random);
    // Warnings and unconverted lines are reported together; with --strict any one of them throws
    // here, before anything is written to standard output.
    reportWarnings(result.warnings + result.unconverted, a.has(QStringLiteral("strict")));

    QByteArray out;
    // One entry per line in UTF-8, so an empty entry gives an empty line.
    for (const QString& entry : entries) {
        out += entry.toUtf8();
        out += '\n';
    }
    // Written before the error check: the entries made before a failure still come out, and the
    // command then exits 1 with the error.
    writeOutput(out);
    if (!result.ok())
        throw Error(result.error);
    return 0;
}

} // namespace ostrilo::cli
