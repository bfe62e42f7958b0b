/*
 * Runs the built program as a child process and collects its exit code and output. On timeout the
 * process is killed, and only `err` is set, to "timed out". A crash or timeout leaves exitCode at
 * -1.
 */
#include "common/test_util.h"

#include <QProcess>

namespace ostrilo::test {

ProcessResult runOstrilo(const QStringList& args, const QString& workDir, int timeoutMs)
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(OSTRILO_BINARY), args);
    ProcessResult r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.outBytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.outBytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace ostrilo::test
