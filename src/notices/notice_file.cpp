#include "notices/notice_file.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace ostrilo {
namespace {

constexpr int kFormat = 1;
constexpr qsizetype kMaxTextLength = 500;

// Reads the optional string member `key` of `obj` into `out`; false (with `error`) when it is
// there but not a string.
bool optionalString(const QJsonObject& obj, const QString& where, const char* key, QString* out, QString* error)
{
    const QJsonValue v = obj.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isString()) {
        *error = QStringLiteral("%1 \"%2\" is not a text").arg(where, QLatin1String(key));
        return false;
    }
    *out = v.toString();
    return true;
}

bool optionalObject(const QJsonObject& obj, const char* key, QJsonObject* out, bool* present, QString* error)
{
    const QJsonValue v = obj.value(QLatin1String(key));
    *present = !v.isUndefined();
    if (!*present)
        return true;
    if (!v.isObject()) {
        *error = QStringLiteral("\"%1\" is not an object").arg(QLatin1String(key));
        return false;
    }
    *out = v.toObject();
    return true;
}

bool isHttpsAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

bool readAbout(const QJsonObject& root, NoticeFile* file, QString* error)
{
    QJsonObject about;
    bool present = false;
    if (!optionalObject(root, "about", &about, &present, error))
        return false;
    const struct {
        const char* key;
        QString* out;
    } fields[] = {{"homePage", &file->homePage}, {"contactPage", &file->contactPage}, {"makerPage", &file->makerPage}};
    for (const auto& f : fields) {
        if (!optionalString(about, QStringLiteral("about"), f.key, f.out, error))
            return false;
        if (!f.out->isEmpty() && !isAboutAddress(*f.out)) {
            *error = QStringLiteral("about \"%1\" is not an https or mailto address").arg(QLatin1String(f.key));
            return false;
        }
    }
    return true;
}

bool readNotice(const QJsonObject& root, NoticeFile* file, QString* error)
{
    QJsonObject obj;
    bool present = false;
    if (!optionalObject(root, "notice", &obj, &present, error))
        return false;
    if (!present)
        return true;
    NoticeFile::Notice n;
    if (!optionalString(obj, QStringLiteral("notice"), "id", &n.id, error)
        || !optionalString(obj, QStringLiteral("notice"), "text", &n.text, error)
        || !optionalString(obj, QStringLiteral("notice"), "link", &n.link, error))
        return false;
    static const QRegularExpression kId(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    if (!kId.match(n.id).hasMatch()) {
        *error = QStringLiteral("notice \"id\" must be 1 to 64 letters, digits, '.', '_' or '-'");
        return false;
    }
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
    QJsonObject obj;
    bool present = false;
    if (!optionalObject(root, "latest", &obj, &present, error))
        return false;
    if (!present)
        return true;
    NoticeFile::Release r;
    if (!optionalString(obj, QStringLiteral("latest"), "version", &r.version, error)
        || !optionalString(obj, QStringLiteral("latest"), "download", &r.download, error))
        return false;
    if (!compareVersions(r.version, r.version)) {
        *error = QStringLiteral("latest \"version\" is not a version number such as 1.2.0");
        return false;
    }
    if (!isHttpsAddress(r.download)) {
        *error = QStringLiteral("latest \"download\" is not an https address");
        return false;
    }
    file->latest = r;
    return true;
}

std::optional<QList<qulonglong>> versionParts(const QString& v)
{
    static const QRegularExpression kVersion(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    if (!kVersion.match(v).hasMatch())
        return std::nullopt;
    QList<qulonglong> parts;
    for (const QString& p : v.split(u'.'))
        parts << p.toULongLong();
    while (parts.size() < 4)
        parts << 0;
    return parts;
}

} // namespace

std::optional<NoticeFile> parseNoticeFile(const QByteArray& bytes, QString* error)
{
    error->clear();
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
    if (format.toInt(-1) != kFormat) {
        *error = QStringLiteral("\"format\" is not %1").arg(kFormat);
        return std::nullopt;
    }
    NoticeFile file;
    if (!readAbout(root, &file, error) || !readNotice(root, &file, error) || !readLatest(root, &file, error))
        return std::nullopt;
    return file;
}

bool isFetchableAddress(const QUrl& url)
{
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
    return url.scheme() == u"mailto" && !url.path().isEmpty();
}

std::optional<int> compareVersions(const QString& a, const QString& b)
{
    const auto pa = versionParts(a);
    const auto pb = versionParts(b);
    if (!pa || !pb)
        return std::nullopt;
    if (*pa == *pb)
        return 0;
    return *pa < *pb ? -1 : 1;
}

std::optional<NoticeToShow> noticeToShow(const NoticeFile& file, const QString& ourVersion,
                                         const QStringList& dismissed)
{
    if (file.latest) {
        const auto cmp = compareVersions(file.latest->version, ourVersion);
        const QString id = QStringLiteral("version-") + file.latest->version;
        if (cmp && *cmp > 0 && !dismissed.contains(id))
            return NoticeToShow{id,
                                QStringLiteral("Ostrilo %1 is available (this is version %2).")
                                    .arg(file.latest->version, ourVersion),
                                file.latest->download, true};
    }
    if (file.notice && !dismissed.contains(file.notice->id))
        return NoticeToShow{file.notice->id, file.notice->text, file.notice->link, false};
    return std::nullopt;
}

} // namespace ostrilo
