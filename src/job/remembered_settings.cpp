#include "job/remembered_settings.h"

#include "support/errors.h"
#include "support/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ostrilo {

namespace {

const QString kKey = QStringLiteral("window/settings");

void check(QSettings& s, const QString& path)
{
    s.sync();
    if (s.status() == QSettings::FormatError)
        throw Error(QStringLiteral("Cannot keep the settings in \"%1\": the file is not a settings file this program "
                                   "can read; it was left as it is")
                        .arg(QDir::toNativeSeparators(path)));
    if (s.status() != QSettings::NoError)
        throw Error(QStringLiteral("Cannot keep the settings in \"%1\": the file cannot be written").arg(QDir::toNativeSeparators(path)));
}

// Raises Error when the file is not one to read or write (a named pipe, a device, a huge file).
void checkFile(const QString& path, const char* doing)
{
    if (const QString problem = settingsFileProblem(path); !problem.isEmpty())
        throw Error(QStringLiteral("Cannot %1 the settings in \"%2\": %3")
                        .arg(QLatin1String(doing), QDir::toNativeSeparators(path), problem));
}

// Raises Error when the file holds something that is not a settings file: it is not written over.
void checkReadable(QSettings& s, const QString& path)
{
    if (s.status() == QSettings::FormatError)
        throw Error(QStringLiteral("Cannot keep the settings in \"%1\": the file is not a settings file this program "
                                   "can read; it was left as it is")
                        .arg(QDir::toNativeSeparators(path)));
}

} // namespace

RememberedSettings::RememberedSettings(QString path) : m_path(path.isEmpty() ? standardPath() : std::move(path)) {}

QString RememberedSettings::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ostrilo/settings.ini");
}

void RememberedSettings::save(const JobSettings& job) const
{
    checkFile(m_path, "keep");
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings s(m_path, QSettings::IniFormat);
    checkReadable(s, m_path);
    s.setValue(kKey, QString::fromUtf8(jobJson(job, false)));
    check(s, m_path);
}

std::optional<JobReadResult> RememberedSettings::load(const JobSettings& base) const
{
    const QString name = QStringLiteral("the remembered settings (%1)").arg(QDir::toNativeSeparators(m_path));
    if (const QString problem = settingsFileProblem(m_path); !problem.isEmpty())
        return JobReadResult{base, {QStringLiteral("%1 are not read: %2").arg(name, problem)}};
    QSettings s(m_path, QSettings::IniFormat);
    if (s.status() == QSettings::FormatError)
        return JobReadResult{base, {QStringLiteral("%1 are not read: the file is not a settings file").arg(name)}};
    const QVariant stored = s.value(kKey);
    if (!stored.isValid())
        return std::nullopt;
    try {
        return parseJob(stored.toString().toUtf8(), name, base);
    } catch (const Error& e) {
        return JobReadResult{base, {QString::fromUtf8(e.what())}};
    }
}

void RememberedSettings::clear() const
{
    if (!QFileInfo::exists(m_path))
        return;
    checkFile(m_path, "forget");
    QSettings s(m_path, QSettings::IniFormat);
    checkReadable(s, m_path);
    s.remove(kKey);
    check(s, m_path);
}

} // namespace ostrilo
