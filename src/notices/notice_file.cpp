/*
 * Checks a downloaded notices file part by part and decides what, if anything, the notice bar
 * shows. parseNoticeFile limits the size, parses the JSON and insists on the format number. It
 * then runs readAbout, readNotice and readLatest in that order on one NoticeFile; the first that
 * fails stops the rest, and its message becomes the error. Each reader goes through readSection
 * for the type checks and then tests its own values, so a notice or release is stored only when it
 * passes whole. Version numbers become four-number lists so that compareVersions can order them,
 * and noticeToShow uses it to weigh the offer against the notice.
 */
#include "notices/notice_file.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <span>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // Gives Say::tr with the translation context "Notices", where the offer's sentence is looked
    // up.
    Q_DECLARE_TR_FUNCTIONS(Notices)
};

// The only value of the file's "format" member that is accepted.
constexpr int kFormat = 1;
// The longest notice text, counted after trimming, in QString units.
constexpr qsizetype kMaxTextLength = 500;

// One text member to read: its key in the section and the string that receives its value.
struct Field {
    const char* key;
    QString* out;
};

// Reads the optional object `section` of the file and its text members into `fields`;
// `present` tells whether the section is there. False, with `error`, for a wrong type.
bool readSection(const QJsonObject& root, const char* section, std::span<const Field> fields, bool* present,
                 QString* error)
{
    const QJsonValue value = root.value(QLatin1String(section));
    *present = !value.isUndefined();
    // A missing section is not an error: every section is optional, and its fields keep their
    // empty values.
    if (!*present)
        return true;
    if (!value.isObject()) {
        *error = QStringLiteral("\"%1\" is not an object").arg(QLatin1String(section));
        return false;
    }
    const QJsonObject obj = value.toObject();
    // Members not listed in `fields` are ignored, and a missing member leaves its target
    // untouched, so the about section may give any of its three addresses.
    for (const Field& f : fields) {
        const QJsonValue member = obj.value(QLatin1String(f.key));
        if (member.isUndefined())
            continue;
        if (!member.isString()) {
            *error = QStringLiteral("%1 \"%2\" is not a text").arg(QLatin1String(section), QLatin1String(f.key));
            return false;
        }
        *f.out = member.toString();
    }
    return true;
}

// An empty string fails this test, so a release without a download address is refused.
bool isHttpsAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

bool readAbout(const QJsonObject& root, NoticeFile* file, QString* error)
{
    const Field fields[] = {{"homePage", &file->homePage}, {"contactPage", &file->contactPage},
                            {"makerPage", &file->makerPage}};
    bool present = false;
    if (!readSection(root, "about", fields, &present, error))
        return false;
    // An empty address is allowed; any other must pass isAboutAddress.
    for (const Field& f : fields)
        if (!f.out->isEmpty() && !isAboutAddress(*f.out)) {
            *error = QStringLiteral("about \"%1\" is not an https or mailto address").arg(QLatin1String(f.key));
            return false;
        }
    return true;
}

