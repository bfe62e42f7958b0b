/*
 * Shows an online notice in a bar across the window and runs the check that fetches it.
 * NoticesCheck owns the bar and hides it at once. The first time the window is shown, the check is
 * put off until the event loop runs; it starts a NoticeTask only when the settings say a check is
 * due. A received file can update the About addresses, and may yield one notice. That notice waits
 * in m_waiting and goes onto the bar only while the check is not held, so setHeld(false) shows a
 * notice that arrived meanwhile.
 */
#include "ui/notice_bar.h"

#include "notices/notice_settings.h"
#include "notices/notice_task.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

namespace ostrilo {

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("NoticeBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 248, 220));
    setPalette(pal);

    TextLabel = new QLabel(this);
    TextLabel->setObjectName(QStringLiteral("NoticeTextLabel"));
    // Plain text keeps notice text from the network from being read as rich text or links.
    TextLabel->setTextFormat(Qt::PlainText);
    TextLabel->setWordWrap(true);
    TextLabel->setMinimumWidth(120);
    LinkBt = new QPushButton(this);
    LinkBt->setObjectName(QStringLiteral("NoticeLinkBt"));
    DismissBt = new QPushButton(tr("&Don't show this again"), this);
    DismissBt->setObjectName(QStringLiteral("NoticeDismissBt"));
    CloseBt = new QToolButton(this);
    CloseBt->setObjectName(QStringLiteral("NoticeCloseBt"));
    CloseBt->setText(QStringLiteral("\u2715"));
    CloseBt->setToolTip(tr("Close"));
    CloseBt->setAccessibleName(tr("Close the notice"));
    CloseBt->setAutoRaise(true);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(LinkBt), static_cast<QAbstractButton*>(DismissBt),
                               static_cast<QAbstractButton*>(CloseBt)})
        b->setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 4, 3);
    row->addWidget(TextLabel, 1);
    row->addWidget(LinkBt);
    row->addWidget(DismissBt);
    row->addWidget(CloseBt);

    // The button opens the link of the notice the bar shows at the time of the click.
    connect(LinkBt, &QPushButton::clicked, this, [this] { openAddress(m_notice.link); });
    connect(DismissBt, &QPushButton::clicked, this, [this] { emit dismissed(m_notice.id); });
    connect(CloseBt, &QToolButton::clicked, this, &NoticeBar::closed);
}

void NoticeBar::setNotice(const NoticeToShow& notice)
{
    m_notice = notice;
    TextLabel->setText(notice.text);
    TextLabel->setToolTip(notice.text);
    // The button's wording depends on the offer flag, and the button is hidden when the notice has
    // no link.
    LinkBt->setText(notice.offer ? tr("Download") : tr("Read more"));
    LinkBt->setVisible(!notice.link.isEmpty());
}

NoticesCheck::NoticesCheck(QWidget* window) : QObject(window), m_window(window), m_bar(new NoticeBar(window))
{
    m_bar->hide();
    connect(m_bar, &NoticeBar::closed, this, &NoticesCheck::hideBar);
    // Dismissing stores the notice's id in the settings before hiding the bar; closing only hides
    // it and records nothing.
    connect(m_bar, &NoticeBar::dismissed, this, [this](const QString& id) {
        QSettings settings;
        dismissNotice(settings, id);
        hideBar();
    });
}

NoticesCheck::~NoticesCheck()
{
    stop();
}

void NoticesCheck::windowShown()
{
    // Only the first showing of the window starts a check.
    if (m_shown)
        return;
    m_shown = true;
    // After the first painting: the window never waits for the check.
    QTimer::singleShot(0, this, &NoticesCheck::startIfDue);
}

void NoticesCheck::startIfDue()
{
    // While a task exists, no second check is started.
    if (m_task)
        return;
    QSettings settings;
    const NoticeCheck check = plannedNoticeCheck(settings, QDate::currentDate());
    // A problem in the planned check is only logged; whether a check runs depends on the due flag
    // alone.
    if (!check.problem.isEmpty())
        qWarning("online notices: %s", qPrintable(check.problem));
    if (!check.due)
        return;
    // The date is recorded before the task starts, whether or not the request then succeeds.
    recordNoticeCheck(settings, QDate::currentDate());
    m_task = new NoticeTask({check.url, 10000, {}}, this);
    connect(m_task, &NoticeTask::received, this, &NoticesCheck::received);
    m_task->start();
}

void NoticesCheck::stop()
{
    if (m_task)
        m_task->stop(2000);
}

void NoticesCheck::received(const NoticeFile& file)
{
    QSettings settings;
    AboutSettings about = AboutSettings::load(settings);
    const AboutSettings before = about;
    // An address replaces the stored one only when the file gives a non-empty value; an empty
    // value keeps the stored address.
    for (auto [given, held] : {std::pair{&file.homePage, &about.homePage}, std::pair{&file.contactPage, &about.contactPage},
                               std::pair{&file.makerPage, &about.makerPage}})
        if (!given->isEmpty())
            *held = *given;
    // The addresses are saved and aboutChanged is emitted only when at least one of them changed.
    if (about.homePage != before.homePage || about.contactPage != before.contactPage
        || about.makerPage != before.makerPage) {
        about.saveAddresses(settings);
        emit aboutChanged(about);
    }
    if (const auto notice = noticeToShow(file, QStringLiteral(OSTRILO_VERSION), dismissedNotices(settings)))
        showNotice(*notice);
}

void NoticesCheck::showNotice(const NoticeToShow& notice)
{
    // A newer notice replaces one still waiting, so only the latest is kept.
    m_waiting = notice;
    if (!m_held)
        present();
}

void NoticesCheck::setHeld(bool held)
{
    m_held = held;
    if (!held)
        present();
}

void NoticesCheck::present()
{
    if (!m_waiting)
        return;
    // Taking the notice out of m_waiting makes each notice go onto the bar once; later calls find
    // nothing waiting.
    m_bar->setNotice(*std::exchange(m_waiting, std::nullopt));
    m_bar->show();
}

void NoticesCheck::hideBar()
{
    m_bar->hide();
}

bool NoticesCheck::offered() const
{
    return noticesOffered(QSettings());
}

bool NoticesCheck::enabled() const
{
    return noticesEnabled(QSettings());
}

void NoticesCheck::setEnabled(bool enabled)
{
    // Nothing changes unless notices were offered and the wanted state differs from the stored
    // one.
    if (!offered() || enabled == this->enabled())
        return;
    {
        QSettings settings;
        setNoticesEnabled(settings, enabled);
    }
    // Turned on after the window was shown, the check runs now; before that, windowShown starts
    // it.
    if (enabled && m_shown)
        startIfDue();
}

} // namespace ostrilo
