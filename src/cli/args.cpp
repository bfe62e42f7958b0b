#include "cli/args.h"

#include "support/errors.h"

namespace ostrilo::cli {

Args::Args(const QStringList& args, const std::set<QString>& withValue, const std::set<QString>& flags)
{
    for (int i = 0; i < args.size(); ++i) {
        QString a = args[i];
        if (!a.startsWith(QLatin1String("--")))
            throw Error(QStringLiteral("unexpected argument '%1'").arg(a));
        QString name = a.mid(2);
        QString inlineValue;
        bool hasInline = false;
        const int eq = name.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name.truncate(eq);
            hasInline = true;
        }
        if (withValue.count(name)) {
            if (!hasInline) {
                if (i + 1 >= args.size())
                    throw Error(QStringLiteral("option --%1 needs a value").arg(name));
                inlineValue = args[++i];
            }
            m_values[name].append(inlineValue);
        } else if (flags.count(name)) {
            if (hasInline)
                throw Error(QStringLiteral("option --%1 takes no value").arg(name));
            m_flags.insert(name);
        } else {
            throw Error(QStringLiteral("unknown option '--%1'").arg(name));
        }
    }
}

bool Args::has(const QString& name) const
{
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

int Args::intValue(const QString& name, int fallback) const
{
    if (!m_values.count(name))
        return fallback;
    bool ok = false;
    const QString v = value(name);
    const int n = v.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("option --%1: '%2' is not a whole number").arg(name, v));
    return n;
}

} // namespace ostrilo::cli
