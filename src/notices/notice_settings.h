#pragma once
// Whether and where the program looks for online notices, held as plain settings in the
// group "Notices" of the program's settings:
//   Enabled    the user's choice in the About window (off until the user turns it on)
//   Url        the address of the notices file; missing: the address built into the program
//   LastCheck  the day of the last check (ISO date); at most one check a day
//   Dismissed  ids of the notices the user asked not to see again
// The environment variable OSTRILO_NOTICES_URL gives the address for one run and turns the
// check on for that run.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

class QSettings;

namespace ostrilo {

struct NoticeCheck {
    QUrl url;           // the notices file to fetch
    bool due = false;   // whether to fetch it now
    QString problem;    // why a check that is on cannot be made (an address refused)
};

// The address of the notices file built into the program (may be empty).
QString builtInNoticesAddress();

// The address of the notices file in force: OSTRILO_NOTICES_URL, the setting, or the built-in
// one, in that order; empty when there is none.
QString noticesAddress(const QSettings& settings);

// Whether the check box that turns the notices on is offered: only when there is an address.
bool noticesOffered(const QSettings& settings);

// The user's choice as stored (the environment variable does not change it).
bool noticesEnabled(const QSettings& settings);
void setNoticesEnabled(QSettings& settings, bool enabled);

// Whether to fetch the notices file now, on `today`: the check is on (setting or environment),
// there is an address that may be fetched, and no check has been made on that day yet.
NoticeCheck plannedNoticeCheck(const QSettings& settings, const QDate& today);

// Remembers that the check of `day` has been made (whatever its outcome).
void recordNoticeCheck(QSettings& settings, const QDate& day);

QStringList dismissedNotices(const QSettings& settings);
void dismissNotice(QSettings& settings, const QString& id);

} // namespace ostrilo
