/*
 * Fetches the notices file on a thread of its own, so the owner's thread never waits on the
 * network. NoticeTask::start makes a NoticeFetchThread, whose run builds a Fetcher on that thread.
 * The Fetcher sends one GET, checks every redirect and size limit, and copies the body into a
 * temporary file. It then parses the file back and leaves the NoticeFile in the thread's result
 * before quitting the loop. The owner learns of the end through QThread::finished: threadFinished
 * reads the result and emits received, then finished. The temporary file's path is shared under a
 * mutex so that stop() can remove the file even when the thread has not ended.
 */
#include "notices/notice_task.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcNotices, "ostrilo.notices")

namespace ostrilo {
namespace {

// The program's own limit on followed redirects, checked in redirected().
constexpr int kMaxRedirects = 5;

// Proxies as the system sets them, asked afresh for every connection.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return systemProxyForQuery(query);
    }
};

// Addresses in messages and logs lose their user part and query.
QString shown(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

// A redirect stays on the address's own server: the same host and port, and https unless the
// address itself was plain http to this computer.
bool sameServer(const QUrl& from, const QUrl& to)
{
    return isFetchableAddress(to) && to.host().compare(from.host(), Qt::CaseInsensitive) == 0
           && to.port(to.scheme() == u"https" ? 443 : 80) == from.port(from.scheme() == u"https" ? 443 : 80)
           && (to.scheme() == from.scheme() || to.scheme() == u"https");
}

} // namespace

// The task's thread: fetches the file with an event loop of its own and keeps the outcome for
// the owner, who reads it once the thread has ended.
class NoticeFetchThread : public QThread {
public:
    explicit NoticeFetchThread(NoticeTask::Options options) : m_options(std::move(options)) {}

    QString temporaryFile() const
    {
        QMutexLocker lock(&m_mutex);
        return m_temporaryFile;
    }
    void setTemporaryFile(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        m_temporaryFile = path;
    }

    const NoticeTask::Options& options() const { return m_options; }
    std::optional<NoticeFile> result;  // written on the thread, read once it has ended

protected:
    void run() override;

private:
    const NoticeTask::Options m_options;
    // Guards m_temporaryFile, which is written on the task's thread and read by the owner.
    mutable QMutex m_mutex;
    QString m_temporaryFile;
};

namespace {

// Lives on the task's thread: one request, its bytes into the temporary file, one outcome.
class Fetcher : public QObject {
public:
    explicit Fetcher(NoticeFetchThread* thread) : m_thread(thread), m_url(thread->options().url) {}

    ~Fetcher() override
    {
        // Stopped from outside: drop the request without reporting it.
        if (m_reply) {
            // Disconnecting first keeps the finished signal raised by abort() from reaching
            // replyFinished, which would log and quit.
            m_reply->disconnect(this);
            m_reply->abort();
        }
        removeTemporaryFile();
    }

    void begin()
    {
        const NoticeTask::Options& o = m_thread->options();
        const QString folder = o.temporaryFolder.isEmpty() ? QDir::tempPath() : o.temporaryFolder;
        m_file.setFileTemplate(QDir(folder).filePath(QStringLiteral("ostrilo-notices-XXXXXX.json")));
        // Kept beyond the QTemporaryFile object's life: the file is removed explicitly, and its
        // path is published so that stop() can remove it when the thread does not end.
        m_file.setAutoRemove(false);
        if (!m_file.open())
            return end(QStringLiteral("cannot make a temporary file in %1: %2").arg(folder, m_file.errorString()));
        m_thread->setTemporaryFile(m_file.fileName());

        m_network.setProxyFactory(new SystemProxies);
        m_network.setCookieJar(nullptr);
        QNetworkRequest request(m_url);
        // With this policy, each redirect waits in redirected() until redirectAllowed is emitted;
        // aborting instead of emitting stops the request.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        // Redirects are counted here: past Qt's own limit its reply ends without saying why.
        request.setMaximumRedirectsAllowed(2 * kMaxRedirects);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Ostrilo"));
        m_reply = m_network.get(request);
        // At most a byte over the limit is held: the transfer stops there instead of filling memory.
        m_reply->setReadBufferSize(kNoticeFileMaxBytes + 1);
        // Checks the count Qt reports, which also covers bodies sent without a Content-Length.
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
            if (received > kNoticeFileMaxBytes)
                refuse(QStringLiteral("the file is larger than %1 bytes").arg(kNoticeFileMaxBytes));
        });
        connect(m_reply, &QNetworkReply::redirected, this, &Fetcher::redirected);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &Fetcher::checkLength);
        connect(m_reply, &QNetworkReply::readyRead, this, &Fetcher::store);
        connect(m_reply, &QNetworkReply::finished, this, &Fetcher::replyFinished);
        m_deadline.setSingleShot(true);
        // The deadline covers the whole exchange, redirects included. Aborting through refuse lets
        // replyFinished report the timeout.
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            refuse(QStringLiteral("no complete answer within %1 s").arg(m_thread->options().timeoutMs / 1000.0));
        });
        m_deadline.start(o.timeoutMs);
    }

