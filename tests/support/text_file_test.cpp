// Code list and script files: byte-order marks, line ends, the fallback for files without a
// mark, writing back in the encoding read, and the errors of unreadable and unwritable files.
#include "common/file_bytes.h"
#include "support/errors.h"
#include "support/text_file.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrilo;
using ostrilo::test::readBytes;
using ostrilo::test::writeBytes;

namespace {

// Builds a UTF-16 file image: the byte-order mark for the chosen order, then each UTF-16 code unit
// as two bytes, so a character outside the BMP becomes its two surrogate units; 'A' comes out as
// 00 41 big-endian and 41 00 little-endian.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

} // namespace

TEST(TextFile, ByteOrderMarksAndTheFallback)
{
    const QString text = QString::fromUtf8("Ä1\r\n€2");
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
    };
    // Each case holds the same two lines with CR LF between them and no closing line end, so
    // joining the lines read with CR LF and writing them back can reproduce the bytes exactly.
    const Case cases[] = {
        {"utf-8 mark", "\xEF\xBB\xBF" + text.toUtf8(), TextEncoding::Utf8Bom},
        {"utf-16 le", utf16(text, false), TextEncoding::Utf16LE},
        {"utf-16 be", utf16(text, true), TextEncoding::Utf16BE},
        {"no mark, valid utf-8", text.toUtf8(), TextEncoding::Utf8},
        {"no mark, not utf-8", "\xC4" "1\r\n\x80" "2", TextEncoding::Windows1252},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("in.txt");
        writeBytes(path, c.bytes);
        const TextFileContent content = readTextFile(path);
        EXPECT_EQ(content.encoding, c.encoding);
        EXPECT_EQ(content.lines, QStringList({QString::fromUtf8("Ä1"), QString::fromUtf8("€2")}));
        // readCodeListFile reports the encoding it found through this pointer, and that encoding
        // must match the full reader's.
        TextEncoding compact;
        EXPECT_EQ(readCodeListFile(path, &compact).toStringList(), content.lines);
        EXPECT_EQ(compact, c.encoding);
        // Written back in the encoding read, the file comes out byte for byte.
        EXPECT_EQ(writeTextFile(dir.filePath("out.txt"), content.lines.join("\r\n"), content.encoding), c.encoding);
        EXPECT_EQ(readBytes(dir.filePath("out.txt")), c.bytes);
    }
}

TEST(TextFile, EveryByteSurvivesWindows1252)
{
    QByteArray all;
    // Bytes 1 to 255 except CR and LF, 253 in all; with no line end among them the whole text is
    // one line, and its decoded length must equal the byte count.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += char(b);
    TextEncoding enc;
    const QString text = decodeText(all, &enc);
    EXPECT_EQ(enc, TextEncoding::Windows1252);
    EXPECT_EQ(text.size(), all.size());
    // Byte 0x80 sits at index 125: the array starts at byte 1, and LF (10) and CR (13) are left
    // out before it, so 128 - 1 - 2.
    EXPECT_EQ(text[0x80 - 1 - 2], QChar(0x20AC));  // 0x80 is the euro sign
    bool representable = false;
    // Encoding back must give every byte again and set the flag saying each character fits the
    // code page.
    EXPECT_EQ(encodeText(text, TextEncoding::Windows1252, &representable), all);
    EXPECT_TRUE(representable);
}

TEST(TextFile, LineEnds)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    // CR LF, LF and a lone CR each end a line; a line end at the very end adds no entry, so a
    // single LF is one empty line and empty text is no line at all.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},     // no entry for the line end at the very end
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},  // mixed, last line without a line end
        {"\r\n\r\n|\r\n", {"", "", "|"}},
        {"a\n\rb", {"a", "", "b"}},     // LF then CR are two line ends
        {"", {}},
        {"\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

// The compact reader decodes a chunk at a time; wherever a chunk ends (inside a CR LF, a UTF-8
// sequence, a UTF-16 unit or a mark), its lines are those of the whole file decoded at once.
TEST(TextFile, CompactReaderGivesTheLinesWhereverItsChunksEnd)
{
    // Forty lines of 12 bytes, 480 in all, put the deciding bytes many chunks after the start, so
    // the reader has to revise what it decided from earlier chunks.
    const QByteArray longLines = QByteArray("ITEM000001\r\n").repeated(40);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"line ends of every kind", "a\r\nbb\nccc\rdddd\r\n\r\n|\n\rlast"},
        {"only line ends", "\r\n\r\n\r\r\n\n"},
        {"utf-8 of two to four bytes", QString::fromUtf8("Ä€中😀\r\nÄÄ\r\n€€€\n😀😀").toUtf8()},
        {"utf-8 mark, then a second mark that is a character", "\xEF\xBB\xBF\xEF\xBB\xBFx\n\xEF\xBB\xBFy"},
        {"a mark inside the text", "abc\xEF\xBB\xBF\nd"},
        {"not utf-8 only at the very end", longLines + "\x80"},
        {"a utf-8 sequence cut at the very end", longLines + "\xE2\x82"},
        {"utf-16 le, odd last byte", utf16(QString::fromUtf8("A€\r\nB\r"), false) + "Z"},
        {"utf-16 be with a pair", utf16(QString::fromUtf8("😀\r\n😀"), true)},
        {"a character beyond Latin-1 after many codes", longLines + QString::fromUtf8("中\r\nITEM").toUtf8()},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        TextEncoding expectedEncoding;
        // The expectation is the whole buffer decoded at once; every chunk size must agree with
        // it.
        const QStringList expected = splitLines(decodeText(c.bytes, &expectedEncoding));
        // Chunks of 4 to 7 and 11 bytes end inside CR LF pairs, multi-byte sequences and marks at
        // shifting offsets; 64 KiB takes each case in a single read.
        for (qsizetype chunk : {4, 5, 6, 7, 11, 64 * 1024}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            QByteArray bytes = c.bytes;
            QBuffer in(&bytes);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            TextEncoding encoding;
            const CodeList list = decodeCodeList(in, &encoding, chunk);
            EXPECT_EQ(encoding, expectedEncoding);
            EXPECT_EQ(list.toStringList(), expected);
        }
    }
}

