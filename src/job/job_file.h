#pragma once
// Saved jobs: every setting of the main window that changes what is printed, with the codes,
// in one versioned JSON text (extension .ostrilo, described in docs/job-file.md). The same form,
// without the codes, is what the window remembers between runs.
//
// Every field is named once, in the table of job_file.cpp, with how it is written and read; a
// new setting is one new row there. The names other code reads too are the JobKey constants.
#include "datasource/table.h"
#include "datasource/table_labels.h"
#include "sheet/sheet_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ostrilo {

class PrinterManager;

// The names of the fields of a job file that more than its table of fields reads: the file's
// first two fields, the unit the lengths are in, and the printer settings, which the commands
// and applyPrinterChoice name in their messages.
namespace JobKey {
inline constexpr char kFormat[] = "format";
inline constexpr char kVersion[] = "version";
inline constexpr char kUnit[] = "unit";
inline constexpr char kPrinterName[] = "printer.name";
inline constexpr char kPrinterPaper[] = "printer.paper";
inline constexpr char kPrinterTray[] = "printer.tray";
inline constexpr char kPrinterResolution[] = "printer.resolution";
inline constexpr char kPrinterQuality[] = "printer.quality";
inline constexpr char kPrinterCopies[] = "printer.copies";
inline constexpr char kPrinterOrientation[] = "printer.orientation";
} // namespace JobKey

// 2: a table as the data source ("data.*"), "Fit to label"; version 1 jobs read as before.
inline constexpr int kJobFormatVersion = 2;
inline const QString kJobFileSuffix = QStringLiteral("ostrilo");

// The printer and its job settings, by the names the user sees; an empty text leaves the
// printer's own setting.
struct PrinterChoice {
    QString printer;
    QString paper;           // a paper of the printer, or "custom" for the size below
    double paperWidth = 0;   // the custom size, in the job's unit
    double paperHeight = 0;
    QString tray;
    QString resolution;      // "600x600"
    QString quality;         // high, medium, low or draft
    QString copies;          // as the copies field holds it
    QString orientation;     // portrait or landscape
};

// A table as the job's data source: the file, how it is read, and the fields of its labels
// (the look of the text lines is the sheet's).
struct JobTable {
    QString file;  // as the user chose it; a job file keeps it relative to its own folder
    QString worksheet;
    bool header = true;
    TableDelimiter delimiter = TableDelimiter::Auto;
    TableFields fields;
    bool operator==(const JobTable&) const = default;
};

struct JobSettings {
    SheetSettings sheet;
    PrinterChoice printer;
    QString product;                   // the label product the fields came from, if they still match it
    std::optional<QStringList> codes;  // the code list, entries as they stand
    std::optional<QStringList> script; // the generator script, line by line
    QString number;                    // the generator's number of codes
    std::optional<JobTable> table;     // a table instead of codes
    QString folder;                    // the job file's folder: its script's files are taken from there
    // "Verify before printing": the lowest grade printed without asking ("A", "B" or "C");
    // empty when the job is not verified before it prints.
    QString verifyGrade;
};

// What reading a job gave: the settings, and one message per field that could not be taken
// (that field keeps the value it had).
struct JobReadResult {
    JobSettings job;
    QStringList problems;
};

// Puts every length of the job into `unit` (the sheet's fields as the window's unit switch
// does, and the custom paper size); a field that does not convert keeps its text.
void switchJobUnit(JobSettings& job, Unit unit);

// The job as the file's JSON text; without the codes and the script when `withCodes` is false.
QByteArray jobJson(const JobSettings& job, bool withCodes = true);
// Reads a job's JSON text over `base`: every field present and sound replaces the base's. Raises
// Error naming `name` (and the line) when the text is not a job at all; nothing is taken then.
JobReadResult parseJob(const QByteArray& json, const QString& name, const JobSettings& base);

inline constexpr qint64 kMaxJobFileBytes = 32LL * 1024 * 1024;
// Writes the job through a temporary file that replaces `path` only once complete.
void writeJobFile(const QString& path, const JobSettings& job);
JobReadResult readJobFile(const QString& path, const JobSettings& base);

// The printer settings in force on `man` (nothing when no printer is active); `copiesText` is
// the copies field.
PrinterChoice printerChoiceOf(const PrinterManager& man, const QString& copiesText);

// How a printer setting is named in messages; by default `field "printer.paper"`.
using SettingLabel = std::function<QString(const QString& field)>;

// Makes the chosen printer active on `man` (with no printer chosen, the settings go to the
// printer already active, if any) and applies each chosen setting by the name the printer gives
// it; the paper may also be "custom" (paperWidth × paperHeight) or WIDTHxHEIGHT, in `unit`.
// Returns one message per setting that could not be applied (the printer keeps its own); a
// printer that is not there is reported and nothing else is applied.
QStringList applyPrinterChoice(PrinterManager& man, const PrinterChoice& choice, Unit unit, const SettingLabel& label = {});

} // namespace ostrilo
