#pragma once
// Tests that print through real CUPS need the printer testbed (real cupsd with simulated
// printers on loopback). Without it such tests are skipped with a clear message, except under
// CI (the environment variable CI set), where a testbed that did not start must fail the run.
#include <QString>
#include <gtest/gtest.h>

namespace ostrilo::test {

// True when `printer-testbed status` reports everything up (asked once per test program).
bool testbedRunning();
// Where the testbed keeps its spool ($PRINTER_TESTBED_DIR, default /tmp/printer-testbed).
QString testbedDir();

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
