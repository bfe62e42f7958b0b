// Online notices in the main window, against a local HTTP server: a good file sets the About
// addresses and shows its notice once; a second start on the same day fetches nothing; a newer
// version is offered, an equal or older one is not; a bad file changes nothing; with the check
// off no connection is made; closing during a slow answer returns within the bound and leaves
// no temporary file.
#include "ui/notice_bar.h"

#include "common/fake_printers.h"
#include "common/local_http_server.h"
#include "modal_answer.h"
#include "notices/notice_task.h"
#include "ui/main_form.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

using test::LocalHttpServer;
using test::ModalAnswer;

// Stands in for the browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Registers this object as the handler for https links for as long as it lives, so any https
    // address the window opens is appended to `opened` instead of reaching a browser. The
    // destructor removes the handler, so a later test cannot record here.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;
public slots:
    // Qt calls the handler by this slot's name, the "open" given in the constructor. Renaming one
    // without the other leaves links unrecorded.
    void open(const QUrl& url) { opened << url; }
};

// The notice id "templates-1" is what "Don't show this again" stores (checked at the end of
// DontShowThisAgainIsRemembered). Its text and link are compared when the bar is shown and its
// button clicked.
const QByteArray kNoticeFile = R"({"format": 1,
  "about": {"homePage": "https://home.example.com/", "contactPage": "mailto:team@example.com"},
  "notice": {"id": "templates-1", "text": "New label templates are out.", "link": "https://example.com/t"}})";

// For example, "1.2" gives {"format": 1, "latest": {"version": "1.2", "download": …}}. The version
// is pasted in unescaped, so it must not contain a quote.
QByteArray releaseFile(const char* version)
{
    return QByteArray(R"({"format": 1, "latest": {"version": ")") + version
        + R"(", "download": "https://example.com/download"}})";
}

class NoticesInWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's settings live in a folder of this test only.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        // Every default-constructed QSettings in these tests finds its file by these names, under
        // the folder set just above.
        QCoreApplication::setOrganizationName(QStringLiteral("Ostrilo"));
        QCoreApplication::setApplicationName(QStringLiteral("Ostrilo"));
        // The environment address turns the check on for one run (see OffMeansNoConnection…). It
        // is cleared so a value from the shell or an earlier test cannot start a check.
        qunsetenv("OSTRILO_NOTICES_URL");
    }

    // LastCheck is left alone here, so a test that starts the window more than once removes it
    // itself when each start should fetch.
    void turnOn(const QString& path)
    {
        QSettings s;
        s.setValue(QStringLiteral("Notices/Enabled"), true);
        s.setValue(QStringLiteral("Notices/Url"), server.url(path).toString());
    }

    // A program start: the window over a fake printer platform, shown.
    std::unique_ptr<MainWindow> start()
    {
        // The factory captures the shared platform, keeping it alive for as long as the window may
        // call the factory.
        auto platform = std::make_shared<test::FakePrinters>(std::vector<test::FakePrinter>{test::fakeOfficePrinter()});
        auto form = std::make_unique<MainWindow>([platform] { return std::make_unique<PrinterManager>(platform->printers()); });
        form->show();
        return form;
    }

    // Both helpers return the first object of that type the window owns.
    static NoticesCheck* check(MainWindow& form) { return form.findChild<NoticesCheck*>(); }
    static NoticeBar* bar(MainWindow& form) { return form.findChild<NoticeBar*>(); }

    // Waits until the check of this start has ended (or was never started).
    static void settle(MainWindow& form)
    {
        // The first wait gives the window time to create its task. Without it, a null task() would
        // count as settled before the check began. The last wait lets events posted as the task
        // ended be handled before the caller asserts.
        QTest::qWait(50);
        // On timeout this fails the test, but the ASSERT only leaves settle; the caller carries
        // on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !check(form)->task() || !check(form)->task()->isRunning(); }, 15000));
        QTest::qWait(20);
    }

    QTemporaryDir m_config;
    LocalHttpServer server;
};

