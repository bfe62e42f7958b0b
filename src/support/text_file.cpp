#include "support/text_file.h"

#include "support/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace ostrilo {

namespace {

// Windows-1252 bytes 0x80..0x9F; the five bytes the code page leaves undefined map to the
// C1 control characters of the same value, so every byte has a character and back.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encodeCp1252(const QString& text, bool* representable)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int byte = -1;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = c;
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kCp1252High[k] == c) {
                    byte = 0x80 + k;
                    break;
                }
            }
        }
        if (byte < 0) {
            all = false;
            byte = '?';
        }
        out[i] = static_cast<char>(byte);
    }
    if (representable)
        *representable = all;
    return out;
}

// UTF-16 is copied unit by unit, so even unpaired surrogates survive a round trip. A last odd
// byte cannot be a unit; it is kept as the character of its value rather than dropped.
QString decodeUtf16(const char* data, qsizetype size, bool bigEndian)
{
    const qsizetype units = size / 2;
    QString out(units + (size % 2), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < units; ++i) {
        const auto a = static_cast<unsigned char>(data[2 * i]);
        const auto b = static_cast<unsigned char>(data[2 * i + 1]);
        d[i] = QChar(bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a));
    }
    if (size % 2)
        d[units] = QChar(static_cast<unsigned char>(data[size - 1]));
    return out;
}

QByteArray encodeUtf16(const QString& text, bool bigEndian)
{
    QByteArray out;
    out.resize(2 * (text.size() + 1));
    char* d = out.data();
    auto put = [&](qsizetype at, char16_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        d[2 * at] = bigEndian ? hi : lo;
        d[2 * at + 1] = bigEndian ? lo : hi;
    };
    put(0, 0xFEFF);
    for (qsizetype i = 0; i < text.size(); ++i)
        put(i + 1, text[i].unicode());
    return out;
}

// The bytes as UTF-8 when they are valid UTF-8 (`valid` true); otherwise byte by byte as
// Windows-1252, so no invalid byte is lost to a replacement character.
QString decodeUtf8OrCp1252(const QByteArray& bytes, bool& valid)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = dec.decode(bytes);
    valid = !dec.hasError();
    return valid ? text : decodeCp1252(bytes);
}

bool startsWith(const QByteArray& bytes, const char* mark, qsizetype n)
{
    return bytes.size() >= n && std::equal(mark, mark + n, bytes.constData());
}

[[noreturn]] void failOpen(const QString& path, const QString& reason)
{
    throw Error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

} // namespace

QString textEncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf8Bom: return QStringLiteral("UTF-8 with byte-order mark");
    case TextEncoding::Utf16LE: return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE: return QStringLiteral("UTF-16 BE");
    case TextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    }
    return {};
}

QString decodeText(const QByteArray& bytes, TextEncoding* encoding)
{
    TextEncoding found;
    QString text;
    bool valid = true;
    if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
        // A marked file whose bytes are not valid UTF-8 after all still counts as marked UTF-8.
        found = TextEncoding::Utf8Bom;
        text = decodeUtf8OrCp1252(bytes.mid(3), valid);
    } else if (startsWith(bytes, "\xFF\xFE", 2)) {
        found = TextEncoding::Utf16LE;
        text = decodeUtf16(bytes.constData() + 2, bytes.size() - 2, false);
    } else if (startsWith(bytes, "\xFE\xFF", 2)) {
        found = TextEncoding::Utf16BE;
        text = decodeUtf16(bytes.constData() + 2, bytes.size() - 2, true);
    } else {
        text = decodeUtf8OrCp1252(bytes, valid);
        found = valid ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    }
    if (encoding)
        *encoding = found;
    return text;
}

QByteArray encodeText(const QString& text, TextEncoding encoding, bool* representable)
{
    if (representable)
        *representable = true;
    switch (encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: return encodeUtf16(text, false);
    case TextEncoding::Utf16BE: return encodeUtf16(text, true);
    case TextEncoding::Windows1252: return encodeCp1252(text, representable);
    }
    return {};
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.sliced(start, i - start).toString());
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

QByteArray readFileBytes(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.exists() && info.isDir())
        failOpen(path, QStringLiteral("It is a folder, not a file."));
    // Devices and pipes could block or never end; only regular files are read.
    if (info.exists() && !info.isFile())
        failOpen(path, QStringLiteral("It is not a regular file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failOpen(path, file.errorString());
    auto tooLarge = [&] {
        failOpen(path, QStringLiteral("The file is larger than %1 bytes.").arg(maxBytes));
    };
    if (file.size() > maxBytes)
        tooLarge();
    QByteArray bytes;
    bytes.reserve(file.size());
    char chunk[64 * 1024];
    qint64 got;
    while ((got = file.read(chunk, sizeof chunk)) > 0) {
        if (bytes.size() + got > maxBytes)
            tooLarge();  // it grew while being read
        bytes.append(chunk, got);
    }
    if (got < 0)
        failOpen(path, file.errorString());
    return bytes;
}

TextFileContent readTextFile(const QString& path, qint64 maxBytes)
{
    TextFileContent content;
    content.lines = splitLines(decodeText(readFileBytes(path, maxBytes), &content.encoding));
    return content;
}

TextEncoding writeTextFile(const QString& path, const QString& text, TextEncoding encoding)
{
    bool representable = true;
    QByteArray bytes = encodeText(text, encoding, &representable);
    if (!representable) {
        encoding = TextEncoding::Utf8Bom;
        bytes = encodeText(text, encoding);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    return encoding;
}

TextEncoding writeLinesFile(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return writeTextFile(path, text, encoding);
}

} // namespace ostrilo
