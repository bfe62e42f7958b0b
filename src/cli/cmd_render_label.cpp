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

const CommandOptions& renderLabelOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo render-label --type T --text X [--checksum] [--modul DOTS] [--height DOTS]\n"
                       "                            [--angle DEG] [--show text|type|both|none] [--out FILE.png]"),
        QStringLiteral("Draws one barcode as a label shows it (without the label around it) into a PNG image."),
        {{{},
          {{QStringLiteral("type"), QStringLiteral("T"),
            QStringLiteral("0 to %1 or the symbology's name, e.g. \"Code 128B\", \"EAN-13\"").arg(kBarcodeTypeCount - 1)},
           {QStringLiteral("text"), QStringLiteral("X"), QStringLiteral("the code")},
           {QStringLiteral("checksum"), {}, QStringLiteral("add the check digit or character")},
           {QStringLiteral("modul"), QStringLiteral("DOTS"), QStringLiteral("width of the narrowest element, 1 to 49 (default 2)")},
           {QStringLiteral("height"), QStringLiteral("DOTS"), QStringLiteral("bar height (default 50 modules)")},
           {QStringLiteral("angle"), QStringLiteral("DEG"), QStringLiteral("rotation, counter-clockwise (default 0)")},
           {QStringLiteral("show"), QStringLiteral("WHAT"),
            QStringLiteral("human-readable line: text, type, both (default) or none")},
           {QStringLiteral("out"), QStringLiteral("FILE"), QStringLiteral("the PNG file to write (default: standard output)")},
           typeOptionRow()}}},
        {}};
    return options;
}

} // namespace

int cmdRenderLabel(const QStringList& argList)
{
    const Args args(argList, renderLabelOptions());
    if (printedHelp(args, renderLabelOptions()))
        return 0;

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
    barcode.setOptions(readTypeOptions(args, type));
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
