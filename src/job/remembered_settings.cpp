#include "job/remembered_settings.h"

#include "support/errors.h"
#include "support/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(JobFile)
};

const QString kKey = QStringLiteral("window/settings");

void check(QSettings& s, const QString& path)
{
    s.sync();
    if (s.status() == QSettings::FormatError)
        throw Error(Say::tr("Cannot keep the settings in \"%1\": the file is not a settings file this program "
                                   "can read; it was left as it is")
                        .arg(QDir::toNativeSeparators(path)));
    if (s.status() != QSettings::NoError)
        throw Error(Say::tr("Cannot keep the settings in \"%1\": the file cannot be written").arg(QDir::toNativeSeparators(path)));
}

// Raises Error when the file is not one to read or write (a named pipe, a device, a huge file):
// `message` says so, with the file as %1 and the problem as %2.
void checkFile(const QString& path, const char* message)
{
    if (const QString problem = settingsFileProblem(path); !problem.isEmpty())
        throw Error(Say::tr(message).arg(QDir::toNativeSeparators(path), problem));
}

// Raises Error when the file is there but may not be read: writing it would lose what it holds.
// `message` says so, with the file as %1.
void checkMayRead(const QString& path, const char* message)
{
    QFile f(path);
    if (f.exists() && !f.open(QIODevice::ReadOnly))
        throw Error(Say::tr(message).arg(QDir::toNativeSeparators(path)));
}

// Raises Error when the file holds something that is not a settings file (`known`: found so when
// it was read): it is not written over.
void checkReadable(QSettings& s, const QString& path, bool known)
{
    if (known || s.status() == QSettings::FormatError)
        throw Error(Say::tr("Cannot keep the settings in \"%1\": the file is not a settings file this program "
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
    checkFile(m_path, QT_TRANSLATE_NOOP("JobFile", "Cannot keep the settings in \"%1\": %2"));
    checkMayRead(m_path, QT_TRANSLATE_NOOP("JobFile", "Cannot keep the settings in \"%1\": the file cannot be read; "
                                                      "it was left as it is"));
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings s(m_path, QSettings::IniFormat);
    checkReadable(s, m_path, m_notASettingsFile);
    s.setValue(kKey, QString::fromUtf8(jobJson(job, false)));
    check(s, m_path);
}

std::optional<JobReadResult> RememberedSettings::load(const JobSettings& base) const
{
    const QString name = Say::tr("the remembered settings (%1)").arg(QDir::toNativeSeparators(m_path));
    if (const QString problem = settingsFileProblem(m_path); !problem.isEmpty())
        return JobReadResult{base, {Say::tr("%1 are not read: %2").arg(name, problem)}};
    if (QFile f(m_path); f.exists() && !f.open(QIODevice::ReadOnly))
        return JobReadResult{base, {Say::tr("%1 are not read: the file cannot be read").arg(name)}};
    QSettings s(m_path, QSettings::IniFormat);
    if (s.status() == QSettings::FormatError) {
        m_notASettingsFile = true;
        return JobReadResult{base, {Say::tr("%1 are not read: the file is not a settings file").arg(name)}};
    }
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
    checkFile(m_path, QT_TRANSLATE_NOOP("JobFile", "Cannot forget the settings in \"%1\": %2"));
    checkMayRead(m_path, QT_TRANSLATE_NOOP("JobFile", "Cannot forget the settings in \"%1\": the file cannot be read; "
                                                      "it was left as it is"));
    QSettings s(m_path, QSettings::IniFormat);
    checkReadable(s, m_path, m_notASettingsFile);
    s.remove(kKey);
    check(s, m_path);
}

} // namespace ostrilo
