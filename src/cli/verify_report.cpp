/*
 * Turns a verification report into the lines told on stderr and a CSV file. verifyReportLines and
 * verifyReportCsv both look up each verdict's code with dataList.at(v.entry), so every entry must
 * index the list. Entries are counted from zero in the report and shown from one.
 * writeVerifyReport saves the bytes through QSaveFile.
 */
#include "cli/verify_report.h"

#include "support/errors.h"

#include <QSaveFile>

namespace ostrilo::cli {

namespace {

QString shownCode(const QString& code)
{
    // A 50-character code shows as its first 40 characters and "...", 43 in all.
    return code.size() > 40 ? code.left(40) + QStringLiteral("...") : code;
}

QString csvField(QString text)
{
    // A field holding a comma, quote or line break is wrapped in quotes with inner quotes doubled:
    // say,"x" becomes "say,""x""".
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

} // namespace

QStringList verifyReportLines(const VerifyReport& report, const CodeList& dataList, Symbology typ)
{
    QStringList lines;
    qint64 notVerifiable = 0;
    QStringList firstNotVerifiable;
    for (const LabelVerdict& v : report.labels) {
        if (v.grade == Grade::A)
            continue;
        if (v.grade == Grade::NotVerifiable) {
            // Every such label is counted, but only the first five entry numbers are kept. With
            // seven, the warning lists five and ends ", ...".
            if (notVerifiable++ < 5)
                firstNotVerifiable << QString::number(v.entry + 1);
            continue;
        }
        lines << QStringLiteral("Entry %1, \"%2\": grade %3: %4")
                     .arg(v.entry + 1)
                     .arg(shownCode(dataList.at(v.entry)), gradeName(v.grade), v.reason);
    }
    if (notVerifiable > 0)
        lines << QStringLiteral("warning: %1 label%2 not verifiable (\u2013): the decoder does not read %3 (entries %4%5)")
                     .arg(notVerifiable)
                     .arg(notVerifiable == 1 ? QStringLiteral(" is") : QStringLiteral("s are"))
                     .arg(QLatin1String(SymbologyListItems[typ]))
                     .arg(firstNotVerifiable.join(QStringLiteral(", ")))
                     .arg(notVerifiable > 5 ? QStringLiteral(", ...") : QString());
    lines << report.summary();
    return lines;
}

QByteArray verifyReportCsv(const VerifyReport& report, const CodeList& dataList)
{
    QString out = QStringLiteral("entry,code,grade,reason\n");
    for (const LabelVerdict& v : report.labels)
        out += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(v.entry + 1)
                   .arg(csvField(dataList.at(v.entry)), gradeName(v.grade), csvField(v.reason));
    return out.toUtf8();
}

void writeVerifyReport(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("option --verify-report: cannot write \"%1\": %2").arg(path, file.errorString()));
    // A short write or failed commit throws without replacing an existing file, as QSaveFile only
    // replaces the target on commit.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw Error(QStringLiteral("option --verify-report: writing \"%1\" failed: %2").arg(path, file.errorString()));
}

} // namespace ostrilo::cli
