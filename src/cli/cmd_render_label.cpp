// ostrilo render-label: draws one barcode into a PNG image through the label renderer.
#include "cli/args.h"
#include "cli/cli_barcode.h"
#include "cli/commands.h"

#include "printing/prn_man.h"
#include "sheet/label_renderer.h"
#include "sheet/sheet_settings.h"
#include "support/errors.h"
#include "support/interrupt.h"

#include <cmath>
#include <cstdio>

namespace ostrilo::cli {

namespace {

// The largest image drawn: 1 GiB of 32-bit pixels.
constexpr qint64 kMaxDots = qint64(1) << 28;
// The tallest bars: lengths pass through single precision on their way to dots, which holds
// every whole number of dots up to here; a barcode 16 dots wide and this tall is the largest
// image already.
constexpr int kMaxHeight = 1 << 24;

const CommandOptions& renderLabelOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo render-label --type T --text X [--checksum] [--module DOTS] [--height DOTS]\n"
                       "                            [--angle DEG] [--show text|type|both|none] [--out FILE.png]"),
        QStringLiteral("Draws one barcode as a label shows it (without the label around it) into a PNG image."),
        {{{},
          {{QStringLiteral("type"), QStringLiteral("T"),
            QStringLiteral("0 to %1 or the symbology's name, e.g. \"Code 128B\", \"EAN-13\"").arg(kBarcodeTypeCount - 1)},
           {QStringLiteral("text"), QStringLiteral("X"), QStringLiteral("the code")},
           {QStringLiteral("checksum"), {}, QStringLiteral("add the check digit or character")},
           {QStringLiteral("module"), QStringLiteral("DOTS"), QStringLiteral("width of the narrowest element, 1 to 49 (default 2)"),
            QStringLiteral("modul")},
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

    const Symbology type = parseBarcodeType(args.required(QStringLiteral("type")));
    const QString text = args.required(QStringLiteral("text"));
    const int modul = readModul(args, 2);
    const int height = args.intValue(QStringLiteral("height"), 50 * modul);
    if (height < 1)
        throw Error(QStringLiteral("option --height: %1 is not a positive number of dots").arg(height));
    if (height > kMaxHeight)
        throw Error(QStringLiteral("option --height: %1 dots is more than an image can hold").arg(height));
    double angle = 0;
    if (args.has(QStringLiteral("angle"))) {
        bool ok = false;
        const QString a = args.value(QStringLiteral("angle"));
        angle = a.toDouble(&ok);
        if (!ok || !std::isfinite(angle))
            throw Error(QStringLiteral("option --angle: '%1' is not a number of degrees").arg(a));
    }
    const TextShown show = parseShowOption(args.value(QStringLiteral("show"), QStringLiteral("both")));

    // A label of exactly the barcode's size, drawn by the label renderer on a printer of one
    // dot per inch with lengths in inches, so that every length is the number of dots given.
    PrinterManager man;
    man.setMeasureUnit(Unit::In);
    PaperGeometry paper;
    paper.PixelsPerInch = {1, 1};
    SheetSettings s;
    s.unit = Unit::In;
    s.modul = QString::number(modul);
    s.height = QString::number(height);
    s.typ = int(type);
    s.typeOptions = readTypeOptions(args, type);
    s.checksum = args.has(QStringLiteral("checksum"));
    s.showText = show == TextShown::Code || show == TextShown::Both;
    s.showType = show == TextShown::Type || show == TextShown::Both;
    s.font = labelFont(modul);
    s.autoFont = false;
    LabelCanvas label;
    label.font = s.font;
    const LabelBarcode barcode = measureLabelBarcode(text, s, paper, label.font, angle);
    if (barcode.width <= 0 || barcode.height <= 0 || qint64(barcode.width) * barcode.height > kMaxDots)
        throw Error(QStringLiteral("the barcode image would be %1 × %2 dots, which cannot be drawn")
                        .arg(barcode.width)
                        .arg(barcode.height));
    renderLabel(label, barcode.width, barcode.height, text, s, paper, angle);
    const QImage image = label.image.convertToFormat(QImage::Format_RGB32);

    const QString given = args.value(QStringLiteral("out"));
    const QString out = given.isEmpty() ? QStringLiteral("-") : given;
    const bool toStdout = out == QLatin1String("-");
    InterruptGuard interrupts;
    writePng(image, out);
    if (!toStdout)
        std::printf("%s: %d x %d dots, text \"%s\"\n", qPrintable(out), image.width(), image.height(),
                    qPrintable(barcode.text));
    return 0;
}

} // namespace ostrilo::cli
