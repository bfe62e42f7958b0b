// `ostrilo pattern`: the bar/space pattern of one barcode and the text as the build left it.
#include "cli/args.h"
#include "cli/cli_barcode.h"
#include "cli/commands.h"

#include "barcode/barcode.h"
#include "support/errors.h"

#include <cstdio>

namespace ostrilo::cli {

namespace {

constexpr const char* kUsage =
    "Usage: ostrilo pattern --type T --text X [--checksum] [--modul N] [--ratio R]\n"
    "  T: 0 to 37 or the symbology list's item text (\"Code 128B\", \"QR Code\", ...)\n"
    "Prints the pattern (\"0\"-\"3\" spaces, \"5\"-\"8\" bars, \"A\"-\"D\" short bars) on the first line\n"
    "and the component's text after the build on the second.\n";

double readRatio(const QString& v)
{
    bool ok = false;
    QString t = v.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double r = t.toDouble(&ok);
    if (!ok)
        throw Error(QStringLiteral("option --ratio: '%1' is not a number").arg(v));
    return r;
}

} // namespace

int cmdPattern(const QStringList& args)
{
    if (args.contains(QLatin1String("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const Args a(args, {QStringLiteral("type"), QStringLiteral("text"), QStringLiteral("modul"),
                        QStringLiteral("ratio")},
                 {QStringLiteral("checksum")});
    TKelBarcode b;
    b.setTyp(parseBarcodeType(a.required(QStringLiteral("type"))));
    const int modul = readModul(a, 1);
    b.setModul(modul);
    if (a.has(QStringLiteral("ratio")))
        b.setRatio(readRatio(a.value(QStringLiteral("ratio"))));
    b.setChecksum(a.has(QStringLiteral("checksum")));
    b.setCheckSumMethod(csmModulo10);
    b.setText(a.required(QStringLiteral("text")));
    const QString pattern = b.BuildPattern();
    std::printf("%s\n%s\n", qPrintable(pattern), b.Text().toUtf8().constData());
    return 0;
}

} // namespace ostrilo::cli