TEST_F(NoticesInWindow, GoodFileSetsTheAddressesAndShowsTheNoticeOnce)
{
    server.serve(QStringLiteral("/notices.json"), kNoticeFile);
    turnOn(QStringLiteral("/notices.json"));
    {
        auto form = start();
        settle(*form);
        // One connection, made by this start.
        EXPECT_EQ(server.connections, 1);
        NoticeBar* b = bar(*form);
        ASSERT_FALSE(b->isHidden());
        EXPECT_EQ(b->TextLabel->text(), QStringLiteral("New label templates are out."));
        EXPECT_EQ(b->LinkBt->text(), QStringLiteral("Read more"));
        // Across the window under the preview; the window keeps its size.
        EXPECT_EQ(form->size(), QSize(700, 600));
        // The bar spans the whole 700-pixel window.
        EXPECT_EQ(b->width(), 700);
        EXPECT_TRUE(b->DismissBt->isVisible() && b->CloseBt->isVisible());

        UrlRecorder browser;
        b->LinkBt->click();
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://example.com/t")));

        // The About window's "Web page" now opens the address from the file.
        ModalAnswer about([](QWidget* w) {
            w->findChild<QPushButton*>(QStringLiteral("HomeBt"))->click();
            static_cast<QDialog*>(w)->reject();
        });
        // The click returns only after the About dialog closes, because its modal loop runs inside
        // the click. The answer set up just before presses "Web page" and rejects the dialog from
        // within that loop.
        form->findChild<QPushButton*>(QStringLiteral("AboutBt"))->click();
        ASSERT_TRUE(about.answered());
        // The second address opened is the homePage taken from the file.
        ASSERT_EQ(browser.opened.size(), 2);
        EXPECT_EQ(browser.opened[1], QUrl(QStringLiteral("https://home.example.com/")));

        b->CloseBt->click();
        EXPECT_TRUE(b->isHidden());
        EXPECT_EQ(form->size(), QSize(700, 600));
        // The window is not left fixed at its size once the bar closes.
        form->resize(1000, 800);  // and it may be resized again
        EXPECT_EQ(form->size(), QSize(1000, 800));
    }
    // The addresses are kept; a second start on the same day fetches nothing and shows nothing.
    const AboutSettings about = AboutSettings::load();
    // These come from settings after the window is gone. makerPage is absent from the file, so it
    // keeps its default.
    EXPECT_EQ(about.homePage, QStringLiteral("https://home.example.com/"));
    EXPECT_EQ(about.contactPage, QStringLiteral("mailto:team@example.com"));
    EXPECT_EQ(about.makerPage, AboutSettings::defaults().makerPage);
    auto again = start();
    settle(*again);
    // Still one connection: the LastCheck written by the first start keeps a second start on the
    // same day from fetching.
    EXPECT_EQ(server.connections, 1);
    EXPECT_TRUE(bar(*again)->isHidden());
    EXPECT_EQ(again->size(), QSize(700, 600));
}

TEST_F(NoticesInWindow, NewerVersionIsOfferedEqualOrOlderIsNot)
{
    // The running version is 1.1.0. "1.1.1" is newer by its last part. "1.1" is expected to equal
    // 1.1.0, so a missing part counts as zero. "1.0.9" is older.
    const struct {
        const char* version;
        bool offered;
    } cases[] = {{"1.2", true}, {"1.1.1", true}, {"1.1.0", false}, {"1.1", false}, {"1.0.9", false}};
    for (const auto& c : cases) {
        server.serve(QStringLiteral("/release.json"), releaseFile(c.version));
        turnOn(QStringLiteral("/release.json"));
        // Without LastCheck, each start counts as a new day and fetches.
        QSettings().remove(QStringLiteral("Notices/LastCheck"));
        auto form = start();
        settle(*form);
        EXPECT_EQ(!bar(*form)->isHidden(), c.offered) << c.version;
        if (c.offered) {
            EXPECT_EQ(bar(*form)->TextLabel->text(),
                      QStringLiteral("Ostrilo %1 is available (this is version 1.1.0).").arg(QLatin1String(c.version)));
            EXPECT_EQ(bar(*form)->LinkBt->text(), QStringLiteral("Download"));
        }
    }
}

