#pragma once
// A small reader for the headless commands' options: "--name value", "--name=value" and
// flags. Unknown options and missing values raise an Error naming them.
#include <QString>
#include <QStringList>
#include <map>
#include <set>

namespace ostrilo::cli {

class Args {
public:
    // `withValue`: options that take a value (repeatable ones keep every value in order);
    // `flags`: options that take none.
    Args(const QStringList& args, const std::set<QString>& withValue, const std::set<QString>& flags);

    bool has(const QString& name) const;
    QString value(const QString& name, const QString& fallback = {}) const;  // the last given
    QStringList values(const QString& name) const;                           // all, in order
    // Raises an Error naming the option when it is absent.
    QString required(const QString& name) const;
    int intValue(const QString& name, int fallback) const;  // Error when not an integer

private:
    std::map<QString, QStringList> m_values;
    std::set<QString> m_flags;
};

} // namespace ostrilo::cli
