/*
 * Answers per-type questions about barcode types from two sources: the type's ordinal compared
 * with the count of types with encoders of our own, and the libzint rows, from which each type's
 * option list is gathered once into a static table on first use. findOption and valuesOf look
 * things up in that table for the checks. checkTypeOptions validates a map of option values
 * against it, and parseTypeOption splits one NAME=VALUE text into such a map. Both raise Error
 * with messages translated through Say.
 */
#include "barcode/symbology.h"

#include "barcode/libzint_types.h"
#include "support/errors.h"

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // Gives Say a static tr() in the "Barcode" context, so every message below is looked up under
    // that context.
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

// The option `name` of type `t`, or null.
const TypeOption* findOption(Symbology t, const QString& name)
{
    // Names are compared exactly, case included; the pointer returned points into the static table
    // behind symbologyOptions, so it stays valid for the rest of the run.
    for (const TypeOption& o : symbologyOptions(t))
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

// The values an option takes, joined for messages, e.g. "L, M, Q, H".
QString valuesOf(const TypeOption& o)
{
    QStringList values;
    for (const OptionChoice& v : o.values)
        values << QLatin1String(v.value);
    return values.join(QStringLiteral(", "));
}

// The options of every libzint type, each an array of TypeOption taken from the rows.
struct OptionLists {
    // One vector per ordinal, filled in row order, so the window's order follows the rows; a type
    // with no row keeps an empty vector.
    std::array<std::vector<TypeOption>, kBarcodeTypeCount> byType;
    OptionLists()
    {
        for (const libzint::Row& r : libzint::kRows)
            for (const libzint::OptionRow& o : r.options)
                byType[size_t(r.typ)].push_back(o.option);
    }
};

} // namespace

std::span<const TypeOption> symbologyOptions(Symbology t)
{
    // Function-local static, built on the first call and shared by every later call.
    static const OptionLists lists;
    // An ordinal at or past kBarcodeTypeCount gets an empty span instead of indexing past the
    // array.
    if (int(t) >= kBarcodeTypeCount)
        return {};
    return lists.byType[size_t(t)];
}

bool usesBarHeight(Symbology t)
{
    // Own-encoder types always use the bar height; libzint types only when their row's shape is
    // Linear.
    return !isLibZintType(t) || libzint::rowOf(t).shape == libzint::Shape::Linear;
}

bool offersChecksum(Symbology t)
{
    return int(t) < kOwnEncoderTypeCount;
}

int quietZoneModules(Symbology t)
{
    return isLibZintType(t) ? libzint::rowOf(t).quietZone : 0;
}

void checkTypeOptions(Symbology t, const OptionValues& options, bool strict)
{
    // An out-of-range ordinal gets an empty name, so the messages below still format.
    const QString typeName = int(t) < kBarcodeTypeCount ? QLatin1String(SymbologyListItems[size_t(t)]) : QString();
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        const TypeOption* o = findOption(t, it.key());
        if (!o) {
            // Outside strict mode an unknown name is skipped, and its value is never checked.
            if (!strict)
                continue;
            QStringList names;
            for (const TypeOption& known : symbologyOptions(t))
                names << QLatin1String(known.name);
            throw Error(names.isEmpty()
                            ? Say::tr("%1 has no options (\"%2\" given)").arg(typeName, it.key())
                            : Say::tr("%1 has no option \"%2\"; its options are: %3")
                                  .arg(typeName, it.key(), names.join(QStringLiteral(", "))));
        }
        bool known = false;
        for (const OptionChoice& v : o->values)
            known = known || it.value().compare(QLatin1String(v.value), Qt::CaseInsensitive) == 0;
        if (!known)
            throw Error(Say::tr("%1: \"%2\" is not a value of the option %3; it takes %4")
                            .arg(typeName, it.value(), it.key(), valuesOf(*o)));
    }
}

void parseTypeOption(const QString& nameValue, OptionValues& options)
{
    const qsizetype eq = nameValue.indexOf(QLatin1Char('='));
    // Rejects both text without "=" (index -1) and an empty name ("=H" gives 0); "ecc=" passes
    // with an empty value, left for checkTypeOptions to judge.
    if (eq <= 0)
        throw Error(Say::tr("\"%1\" is not an option of the form NAME=VALUE, such as ecc=H").arg(nameValue));
    // Splits at the first "=" and trims both sides: " ecc = H " gives "ecc" -> "H". A repeated
    // name replaces the earlier value, so the last one wins.
    options.insert(nameValue.left(eq).trimmed(), nameValue.mid(eq + 1).trimmed());
}

} // namespace ostrilo
