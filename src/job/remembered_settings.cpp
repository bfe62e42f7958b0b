#include "job/remembered_settings.h"

#include "support/errors.h"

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
    if (s.status() != QSettings::NoError)
        throw Error(QStringLiteral("Cannot keep the settings in \"%1\": the file cannot be written").arg(QDir::toNativeSeparators(path)));
}

} // namespace

RememberedSettings::RememberedSettings(QString path) : m_path(path.isEmpty() ? standardPath() : std::move(path)) {}

QString RememberedSettings::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ostrilo/settings.ini");
}

void RememberedSettings::save(const JobSettings& job) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings s(m_path, QSettings::IniFormat);
    s.setValue(kKey, QString::fromUtf8(jobJson(job, false)));
    check(s, m_path);
}

std::optional<JobReadResult> RememberedSettings::load(const JobSettings& base) const
{
    QSettings s(m_path, QSettings::IniFormat);
    const QVariant stored = s.value(kKey);
    if (!stored.isValid())
        return std::nullopt;
    const QString name = QStringLiteral("the remembered settings (%1)").arg(QDir::toNativeSeparators(m_path));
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
    QSettings s(m_path, QSettings::IniFormat);
    s.remove(kKey);
    check(s, m_path);
}

} // namespace ostrilo
