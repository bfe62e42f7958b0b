#include "support/text_file.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};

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
    throw Error(Say::tr("Cannot open file \"%1\". %2").arg(path, reason));
}

} // namespace

QString textEncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf8Bom: return Say::tr("UTF-8 with byte-order mark");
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

namespace {

QString tooLarge(qint64 maxBytes)
{
    return Say::tr("The file is larger than %1 bytes.").arg(maxBytes);
}

// Opens a regular file for reading, with the messages of readTextFile.
void openRegularFile(QFile& file, const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.exists() && info.isDir())
        failOpen(path, Say::tr("It is a folder, not a file."));
    // Devices and pipes could block or never end; only regular files are read.
    if (info.exists() && !info.isFile())
        failOpen(path, Say::tr("It is not a regular file."));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        failOpen(path, file.errorString());
    if (file.size() > maxBytes)
        failOpen(path, tooLarge(maxBytes));
}

// Where the bytes `data[0, n)` stop holding whole UTF-8 sequences: a sequence the next chunk
// completes is left for it.
qsizetype completeUtf8(const char* data, qsizetype n)
{
    for (qsizetype k = 1; k <= 3 && k <= n; ++k) {
        const auto b = static_cast<unsigned char>(data[n - k]);
        if ((b & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back for its lead
        if (b >= 0xC0) {
            const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            if (length > k)
                return n - k;
        }
        break;
    }
    return n;
}

// Cuts decoded text into entries as splitLines does, chunk by chunk: a line may run over a
// chunk's end, and so may the CR LF that ends it.
class LineCutter {
public:
    explicit LineCutter(CodeList& list) : m_list(list) {}
    void feed(QStringView text)
    {
        qsizetype start = 0;
        const qsizetype n = text.size();
        if (m_afterCR && n > 0 && text[0] == u'\n')
            start = 1;  // the LF of a CR LF that the previous chunk ended with
        if (n > 0)
            m_afterCR = false;
        for (qsizetype i = start; i < n; ++i) {
            const QChar c = text[i];
            if (c != u'\r' && c != u'\n')
                continue;
            if (m_partial.isEmpty()) {
                m_list.append(text.sliced(start, i - start));
            } else {
                m_partial.append(text.sliced(start, i - start));
                m_list.append(m_partial);
                m_partial.clear();
            }
            if (c == u'\r') {
                if (i + 1 == n)
                    m_afterCR = true;
                else if (text[i + 1] == u'\n')
                    ++i;
            }
            start = i + 1;
        }
        m_partial.append(text.sliced(start));
    }
    // The last line, when it has no line end.
    void finish()
    {
        if (!m_partial.isEmpty())
            m_list.append(m_partial);
        m_partial.clear();
        m_list.squeeze();
    }

private:
    CodeList& m_list;
    QString m_partial;  // the start of a line a chunk ended in
    bool m_afterCR = false;
};

} // namespace

QByteArray readFileBytes(const QString& path, qint64 maxBytes)
{
    QFile file;
    openRegularFile(file, path, maxBytes);
    QByteArray bytes;
    bytes.reserve(file.size());
    char chunk[64 * 1024];
    qint64 got;
    while ((got = file.read(chunk, sizeof chunk)) > 0) {
        if (bytes.size() + got > maxBytes)
            failOpen(path, tooLarge(maxBytes));  // it grew while being read
        bytes.append(chunk, got);
    }
    if (got < 0)
        failOpen(path, file.errorString());
    return bytes;
}

namespace {

// One pass over the bytes of a file without a byte-order mark (or with UTF-8's), before it is
// decoded: whether they are valid UTF-8, whether they hold a character of more than one byte,
// where the first invalid byte and the NUL bytes stand.
class ByteScan {
public:
    void feed(const char* data, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i, ++m_offset) {
            const auto b = static_cast<unsigned char>(data[i]);
            if (b == 0) {
                if (m_nuls++ == 0)
                    m_firstNul = {m_line, m_column + 1, 0};
                (m_offset % 2 ? m_nulOdd : m_nulEven) = true;
            }
            step(b);
            if (b == '\n' && !m_afterCR) {
                ++m_line;
                m_column = 0;
            } else if (b == '\r') {
                ++m_line;
                m_column = 0;
            } else if (b != '\n') {
                ++m_column;
            }
            m_afterCR = b == '\r';
        }
    }
    void finish()
    {
        if (m_need > 0)
            invalid();  // the file ends inside a character
    }

    struct Place {
        qint64 line = 0, column = 0;  // from 1
        int byte = -1;
    };
    bool valid() const { return m_bad.byte < 0; }
    bool multiByte() const { return m_multiByte; }
    const Place& firstInvalid() const { return m_bad; }
    qint64 nuls() const { return m_nuls; }
    const Place& firstNul() const { return m_firstNul; }
    bool nulsAtEvenOffsets() const { return m_nulEven; }
    bool nulsAtOddOffsets() const { return m_nulOdd; }
    qint64 size() const { return m_offset; }

private:
    void invalid()
    {
        if (m_bad.byte < 0)
            m_bad = m_lead;
        m_need = 0;
    }
    void step(unsigned char b)
    {
        if (m_need > 0) {
            if (b >= m_low && b <= m_high) {
                m_low = 0x80;
                m_high = 0xBF;
                if (--m_need == 0)
                    m_multiByte = m_multiByte || m_bad.byte < 0;
                return;
            }
            invalid();  // the character the lead began is cut: the lead is the byte named
        }
        m_lead = {m_line, m_column + 1, b};
        m_low = 0x80;
        m_high = 0xBF;
        if (b < 0x80)
            return;
        if (b >= 0xC2 && b <= 0xDF)
            m_need = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            m_need = 2;
            if (b == 0xE0)
                m_low = 0xA0;  // no overlong form
            if (b == 0xED)
                m_high = 0x9F;  // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_need = 3;
            if (b == 0xF0)
                m_low = 0x90;
            if (b == 0xF4)
                m_high = 0x8F;  // nothing beyond U+10FFFF
        } else {
            invalid();
        }
    }

    qint64 m_offset = 0, m_line = 1, m_column = 0;
    bool m_afterCR = false;
    int m_need = 0;
    unsigned char m_low = 0x80, m_high = 0xBF;
    Place m_lead, m_bad, m_firstNul;
    bool m_multiByte = false;
    qint64 m_nuls = 0;
    bool m_nulEven = false, m_nulOdd = false;
};

