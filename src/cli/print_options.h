#pragma once
// The options `ostrilo print` shares with every command that lays out a sheet the way a print
// job does: where the codes come from, the printer and its job settings, and the sheet (the
// main window's fields, with the same defaults). One table makes both the parsing and --help.
#include "cli/args.h"
#include "printing/units.h"
#include "sheet/sheet_settings.h"

#include <QStringList>

namespace ostrilo {
class cPrnMan;
}

namespace ostrilo::cli {

// The sections of --help: "The codes", "Printer options", "Sheet options".
OptionSection codeOptionSection();
OptionSection printerOptionSection();
OptionSection sheetOptionSection();

// The sheet settings from the sheet options; every option absent keeps the main window's
// default. Raises an Error naming the option for a value that does not read.
SheetSettings sheetOptions(const Args& a);

// The codes of --codes FILE or of the generator run of --script FILE [--number N].
QStringList codeList(const Args& a);

// Makes the --printer printer active (the system's default, else "PDF file", when absent).
void choosePrinter(cPrnMan& man, const Args& a);
// Applies --paper, --orientation, --resolution, --quality and --bin to the active printer.
void applyPrinterOptions(cPrnMan& man, const Args& a, TUnit unit);

// The number of codes box's text from --number (a whole number, 0 or more; empty when absent).
QString numberOption(const Args& a);

// The copies field's text from --copies (a whole number, 0 or more).
QString copiesOption(const Args& a);

} // namespace ostrilo::cli