TEST_F(NoticesInWindow, DontShowThisAgainIsRemembered)
{
    server.serve(QStringLiteral("/notices.json"), kNoticeFile);
    turnOn(QStringLiteral("/notices.json"));
    for (int day = 0; day < 2; ++day) {
        // The connection count rises to day + 1, which shows the second day fetched. The bar stays
        // hidden there only because the id was dismissed.
        QSettings().remove(QStringLiteral("Notices/LastCheck"));  // the next day
        auto form = start();
        settle(*form);
        EXPECT_EQ(server.connections, day + 1);
        if (day == 0) {
            ASSERT_FALSE(bar(*form)->isHidden());
            bar(*form)->DismissBt->click();
            EXPECT_TRUE(bar(*form)->isHidden());
            // Dismissing hides the bar without changing the window's height.
            EXPECT_EQ(form->height(), 600);
        } else {
            EXPECT_TRUE(bar(*form)->isHidden());
        }
    }
    EXPECT_EQ(QSettings().value(QStringLiteral("Notices/Dismissed")).toStringList(), QStringList{"templates-1"});
}

TEST_F(NoticesInWindow, BadFileChangesNothing)
{
    server.serve(QStringLiteral("/broken.json"), "{\"format\": 1, \"about\": {\"homePage\": ");
    // The notice here lacks a link, and makerPage is plain http. Because homePage must also stay
    // at its default, the file is expected to be refused as a whole, not in part.
    server.serve(QStringLiteral("/types.json"),
                 R"({"format": 1, "about": {"homePage": "https://evil.example.com/", "makerPage": "http://x.example.com/"},
                     "notice": {"id": "n", "text": "shown?"}})");
    // A well-formed file of over 70000 bytes.
    server.serve(QStringLiteral("/large.json"), "{\"format\": 1, \"pad\": \"" + QByteArray(70000, 'x') + "\"}");
    // "/missing.json" is never served.
    for (const char* path : {"/broken.json", "/types.json", "/large.json", "/missing.json"}) {
        turnOn(QLatin1String(path));
        QSettings().remove(QStringLiteral("Notices/LastCheck"));
        auto form = start();
        settle(*form);
        EXPECT_TRUE(bar(*form)->isHidden()) << path;
        EXPECT_EQ(form->size(), QSize(700, 600));
        const AboutSettings about = AboutSettings::load();
        const AboutSettings defaults = AboutSettings::defaults();
        EXPECT_EQ(about.homePage, defaults.homePage) << path;
        EXPECT_EQ(about.makerPage, defaults.makerPage) << path;
        // No notice was shown, so nothing was dismissed.
        EXPECT_TRUE(QSettings().value(QStringLiteral("Notices/Dismissed")).isNull());
    }
    // One connection for each of the four starts, including the path that was not served.
    EXPECT_EQ(server.connections, 4);
}

TEST_F(NoticesInWindow, OffMeansNoConnectionAndTheEnvironmentTurnsItOnForOneRun)
{
    server.serve(QStringLiteral("/notices.json"), kNoticeFile);
    turnOn(QStringLiteral("/notices.json"));
    // The address stays set; only the switch is off.
    QSettings().setValue(QStringLiteral("Notices/Enabled"), false);
    {
        auto form = start();
        // A fixed wait stands in for settle: no task is expected at all.
        QTest::qWait(200);
        EXPECT_EQ(check(*form)->task(), nullptr);
        EXPECT_EQ(server.connections, 0);
    }
    qputenv("OSTRILO_NOTICES_URL", server.url(QStringLiteral("/notices.json")).toString().toUtf8());
    auto form = start();
    settle(*form);
    // Cleared as soon as the check has ended, so the next start runs without it.
    qunsetenv("OSTRILO_NOTICES_URL");
    EXPECT_EQ(server.connections, 1);
    EXPECT_FALSE(bar(*form)->isHidden());
    // The environment turns the check on for that run only and writes nothing to settings.
    EXPECT_FALSE(QSettings().value(QStringLiteral("Notices/Enabled")).toBool());
}

