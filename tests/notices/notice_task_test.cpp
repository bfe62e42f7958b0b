// The background task against a local HTTP server: a good file is handed over, every failure
// ends quietly with one log line and hands nothing over, and a stop during a slow answer
// returns at once without leaving the temporary file behind.
#include "notices/notice_task.h"

#include "common/local_http_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace ostrilo {
namespace {

using test::LocalHttpServer;

const QByteArray kGood = R"({"format": 1, "about": {"homePage": "https://home.example.com/"},
  "notice": {"id": "n1", "text": "Hello"}})";

// Collects the lines the notices write to the log, from any thread.
class NoticeLog {
public:
    NoticeLog()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&NoticeLog::handle);
    }
    ~NoticeLog() { qInstallMessageHandler(s_previous); }
    QStringList lines() const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (QLatin1String(context.category) == QLatin1String("ostrilo.notices")) {
            QMutexLocker lock(&s_mutex);
            s_lines << text;
        } else {
            s_previous(type, context, text);
        }
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

struct Outcome {
    QList<NoticeFile> received;
    bool finished = false;
};

Outcome fetch(const QUrl& url, const QTemporaryDir& folder, int timeoutMs = 10000)
{
    NoticeTask task({url, timeoutMs, folder.path()});
    Outcome run;
    QObject::connect(&task, &NoticeTask::received, [&](const NoticeFile& f) { run.received << f; });
    QObject::connect(&task, &NoticeTask::finished, [&] { run.finished = true; });
    task.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.finished; }, 15000)) << url.toString().toStdString();
    return run;
}

bool isEmpty(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
}

TEST(NoticeTask, GoodFileIsHandedOverAndItsTemporaryFileRemoved)
{
    LocalHttpServer server;
    server.serve(QStringLiteral("/notices.json"), kGood);
    server.redirect(QStringLiteral("/moved"), server.url(QStringLiteral("/notices.json")).toString());
    QTemporaryDir folder;
    NoticeLog log;
    for (const char* path : {"/notices.json", "/moved"}) {
        const Outcome run = fetch(server.url(QLatin1String(path)), folder);
        ASSERT_EQ(run.received.size(), 1) << path;
        EXPECT_EQ(run.received[0].homePage, QStringLiteral("https://home.example.com/"));
        ASSERT_TRUE(run.received[0].notice);
        EXPECT_EQ(run.received[0].notice->text, QStringLiteral("Hello"));
        EXPECT_TRUE(isEmpty(folder));
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(server.requestLines.first().startsWith("GET /notices.json HTTP/1.1"));
}

TEST(NoticeTask, EveryFailureEndsQuietlyWithOneLogLine)
{
    LocalHttpServer server;
    server.serve(QStringLiteral("/broken.json"), "{\"format\": 1, ");
    server.serve(QStringLiteral("/types.json"), "{\"format\": 1, \"notice\": {\"id\": 5, \"text\": \"x\"}}");
    server.serve(QStringLiteral("/version.json"),
                 "{\"format\": 1, \"latest\": {\"version\": \"two\", \"download\": \"https://x.example.com/\"}}");
    server.serve(QStringLiteral("/large.json"), QByteArray(70000, ' '));
    server.serveRaw(QStringLiteral("/unsized.json"),
                    "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n\r\n" + QByteArray(70000, ' '), false);
    server.serve(QStringLiteral("/error.json"), kGood, "500 Internal Server Error");
    server.redirect(QStringLiteral("/to-plain-http"), QStringLiteral("http://notices.example.com/n.json"));
    server.redirect(QStringLiteral("/to-file"), QStringLiteral("file:///etc/passwd"));
    // Another server of this computer, by another name: refused, named.
    const QString elsewhere = server.url(QStringLiteral("/n.json")).toString().replace(QLatin1String("127.0.0.1"),
                                                                                       QLatin1String("localhost"));
    server.redirect(QStringLiteral("/to-another-host"), elsewhere);
    const QByteArray anotherHost =
        QStringLiteral("redirect to %1 refused: only the address's own server is followed").arg(elsewhere).toUtf8();
    server.redirect(QStringLiteral("/loop"), server.url(QStringLiteral("/loop")).toString());
    server.serveRaw(QStringLiteral("/slow.json"),
                    "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"format\": 1,", true);
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 closedPort = closed.serverPort();
    closed.close();

    const struct {
        QUrl url;
        const char* reason;
    } cases[] = {
        {server.url(QStringLiteral("/broken.json")), "not JSON"},
        {server.url(QStringLiteral("/types.json")), "notice \"id\""},
        {server.url(QStringLiteral("/version.json")), "not a version number"},
        {server.url(QStringLiteral("/large.json")), "larger than 65536 bytes"},
        {server.url(QStringLiteral("/unsized.json")), "larger than 65536 bytes"},
        {server.url(QStringLiteral("/error.json")), "500"},
        {server.url(QStringLiteral("/missing.json")), "404"},
        {server.url(QStringLiteral("/to-plain-http")), "redirect to http://notices.example.com/n.json refused"},
        {server.url(QStringLiteral("/to-file")), "redirect to file:///etc/passwd refused"},
        {server.url(QStringLiteral("/to-another-host")),
         anotherHost.constData()},
        {server.url(QStringLiteral("/loop")), "the address redirects in a loop ("},
        {server.url(QStringLiteral("/slow.json")), "no complete answer within 0.5 s"},
        {QUrl(QStringLiteral("http://127.0.0.1:%1/n.json").arg(closedPort)), "refused"},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        NoticeLog log;
        const Outcome run = fetch(c.url, folder, 500);
        EXPECT_TRUE(run.received.isEmpty()) << c.reason;
        ASSERT_EQ(log.lines().size(), 1) << c.reason << ": " << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(log.lines()[0].contains(QLatin1String(c.reason))) << log.lines()[0].toStdString();
        EXPECT_TRUE(isEmpty(folder)) << c.reason;
    }
}

TEST(NoticeTask, ProxyThatRefusesEndsQuietly)
{
    LocalHttpServer server;
    server.serve(QStringLiteral("/notices.json"), kGood);
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QByteArray proxy = "http://127.0.0.1:" + QByteArray::number(closed.serverPort());
    closed.close();
    qputenv("http_proxy", proxy);
    qunsetenv("no_proxy");
    QTemporaryDir folder;
    NoticeLog log;
    const Outcome run = fetch(server.url(QStringLiteral("/notices.json")), folder);
    qunsetenv("http_proxy");
    EXPECT_TRUE(run.received.isEmpty());
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(isEmpty(folder));
}

TEST(NoticeTask, StopDuringASlowAnswerReturnsAtOnceAndLeavesNoFile)
{
    LocalHttpServer server;
    server.serveRaw(QStringLiteral("/slow.json"), "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"format\": 1,", true);
    QTemporaryDir folder;
    NoticeTask task({server.url(QStringLiteral("/slow.json")), 10000, folder.path()});
    int received = 0;
    QObject::connect(&task, &NoticeTask::received, [&] { ++received; });
    task.start();
    // Wait until the first bytes have reached the temporary file.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QString f = task.temporaryFile();
            return !f.isEmpty() && QFileInfo(f).size() > 0;
        },
        5000));
    ASSERT_TRUE(task.isRunning());
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(task.stop());
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(task.isRunning());
    EXPECT_TRUE(isEmpty(folder));
    QTest::qWait(100);
    EXPECT_EQ(received, 0);
}

} // namespace
} // namespace ostrilo
