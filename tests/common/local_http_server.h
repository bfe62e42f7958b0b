#pragma once
// A small HTTP server on the loopback address for the notices tests: each path answers with
// the raw bytes it was given (status line, headers, body), or holds the connection open.
#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace ostrilo::test {

class LocalHttpServer : public QObject {
public:
    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                ++connections;
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    m_requests.remove(s);
                    s->deleteLater();
                });
            }
        });
    }

    ~LocalHttpServer() override
    {
        // Connections still held open go first, without telling this server.
        for (QTcpSocket* s : m_server.findChildren<QTcpSocket*>()) {
            s->disconnect(this);
            delete s;
        }
    }

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // A whole answer: status, headers with the body's length, the body.
    void serve(const QString& path, const QByteArray& body, const QByteArray& status = "200 OK",
               const QByteArray& headers = {})
    {
        m_answers[path] = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }
    // Raw bytes sent as they stand; with `hold` the connection then stays open and silent.
    void serveRaw(const QString& path, const QByteArray& bytes, bool hold)
    {
        m_answers[path] = bytes;
        if (hold)
            m_held << path;
    }
    void redirect(const QString& path, const QString& target)
    {
        serve(path, {}, "302 Found", "Location: " + target.toUtf8() + "\r\n");
    }

    int connections = 0;
    QList<QByteArray> requestLines;

private:
    void answer(QTcpSocket* s)
    {
        m_requests[s] += s->readAll();
        const QByteArray& request = m_requests[s];
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray line = request.left(request.indexOf("\r\n"));
        requestLines << line;
        const QString path = QString::fromLatin1(line.split(' ').value(1));
        s->write(m_answers.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
        s->flush();
        if (!m_held.contains(path))
            s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, QByteArray> m_answers;
    QList<QString> m_held;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

} // namespace ostrilo::test
