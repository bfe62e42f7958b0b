#pragma once
// The options `ostrilo print` shares with every command that lays out a sheet the way a print
// job does: where the codes come from, the printer and its job settings, and the sheet (the
// main window's fields, with the same defaults). One table makes both the parsing and --help.
#include "cli/args.h"
#include "support/units.h"
#include "job/job_file.h"
#include "job/label_template.h"
#include "support/code_list.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <set>

namespace ostrilo {
class PrinterManager;
}

namespace ostrilo::cli {

// What `ostrilo print` prints with, read from its options in the order given: --job and
// --template set many fields at once, and every option after one of them overrides its field.
struct PrintSetup {
    JobSettings job;                       // the sheet, the printer's settings, the codes of a job file
    std::optional<LabelTemplate> product;  // the label product whose paper is to be chosen
    std::set<QString> fromOptions;         // printer fields set by an option after the job file
    QString jobFile;
};

// The sections of --help: "Saved settings", "The codes", "Printer options", "Sheet options".
OptionSection jobOptionSection();
OptionSection codeOptionSection();
OptionSection printerOptionSection();
OptionSection sheetOptionSection();
OptionSection tableOptionSection();

// Raises an Error naming the option (or the job file's field) for a value that does not read.
PrintSetup printSetup(const Args& a);

// The codes of --codes FILE, of the generator run of --script FILE [--number N], or else of the
// job file (its codes, or its script); the script's warnings, naming the script, are added to
// `warnings`.
CodeList codeList(const Args& a, const PrintSetup& p, QStringList& warnings);

// The labels of the table of --data FILE (or of the job file's table) with the fields of
// --barcode, --text-line, --quantity and --table-rows; null when the codes come from a list.
// Gives the sheet one text line style per text line.
std::shared_ptr<const TableLabels> tableLabelsOf(PrintSetup& p);
// Raises an Error when more than one source of codes is given (--codes, --script, --data).
void checkCodeSources(const Args& a);

// Makes the chosen printer active on `man` (the system's default, else "PDF file", when none is
// chosen), applies the chosen settings and the product's paper. An Error names each setting
// that could not be applied.
void applyPrintSetup(PrinterManager& man, const PrintSetup& p);

// The printer's offset for the sheet `s`: --offset X,Y in its unit, else the offset remembered
// for the active printer (the window's "More options"), which is then told on stderr.
void applyPrinterOffset(SheetSettings& s, const Args& a, const PrinterManager& man);

// Raises an Error when `output` is one of the files the command reads (--codes, --script,
// --job), before anything is written.
void refuseOutputOverInputs(const Args& a, const QString& output);

// The number of codes box's text from --number (a whole number, 0 or more; empty when absent).
QString numberOption(const Args& a);


} // namespace ostrilo::cli