QString byteText(int byte)
{
    return QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
}

// The line ends in `text[0, end)`, a CR LF counted once.
qint64 lineEnds(QStringView text, qsizetype end)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < end; ++i)
        if (text[i] == u'\n' ? i == 0 || text[i - 1] != u'\r' : text[i] == u'\r')
            ++n;
    return n;
}

// The first UTF-16 unit of `text` that is half of a pair without its other half; -1 if none.
qsizetype loneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else
                return i;
        } else if (text[i].isLowSurrogate()) {
            return i;
        }
    }
    return -1;
}

// The encoding a byte-order mark names, and where the text after it starts; UTF-8 and 0 when
// there is none.
TextEncoding byteOrderMark(const QByteArray& head, qint64& start)
{
    start = 0;
    if (startsWith(head, "\xEF\xBB\xBF", 3)) {
        start = 3;
        return TextEncoding::Utf8Bom;
    }
    if (startsWith(head, "\xFF\xFE", 2)) {
        start = 2;
        return TextEncoding::Utf16LE;
    }
    if (startsWith(head, "\xFE\xFF", 2)) {
        start = 2;
        return TextEncoding::Utf16BE;
    }
    return TextEncoding::Utf8;
}

// Hands the bytes of `in` from `start` to its end to `take(bytes, last)` a chunk at a time;
// `take` returns how many it used (the rest comes again with the next chunk), -1 to stop.
template <class Take>
void passBytes(QIODevice& in, qint64 start, qsizetype chunkBytes, qint64 maxBytes, Take take)
{
    if (!in.seek(start))
        throw ReadError(in.errorString());
    QByteArray buffer;
    qint64 total = start;
    for (;;) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + chunkBytes);
        const qint64 got = in.read(buffer.data() + kept, chunkBytes);
        if (got < 0)
            throw ReadError(in.errorString());
        buffer.resize(kept + got);
        total += got;
        if (total > maxBytes)
            throw ReadError(tooLarge(maxBytes));
        const bool last = got == 0;
        const qsizetype used = take(buffer, last);
        if (used < 0 || last)
            return;
        buffer.remove(0, used);
    }
}

// The bytes of a list file after its mark, read from the start chunk by chunk as often as asked.
class ChunkReader {
public:
    ChunkReader(QIODevice& in, qint64 start, qsizetype chunkBytes, qint64 maxBytes)
        : m_in(in), m_start(start), m_chunkBytes(chunkBytes), m_maxBytes(maxBytes)
    {
    }

