/*
 * Reads and writes the notices settings and combines them with the environment into the plan for
 * today's check. noticesAddress picks the address the other functions use. plannedNoticeCheck
 * decides from that address and the stored day whether a fetch is due, and recordNoticeCheck
 * stores the day once the check is made. dismissNotice keeps the bounded list of ids that
 * noticeToShow is given.
 */
#include "notices/notice_settings.h"

#include "notices/notice_file.h"

#include <QSettings>

namespace ostrilo {
namespace {

const QString kEnabled = QStringLiteral("Notices/Enabled");
const QString kUrl = QStringLiteral("Notices/Url");
const QString kLastCheck = QStringLiteral("Notices/LastCheck");
const QString kDismissed = QStringLiteral("Notices/Dismissed");
constexpr qsizetype kMaxDismissed = 50;

QString environmentAddress()
{
    return qEnvironmentVariable("OSTRILO_NOTICES_URL").trimmed();
}

} // namespace

QString builtInNoticesAddress()
{
    // QStringLiteral needs a string literal, so the macro must expand to one; an empty literal
    // leaves the program without a built-in address.
    return QStringLiteral(OSTRILO_BUILTIN_NOTICES_URL);
}

QString noticesAddress(const QSettings& settings)
{
    if (const QString env = environmentAddress(); !env.isEmpty())
        return env;
    if (const QString stored = settings.value(kUrl).toString().trimmed(); !stored.isEmpty())
        return stored;
    return builtInNoticesAddress();
}

bool noticesOffered(const QSettings& settings)
{
    return !noticesAddress(settings).isEmpty();
}

bool noticesEnabled(const QSettings& settings)
{
    return settings.value(kEnabled, false).toBool();
}

void setNoticesEnabled(QSettings& settings, bool enabled)
{
    settings.setValue(kEnabled, enabled);
}

NoticeCheck plannedNoticeCheck(const QSettings& settings, const QDate& today)
{
    NoticeCheck check;
    const QString address = noticesAddress(settings);
    // An address from the environment turns the check on even when the stored choice is off.
    const bool on = !environmentAddress().isEmpty() || noticesEnabled(settings);
    if (!on || address.isEmpty())
        return check;
    check.url = QUrl(address, QUrl::StrictMode);
    if (!isFetchableAddress(check.url)) {
        // Shown without what stands before "@": an address may carry a password.
        const QUrl loose(address, QUrl::TolerantMode);
        // When even the tolerant parse fails, the message reads "the address given is refused".
        check.problem = QStringLiteral("the address %1 is refused: only https (or http to this computer) without a "
                                       "name or password is fetched")
                            .arg(loose.isValid() ? loose.toDisplayString(QUrl::RemoveUserInfo) : QStringLiteral("given"));
        return check;
    }
    // A missing or unreadable LastCheck gives an invalid date, which never equals today, so the
    // first check is due.
    check.due = QDate::fromString(settings.value(kLastCheck).toString(), Qt::ISODate) != today;
    return check;
}

void recordNoticeCheck(QSettings& settings, const QDate& day)
{
    settings.setValue(kLastCheck, day.toString(Qt::ISODate));
}

QStringList dismissedNotices(const QSettings& settings)
{
    return settings.value(kDismissed).toStringList();
}

void dismissNotice(QSettings& settings, const QString& id)
{
    QStringList ids = dismissedNotices(settings);
    if (ids.contains(id))
        return;
    ids << id;
    // Only the newest 50 ids are kept: adding a 51st drops the oldest.
    if (ids.size() > kMaxDismissed)
        ids = ids.mid(ids.size() - kMaxDismissed);
    settings.setValue(kDismissed, ids);
}

} // namespace ostrilo
