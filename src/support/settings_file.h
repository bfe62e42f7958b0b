#pragma once
// The program's settings files (the window's remembered settings, the printer offsets and the
// window's own store) are read only when they are regular files of a settings file's size: a
// named pipe or a device in their place would keep the program from ever starting, and a file
// of hundreds of megabytes would take gigabytes to parse.
#include <QString>

namespace ostrilo {

inline constexpr qint64 kMaxSettingsFileBytes = 4LL * 1024 * 1024;

// Why the settings file at `path` is not read ("it is not a regular file", "it is larger than
// 4194304 bytes"); empty when it may be read or does not exist.
QString settingsFileProblem(const QString& path);

// The file that QSettings() keeps for the application (its organisation and name).
QString applicationSettingsPath();

} // namespace ostrilo
