#include "common/testbed.h"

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

} // namespace ostrilo::test
