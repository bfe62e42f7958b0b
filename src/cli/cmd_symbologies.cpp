// `ostrilo symbologies [--json]`: every barcode type with its number, its name, what its text
// may hold and its options, as --type and --option take them.
#include "cli/args.h"
#include "cli/commands.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ostrilo::cli {

namespace {

// Builds one JSON object for one type: its index, its list name and table name, which encoder
// draws it, its text and layout flags, and every option with its allowed values and default.
QJsonObject typeAsJson(Symbology t)
{
    QJsonArray options;
    for (const TypeOption& o : symbologyOptions(t)) {
        QJsonArray values;
        for (const OptionChoice& v : o.values)
            values.append(QLatin1String(v.value));
        options.append(QJsonObject{{QStringLiteral("name"), QLatin1String(o.name)},
                                   {QStringLiteral("caption"), QLatin1String(o.caption)},
                                   {QStringLiteral("default"), o.defaultValue()},
                                   {QStringLiteral("values"), values}});
    }
    return QJsonObject{{QStringLiteral("index"), int(t)},
                       {QStringLiteral("name"), QLatin1String(SymbologyListItems[t])},
                       {QStringLiteral("symbologyName"), QLatin1String(SymbologyTable[t].Name)},
                       {QStringLiteral("encoder"), isLibZintType(t) ? QStringLiteral("libzint") : QStringLiteral("own")},
                       {QStringLiteral("digitsOnly"), SymbologyTable[t].num},
                       {QStringLiteral("barHeight"), usesBarHeight(t)},
                       {QStringLiteral("checksum"), offersChecksum(t)},
                       {QStringLiteral("quietZoneModules"), quietZoneModules(t)},
                       {QStringLiteral("options"), options}};
}

QString typeAsText(Symbology t)
{
    // The number is right-aligned in 2 columns and the name is left-aligned and padded to 36, so
    // the notes start in one column for every type.
    QString line = QStringLiteral("%1  %2").arg(int(t), 2).arg(QLatin1String(SymbologyListItems[t]), -36);
    QStringList notes;
    if (SymbologyTable[t].num)
        notes << QStringLiteral("digits only");
    if (!usesBarHeight(t))
        notes << QStringLiteral("no bar height");
    for (const TypeOption& o : symbologyOptions(t)) {
        QStringList values;
        for (const OptionChoice& v : o.values)
            values << QLatin1String(v.value);
        // For example, an option named ecc with values L, M, Q and H gives "--option ecc=L|M|Q|H
        // (caption in lower case, default …)".
        notes << QStringLiteral("--option %1=%2 (%3, default %4)")
                     .arg(QLatin1String(o.name), values.join(QLatin1Char('|')), QString::fromLatin1(o.caption).toLower(),
                          o.defaultValue());
    }
    // trimmed() drops the name's trailing padding when a type has no notes.
    return (line + notes.join(QStringLiteral("; "))).trimmed();
}

} // namespace

// Runs over every index from 0 to kBarcodeTypeCount − 1 in order, so positions in the output match
// --type numbers.
QString symbologiesReport(bool json)
{
    if (json) {
        QJsonArray types;
        for (int t = 0; t < kBarcodeTypeCount; ++t)
            types.append(typeAsJson(Symbology(t)));
        // The JSON here is a bare array of types, not an object under a key as in the printers
        // report.
        return QString::fromUtf8(QJsonDocument(types).toJson(QJsonDocument::Indented));
    }
    QString out;
    for (int t = 0; t < kBarcodeTypeCount; ++t)
        out += typeAsText(Symbology(t)) + QLatin1Char('\n');
    return out;
}

// Lists the types and always exits 0. No type can fail here.
int cmdSymbologies(const QStringList& args)
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo symbologies [--json]"),
        QStringLiteral("Lists every barcode type as --type takes it (its number or its name), with what its text\n"
                       "may hold and the options --option sets (QR Code's error correction, Data Matrix's shape ...)."),
        {{{}, {{QStringLiteral("json"), {}, QStringLiteral("the list as JSON")}}}},
        {}};
    const Args a(args, options);
    if (printedHelp(a, options))
        return 0;
    const QByteArray out = symbologiesReport(a.has(QStringLiteral("json"))).toUtf8();
    writeOutput(out);
    return 0;
}

} // namespace ostrilo::cli
