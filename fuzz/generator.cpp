// Fuzzes the script reader and a bounded generator run: the input is read as a script file
// (any bytes, any encoding, any line ends), parsed, and run for at most 64 codes, with the
// files it names looked up in an empty folder. Checks that nothing crashes, that a run adds
// exactly what it reports, and that texts read without a mark round-trip byte for byte.
#include "datasource/generator.h"
#include "support/text_file.h"
#include "fuzz_common.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

using ostrilo::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir emptyDir;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    ostrilo::TextEncoding encoding;
    const QString text = ostrilo::decodeText(bytes, &encoding);
    if (encoding == ostrilo::TextEncoding::Utf8 || encoding == ostrilo::TextEncoding::Windows1252
        || (encoding != ostrilo::TextEncoding::Utf8Bom && size % 2 == 0))
        check(ostrilo::encodeText(text, encoding) == bytes);
    const QStringList lines = ostrilo::splitLines(text);

    // The cutters on every line, with both separators the program uses.
    for (const QString& line : lines) {
        QStringView rest(line);
        for (int i = 0; i < 64 && !rest.isEmpty(); ++i) {
            const qsizetype before = rest.size();
            ostrilo::cutQuotedArg(i % 2 ? u';' : u' ', rest);
            check(rest.size() < before);
        }
    }

    ostrilo::GeneratorScript script = ostrilo::parseScript(lines, emptyDir.path());
    // A bounded run: at most 64 codes whatever the num line says.
    const qint32 wanted = ostrilo::intOrDefault(script.numberText.value_or(QString()), 1);
    script.numberText = QString::number(qBound(0, wanted, 64));
    const qint64 codes = qBound(0, wanted, 64);
    const qint64 interval = script.blankInterval;
    const qint64 blanks = interval > 0 ? (codes / interval) * qMax<qint64>(0, script.blankCount) : 0;

    ostrilo::RandomSource random(size);
    ostrilo::GeneratorOptions options;
    options.baseDir = emptyDir.path();
    options.clock = [] { return QDateTime(QDate(2011, 8, 17), QTime(16, 1, 7, 914)); };
    options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QStringList list{QStringLiteral("before")};
    const ostrilo::GeneratorResult result = ostrilo::runGenerator(std::move(script), QString(), list, random, options);
    check(list.size() == 1 + result.added);
    check(list.first() == QLatin1String("before"));
    if (result.ok() && blanks <= ostrilo::kMaxGeneratedBlanks)
        check(result.added == codes + blanks);
    return 0;
}