bool readNotice(const QJsonObject& root, NoticeFile* file, QString* error)
{
    NoticeFile::Notice n;
    const Field fields[] = {{"id", &n.id}, {"text", &n.text}, {"link", &n.link}};
    bool present = false;
    if (!readSection(root, "notice", fields, &present, error))
        return false;
    if (!present)
        return true;
    // An empty or missing id fails this pattern, so every stored notice has an id it can be
    // dismissed by.
    static const QRegularExpression kId(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    if (!kId.match(n.id).hasMatch()) {
        *error = QStringLiteral("notice \"id\" must be 1 to 64 letters, digits, '.', '_' or '-'");
        return false;
    }
    // Trimmed first, so a text of only spaces counts as empty; the trimmed text is the one kept.
    n.text = n.text.trimmed();
    if (n.text.isEmpty() || n.text.size() > kMaxTextLength) {
        *error = QStringLiteral("notice \"text\" must hold 1 to %1 characters").arg(kMaxTextLength);
        return false;
    }
    if (!n.link.isEmpty() && !isHttpsAddress(n.link)) {
        *error = QStringLiteral("notice \"link\" is not an https address");
        return false;
    }
    file->notice = n;
    return true;
}

bool readLatest(const QJsonObject& root, NoticeFile* file, QString* error)
{
    NoticeFile::Release r;
    const Field fields[] = {{"version", &r.version}, {"download", &r.download}};
    bool present = false;
    if (!readSection(root, "latest", fields, &present, error))
        return false;
    if (!present)
        return true;
    // Comparing the version with itself gives a value only when it parses, so this checks its form
    // alone.
    if (!compareVersions(r.version, r.version)) {
        *error = QStringLiteral("latest \"version\" is not a version number such as 1.2.0");
        return false;
    }
    // The download address is required: an empty one fails this test.
    if (!isHttpsAddress(r.download)) {
        *error = QStringLiteral("latest \"download\" is not an https address");
        return false;
    }
    file->latest = r;
    return true;
}

std::optional<QList<qulonglong>> versionParts(const QString& v)
{
    // One to four parts of at most nine digits each, so every part fits in a qulonglong.
    static const QRegularExpression kVersion(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    if (!kVersion.match(v).hasMatch())
        return std::nullopt;
    QList<qulonglong> parts;
    for (const QString& p : v.split(u'.'))
        parts << p.toULongLong();
    // Padding to four parts turns "1.2" into 1, 2, 0, 0, which equals "1.2.0". The lists then
    // compare part by part, so 1.10 (1, 10, 0, 0) is newer than 1.9 (1, 9, 0, 0).
    while (parts.size() < 4)
        parts << 0;
    return parts;
}

} // namespace

std::optional<NoticeFile> parseNoticeFile(const QByteArray& bytes, QString* error)
{
    error->clear();
    // The size is checked before parsing, so an oversized body never reaches the JSON parser.
    if (bytes.size() > kNoticeFileMaxBytes) {
        *error = QStringLiteral("the file is larger than %1 bytes").arg(kNoticeFileMaxBytes);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON: %1 at byte %2").arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the file is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    const QJsonValue format = root.value(QStringLiteral("format"));
    // toInt(-1) yields -1 for a missing, text or fractional value, so only the number 1 passes.
    if (format.toInt(-1) != kFormat) {
        *error = QStringLiteral("\"format\" is not %1").arg(kFormat);
        return std::nullopt;
    }
    NoticeFile file;
    // Short-circuiting stops at the first failing section and leaves its message in `error`.
    if (!readAbout(root, &file, error) || !readNotice(root, &file, error) || !readLatest(root, &file, error))
        return std::nullopt;
    return file;
}

bool isFetchableAddress(const QUrl& url)
{
    // An address with a user name or password is never fetched.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QHostAddress host(url.host());
    return url.host() == u"localhost" || (!host.isNull() && host.isLoopback());
}

bool isAboutAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (url.scheme() == u"https")
        return !url.host().isEmpty();
    // For mailto the path is the mail address, so an empty one is refused.
    return url.scheme() == u"mailto" && !url.path().isEmpty();
}

std::optional<int> compareVersions(const QString& a, const QString& b)
{
    const auto pa = versionParts(a);
    const auto pb = versionParts(b);
    // Gives nothing when either version fails to parse; otherwise -1, 0 or 1, like the sign of a −
    // b.
    if (!pa || !pb)
        return std::nullopt;
    if (*pa == *pb)
        return 0;
    return *pa < *pb ? -1 : 1;
}

std::optional<NoticeToShow> noticeToShow(const NoticeFile& file, const QString& ourVersion,
                                         const QStringList& dismissed)
{
    // The offer comes first. Its id carries the version, so dismissing the offer of 1.3 still lets
    // 1.4 be offered. An offer that is older, equal, unparsable or dismissed falls through to the
    // notice.
    if (file.latest) {
        const auto cmp = compareVersions(file.latest->version, ourVersion);
        const QString id = QStringLiteral("version-") + file.latest->version;
        if (cmp && *cmp > 0 && !dismissed.contains(id))
            return NoticeToShow{id,
                                Say::tr("Ostrilo %1 is available (this is version %2).")
                                    .arg(file.latest->version, ourVersion),
                                file.latest->download, true};
    }
    if (file.notice && !dismissed.contains(file.notice->id))
        return NoticeToShow{file.notice->id, file.notice->text, file.notice->link, false};
    return std::nullopt;
}

} // namespace ostrilo
