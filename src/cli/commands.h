#pragma once
// The headless commands. Each takes the arguments after its name, writes its result to
// stdout, raises ostrilo::Error on failure, and returns the process's exit code.
#include "cli/args.h"

#include <QStringList>

class QImage;

namespace ostrilo {
class PrinterManager;
}

namespace ostrilo::cli {

struct Command {
    const char* name;
    const char* synopsis;  // one line for `ostrilo --help`
    int (*run)(const QStringList& args);
};

int cmdPattern(const QStringList& args);      // cmd_pattern.cpp
int cmdRenderLabel(const QStringList& args);  // cmd_render_label.cpp
int cmdGenerate(const QStringList& args);     // cmd_generate.cpp
int cmdPrinters(const QStringList& args);     // cmd_printers.cpp
int cmdPrint(const QStringList& args);        // cmd_print.cpp
int cmdPreview(const QStringList& args);      // cmd_preview.cpp
int cmdTemplates(const QStringList& args);    // cmd_templates.cpp
int cmdSymbologies(const QStringList& args);  // cmd_symbologies.cpp

// What `ostrilo printers [--json]` writes for every printer of `man` (each made active in turn);
// a printer that cannot be read is reported in its place and counted in `failures`.
QString printersReport(PrinterManager& man, bool json, int& failures);

// Writes `bytes` to standard output at once. Raises an Error with the system's reason when they
// cannot all be written (a full disk or device, a closed pipe); runCommandLine checks the rest.
void writeOutput(const QByteArray& bytes);

// Writes `image` as a PNG into `path` ("-": standard output) through the one output writer of
// every command (printing/file_output.h): a file is replaced only once whole, a named pipe or a
// device is written, never replaced. Raises an Error naming the file.
void writePng(const QImage& image, const QString& path);

// The --strict flag: warnings become errors.
Option strictOption();
// Writes each warning on stderr ("ostrilo: warning: ..."). With `strict` and any warning, raises
// an Error instead of going on, so that nothing is done.
void reportWarnings(const QStringList& warnings, bool strict);

// What `ostrilo symbologies [--json]` writes: every barcode type with its number, name and
// options (cmd_symbologies.cpp).
QString symbologiesReport(bool json);

// Runs `ostrilo ARGS...` headless (args without the program name); returns the exit code.
int runCommandLine(const QStringList& args);

} // namespace ostrilo::cli