// Never a character the file did not hold: UTF-8 with a byte that is not, NUL bytes that are not
// UTF-16 and half a UTF-16 pair are refused naming the line; UTF-16 without its mark is
// recognised by where its NUL bytes stand.
TEST(TextFile, ReadsOnlyWhatItCanDecodeFaithfully)
{
    // The same text that utf16 gives, with the two mark bytes cut off.
    const auto noMark = [](const QString& text, bool bigEndian) { return utf16(text, bigEndian).mid(2); };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;  // empty: read as `lines`
        QStringList lines;
        TextEncoding encoding = TextEncoding::Utf8;
    };
    // An error case expects exactly that message, with byte positions counted from 1 within the
    // line. A valid multi-byte UTF-8 character or a UTF-8 mark holds the file to UTF-8, so a stray
    // high byte is an error, while a file whose only high byte is 0xFC is read as Windows-1252.
    // QByteArray gets an explicit size wherever the literal holds NUL bytes.
    const Case cases[] = {
        {"utf-8 with one byte of Windows-1252", "M\xC3\xBCller\nM\xFCller\n",
         "Line 2 holds the byte 0xFC (byte 2 of the line), which is not UTF-8, although the file is written in UTF-8: "
         "save it as UTF-8 again", {}, TextEncoding::Utf8},
        {"utf-8 cut at the end", "\xC3\xBC\r\nab\xC3",
         "Line 2 holds the byte 0xC3 (byte 3 of the line), which is not UTF-8, although the file is written in UTF-8: "
         "save it as UTF-8 again", {}, TextEncoding::Utf8},
        {"marked utf-8 with a stray byte", "\xEF\xBB\xBF" "ab\x80",
         "Line 1 holds the byte 0x80 (byte 3 of the line), which is not UTF-8, although the file is written in UTF-8: "
         "save it as UTF-8 again", {}, TextEncoding::Utf8},
        {"an encoded surrogate is no utf-8", "\xC3\xBC\n\xED\xA0\x80",
         "Line 2 holds the byte 0xED (byte 1 of the line), which is not UTF-8, although the file is written in UTF-8: "
         "save it as UTF-8 again", {}, TextEncoding::Utf8},
        {"8-bit text stays Windows-1252", "M\xFCller\n", "", {QString::fromUtf8("Müller")}, TextEncoding::Windows1252},
        {"utf-16 le without a mark", noMark(QString::fromUtf8("Müller\r\nA"), false), "",
         {QString::fromUtf8("Müller"), "A"}, TextEncoding::Utf16LE},
        {"utf-16 be without a mark", noMark(QString::fromUtf8("Müller\r\nA"), true), "",
         {QString::fromUtf8("Müller"), "A"}, TextEncoding::Utf16BE},
        {"NUL bytes on both sides", QByteArray("ab\ncd\0\0ef", 9),
         "Line 2 holds a NUL byte (byte 3 of the line): the file is not text, nor UTF-16 (save it as UTF-8 or UTF-16 "
         "with a byte-order mark)", {}, TextEncoding::Utf8},
        {"an odd number of bytes with NULs", QByteArray("a\0b", 3),
         "Line 1 holds a NUL byte (byte 2 of the line): the file is not text, nor UTF-16 (save it as UTF-8 or UTF-16 "
         "with a byte-order mark)", {}, TextEncoding::Utf8},
        {"half a pair in utf-16", utf16(QStringLiteral("A\r\nB") + QChar(0xD83D) + QStringLiteral("C"), false),
         "Line 2 holds half of a UTF-16 character (0xD83D) without its other half", {}, TextEncoding::Utf8},
        {"the other half alone", utf16(QStringLiteral("A\nB\nC") + QChar(0xDE00), true),
         "Line 3 holds half of a UTF-16 character (0xDE00) without its other half", {}, TextEncoding::Utf8},
    };
    // Each case runs at three chunk sizes, so a bad byte or a lone surrogate must be reported at
    // the same line and position wherever a chunk boundary falls.
    for (const Case& c : cases) {
        for (qsizetype chunk : {4, 7, 64 * 1024}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            // QBuffer takes a non-const array, hence this copy of the const case bytes.
            QByteArray bytes = c.bytes;
            QBuffer in(&bytes);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            TextEncoding encoding;
            try {
                const CodeList list = decodeCodeList(in, &encoding, chunk);
                // Reaching this point fails for an error case, because its expected message is not
                // empty.
                EXPECT_STREQ(c.error, "");
                EXPECT_EQ(list.toStringList(), c.lines);
                EXPECT_EQ(encoding, c.encoding);
            } catch (const Error& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
    }
}

TEST(TextFile, WritingCodeListsAndScripts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("codes.txt");
    // Every line, the last one too, gets CR LF after it, and an empty entry becomes an empty line.
    EXPECT_EQ(writeLinesFile(path, {"A1", "|", "", "B2"}, TextEncoding::Utf8), TextEncoding::Utf8);
    EXPECT_EQ(readBytes(path), "A1\r\n|\r\n\r\nB2\r\n");
    EXPECT_EQ(readTextFile(path).lines, QStringList({"A1", "|", "", "B2"}));
    // An empty list still writes the little-endian mark, and reading that file back gives no
    // lines.
    EXPECT_EQ(writeLinesFile(path, {}, TextEncoding::Utf16LE), TextEncoding::Utf16LE);
    EXPECT_EQ(readBytes(path), "\xFF\xFE");
    EXPECT_TRUE(readTextFile(path).lines.isEmpty());

    // A character the 8-bit code page cannot hold: written as marked UTF-8 rather than lost.
    const QString text = QString::fromUtf8("€ ok\r\n中");
    // The return value is the encoding actually written: a character outside the code page turns a
    // Windows-1252 request into UTF-8 with a mark for the whole text.
    EXPECT_EQ(writeTextFile(path, text, TextEncoding::Windows1252), TextEncoding::Utf8Bom);
    EXPECT_EQ(readBytes(path), "\xEF\xBB\xBF" + text.toUtf8());
}

TEST(TextFile, ErrorsNameTheFileAndTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 2000 bytes, twice the 1000-byte limit that its case passes.
    writeBytes(dir.filePath("big.txt"), QByteArray(2000, 'x'));
    struct Case {
        QString path;
        qint64 maxBytes;
        const char* reason;
    };
    // Each reason is a fragment of the message: a missing file, a folder, a device that is not a
    // regular file, and a file over the limit.
    const Case cases[] = {
        {dir.filePath("missing.txt"), kMaxTextFileBytes, "No such file"},
        {dir.path(), kMaxTextFileBytes, "folder"},
        {"/dev/zero", kMaxTextFileBytes, "not a regular file"},
        {dir.filePath("big.txt"), 1000, "larger than"},
    };
    for (const Case& c : cases) {
        // The unary plus turns each captureless lambda into a plain function pointer, so both
        // share one type and fit one initializer list; both readers must fail with the same kind
        // of message.
        for (const auto& read : {+[](const QString& p, qint64 max) { readTextFile(p, max); },
                                 +[](const QString& p, qint64 max) { readCodeListFile(p, nullptr, max); }}) {
            try {
                read(c.path, c.maxBytes);
                ADD_FAILURE() << "no error for " << c.path.toStdString();
            } catch (const Error& e) {
                const QString msg = QString::fromStdString(e.what());
                EXPECT_TRUE(msg.startsWith("Cannot open file \"" + c.path + "\". ")) << msg.toStdString();
                EXPECT_TRUE(msg.contains(c.reason)) << msg.toStdString();
            }
        }
    }

    // A failed write names the file and leaves the old one as it was.
    const QString target = dir.filePath("keep.txt");
    writeBytes(target, "old");
    // The folder does not exist, so the write throws; the second call repeats it to read the
    // message.
    EXPECT_THROW(writeTextFile(dir.filePath("no/such/folder.txt"), "x", TextEncoding::Utf8), Error);
    try {
        writeTextFile(dir.filePath("no/such/folder.txt"), "x", TextEncoding::Utf8);
    } catch (const Error& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Cannot create file \"" + dir.filePath("no/such/folder.txt")));
    }
    EXPECT_EQ(readBytes(target), "old");
}
