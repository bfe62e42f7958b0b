/*
 * Turns command-line text into barcode settings: a type by ordinal or by loose name, the --option
 * values checked against that type, the module width within its range, and the --show word. Each
 * of them raises Error naming the text it could not use.
 */
#include "cli/cli_barcode.h"

#include "barcode/symbology.h"
#include "support/errors.h"

namespace ostrilo::cli {

namespace {

// Lower case without blanks, "-" and "_", so "EAN-13", "ean13" and "EAN 13" meet.
QString looseName(const QString& s)
{
    QString out;
    // Keeps only letters and digits, lower-cased: "EAN-13" gives "ean13".
    for (QChar c : s)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

} // namespace

Symbology parseBarcodeType(const QString& text)
{
    bool isNumber = false;
    // Text that parses as a number is taken only as an ordinal: "13" gives Symbology(13), and an
    // out-of-range number goes to the error, never to name matching.
    const int ordinal = text.trimmed().toInt(&isNumber);
    if (isNumber) {
        if (ordinal >= 0 && ordinal < kBarcodeTypeCount)
            return Symbology(ordinal);
    } else {
        const QString wanted = looseName(text);
        // An empty loose name, such as "--", matches nothing; each type is tried against both its
        // list text and its table Name.
        for (int i = 0; i < kBarcodeTypeCount && !wanted.isEmpty(); ++i)
            if (wanted == looseName(QLatin1String(SymbologyListItems[i]))
                || wanted == looseName(QLatin1String(SymbologyTable[i].Name)))
                return Symbology(i);
    }
    throw Error(QStringLiteral("unknown barcode type '%1': give 0 to %2 or a name such as \"Code 128B\"")
                    .arg(text)
                    .arg(kBarcodeTypeCount - 1));
}

Option typeOptionRow()
{
    return {QStringLiteral("option"), QStringLiteral("NAME=VALUE"),
            QStringLiteral("an option of the type, repeatable: ecc=L|M|Q|H for QR Code, shape=square|rectangle|any\n"
                           "for Data Matrix, columns=auto|1..30 for PDF417 ('ostrilo symbologies' lists them all)")};
}

QMap<QString, QString> readTypeOptions(const Args& args, Symbology t)
{
    OptionValues options;
    // Every repeat is parsed; a later NAME replaces an earlier one.
    for (const QString& v : args.values(QStringLiteral("option")))
        parseTypeOption(v, options);
    // Strict, so any option the type lacks is refused here.
    checkTypeOptions(t, options, true);
    return options;
}

int readModul(const Args& args, int fallback)
{
    // Reads "module", the name in the command tables; the table's alias "modul" lands under it as
    // well.
    return args.intValue(QStringLiteral("module"), fallback, 1, 49);
}

TextShown parseShowOption(const QString& text)
{
    // Case and surrounding blanks are ignored; "text" maps to TextShown::Code.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("text"))
        return TextShown::Code;
    if (t == QLatin1String("type"))
        return TextShown::Type;
    if (t == QLatin1String("both"))
        return TextShown::Both;
    if (t == QLatin1String("none"))
        return TextShown::None;
    throw Error(QStringLiteral("--show: '%1' is not one of text, type, both, none").arg(text));
}

} // namespace ostrilo::cli
