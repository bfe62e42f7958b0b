// The one main of every test program: a QApplication on the offscreen platform, so tests can
// draw text, open windows and answer dialogs without a display.
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The test programs look for memory errors, not leaks: Qt keeps objects of its network and
// thread pools alive until the process ends, which the leak check would report at exit. The
// tests' environment turns it off too (ASAN_OPTIONS), but a program started outside ctest or
// under load must not fail on Qt's own objects either.
extern "C" int __lsan_is_turned_off() { return 1; }
#endif

int main(int argc, char** argv)
{
    // The offscreen platform, with the options a test gives it (a screen of a given size).
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Settings the windows remember (sizes, printer offsets) go to a test folder, never to the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
