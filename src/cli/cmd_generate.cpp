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
        QStringLiteral("txt and csv file names are taken relative to the current directory.")};
    return options;
}

quint64 readSeed(const QString& text)
{
    bool ok = false;
    const quint64 seed = text.toULongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("option --seed: '%1' is not a whole number from 0 to 18446744073709551615").arg(text));
    return seed;
}

} // namespace

int cmdGenerate(const QStringList& args)
{
    const Args a(args, generateOptions());
    if (printedHelp(a, generateOptions()))
        return 0;
    const bool fromFile = a.has(QStringLiteral("script"));
    const bool fromLines = a.has(QStringLiteral("line"));
    if (fromFile == fromLines)
        throw Error(QStringLiteral("give either --script FILE or one or more --line TEXT (see 'ostrilo generate --help')"));
    const QStringList script =
        fromFile ? readTextFile(a.value(QStringLiteral("script"))).lines : a.values(QStringLiteral("line"));

    RandomSource random;
    if (a.has(QStringLiteral("seed")))
        random.seed(readSeed(a.value(QStringLiteral("seed"))));

    QStringList entries;
    const GeneratorResult result = runGenerator(script, numberOption(a), entries, random);
    reportWarnings(result.warnings + result.unconverted, a.has(QStringLiteral("strict")));

    QByteArray out;
    for (const QString& entry : entries) {
        out += entry.toUtf8();
        out += '\n';
    }
    writeOutput(out);
    if (!result.ok())
        throw Error(result.error);
    return 0;
}

} // namespace ostrilo::cli
