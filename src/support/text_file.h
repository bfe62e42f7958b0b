#pragma once
// Text files as the code list and the generator read and write them: one entry per line.
//
// Reading: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE. Without a mark the
// bytes are taken as UTF-8 when they are valid UTF-8, otherwise as Windows-1252 (every
// byte maps to one character, so nothing is ever dropped and the file round-trips).
// Lines end at CR LF, LF or CR; a last line without a line end is read; a line end at the
// very end of the file makes no extra line.
//
// Writing: lines joined by CR LF, in a given encoding with that encoding's byte-order mark,
// through a temporary file that replaces the target only once it is complete, so a failed
// write never leaves a half-written file behind.
#include "support/code_list.h"
#include "support/errors.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace ostrilo {

enum class TextEncoding {
    Utf8,         // UTF-8 without a byte-order mark (the default for new files)
    Utf8Bom,      // UTF-8 with its mark EF BB BF
    Utf16LE,      // UTF-16 little endian with its mark FF FE
    Utf16BE,      // UTF-16 big endian with its mark FE FF
    Windows1252,  // the 8-bit Western code page, no mark
};

// Human-readable name ("UTF-8", "UTF-8 with byte-order mark", "UTF-16 LE", ...).
QString textEncodingName(TextEncoding encoding);

// Files larger than this are refused by readTextFile (a data file this big is a mistake,
// and reading /dev/zero-like files must end).
inline constexpr qint64 kMaxTextFileBytes = 256LL * 1024 * 1024;

struct TextFileContent {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Decodes bytes as described above; `encoding` receives what was detected.
QString decodeText(const QByteArray& bytes, TextEncoding* encoding = nullptr);
// Encodes with the encoding's byte-order mark. Characters Windows-1252 cannot hold make
// `representable` false (they are written as "?"); the other encodings hold every character.
QByteArray encodeText(const QString& text, TextEncoding encoding, bool* representable = nullptr);

// Cuts a text at CR LF, LF or CR; no line is made for a line end at the very end.
QStringList splitLines(QStringView text);

// Reads a whole file as it stands, with the checks and messages of readTextFile.
QByteArray readFileBytes(const QString& path, qint64 maxBytes);

// Reads a whole text file. Raises ostrilo::Error with the message
// `Cannot open file "<path>". <reason>` when the file cannot be opened or read, is not a
// regular file, or is larger than `maxBytes`.
TextFileContent readTextFile(const QString& path, qint64 maxBytes = kMaxTextFileBytes);

// A text file read into a compact list, a chunk at a time, so that reading a list of a million
// codes never holds the whole file beside it; the lines are those of decodeText and splitLines
// on the whole file. Raises ostrilo::Error with readTextFile's messages.
CodeList readCodeListFile(const QString& path, TextEncoding* encoding = nullptr, qint64 maxBytes = kMaxTextFileBytes);
// The same from `in`, open for reading at its start, `chunkBytes` bytes at a time; raises
// ostrilo::Error with the device's reason when it cannot be read, or when it holds more than
// `maxBytes` bytes.
CodeList decodeCodeList(QIODevice& in, TextEncoding* encoding = nullptr, qsizetype chunkBytes = 64 * 1024,
                        qint64 maxBytes = kMaxTextFileBytes);

// A device that cannot be read, or holds more than it may: an Error with the device's reason.
class ReadError : public Error {
public:
    using Error::Error;
};

// Takes decoded text a piece at a time (decodeTextChunks).
class TextSink {
public:
    virtual ~TextSink() = default;
    // The next piece of the text; false when no more is needed.
    virtual bool text(QStringView piece) = 0;
    // The text begins again: the bytes, taken for UTF-8, turned out to be Windows-1252.
    virtual void restart() = 0;
};

// Decodes the bytes of `in` (open for reading at its start, able to seek) as decodeText does,
// `chunkBytes` bytes at a time, never holding the whole text: a file without a byte-order
// mark is taken as UTF-8 until a byte shows it is not, when `sink` restarts and the bytes are
// read again as Windows-1252; a sink that needs no more text still has the rest checked, so the
// encoding is the one of the whole file. Raises ReadError when `in` cannot be read or holds
// more than `maxBytes` bytes.
TextEncoding decodeTextChunks(QIODevice& in, TextSink& sink, qsizetype chunkBytes = 64 * 1024,
                              qint64 maxBytes = kMaxTextFileBytes);
// Opens `file` on `path` for reading, with the checks and messages of readTextFile.
void openTextFile(QFile& file, const QString& path, qint64 maxBytes = kMaxTextFileBytes);
// decodeTextChunks on `file` as openTextFile opened it, with readTextFile's messages.
TextEncoding readTextFileChunks(QFile& file, const QString& path, TextSink& sink, qint64 maxBytes = kMaxTextFileBytes);

// Writes `text` unchanged (no line end added) in `encoding`, safely (temporary file, then
// replace). When `encoding` is Windows1252 and the text holds a character that code page
// cannot represent, the file is written as UTF-8 with a byte-order mark instead, so nothing
// is lost. Returns the encoding actually written; raises ostrilo::Error with
// `Cannot create file "<path>". <reason>` when writing fails (the old file stays as it was).
TextEncoding writeTextFile(const QString& path, const QString& text, TextEncoding encoding);

// Writes every line followed by CR LF (the code list form); otherwise as writeTextFile.
TextEncoding writeLinesFile(const QString& path, const QStringList& lines, TextEncoding encoding);

} // namespace ostrilo