    // `take` uses the bytes it can and returns how many it took (the rest waits for the next
    // chunk).
    template <class Take>
    void pass(Take take) const
    {
        passBytes(m_in, m_start, m_chunkBytes, m_maxBytes, take);
    }

private:
    QIODevice& m_in;
    qint64 m_start;
    qsizetype m_chunkBytes;
    qint64 m_maxBytes;
};

// A file without a mark that holds NUL bytes: text holds no NUL; UTF-16 without its mark does,
// beside every ASCII character: after it in little endian (odd offsets), before it in big
// endian (even offsets).
TextEncoding utf16WithoutMark(const ByteScan& scan)
{
    const bool even = scan.size() % 2 == 0;
    if (even && scan.nulsAtOddOffsets() && !scan.nulsAtEvenOffsets())
        return TextEncoding::Utf16LE;
    if (even && scan.nulsAtEvenOffsets() && !scan.nulsAtOddOffsets())
        return TextEncoding::Utf16BE;
    throw Error(Say::tr("Line %1 holds a NUL byte (byte %2 of the line): the file is not text, "
                        "nor UTF-16 (save it as UTF-8 or UTF-16 with a byte-order mark)")
                    .arg(scan.firstNul().line)
                    .arg(scan.firstNul().column));
}

// Decodes UTF-8 a chunk at a time: the whole characters of a chunk (every byte of the last),
// the rest waiting for the next chunk. A mark at the very start of the text is no character, as
// when the whole text is decoded at once; one further on is.
class Utf8Chunks {
public:
    // The characters of the whole ones among `b`'s bytes; `used` is how many bytes they take.
    QString decode(const QByteArray& b, bool last, qsizetype& used)
    {
        used = last ? b.size() : completeUtf8(b.constData(), b.size());
        if (used == 0)
            return {};
        QStringDecoder& utf8 = m_started ? m_rest : m_first;
        m_started = true;
        QString text = utf8.decode(QByteArrayView(b.constData(), used));
        m_error = m_error || utf8.hasError();
        return text;
    }
    // A byte so far was not UTF-8.
    bool hasError() const { return m_error; }

private:
    QStringDecoder m_first{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QStringDecoder m_rest{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    bool m_started = false;
    bool m_error = false;
};

// Cuts valid UTF-8 into lines.
void feedUtf8(const ChunkReader& reader, LineCutter& lines)
{
    Utf8Chunks utf8;
    reader.pass([&](const QByteArray& b, bool last) {
        qsizetype used = 0;
        const QString text = utf8.decode(b, last, used);
        if (used > 0)
            lines.feed(text);
        return used;
    });
}

// Reads a file that is UTF-8 (`found`) or an 8-bit one into lines, and returns its encoding;
// a file found to be UTF-16 without its mark is left to be read as such.
TextEncoding feedUtf8OrWindows1252(const ChunkReader& reader, TextEncoding found, LineCutter& lines)
{
    // The bytes are looked at first: never is a character printed that the file did not hold.
    ByteScan scan;
    reader.pass([&](const QByteArray& b, bool) {
        scan.feed(b.constData(), b.size());
        return b.size();
    });
    scan.finish();
    if (found == TextEncoding::Utf8 && scan.nuls() > 0)
        return utf16WithoutMark(scan);
    if (!scan.valid() && (scan.multiByte() || found == TextEncoding::Utf8Bom)) {
        // UTF-8 with a byte that is not: read as Windows-1252, its characters would be mojibake.
        throw Error(Say::tr("Line %1 holds the byte %2 (byte %3 of the line), which is not UTF-8, although "
                            "the file is written in UTF-8: save it as UTF-8 again")
                        .arg(scan.firstInvalid().line)
                        .arg(byteText(scan.firstInvalid().byte))
                        .arg(scan.firstInvalid().column));
    }
    if (!scan.valid()) {
        // No character of more than one byte: an 8-bit file, every byte its character.
        reader.pass([&](const QByteArray& b, bool) {
            lines.feed(decodeCp1252(b));
            return b.size();
        });
        return TextEncoding::Windows1252;
    }
    feedUtf8(reader, lines);
    return found;
}

// Cuts UTF-16 into lines; half of a character without its other half is refused.
void feedUtf16(const ChunkReader& reader, bool bigEndian, LineCutter& lines, const CodeList& list)
{
    reader.pass([&](const QByteArray& b, bool last) {
        qsizetype n = last ? b.size() : b.size() & ~qsizetype(1);
        QString text = decodeUtf16(b.constData(), n, bigEndian);
        if (!last && !text.isEmpty() && text.back().isHighSurrogate()) {
            text.chop(1);  // its other half comes with the next chunk
            n -= 2;
        }
        if (const qsizetype bad = loneSurrogate(text); bad >= 0)
            throw Error(Say::tr("Line %1 holds half of a UTF-16 character (0x%2) without its other half")
                            .arg(list.size() + 1 + lineEnds(text, bad))
                            .arg(QString::number(text[bad].unicode(), 16).toUpper()));
        lines.feed(text);
        return n;
    });
}

} // namespace

CodeList decodeCodeList(QIODevice& in, TextEncoding* encoding, qsizetype chunkBytes, qint64 maxBytes)
{
    qint64 start = 0;
    TextEncoding found = byteOrderMark(in.peek(3), start);
    const ChunkReader reader(in, start, std::max<qsizetype>(chunkBytes, 4), maxBytes);
    CodeList list;
    LineCutter lines(list);
    if (found == TextEncoding::Utf8 || found == TextEncoding::Utf8Bom)
        found = feedUtf8OrWindows1252(reader, found, lines);
    if (found == TextEncoding::Utf16LE || found == TextEncoding::Utf16BE)
        feedUtf16(reader, found == TextEncoding::Utf16BE, lines, list);
    lines.finish();
    if (encoding)
        *encoding = found;
    return list;
}

TextEncoding decodeTextChunks(QIODevice& in, TextSink& sink, qsizetype chunkBytes, qint64 maxBytes)
{
    chunkBytes = std::max<qsizetype>(chunkBytes, 1);
    qint64 start = 0;
    const TextEncoding marked = byteOrderMark(in.peek(3), start);
    if (marked == TextEncoding::Utf16LE || marked == TextEncoding::Utf16BE) {
        const bool bigEndian = marked == TextEncoding::Utf16BE;
        passBytes(in, start, chunkBytes, maxBytes, [&](const QByteArray& b, bool last) -> qsizetype {
            // Unit by unit, as decodeText: a last odd byte is the character of its value.
            const qsizetype n = last ? b.size() : b.size() & ~qsizetype(1);
            return sink.text(decodeUtf16(b.constData(), n, bigEndian)) ? n : -1;
        });
        return marked;
    }
    // UTF-8 while the bytes are.
    Utf8Chunks utf8;
    bool wanted = true;
    passBytes(in, start, chunkBytes, maxBytes, [&](const QByteArray& b, bool last) -> qsizetype {
        qsizetype used = 0;
        const QString text = utf8.decode(b, last, used);
        if (utf8.hasError())
            return -1;
        if (wanted && used > 0)
            wanted = sink.text(text);
        return used;
    });
    if (!utf8.hasError())
        return marked;
    sink.restart();
    passBytes(in, start, chunkBytes, maxBytes, [&](const QByteArray& b, bool) -> qsizetype {
        return sink.text(decodeCp1252(b)) ? b.size() : -1;
    });
    return marked == TextEncoding::Utf8Bom ? marked : TextEncoding::Windows1252;
}

void openTextFile(QFile& file, const QString& path, qint64 maxBytes)
{
    openRegularFile(file, path, maxBytes);
}

TextEncoding readTextFileChunks(QFile& file, const QString& path, TextSink& sink, qint64 maxBytes)
{
    try {
        return decodeTextChunks(file, sink, 64 * 1024, maxBytes);
    } catch (const ReadError& e) {
        failOpen(path, QString::fromStdString(e.what()));
    }
}

CodeList readCodeListFile(const QString& path, TextEncoding* encoding, qint64 maxBytes)
{
    QFile file;
    openRegularFile(file, path, maxBytes);
    try {
        return decodeCodeList(file, encoding, 64 * 1024, maxBytes);
    } catch (const Error& e) {
        failOpen(path, QString::fromStdString(e.what()));
    }
}

TextFileContent readTextFile(const QString& path, qint64 maxBytes)
{
    TextFileContent content;
    content.lines = readCodeListFile(path, &content.encoding, maxBytes).toStringList();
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
        throw Error(Say::tr("Cannot create file \"%1\". %2").arg(path, file.errorString()));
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
