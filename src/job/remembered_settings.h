#pragma once
// The settings the main window remembers between runs: the same fields as a saved job, without
// the codes, kept in an INI file through QSettings (~/.config/ostrilo/settings.ini).
#include "job/job_file.h"

#include <optional>

namespace ostrilo {

class RememberedSettings {
public:
    // The settings file at `path`; the standard one when empty.
    explicit RememberedSettings(QString path = {});
    static QString standardPath();
    const QString& path() const { return m_path; }

    // Keeps `job`'s settings (not its codes). Raises Error naming the file when it cannot be written.
    void save(const JobSettings& job) const;
    // The remembered settings read over `base`, with a message for each value dropped; nothing
    // when none are remembered. A store that cannot be read at all is dropped whole (the
    // message says so) and `base` stands.
    std::optional<JobReadResult> load(const JobSettings& base) const;
    // Forgets everything remembered. Raises Error when the file cannot be written.
    void clear() const;

private:
    QString m_path;
    // Set when reading found the file is not a settings file: it is then not written over, even
    // though the settings library, which keeps the files it has read, no longer says so.
    mutable bool m_notASettingsFile = false;
};

} // namespace ostrilo
