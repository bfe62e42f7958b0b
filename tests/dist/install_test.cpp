// Installing like a desktop program: `cmake --install` puts every file in its standard place,
// the desktop entry and the AppStream data pass their validators, the manual page covers every
// command and option the program's help lists, and bash completion offers them.
#include "common/test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

using test::runOstrilo;

// The application id, part of the file names of the desktop entry and the AppStream data.
const QString kAppId = QStringLiteral("org.ostrilo.Ostrilo");

// exitCode stays -1 for a program that did not finish or did not exit normally.
struct Outcome {
    int exitCode = -1;
    QString output;  // stdout and stderr together
};

// Both channels are merged so that validators' messages land in output whichever stream they use;
// the wait is 120000 ms, two minutes, and a crash gives -1 instead of an exit code.
Outcome run(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, p.errorString())};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// The project installed under /usr into a folder of the test.
class Installed : public ::testing::Test {
protected:
    // Installs once for the whole suite; DESTDIR puts a prefix before every installed path, so
    // with --prefix /usr the files land under the temporary folder's usr/.
    static void SetUpTestSuite()
    {
        s_root = new QTemporaryDir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), s_root->path());
        const Outcome r = run(QStringLiteral("cmake"),
                          {QStringLiteral("--install"), QStringLiteral(OSTRILO_BUILD_DIR), QStringLiteral("--prefix"),
                           QStringLiteral("/usr")},
                          env);
        ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes the installed tree with it.
        delete s_root;
        s_root = nullptr;
    }
    // Maps a path relative to /usr into the temporary install.
    static QString path(const QString& relative) { return s_root->filePath(QStringLiteral("usr/") + relative); }

    // Static, so the one install serves every test of the suite.
    static inline QTemporaryDir* s_root = nullptr;
};

TEST_F(Installed, EveryFileSitsInItsStandardPlace)
{
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("bin/ostrilo"))).isExecutable());
    for (const QString& f : {QStringLiteral("share/applications/%1.desktop").arg(kAppId),
                             QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
                             QStringLiteral("share/man/man1/ostrilo.1.gz"),
                             QStringLiteral("share/bash-completion/completions/ostrilo"),
                             QStringLiteral("share/icons/hicolor/scalable/apps/ostrilo.svg")})
        EXPECT_TRUE(QFileInfo(path(f)).isFile()) << f.toStdString();
    // Each size has a PNG of exactly that size: the corner pixel is transparent and the one at
    // 3/32 of the width, halfway down, is white, e.g. (1, 8) for 16 px and (24, 128) for 256 px
    // with integer division.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString f = path(QStringLiteral("share/icons/hicolor/%1x%1/apps/ostrilo.png").arg(size));
        const QImage icon(f);
        ASSERT_FALSE(icon.isNull()) << f.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size));
        // The white label in the middle, transparent corners.
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << size;
        EXPECT_EQ(icon.pixelColor(size * 3 / 32, size / 2), QColor(Qt::white)) << size;
    }
    QFile svg(path(QStringLiteral("share/icons/hicolor/scalable/apps/ostrilo.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\"")) << text.left(80).toStdString();
    EXPECT_EQ(text.count("<rect"), 10);  // the label and its nine bars
}

TEST_F(Installed, DesktopEntryAndAppStreamDataPassTheirValidators)
{
    const Outcome desktop = run(QStringLiteral("desktop-file-validate"),
                            {path(QStringLiteral("share/applications/%1.desktop").arg(kAppId))});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    // Hints pass (two main categories, Office and Graphics, are meant).
    EXPECT_FALSE(desktop.output.contains(QLatin1String("error:")) || desktop.output.contains(QLatin1String("warning:")))
        << desktop.output.toStdString();
    // --no-net keeps the check offline.
    const Outcome appstream = run(QStringLiteral("appstreamcli"),
                              {QStringLiteral("validate"), QStringLiteral("--no-net"),
                               path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId))});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output.toStdString();
}

