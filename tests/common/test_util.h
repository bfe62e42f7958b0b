#pragma once
// Small helpers shared by the test programs.
#include <QLocale>
#include <QString>

namespace ostrilo::test {

// Sets the default locale for the lifetime of the object and restores it afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_old); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale m_old;
};

// Runs the ostrilo program with `args`; returns its exit code and fills stdout/stderr.
struct ProcessResult {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;  // standard output as it came
};
ProcessResult runOstrilo(const QStringList& args, const QString& workDir = {}, int timeoutMs = 120000);

} // namespace ostrilo::test
