/*
 * Tells whether the printer testbed is up, where it spools, and which spool files a test's job
 * produced. testbedRunning asks the testbed script for its status once per process and caches the
 * answer in a function-local static. A missing script, a failed status, or one that takes over 30
 * seconds counts as not running.
 */
#include "common/testbed.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace ostrilo::test {

bool testbedRunning()
{
    static const bool running = [] {
        const QString script = QStringLiteral(OSTRILO_TESTBED);
        if (!QFileInfo::exists(script))
            return false;
        QProcess p;
        p.start(QStringLiteral("bash"), {script, QStringLiteral("status")});
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return false;
        }
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }();
    return running;
}

QString testbedDir()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("PRINTER_TESTBED_DIR"),
                                                          QStringLiteral("/tmp/printer-testbed"));
}

SpoolSnapshot::SpoolSnapshot(const QString& dir)
{
    for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files))
        m_files.insert(f.fileName(), {f.size(), f.lastModified().toMSecsSinceEpoch()});
}

// Arrived means the name is new, or its size or modification time (to the millisecond) differs
// from the snapshot.
bool SpoolSnapshot::arrivedSince(const QFileInfo& file) const
{
    const auto it = m_files.constFind(file.fileName());
    return it == m_files.constEnd() || it->first != file.size() || it->second != file.lastModified().toMSecsSinceEpoch();
}

} // namespace ostrilo::test