// The commands of `ostrilo --help`, and the options of each command's help.
QMap<QString, QStringList> commandsAndOptions()
{
    QMap<QString, QStringList> result;
    const auto help = runOstrilo({QStringLiteral("--help")});
    // A command line of the help: two spaces, a lowercase name that may hold hyphens, then two
    // spaces.
    static const QRegularExpression kCommand(QStringLiteral("^  ([a-z][a-z-]*)  "), QRegularExpression::MultilineOption);
    static const QRegularExpression kOption(QStringLiteral("(--[a-z][a-z0-9-]*)"));
    for (auto m = kCommand.globalMatch(help.out); m.hasNext();) {
        const QString command = m.next().captured(1);
        QStringList& options = result[command];
        const auto commandHelp = runOstrilo({command, QStringLiteral("--help")});
        // Every --word of the command's help counts as one of its options, kept once in the order
        // of first appearance.
        for (auto o = kOption.globalMatch(commandHelp.out); o.hasNext();) {
            const QString option = o.next().captured(1);
            if (!options.contains(option))
                options << option;
        }
    }
    return result;
}

TEST(ManualPage, CoversEveryCommandAndOptionOfTheHelp)
{
    QFile page(QStringLiteral(OSTRILO_BUILD_DIR "/dist/ostrilo.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The page as text: roff's "\-" is a plain hyphen.
    const QString text = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const auto all = commandsAndOptions();
    // At least five commands, so a help whose layout no longer matches the pattern cannot let the
    // loop pass with nothing to check.
    ASSERT_GE(all.size(), 5);
    for (auto it = all.begin(); it != all.end(); ++it) {
        // A command counts as described when it follows ".B " or "ostrilo ".
        EXPECT_TRUE(text.contains(QStringLiteral(".B ") + it.key()) || text.contains(QStringLiteral("ostrilo ") + it.key()))
            << "dist/ostrilo.1.in does not describe the command " << it.key().toStdString();
        for (const QString& option : it.value()) {
            // The option must stand as a whole word: no letter, digit or hyphen may touch it on
            // either side, so "--print" inside "--printer" does not count; the option is escaped
            // before it goes into the pattern.
            static const QRegularExpression kWord(QStringLiteral("(?<![a-z0-9-])%1(?![a-z0-9-])"));
            const QRegularExpression mentioned(kWord.pattern().arg(QRegularExpression::escape(option)));
            EXPECT_TRUE(mentioned.match(text).hasMatch())
                << "dist/ostrilo.1.in does not describe " << it.key().toStdString() << " " << option.toStdString();
        }
    }
    // groff with the man macros, all warnings on (-ww) and no output written (-z): any warning is
    // the only text, and the output must be empty.
    const Outcome groff = run(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"),
                                                    page.fileName()});
    EXPECT_EQ(groff.exitCode, 0);
    EXPECT_TRUE(groff.output.isEmpty()) << groff.output.toStdString();
}

TEST(BashCompletion, OffersCommandsOptionsAndTheirChoices)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The built binary's folder goes first on PATH, so any ostrilo the completion script runs is
    // the one under test.
    env.insert(QStringLiteral("PATH"),
               QFileInfo(QStringLiteral(OSTRILO_BINARY)).absolutePath() + u':' + env.value(QStringLiteral("PATH")));
    // try sets COMP_WORDS to its arguments and COMP_CWORD to the last word's index, as bash does
    // while completing, then calls _ostrilo and prints COMPREPLY on one line, one line per try in
    // order.
    const QString script = QStringLiteral(
        "source '" OSTRILO_SOURCE_DIR "/dist/ostrilo.bash-completion'\n"
        "try() { COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _ostrilo; echo \"${COMPREPLY[*]}\"; }\n"
        "try ostrilo pr\n"
        "try ostrilo print --pr\n"
        "try ostrilo print --unit ''\n"
        "try ostrilo render-label --show ''\n"
        "try ostrilo generate --s\n");
    const Outcome r = run(QStringLiteral("bash"), {QStringLiteral("-c"), script}, env);
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    const QStringList lines = r.output.split(u'\n');
    ASSERT_GE(lines.size(), 5) << r.output.toStdString();
    // Every given word must be among the line's words; other words may be offered too.
    const auto offers = [&](int line, const char* words) {
        const QStringList got = lines[line].split(u' ');
        for (const QString& w : QString::fromLatin1(words).split(u' '))
            EXPECT_TRUE(got.contains(w)) << "line " << line << " lacks " << w.toStdString() << ": "
                                         << lines[line].toStdString();
    };
    offers(0, "print printers");
    offers(1, "--printer");
    // The unit and show choices are compared whole, so nothing beyond them may be offered.
    EXPECT_EQ(lines[2], QStringLiteral("mm in"));
    EXPECT_EQ(lines[3], QStringLiteral("text type both none"));
    offers(4, "--script --seed");
}

} // namespace
} // namespace ostrilo