private:
    // Keeps only the first reason, so the message names the cause even when the abort raises
    // further errors. abort() triggers replyFinished, which ends the task with that reason.
    void refuse(const QString& reason)
    {
        if (m_failure.isEmpty())
            m_failure = reason;
        if (m_reply)
            m_reply->abort();
    }

    void redirected(const QUrl& target)
    {
        // A relative target is resolved against the address of the current hop.
        const QUrl absolute = m_reply->url().resolved(target);
        m_lastRedirect = absolute;
        // The count is checked before the server, so the sixth redirect is refused as a loop even
        // when it stays on the same server.
        if (++m_redirects > kMaxRedirects)
            refuse(QStringLiteral("the address redirects in a loop (more than %1 redirects, the last to %2)")
                       .arg(kMaxRedirects)
                       .arg(shown(absolute)));
        else if (sameServer(m_url, absolute))
            emit m_reply->redirectAllowed();
        else
            refuse(QStringLiteral("redirect to %1 refused: only the address's own server is followed").arg(shown(absolute)));
    }

    void checkLength()
    {
        if (!m_reply)  // a header signal queued before the answer ended
            return;
        // Refuses before any body is read when the announced length is already too large.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kNoticeFileMaxBytes)
            refuse(QStringLiteral("the file is larger than %1 bytes").arg(kNoticeFileMaxBytes));
    }

    void store()
    {
        if (!m_reply)
            return;
        const QByteArray chunk = m_reply->readAll();
        // Bytes are counted before writing, so the chunk that crosses the limit is refused and
        // none of it is stored.
        m_received += chunk.size();
        if (m_received > kNoticeFileMaxBytes)
            return refuse(QStringLiteral("the file is larger than %1 bytes").arg(kNoticeFileMaxBytes));
        // A short write or a failed flush ends the fetch with the file's error.
        if (m_file.write(chunk) != chunk.size() || !m_file.flush())
            refuse(QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString()));
    }

    void replyFinished()
    {
        // Stopped first, so the timeout cannot fire while the answer is being judged.
        m_deadline.stop();
        if (m_failure.isEmpty() && m_reply->error() == QNetworkReply::NoError)
            store();  // whatever arrived with the end of the answer
        // m_reply is cleared so that signals queued before the end see null and return, and so the
        // destructor has nothing to abort. The reply is deleted later because this runs inside its
        // own signal and is still read below.
        QNetworkReply* reply = std::exchange(m_reply, nullptr);
        reply->deleteLater();
        // A refusal wins over every status: its reason was recorded before abort() ended the
        // reply.
        if (!m_failure.isEmpty())
            return end(m_failure);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt ends a loop of redirects with no error and no final status (100, or none at all).
        if (reply->error() == QNetworkReply::TooManyRedirectsError
            || (m_redirects > 0 && reply->error() == QNetworkReply::NoError && status < 200))
            return end(QStringLiteral("the address redirects in a loop (%1 redirects, the last to %2)")
                           .arg(m_redirects)
                           .arg(shown(m_lastRedirect)));
        if (status / 100 == 3) {  // a redirect the network access would not follow (another scheme)
            const QByteArray location = reply->rawHeader("Location");
            const QUrl target = reply->url().resolved(QUrl(QString::fromUtf8(location)));
            return end(location.isEmpty() ? QStringLiteral("the server answered %1 without saying where to").arg(status)
                                          : QStringLiteral("redirect to %1 refused").arg(shown(target)));
        }
        // A status of 0 means there was no HTTP status at all; that case is left to the
        // network-error check below.
        if (status != 0 && status != 200)
            return end(QStringLiteral("the server answered %1 %2")
                           .arg(status)
                           .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        if (reply->error() != QNetworkReply::NoError)
            return end(reply->errorString());
        if (!m_file.seek(0))
            return end(QStringLiteral("cannot read back %1: %2").arg(m_file.fileName(), m_file.errorString()));
        QString error;
        // Reading one byte past the limit lets parseNoticeFile refuse an oversized file by its
        // size.
        std::optional<NoticeFile> file = parseNoticeFile(m_file.read(kNoticeFileMaxBytes + 1), &error);
        if (!file)
            return end(error);
        // The result is set before end() quits the loop, so it is in place when the owner reads it
        // after finished.
        m_thread->result = std::move(file);
        end({});
    }

    // The one place the task ends: a failure is logged in one line.
    void end(const QString& failure)
    {
        if (!failure.isEmpty())
            qCWarning(lcNotices).noquote() << "online notices:" << shown(m_url) << "-" << failure;
        removeTemporaryFile();
        m_thread->quit();
    }

    void removeTemporaryFile()
    {
        // Does nothing for a file never opened or already removed, so end() and the destructor may
        // both call it.
        if (m_file.fileName().isEmpty() || !m_file.exists())
            return;
        m_file.close();
        m_file.remove();
    }

    NoticeFetchThread* m_thread;
    const QUrl m_url;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr;
    QTemporaryFile m_file;
    QTimer m_deadline;
    qint64 m_received = 0;
    int m_redirects = 0;
    QUrl m_lastRedirect;
    QString m_failure;
};

} // namespace

