// When a check is due and against which address: the user's choice, the environment for one
// run, once a day, and addresses that are refused before any connection.
#include "notices/notice_settings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

TEST(NoticeSettings, CheckIsDueOnceADayWhenTurnedOn)
{
    const QDate today(2026, 12, 15);
    const struct {
        const char* name;
        QVariant enabled;
        const char* url;
        const char* environment;
        const char* lastCheck;
        bool due;
        const char* problem;
    } cases[] = {
        {"never turned on", {}, "https://n.example.com/n.json", "", "", false, ""},
        {"turned off", false, "https://n.example.com/n.json", "", "", false, ""},
        {"on, never checked", true, "https://n.example.com/n.json", "", "", true, ""},
        {"on, checked today", true, "https://n.example.com/n.json", "", "2026-12-15", false, ""},
        {"on, checked yesterday", true, "https://n.example.com/n.json", "", "2026-12-14", true, ""},
        {"on, clock turned back", true, "https://n.example.com/n.json", "", "2027-01-03", true, ""},
        {"on, unreadable day", true, "https://n.example.com/n.json", "", "yesterday", true, ""},
        {"on, no address (built without one)", true, "", "", "", false, ""},
        {"environment turns it on", false, "", "http://127.0.0.1:9/n.json", "", true, ""},
        {"environment, checked today", {}, "", "http://127.0.0.1:9/n.json", "2026-12-15", false, ""},
        {"plain http elsewhere", true, "http://n.example.com/n.json", "", "", false, "refused"},
        {"another scheme", true, "file:///tmp/n.json", "", "", false, "refused"},
        {"a password is never shown", true, "https://anna:s3cret@n.example.com/n.json", "", "", false,
         "the address https://n.example.com/n.json is refused"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QSettings s(dir.filePath(QStringLiteral("o.ini")), QSettings::IniFormat);
        if (c.enabled.isValid())
            s.setValue(QStringLiteral("Notices/Enabled"), c.enabled);
        if (*c.url)
            s.setValue(QStringLiteral("Notices/Url"), QLatin1String(c.url));
        if (*c.lastCheck)
            s.setValue(QStringLiteral("Notices/LastCheck"), QLatin1String(c.lastCheck));
        qputenv("OSTRILO_NOTICES_URL", c.environment);
        const NoticeCheck check = plannedNoticeCheck(s, today);
        qunsetenv("OSTRILO_NOTICES_URL");
        EXPECT_EQ(check.due, c.due) << c.name;
        EXPECT_TRUE(check.problem.contains(QLatin1String(c.problem))) << c.name;
        EXPECT_EQ(check.problem.isEmpty(), !*c.problem) << c.name;
        EXPECT_FALSE(check.problem.contains(QLatin1String("s3cret"))) << c.name;
        if (*c.environment) {
            EXPECT_EQ(check.url, QUrl(QLatin1String(c.environment))) << c.name;
        }
    }
}

TEST(NoticeSettings, RecordedCheckAndDismissedNoticesAreKept)
{
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("o.ini")), QSettings::IniFormat);
    setNoticesEnabled(s, true);
    s.setValue(QStringLiteral("Notices/Url"), QStringLiteral("https://n.example.com/n.json"));
    EXPECT_TRUE(noticesOffered(s));
    recordNoticeCheck(s, QDate(2026, 12, 15));
    EXPECT_FALSE(plannedNoticeCheck(s, QDate(2026, 12, 15)).due);
    EXPECT_TRUE(plannedNoticeCheck(s, QDate(2026, 12, 16)).due);

    for (int i = 0; i < 60; ++i)
        dismissNotice(s, QStringLiteral("n%1").arg(i));
    dismissNotice(s, QStringLiteral("n59"));
    const QStringList kept = dismissedNotices(s);
    ASSERT_EQ(kept.size(), 50);  // the newest are kept
    EXPECT_EQ(kept.first(), QStringLiteral("n10"));
    EXPECT_EQ(kept.last(), QStringLiteral("n59"));
}

} // namespace
} // namespace ostrilo
