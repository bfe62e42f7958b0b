// Fuzzes the text-file reader as the code list and the generator use it: the input is written
// to a file and read back with a size limit taken from its first byte. Reading must either
// give exactly the lines of the decoded bytes (byte-order marks, UTF-8, UTF-16, Windows-1252,
// any line ends) or refuse with the reader's own error, and the compact reader must give the
// same lines with chunks of any size; a file read without a mark, or in
// even UTF-16, must come back byte for byte when written in the encoding found.
//   cmake --build build-fuzz --target fuzz_text_file
//   build-fuzz/fuzz/fuzz_text_file -max_total_time=600 -max_len=4096 /tmp/text-corpus
#include "support/errors.h"
#include "support/text_file.h"
#include "fuzz_common.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using ostrilo::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ostrilo;
    static QTemporaryDir dir;
    if (size < 1)
        return 0;
    const qint64 limit = data[0] == 0 ? kMaxTextFileBytes : qint64(data[0]) * 8;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString path = dir.filePath(QStringLiteral("input.txt"));
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(f.write(bytes) == bytes.size());
    }

    TextEncoding found;
    const QString text = decodeText(bytes, &found);
    const QStringList expected = splitLines(text);
    for (const QString& line : expected)
        check(!line.contains(u'\r') && !line.contains(u'\n'));
    try {
        const TextFileContent content = readTextFile(path, limit);
        check(qint64(bytes.size()) <= limit);
        check(content.encoding == found);
        check(content.lines == expected);
        // The compact reader gives the same lines, whatever size its chunks are.
        QFile in(path);
        check(in.open(QIODevice::ReadOnly));
        TextEncoding compactFound;
        const CodeList compact = decodeCodeList(in, &compactFound, 4 + data[0] % 61);
        check(compactFound == found);
        check(compact.toStringList() == expected);
    } catch (const Error& e) {
        check(qint64(bytes.size()) > limit);
        check(QString::fromStdString(e.what()).startsWith(QStringLiteral("Cannot open file")));
    }

    const bool markedUtf8 = found == TextEncoding::Utf8Bom;
    const bool oddUtf16 = (found == TextEncoding::Utf16LE || found == TextEncoding::Utf16BE) && bytes.size() % 2;
    if (!markedUtf8 && !oddUtf16)
        check(encodeText(text, found) == bytes);

    // Written back as lines and read again, the lines are the same (nothing lost).
    const QString copy = dir.filePath(QStringLiteral("copy.txt"));
    const TextEncoding written = writeLinesFile(copy, expected, found);
    const TextFileContent again = readTextFile(copy);
    check(again.encoding == written || (written == TextEncoding::Utf8 && again.encoding == TextEncoding::Windows1252));
    check(again.lines == expected);
    return 0;
}