TEST_F(NoticesInWindow, AboutWindowTurnsTheCheckOnOnlyWhenThereIsAnAddress)
{
    server.serve(QStringLiteral("/notices.json"), kNoticeFile);
    // No turnOn here, so there is no Notices/Url.
    auto form = start();
    QPushButton* aboutBt = form->findChild<QPushButton*>(QStringLiteral("AboutBt"));
    // No address anywhere (the build has none): no check box, the usual window.
    QSize usual;
    {
        ModalAnswer answer([&](QWidget* w) {
            usual = w->size();
            EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("NoticesCheck"))->isHidden());
            static_cast<QDialog*>(w)->reject();
        });
        aboutBt->click();
        // The first answer recorded the dialog's size in `usual`; the later one compares against
        // it.
        EXPECT_TRUE(usual.width() >= 400 && usual.height() >= 170) << usual.width() << "x" << usual.height();
    }
    // With an address: the box, unchecked until the user checks it; checking it starts the check.
    QSettings().setValue(QStringLiteral("Notices/Url"), server.url(QStringLiteral("/notices.json")).toString());
    ModalAnswer answer([&](QWidget* w) {
        auto* box = w->findChild<QCheckBox*>(QStringLiteral("NoticesCheck"));
        EXPECT_FALSE(box->isHidden());
        EXPECT_EQ(box->text(), QStringLiteral("Check &online for notices and new versions"));
        EXPECT_FALSE(box->isChecked());
        // The check box's line makes the dialog taller, not wider.
        EXPECT_EQ(w->width(), usual.width());
        EXPECT_GT(w->height(), usual.height());  // grown by the box's line
        box->click();
        static_cast<QDialog*>(w)->reject();
    });
    aboutBt->click();
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(QSettings().value(QStringLiteral("Notices/Enabled")).toBool());
    // Checking the box starts a check in the open window, with no restart.
    settle(*form);
    EXPECT_EQ(server.connections, 1);
    EXPECT_FALSE(bar(*form)->isHidden());
}

TEST_F(NoticesInWindow, NoticeWaitsForTheEndOfAPrintRun)
{
    server.serve(QStringLiteral("/notices.json"), kNoticeFile);
    turnOn(QStringLiteral("/notices.json"));
    auto form = start();
    // While held, the fetch still happens (one connection), but the bar stays hidden.
    check(*form)->setHeld(true);
    settle(*form);
    EXPECT_EQ(server.connections, 1);
    EXPECT_TRUE(bar(*form)->isHidden());
    check(*form)->setHeld(false);
    // Releasing the hold shows the bar at once, with no further wait.
    EXPECT_FALSE(bar(*form)->isHidden());
}

TEST_F(NoticesInWindow, ClosingDuringASlowAnswerReturnsWithinTheBoundAndLeavesNoFile)
{
    // The header promises 900 bytes but the body sent is far shorter, so the download stays open.
    server.serveRaw(QStringLiteral("/slow.json"), "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{\"format\": 1,", true);
    turnOn(QStringLiteral("/slow.json"));
    auto form = start();
    QString temporary;
    // Waits until the task's temporary file holds some bytes, so the close below falls
    // mid-download.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            NoticeTask* task = check(*form)->task();
            temporary = task ? task->temporaryFile() : QString();
            return !temporary.isEmpty() && QFileInfo(temporary).size() > 0;
        },
        5000));
    QElapsedTimer clock;
    clock.start();
    // Closing is not refused while the fetch runs.
    EXPECT_TRUE(form->close());
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(QFileInfo::exists(temporary)) << temporary.toStdString();
    // The form object still exists after close, so its check can be asked whether the task
    // stopped.
    EXPECT_FALSE(check(*form)->task()->isRunning());
}

} // namespace
} // namespace ostrilo

#include "notice_bar_test.moc"
