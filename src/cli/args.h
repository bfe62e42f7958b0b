#pragma once
// The headless commands' options. Each command describes its options once, in a table
// (`CommandOptions`); the same table reads the arguments ("--name value", "--name=value" and
// flags) and writes the command's --help. Unknown options and missing values raise an Error
// naming them; every command takes --help.
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace ostrilo::cli {

struct Option {
    Option(QString name, QString valueName, QString help, QString alias = {})
        : name(std::move(name)), valueName(std::move(valueName)), help(std::move(help)), alias(std::move(alias))
    {
    }

    QString name;       // without the leading "--"
    QString valueName;  // what the value is ("FILE", "N"); empty for a flag
    QString help;       // what it does, with its default; "\n" starts a further line
    QString alias;      // an older spelling taken as the same option, not shown in --help
};

// Options shown under one heading of --help (the heading may be empty).
struct OptionSection {
    QString title;
    QList<Option> options;
};

struct CommandOptions {
    QString usage;     // the "Usage: ..." line(s)
    QString summary;   // what the command does, shown under the usage
    QList<OptionSection> sections;
    QString epilog;    // notes after the options
};

// The --help text of a command: usage, summary, each section with its options, epilog.
QString helpText(const CommandOptions& options);

class Args {
public:
    Args(const QStringList& args, const CommandOptions& options);

    bool has(const QString& name) const;
    QString value(const QString& name, const QString& fallback = {}) const;  // the last given
    QStringList values(const QString& name) const;                           // all, in order
    // Every option given, in the order given (flags with an empty value), so that an option
    // that sets several fields at once can be overridden by the options after it.
    const std::vector<std::pair<QString, QString>>& inOrder() const { return m_order; }
    // Raises an Error naming the option when it is absent.
    QString required(const QString& name) const;
    // The option as a whole number from `min` to `max` (`fallback` when absent); anything else,
    // a number out of range included, raises an Error naming the option.
    int intValue(const QString& name, int fallback, int min = INT_MIN, int max = INT_MAX) const;
    qint64 int64Value(const QString& name, qint64 fallback, qint64 min, qint64 max) const;

    // True when --help was given: the command writes helpText() and does nothing else.
    bool wantsHelp() const { return has(QStringLiteral("help")); }

private:
    std::map<QString, QStringList> m_values;
    std::set<QString> m_flags;
    std::vector<std::pair<QString, QString>> m_order;
    std::map<QString, QString> m_spelling;  // how an option was typed, when by its alias

    // The option as the user typed it, for messages.
    QString typed(const QString& name) const;
};

// Writes the help of a command to standard output when --help was given; true then.
bool printedHelp(const Args& args, const CommandOptions& options);

} // namespace ostrilo::cli
