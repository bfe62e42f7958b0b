// The notices file: what a good file gives, every kind of wrong file refused as a whole, the
// addresses that may be fetched or put behind the About buttons, and which notice is shown.
#include "notices/notice_file.h"

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

const char* const kGoodFile = R"({
  "format": 1,
  "about": {"homePage": "https://home.example.com/", "contactPage": "mailto:team@example.com",
            "makerPage": "https://maker.example.com/"},
  "notice": {"id": "winter-2026", "text": "  New label templates are out.  ", "link": "https://example.com/t"},
  "latest": {"version": "1.2.0", "download": "https://example.com/download"},
  "future": "members the program does not know are ignored"
})";

TEST(NoticeFile, GoodFileGivesAddressesNoticeAndRelease)
{
    QString error;
    const auto file = parseNoticeFile(kGoodFile, &error);
    ASSERT_TRUE(file) << error.toStdString();
    EXPECT_EQ(file->homePage, QStringLiteral("https://home.example.com/"));
    EXPECT_EQ(file->contactPage, QStringLiteral("mailto:team@example.com"));
    EXPECT_EQ(file->makerPage, QStringLiteral("https://maker.example.com/"));
    ASSERT_TRUE(file->notice);
    EXPECT_EQ(file->notice->id, QStringLiteral("winter-2026"));
    EXPECT_EQ(file->notice->text, QStringLiteral("New label templates are out."));
    EXPECT_EQ(file->notice->link, QStringLiteral("https://example.com/t"));
    ASSERT_TRUE(file->latest);
    EXPECT_EQ(file->latest->version, QStringLiteral("1.2.0"));

    // Every part but the format is optional.
    const auto bare = parseNoticeFile(R"({"format": 1})", &error);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->homePage.isEmpty());
    EXPECT_FALSE(bare->notice);
    EXPECT_FALSE(bare->latest);
}

TEST(NoticeFile, WrongFilesAreRefusedWithTheReason)
{
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {"{\"format\": 1", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {"{}", "\"format\" is not 1"},
        {"{\"format\": 2}", "\"format\" is not 1"},
        {"{\"format\": \"1\"}", "\"format\" is not 1"},
        {"{\"format\": 1, \"about\": \"https://x.example.com\"}", "\"about\" is not an object"},
        {"{\"format\": 1, \"about\": {\"homePage\": 7}}", "about \"homePage\" is not a text"},
        {"{\"format\": 1, \"about\": {\"homePage\": \"http://x.example.com/\"}}", "not an https or mailto"},
        {"{\"format\": 1, \"about\": {\"makerPage\": \"javascript:alert(1)\"}}", "not an https or mailto"},
        {"{\"format\": 1, \"about\": {\"contactPage\": \"file:///etc/passwd\"}}", "not an https or mailto"},
        {"{\"format\": 1, \"notice\": []}", "\"notice\" is not an object"},
        {"{\"format\": 1, \"notice\": {\"text\": \"hi\"}}", "notice \"id\""},
        {"{\"format\": 1, \"notice\": {\"id\": \"a b\", \"text\": \"hi\"}}", "notice \"id\""},
        {"{\"format\": 1, \"notice\": {\"id\": \"a\", \"text\": \"   \"}}", "notice \"text\""},
        {"{\"format\": 1, \"notice\": {\"id\": \"a\", \"text\": true}}", "notice \"text\" is not a text"},
        {"{\"format\": 1, \"notice\": {\"id\": \"a\", \"text\": \"hi\", \"link\": \"http://x.example.com\"}}",
         "notice \"link\""},
        {"{\"format\": 1, \"latest\": {\"version\": \"1.2 beta\", \"download\": \"https://x.example.com\"}}",
         "not a version number"},
        {"{\"format\": 1, \"latest\": {\"version\": 2, \"download\": \"https://x.example.com\"}}",
         "latest \"version\" is not a text"},
        {"{\"format\": 1, \"latest\": {\"version\": \"1.2.3.4.5\", \"download\": \"https://x.example.com\"}}",
         "not a version number"},
        {"{\"format\": 1, \"latest\": {\"version\": \"1.2\"}}", "latest \"download\""},
        {"{\"format\": 1, \"latest\": {\"version\": \"1.2\", \"download\": \"ftp://x.example.com\"}}",
         "latest \"download\""},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parseNoticeFile(c.json, &error)) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.json << " -> " << error.toStdString();
    }
    // A notice text of 501 characters, a file over 64 KB.
    QString error;
    const QByteArray longText = "{\"format\": 1, \"notice\": {\"id\": \"a\", \"text\": \"" + QByteArray(501, 'x') + "\"}}";
    EXPECT_FALSE(parseNoticeFile(longText, &error));
    const QByteArray big = "{\"format\": 1, \"pad\": \"" + QByteArray(kNoticeFileMaxBytes, ' ') + "\"}";
    EXPECT_FALSE(parseNoticeFile(big, &error));
    EXPECT_TRUE(error.contains(QLatin1String("larger than 65536 bytes")));
}

