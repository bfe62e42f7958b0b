// `ostrilo pattern`: the bar/space pattern of one barcode and the text as the build left it.
#include "cli/args.h"
#include "cli/cli_barcode.h"
#include "cli/commands.h"

#include "barcode/barcode.h"
#include "support/errors.h"

#include <cstdio>

namespace ostrilo::cli {

namespace {

// Built once; the alias "modul" makes "--modul 3" count as "--module 3".
const CommandOptions& patternOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo pattern --type T --text X [--checksum] [--module N] [--ratio R]"),
        QStringLiteral("Prints the pattern (\"0\"-\"3\" spaces, \"5\"-\"8\" bars, \"A\"-\"D\" short bars) on the first line\n"
                       "and the component's text after the build on the second. For QR Code, Data Matrix and the\n"
                       "other types after the 23, the module rows (\"1\" dark, \"0\" light), one line each."),
        {{{},
          {{QStringLiteral("type"), QStringLiteral("T"),
            QStringLiteral("0 to %1 or the symbology list's item text (\"Code 128B\", \"EAN-13\", ...)").arg(kBarcodeTypeCount - 1)},
           {QStringLiteral("text"), QStringLiteral("X"), QStringLiteral("the code")},
           {QStringLiteral("checksum"), {}, QStringLiteral("add the check digit or character")},
           {QStringLiteral("module"), QStringLiteral("N"), QStringLiteral("width of the narrowest element in dots, 1 to 49 (1)"),
            QStringLiteral("modul")},
           {QStringLiteral("ratio"), QStringLiteral("R"), QStringLiteral("wide-to-narrow ratio")},
           typeOptionRow()}}},
        {}};
    return options;
}

double readRatio(const QString& v)
{
    bool ok = false;
    QString t = v.trimmed();
    // A comma is taken as the decimal point: "2,5" gives 2.5; no range is checked here.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double r = t.toDouble(&ok);
    if (!ok)
        throw Error(QStringLiteral("option --ratio: '%1' is not a number").arg(v));
    return r;
}

} // namespace

int cmdPattern(const QStringList& args)
{
    const Args a(args, patternOptions());
    if (printedHelp(a, patternOptions()))
        return 0;
    Barcode b;
    // The type is set first because readTypeOptions checks the options against b.symbology().
    b.setSymbology(parseBarcodeType(a.required(QStringLiteral("type"))));
    b.setOptions(readTypeOptions(a, b.symbology()));
    const int modul = readModul(a, 1);
    b.setModuleWidth(modul);
    if (a.has(QStringLiteral("ratio")))
        b.setRatio(readRatio(a.value(QStringLiteral("ratio"))));
    b.setChecksum(a.has(QStringLiteral("checksum")));
    // The method is always Modulo10 here; --checksum only decides whether a check is added.
    b.setChecksumMethod(ChecksumMethod::Modulo10);
    b.setText(a.required(QStringLiteral("text")));
    const QString pattern = b.buildPattern();
    // The text is read back after buildPattern, so the second line shows it as the build left it.
    writeOutput(pattern.toUtf8() + '\n' + b.text().toUtf8() + '\n');
    return 0;
}

} // namespace ostrilo::cli