// The Fetcher lives on run's stack, so it and its network manager belong to this thread and are
// destroyed here when the loop ends. Skipping exec() when stop() has already asked for an
// interruption lets run return at once; the destructor then aborts any request.
void NoticeFetchThread::run()
{
    Fetcher fetcher(this);
    fetcher.begin();
    if (!isInterruptionRequested())
        exec();
}

NoticeTask::NoticeTask(Options options, QObject* parent) : QObject(parent), m_options(std::move(options)) {}

NoticeTask::~NoticeTask()
{
    stop();
}

void NoticeTask::start()
{
    // A task runs once: after it has finished or been stopped, start() does nothing.
    if (m_thread || m_stopped)
        return;
    m_thread = new NoticeFetchThread(m_options);
    connect(m_thread, &QThread::finished, this, &NoticeTask::threadFinished);
    m_thread->start();
}

bool NoticeTask::isRunning() const
{
    return m_thread && !m_thread->isFinished();
}

QString NoticeTask::temporaryFile() const
{
    return m_thread ? m_thread->temporaryFile() : QString();
}

bool NoticeTask::stop(int waitMs)
{
    // Set first, so a later start() cannot begin another fetch.
    m_stopped = true;
    if (!m_thread)
        return true;
    NoticeFetchThread* thread = std::exchange(m_thread, nullptr);
    // Disconnected so that threadFinished never runs for a thread handed over here.
    thread->disconnect(this);
    thread->requestInterruption();
    thread->quit();
    // When the wait runs out, the thread is left to delete itself once it ends, and stop() returns
    // false.
    const bool ended = thread->wait(QDeadlineTimer(waitMs));
    const QString temporary = thread->temporaryFile();
    if (ended) {
        delete thread;
    } else {
        qCWarning(lcNotices).noquote() << "online notices: the task did not stop within" << waitMs << "ms";
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
    // The file is removed by its path in both cases, since the Fetcher may not have removed it
    // yet.
    if (!temporary.isEmpty())
        QFile::remove(temporary);
    return ended;
}

void NoticeTask::threadFinished()
{
    if (!m_thread)
        return;
    NoticeFetchThread* thread = std::exchange(m_thread, nullptr);
    // wait() makes sure run() has returned before its result is moved out.
    thread->wait();
    const std::optional<NoticeFile> result = std::move(thread->result);
    delete thread;
    // The task is spent: received comes first with the parsed file, then finished in every case.
    m_stopped = true;
    if (result)
        emit received(*result);
    emit finished();
}

} // namespace ostrilo
