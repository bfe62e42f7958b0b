// Fuzzes csvField, which takes one column of a line of a csv data file: any line, any of the
// three delimiters, any column (0, negative and huge ones too). The field must be the one that
// cutting the line argument by argument with cutQuotedArg reaches, no longer than the line,
// and found in time proportional to the line whatever the column.
//   cmake --build build-fuzz --target fuzz_csv_field
//   build-fuzz/fuzz/fuzz_csv_field -max_total_time=600 -max_len=512 /tmp/csv-corpus
#include "datasource/gen_script.h"
#include "fuzz_common.h"

#include <QString>

#include <cstdlib>
#include <cstring>

// Layout of an input: the delimiter's choice, the column as 4 bytes, then the line as UTF-8.
using ostrilo::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    static const QChar kDelimiters[] = {u';', u',', u'\t'};
    const QChar delimiter = kDelimiters[data[0] % 3];
    qint32 column;
    std::memcpy(&column, data + 1, sizeof column);
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data + 5), qsizetype(size - 5));

    const QString field = ostrilo::csvField(line, delimiter, column);
    check(field.size() <= line.size());

    // The same field, cut one argument after the other (only as far as the line has fields).
    QString rest = line;
    QString expected;
    for (qint32 k = 1; k <= column; ++k) {
        if (k > 1 && rest.isEmpty()) {
            expected.clear();
            break;
        }
        expected = ostrilo::cutQuotedArg(delimiter, rest);
    }
    check(field == expected);
    return 0;
}
