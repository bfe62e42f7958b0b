#pragma once
// The notices file: a small JSON document on the web (see docs/notices.md) that gives the
// About window's three addresses and either a notice or the offer of a newer version.
// Reading it is all-or-nothing: a file with any wrong part is refused as a whole.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace ostrilo {

// Largest notices file accepted, in bytes.
inline constexpr qint64 kNoticeFileMaxBytes = 64 * 1024;

struct NoticeFile {
    // Addresses behind the About window's buttons; empty when the file does not give one.
    QString homePage;
    QString contactPage;
    QString makerPage;

    struct Notice {
        QString id;    // remembered when the user asks not to see it again
        QString text;  // plain text, one short paragraph
        QString link;  // optional https address with more to read
    };
    std::optional<Notice> notice;

    struct Release {
        QString version;   // "1.2", "1.2.3"...
        QString download;  // https address of the download page
    };
    std::optional<Release> latest;
};

// The file parsed, or nothing with `error` naming what is wrong.
std::optional<NoticeFile> parseNoticeFile(const QByteArray& bytes, QString* error);

// Whether the notices file may be fetched from `url`: https to any host, plain http only to a
// loopback address (local test servers). Also applies to every redirect.
bool isFetchableAddress(const QUrl& url);

// Whether `address` may sit behind an About button: a valid https or mailto address.
bool isAboutAddress(const QString& address);

// Compares two version numbers of one to four dot-separated parts ("1.2" == "1.2.0");
// nothing when either is not such a number.
std::optional<int> compareVersions(const QString& a, const QString& b);

// What the bar at the bottom of the main window shows.
struct NoticeToShow {
    QString id;           // the notice's id, or "version-<number>" for an offer
    QString text;
    QString link;         // may be empty
    bool offer = false;   // the offer of a newer version rather than a notice
};

// The offer of a newer version when the file names one newer than `ourVersion`, otherwise its
// notice; nothing when there is neither or the user asked not to see it again (`dismissed`).
std::optional<NoticeToShow> noticeToShow(const NoticeFile& file, const QString& ourVersion,
                                         const QStringList& dismissed);

} // namespace ostrilo
