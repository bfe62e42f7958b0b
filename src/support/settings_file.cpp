#include "support/settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace ostrilo {

QString settingsFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.exists())
        return QStringLiteral("it is a link to nothing");
    if (!info.isFile())
        return info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    if (info.size() > kMaxSettingsFileBytes)
        return QStringLiteral("it is larger than %1 bytes").arg(kMaxSettingsFileBytes);
    return {};
}

QString applicationSettingsPath()
{
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                     ? QCoreApplication::applicationName()
                                     : QCoreApplication::organizationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organisation
           + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

} // namespace ostrilo
