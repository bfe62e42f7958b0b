// Ostrilo: prints sheets of barcode labels. With no arguments it starts the desktop program;
// with a command it runs headless (see `ostrilo --help`).
#include "cli/commands.h"
#include "job/remembered_settings.h"
#include "support/settings_file.h"
#include "ui/data_form.h"
#include "ui/main_form.h"
#include "ui/main_screenshots.h"
#include "ui/table_screenshots.h"
#include "ui/app_icon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ostrilo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrilo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OSTRILO_VERSION_TEXT));
}

// The window speaks the user's language where the program has a translation for it (beside the
// program in a build, else where it is installed), and Qt's own dialogs with it. The command
// line stays English.
void loadTranslations(QApplication& app)
{
    const QLocale locale;
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(&app);
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& dir : {here + QStringLiteral("/translations"), QStringLiteral(OSTRILO_TRANSLATIONS_DIR),
                               here + QStringLiteral("/../share/ostrilo/translations")}) {
        if (own->load(locale, QStringLiteral("ostrilo"), QStringLiteral("_"), dir)) {
            QCoreApplication::installTranslator(own);
            return;
        }
    }
}

} // namespace

// Qt wants a private runtime folder; where the session has none (root in a console, CI) it
// makes one itself but warns on stderr, which would mix with a headless command's output.
// Make the same folder quietly instead.
static void ensureRuntimeDir()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = QByteArray("/tmp/runtime-") + QByteArray::number(qulonglong(::getuid()));
    struct stat st {};
    if (::mkdir(dir.constData(), 0700) == 0
        || (::lstat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
            && (st.st_mode & 077) == 0))
        qputenv("XDG_RUNTIME_DIR", dir);
}

namespace {

// --reset-settings: forgets the settings the window kept, so that it starts with its defaults.
// False, with the reason on stderr, when they could not be forgotten.
bool forgetSettings(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        ostrilo::RememberedSettings().clear();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostrilo: %s\n", e.what());
        return false;
    }
    std::fputs("ostrilo: the remembered settings are forgotten; the window starts with its defaults.\n", stderr);
    return true;
}

// A command given on the command line, run without a window.
int runCommand(int& argc, char** argv)
{
    // Headless: fonts and images work without a display on the offscreen platform, and no
    // window is made, so the commands run on the GUI application without Qt Widgets.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setIdentity();
    QStringList args = QCoreApplication::arguments().mid(1);
    return ostrilo::cli::runCommandLine(args);
}

// The window's own store, read by every part of it: one that is not a settings file (a named
// pipe, a huge file) is left alone, and this session keeps its store in a folder of its own.
void checkSettingsStore()
{
    if (const QString problem = ostrilo::settingsFileProblem(ostrilo::applicationSettingsPath()); !problem.isEmpty()) {
        std::fprintf(stderr, "ostrilo: the settings file %s is not read: %s; this session remembers nothing\n",
                     qPrintable(ostrilo::applicationSettingsPath()), qPrintable(problem));
        static QTemporaryDir session;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, session.path());
    }
}

// scripts/screenshots: takes the documentation's pictures of the window into `shots`; the
// printer and the set of pictures come from the environment. False when one failed.
bool takeDocumentationScreenshots(ostrilo::MainWindow& form, ostrilo::DataSourceWindow& dataForm, const QString& shots)
{
    const QString printer = qEnvironmentVariable("OSTRILO_SCREENSHOT_PRINTER");
    const QString set = qEnvironmentVariable("OSTRILO_SCREENSHOT_SET");
    if (set == QLatin1String("scale2"))
        return ostrilo::takeScaledScreenshot(form, shots, printer, "main-scale2.png");
    if (!set.isEmpty())
        return ostrilo::takeLanguageScreenshots(form, shots, printer, set);
    return ostrilo::takeScreenshots(form, shots, printer) && ostrilo::takeTableScreenshots(form, dataForm, shots);
}

// The desktop program: the main window with its data source window, until it is closed.
int runWindow(int& argc, char** argv)
{
    if (!hasDisplay()) {
        std::fputs("ostrilo: no display to open the window on (DISPLAY is not set).\n"
                   "Start it from a desktop session, or under Xvfb: xvfb-run ostrilo\n"
                   "Headless commands work without a display, for example:\n"
                   "  ostrilo printers\n"
                   "  ostrilo print --output labels.pdf --codes codes.txt\n"
                   "See 'ostrilo --help'.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    setIdentity();
    checkSettingsStore();
    loadTranslations(app);
    QApplication::setApplicationDisplayName(QStringLiteral("Ostrilo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ostrilo.Ostrilo"));  // the installed desktop entry
    QApplication::setWindowIcon(ostrilo::appIcon());
    ostrilo::MainWindow form;
    ostrilo::DataSourceWindow dataForm(&form);  // lives as long as the program; shown from "Data source"
    form.setDataSource(&dataForm);
    if (const QString shots = qEnvironmentVariable("OSTRILO_SCREENSHOTS"); !shots.isEmpty())
        return takeDocumentationScreenshots(form, dataForm, shots) ? 0 : 1;

    // The window comes back as it was left.
    form.setRememberedSettings(ostrilo::RememberedSettings());

    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    ensureRuntimeDir();
    const bool reset = argc == 2 && std::strcmp(argv[1], "--reset-settings") == 0;
    if (reset) {
        if (!forgetSettings(argc, argv))
            return 1;
        if (!hasDisplay())
            return 0;
    }
    if (argc > 1 && !reset)
        return runCommand(argc, argv);
    return runWindow(argc, argv);
}
