#pragma once
// Tests that print through real CUPS need the printer testbed (real cupsd with simulated
// printers on loopback). Without it such tests are skipped with a clear message, except under
// CI (the environment variable CI set), where a testbed that did not start must fail the run.
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QString>
#include <gtest/gtest.h>

namespace ostrilo::test {

// True when `printer-testbed status` reports everything up (asked once per test program).
bool testbedRunning();
// Where the testbed keeps its spool ($PRINTER_TESTBED_DIR, default /tmp/printer-testbed).
QString testbedDir();

// What a testbed spool folder held at one moment: each file with its size and time of change.
// The simulated printers name their files after their own job numbers, which start again at 1
// when the testbed is restarted with its spool kept, so a new job can replace an old file of the
// same name: a file counts as arrived when it is new or has changed since the snapshot.
class SpoolSnapshot
{
public:
    SpoolSnapshot() = default;
    explicit SpoolSnapshot(const QString& dir);
    bool arrivedSince(const QFileInfo& file) const;

private:
    QHash<QString, QPair<qint64, qint64>> m_files;  // name -> (size, ms since epoch)
};

} // namespace ostrilo::test

#define OSTRILO_REQUIRE_TESTBED()                                                                   \
    do {                                                                                            \
        if (!::ostrilo::test::testbedRunning()) {                                                   \
            if (qEnvironmentVariableIsSet("CI"))                                                    \
                FAIL() << "the printer testbed is not running (CI must start it in .ci/run)";       \
            GTEST_SKIP() << "the printer testbed is not running; start it with "                    \
                            "../shared/tools/printer-testbed start";                                \
        }                                                                                           \
    } while (0)
