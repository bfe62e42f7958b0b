/*
 * Reads a command's arguments against its option table and writes its --help from the same table.
 * The Args constructor walks the arguments once, maps aliases to the table's name while
 * remembering the typed spelling for messages, and fills three records: values per option, flags,
 * and every option in the order given. The accessors only read these records. helpText lays out
 * each option through optionLine, with its help aligned in one column.
 */
#include "cli/args.h"

#include "cli/commands.h"
#include "support/errors.h"

#include <climits>
#include <cstdio>

namespace ostrilo::cli {

namespace {

constexpr int kHelpColumn = 24;  // where the help of an option starts

const Option* findOption(const CommandOptions& options, const QString& name)
{
    // Aliases match as well as names; the first match over all sections wins.
    for (const OptionSection& section : options.sections)
        for (const Option& o : section.options)
            if (o.name == name || (!o.alias.isEmpty() && o.alias == name))
                return &o;
    return nullptr;
}

QString optionLine(const Option& o)
{
    QString head = QStringLiteral("  --") + o.name;
    if (!o.valueName.isEmpty())
        head += QLatin1Char(' ') + o.valueName;
    const QStringList lines = o.help.split(QLatin1Char('\n'));
    QString out;
    // A short head is padded to the column and shares its line with the help: "  --type T" (10
    // characters) gets 14 spaces. A longer head takes a line of its own, and the help starts
    // indented on the next line.
    if (head.size() < kHelpColumn) {
        out = head.leftJustified(kHelpColumn) + lines.first() + QLatin1Char('\n');
    } else {
        out = head + QLatin1Char('\n');
        // An empty first help line leaves no blank indented line.
        if (!lines.first().isEmpty())
            out += QString(kHelpColumn, QLatin1Char(' ')) + lines.first() + QLatin1Char('\n');
    }
    for (qsizetype i = 1; i < lines.size(); ++i)
        out += QString(kHelpColumn, QLatin1Char(' ')) + lines[i] + QLatin1Char('\n');
    return out;
}

} // namespace

QString helpText(const CommandOptions& options)
{
    QString out = options.usage + QLatin1Char('\n');
    if (!options.summary.isEmpty())
        out += options.summary + QLatin1Char('\n');
    for (const OptionSection& section : options.sections) {
        out += QLatin1Char('\n');
        if (!section.title.isEmpty())
            out += section.title + QLatin1Char('\n');
        for (const Option& o : section.options)
            out += optionLine(o);
    }
    if (!options.epilog.isEmpty())
        out += QLatin1Char('\n') + options.epilog + QLatin1Char('\n');
    return out;
}

Args::Args(const QStringList& args, const CommandOptions& options)
{
    // --help anywhere shows the help, whatever else was typed.
    if (args.contains(QLatin1String("--help"))) {
        m_flags.insert(QStringLiteral("help"));
        return;
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Only "--" forms are read: no positional arguments and no short options.
        if (!a.startsWith(QLatin1String("--")))
            throw Error(QStringLiteral("unexpected argument '%1'").arg(a));
        QString name = a.mid(2);
        QString inlineValue;
        bool hasInline = false;
        // Split at the first "=": "--option=ecc=H" gives the name "option" and the value "ecc=H".
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name.truncate(eq);
            hasInline = true;
        }
        const Option* o = findOption(options, name);
        // Stored under the table's name, so has() and value() always take that name; m_spelling
        // keeps what was typed for messages.
        if (o && o->name != name) {  // an alias counts as the option itself
            m_spelling[o->name] = name;
            name = o->name;
        }
        if (o && !o->valueName.isEmpty()) {
            if (!hasInline) {
                if (i + 1 >= args.size())
                    throw Error(QStringLiteral("option --%1 needs a value").arg(typed(name)));
                // The next argument is taken whatever it is: "--text --x" gives the text "--x".
                inlineValue = args[++i];
            }
            // Repeats append, so value() returns the last one and values() returns all of them.
            m_values[name].append(inlineValue);
            m_order.emplace_back(name, inlineValue);
        } else if (o || name == QLatin1String("help")) {
            if (hasInline)
                throw Error(QStringLiteral("option --%1 takes no value").arg(typed(name)));
            m_flags.insert(name);
            m_order.emplace_back(name, QString());
        } else {
            throw Error(QStringLiteral("unknown option '--%1'").arg(name));
        }
    }
}

QString Args::typed(const QString& name) const
{
    const auto it = m_spelling.find(name);
    return it == m_spelling.end() ? name : it->second;
}

bool Args::has(const QString& name) const
{
    // True for flags and valued options alike.
    return m_flags.count(name) || m_values.count(name);
}

QString Args::value(const QString& name, const QString& fallback) const
{
    auto it = m_values.find(name);
    return it == m_values.end() ? fallback : it->second.last();
}

QStringList Args::values(const QString& name) const
{
    auto it = m_values.find(name);
    return it == m_values.end() ? QStringList() : it->second;
}

QString Args::required(const QString& name) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        throw Error(QStringLiteral("option --%1 is required").arg(name));
    return it->second.last();
}

qint64 Args::int64Value(const QString& name, qint64 fallback, qint64 min, qint64 max) const
{
    if (!m_values.count(name))
        return fallback;
    bool ok = false;
    const QString v = value(name);
    // Blanks around the number are trimmed before it is parsed, and both bounds are inclusive.
    const qint64 n = v.trimmed().toLongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("option --%1: '%2' is not a whole number").arg(typed(name), v));
    if (n < min || n > max)
        throw Error(QStringLiteral("option --%1: %2 is outside %3 to %4").arg(typed(name), v).arg(min).arg(max));
    return n;
}

int Args::intValue(const QString& name, int fallback, int min, int max) const
{
    // int64Value has already checked the value against int bounds, so the narrowing keeps it.
    return int(int64Value(name, fallback, min, max));
}

bool printedHelp(const Args& args, const CommandOptions& options)
{
    if (!args.wantsHelp())
        return false;
    // Goes through writeOutput, so a failed write raises Error rather than returning true.
    const QByteArray text = helpText(options).toUtf8();
    writeOutput(text);
    return true;
}

} // namespace ostrilo::cli
