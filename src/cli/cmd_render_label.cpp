// ostrilo render-label: draws one barcode into a PNG image the way the label renderer does.
#include "cli/args.h"
#include "cli/cli_barcode.h"
#include "cli/commands.h"

#include "support/errors.h"

#include <QFile>
#include <QImageWriter>
#include <cmath>
#include <cstdio>

namespace ostrilo::cli {

namespace {

constexpr const char* kUsage =
    "Usage: ostrilo render-label --type T --text X [--checksum] [--modul DOTS] [--height DOTS]\n"
    "                            [--angle DEG] [--show text|type|both|none] [--out FILE.png]\n"
    "Draws one barcode as a label shows it (without the label around it) into a PNG image.\n"
    "  --type T      0 to 37 or the symbology's name, e.g. \"Code 128B\", \"QR Code\"\n"
    "  --text X      the code\n"
    "  --checksum    add the check digit or character\n"
    "  --modul DOTS  width of the narrowest element, 1 to 49 (default 2)\n"
    "  --height DOTS bar height (default 50 modules)\n"
    "  --angle DEG   rotation, counter-clockwise (default 0)\n"
    "  --show WHAT   human-readable line: text, type, both (default) or none\n"
    "  --out FILE    the PNG file to write (default: standard output)\n";

} // namespace

int cmdRenderLabel(const QStringList& argList)
{
    if (argList.contains(QLatin1String("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const Args args(argList,
                    {QStringLiteral("type"), QStringLiteral("text"), QStringLiteral("modul"),
                     QStringLiteral("height"), QStringLiteral("angle"), QStringLiteral("show"),
                     QStringLiteral("out")},
                    {QStringLiteral("checksum")});

    const TBarcodeType type = parseBarcodeType(args.required(QStringLiteral("type")));
    const QString text = args.required(QStringLiteral("text"));
    const int modul = readModul(args, 2);
    const int height = args.intValue(QStringLiteral("height"), 50 * modul);
    if (height < 1)
        throw Error(QStringLiteral("option --height: %1 is not a positive number of dots").arg(height));
    double angle = 0;
    if (args.has(QStringLiteral("angle"))) {
        bool ok = false;
        const QString a = args.value(QStringLiteral("angle"));
        angle = a.toDouble(&ok);
        if (!ok || !std::isfinite(angle))
            throw Error(QStringLiteral("option --angle: '%1' is not a number of degrees").arg(a));
    }
    const TBarcodeOption show = parseShowOption(args.value(QStringLiteral("show"), QStringLiteral("both")));

    // The settings in the order the label renderer gives them.
    TKelBarcode barcode;
    barcode.setHeight(height);
    barcode.setLeft(0);
    barcode.setAngle(angle);
    barcode.setModul(modul);
    barcode.setRatio(2.0);
    barcode.setTyp(type);
    barcode.setChecksum(args.has(QStringLiteral("checksum")));
    barcode.setCheckSumMethod(csmModulo10);
    barcode.setShowText(show);
    barcode.setShowTextPosition(stpBottomCenter);
    barcode.setText(text);
    const QImage image = renderBarcodeImage(barcode, labelFont(modul));

    const QString out = args.value(QStringLiteral("out"));
    const bool toStdout = out.isEmpty() || out == QLatin1String("-");
    const QString where = toStdout ? QStringLiteral("the image to standard output") : out;
    QFile file(out);
    const bool opened = toStdout ? file.open(stdout, QIODevice::WriteOnly) : file.open(QIODevice::WriteOnly);
    if (!opened)
        throw Error(QStringLiteral("cannot write %1: %2").arg(where, file.errorString()));
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        if (!toStdout)
            file.remove();
        throw Error(QStringLiteral("cannot write %1: %2").arg(where, writer.errorString()));
    }
    if (!toStdout)
        std::printf("%s: %d x %d dots, text \"%s\"\n", qPrintable(out), image.width(), image.height(),
                    qPrintable(barcode.Text()));
    return 0;
}

} // namespace ostrilo::cli
