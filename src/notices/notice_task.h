#pragma once
// The background task that fetches the notices file, on a thread of its own so the window never
// waits for the network. It uses Qt's network access with the system's proxy settings, stores
// what arrives in a temporary file (never more than the file's size limit), and hands a file
// that reads well to its owner. Any failure (no network, a refusing proxy, a timeout, a
// redirect to an address that may not be fetched, a wrong or oversized file) ends the task
// quietly with one line in the log.
#include "notices/notice_file.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace ostrilo {

class NoticeFetchThread;

class NoticeTask : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl url;
        int timeoutMs = 10000;    // the whole fetch, connection included
        QString temporaryFolder;  // empty: the system's folder for temporary files
    };

    explicit NoticeTask(Options options, QObject* parent = nullptr);
    ~NoticeTask() override;  // stops the task as stop() does

    void start();
    bool isRunning() const;

    // Stops the task and waits for its thread to end, at most `waitMs`; deletes the task's
    // temporary file if there is one. Returns whether the thread ended in time. Nothing is
    // handed over after a stop.
    bool stop(int waitMs = 2000);

    // The temporary file the task downloads into; empty before the download starts.
    QString temporaryFile() const;

signals:
    // A notices file that read well (on the owner's thread).
    void received(const ostrilo::NoticeFile& file);
    // The task has ended, with or without a file.
    void finished();

private:
    void threadFinished();

    Options m_options;
    NoticeFetchThread* m_thread = nullptr;
    bool m_stopped = false;
};

} // namespace ostrilo
