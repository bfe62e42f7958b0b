/*
 * Decides whether a settings file may be read, and builds the path of the application's own
 * settings file. The path comes from the generic config folder, the organisation and the
 * application name.
 */
#include "support/settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};

} // namespace

QString settingsFileProblem(const QString& path)
{
    const QFileInfo info(path);
    // A path that is absent and not a link is no problem: there is nothing to read.
    if (!info.exists() && !info.isSymLink())
        return {};
    // exists() follows links, so only a link whose target is missing reaches here.
    if (!info.exists())
        return Say::tr("it is a link to nothing");
    if (!info.isFile())
        return info.isDir() ? Say::tr("it is a folder") : Say::tr("it is not a regular file");
    if (info.size() > kMaxSettingsFileBytes)
        return Say::tr("it is larger than %1 bytes").arg(kMaxSettingsFileBytes);
    return {};
}

QString applicationSettingsPath()
{
    // An empty organisation name falls back to the application name for the folder.
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                     ? QCoreApplication::applicationName()
                                     : QCoreApplication::organizationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organisation
           + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

} // namespace ostrilo
