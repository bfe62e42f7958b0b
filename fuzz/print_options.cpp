// Fuzzes the command line of `ostrilo print` as far as it reads lengths, papers and sheet
// options: the input is cut at NUL bytes into arguments, read with the options of print, turned
// into sheet settings and applied to the built-in "PDF file" printer, and the sheet is checked
// for readiness. Everything must end normally or with the program's own error naming what is
// wrong (ostrilo::Error), never with a crash, a sanitizer report or another exception.
//   cmake --build build-fuzz --target fuzz_print_options
//   build-fuzz/fuzz/fuzz_print_options -detect_leaks=0 -max_total_time=600 -dict=fuzz/print_options.dict /tmp/options-corpus
#include "cli/print_options.h"
#include "printing/pdf_printer.h"
#include "printing/printer_driver.h"
#include "printing/prn_man.h"
#include "sheet/readiness.h"
#include "support/errors.h"
#include "fuzz_common.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

const ostrilo::cli::CommandOptions& options()
{
    using namespace ostrilo::cli;
    static const CommandOptions o{QStringLiteral("Usage: fuzz"), QString(),
                                  {printerOptionSection(), sheetOptionSection()}, QString()};
    return o;
}

} // namespace

OSTRILO_FUZZ_WITH_OFFSCREEN_APPLICATION

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ostrilo;
    QStringList args;
    for (const QByteArray& part : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0'))
        args << QString::fromUtf8(part);
    try {
        const cli::Args a(args, options());
        cli::PrintSetup setup = cli::printSetup(a);
        Printers printers;
        printers.drivers.push_back(std::make_shared<PdfPrinter>());
        PrinterManager man(std::move(printers));
        cli::applyPrintSetup(man, setup);
        checkReadiness(setup.job.sheet, man.PaperInfo, RunCodes({QStringLiteral("ABC123")}));
    } catch (const Error& e) {
        if (std::string(e.what()).empty())
            std::abort();  // every refusal says what is wrong
    }
    return 0;
}