TEST(NoticeFile, OnlyHttpsOrLoopbackHttpIsFetched)
{
    const struct {
        const char* url;
        bool fetchable;
    } cases[] = {
        {"https://notices.example.com/ostrilo.json", true},
        {"http://127.0.0.1:8080/n.json", true},
        {"http://[::1]:8080/n.json", true},
        {"http://localhost/n.json", true},
        {"http://notices.example.com/n.json", false},
        {"http://10.0.0.1/n.json", false},
        {"ftp://notices.example.com/n.json", false},
        {"file:///tmp/n.json", false},
        {"https://user:secret@notices.example.com/n.json", false},
        {"https:///n.json", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFetchableAddress(QUrl(QLatin1String(c.url))), c.fetchable) << c.url;

    EXPECT_TRUE(isAboutAddress(QStringLiteral("https://example.com/")));
    EXPECT_TRUE(isAboutAddress(QStringLiteral("mailto:team@example.com")));
    EXPECT_FALSE(isAboutAddress(QStringLiteral("http://example.com/")));
    EXPECT_FALSE(isAboutAddress(QStringLiteral("mailto:")));
}

TEST(NoticeFile, VersionsCompareByNumber)
{
    const struct {
        const char* a;
        const char* b;
        std::optional<int> order;
    } cases[] = {
        {"1.2", "1.1.0", 1},       {"1.1", "1.1.0", 0},   {"1.10", "1.9", 1},  {"1.1.0", "1.1.0.1", -1},
        {"2", "1.99.99", 1},       {"0.9", "1.1", -1},    {"1.x", "1.1", {}},  {"", "1.1", {}},
        {"1..2", "1.1", {}},       {"v1.2", "1.1", {}},   {"-1", "1.1", {}},   {"1.2 ", "1.1", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareVersions(QLatin1String(c.a), QLatin1String(c.b)), c.order) << c.a << " vs " << c.b;
}

TEST(NoticeFile, NewerVersionIsOfferedBeforeTheNotice)
{
    QString error;
    NoticeFile file = *parseNoticeFile(kGoodFile, &error);
    const QString ours = QStringLiteral("1.1.0");

    auto shown = noticeToShow(file, ours, {});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->offer);
    EXPECT_EQ(shown->id, QStringLiteral("version-1.2.0"));
    EXPECT_EQ(shown->text, QStringLiteral("Ostrilo 1.2.0 is available (this is version 1.1.0)."));
    EXPECT_EQ(shown->link, QStringLiteral("https://example.com/download"));

    // Dismissed offer, or an equal or older version: the notice.
    for (const char* latest : {"1.1", "1.0.9"}) {
        file.latest->version = QLatin1String(latest);
        shown = noticeToShow(file, ours, {});
        ASSERT_TRUE(shown) << latest;
        EXPECT_FALSE(shown->offer);
        EXPECT_EQ(shown->id, QStringLiteral("winter-2026"));
    }
    file.latest->version = QStringLiteral("1.2.0");
    shown = noticeToShow(file, ours, {QStringLiteral("version-1.2.0")});
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->offer);

    // Nothing left to show.
    EXPECT_FALSE(noticeToShow(file, ours, {QStringLiteral("version-1.2.0"), QStringLiteral("winter-2026")}));
    file.notice.reset();
    file.latest->version = QStringLiteral("1.1.0");
    EXPECT_FALSE(noticeToShow(file, ours, {}));
}

} // namespace
} // namespace ostrilo
