#pragma once
// Online notices in the main window: the bar across the bottom of the window that shows a notice
// or the offer of a newer version, and the check behind it, which runs once the window has
// been shown, at most once a day and only when the user has turned it on in the About window.
#include "notices/notice_file.h"
#include "ui/about_form.h"

#include <QFrame>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class QToolButton;

namespace ostrilo {

class NoticeTask;

// A non-modal bar: the text, a button for its link, "Don't show this again" and a close button.
class NoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit NoticeBar(QWidget* parent = nullptr);

    void setNotice(const NoticeToShow& notice);
    const NoticeToShow& notice() const { return m_notice; }

    QLabel* TextLabel;
    QPushButton* LinkBt;
    QPushButton* DismissBt;
    QToolButton* CloseBt;

signals:
    void closed();
    void dismissed(const QString& id);

private:
    NoticeToShow m_notice;
};

// Runs the online notices for a window, which places the bar (bar()) in its layout, across its
// whole width; showing the bar changes neither the window's size nor its limits.
class NoticesCheck : public QObject {
    Q_OBJECT
public:
    explicit NoticesCheck(QWidget* window);
    ~NoticesCheck() override;

    // The window has been shown for the first time: the check starts once it has painted.
    void windowShown();
    // The window closes: the task is stopped and waited for (at most 2 s) and its temporary
    // file deleted.
    void stop();
    // While held (a print run), a notice that arrives waits until the hold ends.
    void setHeld(bool held);

    // The About window's check box: offered only when there is an address to check.
    bool offered() const;
    bool enabled() const;
    // The user's choice; turning it on starts a check when one is due today.
    void setEnabled(bool enabled);

    // Shows `notice` in the bar, at once or when the hold ends.
    void showNotice(const NoticeToShow& notice);

    NoticeBar* bar() const { return m_bar; }
    NoticeTask* task() const { return m_task; }

signals:
    // The notices file gave new addresses for the About window (already stored).
    void aboutChanged(const ostrilo::AboutSettings& about);

private:
    void startIfDue();
    void received(const NoticeFile& file);
    void present();
    void hideBar();

    QWidget* m_window;
    NoticeBar* m_bar;
    NoticeTask* m_task = nullptr;
    bool m_shown = false;
    bool m_held = false;
    std::optional<NoticeToShow> m_waiting;  // arrived during a hold
};

} // namespace ostrilo
