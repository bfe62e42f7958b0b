#pragma once
// What `ostrilo print --verify` tells: the labels below grade A on stderr with a summary line,
// and the whole report as CSV.
#include "sheet/verify.h"
#include "support/code_list.h"

#include <QByteArray>
#include <QStringList>

namespace ostrilo::cli {

// One line per label below A ("Entry 12, "ITEM000012": grade F: does not read as printed"),
// the labels that are not verifiable gathered in one line, and the summary line last.
QStringList verifyReportLines(const VerifyReport& report, const CodeList& dataList, Symbology typ);

// "entry,code,grade,reason" and one row per label, fields quoted where they need it.
QByteArray verifyReportCsv(const VerifyReport& report, const CodeList& dataList);

// Writes `bytes` to `path` whole (replaced only once complete); an Error names the file.
void writeVerifyReport(const QString& path, const QByteArray& bytes);

} // namespace ostrilo::cli
