// `ostrilo preview`: writes one page of a print job as a PNG image, drawn exactly as the job
// would print it (the window's real preview draws its pages the same way), so that scripts and
// tests can look at a job before it is printed.
#include "cli/commands.h"
#include "cli/print_options.h"

#include "printing/printer_driver.h"
#include "printing/prn_man.h"
#include "printing/system_printers.h"
#include "sheet/sheet_job.h"
#include "printing/file_output.h"
#include "support/errors.h"
#include "support/interrupt.h"

#include <cmath>
#include <cstdio>

namespace ostrilo::cli {

namespace {

// Built once on the first call and returned by reference, so the parse at 47 and the help check at
// 48 read the same option table.
const CommandOptions& previewOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo preview (--codes FILE | --script FILE [--number N] | --data FILE --barcode TEMPLATE ...)\n"
                       "                      --out FILE.png [--page N] "
                       "[--dpi D]\n                      [printer options] [sheet options]"),
        QStringLiteral("Writes one page of the print job, as the printer would get it, into a PNG image."),
        {{QString(),
          {{QStringLiteral("out"), QStringLiteral("FILE"), QStringLiteral("the PNG image to write")},
           {QStringLiteral("page"), QStringLiteral("N"), QStringLiteral("the page of the job, from 1 (1)")},
           {QStringLiteral("dpi"), QStringLiteral("D"),
            QStringLiteral("the image's resolution in dots per inch (the printer's): at the printer's\n"
                           "resolution every dot is the printed dot; otherwise each pixel takes the\n"
                           "share of bars under it")}}},
         jobOptionSection(), codeOptionSection(), tableOptionSection(), printerOptionSection(), sheetOptionSection()},
        QStringLiteral("The image shows the whole physical page; the printer leaves out what falls in its\n"
                       "non-printable zone. The exit status is 0 only when the image was written.")};
    return options;
}

} // namespace

// Collects the options, builds the job from either a table or a code list, renders one sheet,
// rescales it when --dpi asks, then writes the PNG.
int cmdPreview(const QStringList& args)
{
    const Args a(args, previewOptions());
    if (printedHelp(a, previewOptions()))
        return 0;

    const QString out = a.required(QStringLiteral("out"));
    refuseOutputOverInputs(a, out);
    const int pageNumber = a.intValue(QStringLiteral("page"), 1, 1);
    // A default of 0 means --dpi was not given, and the test at 79 then keeps the printer's own
    // resolution.
    const int dpi = a.intValue(QStringLiteral("dpi"), 0, 1, 2400);
    PrintSetup setup = printSetup(a);
    SheetSettings& s = setup.job.sheet;
    QStringList warnings;
    checkCodeSources(a);
    const std::shared_ptr<const TableLabels> table = tableLabelsOf(setup);
    // When the setup names a table, the code list stays empty and the job is built from the
    // table's rows at 69.
    const CodeList codes = table ? CodeList() : codeList(a, setup, warnings);
    reportWarnings(warnings, false);

    // The printer must be chosen and set up before PaperInfo is read, because the sheet is laid
    // out on that paper's geometry.
    PrinterManager man(systemPrinters());
    applyPrintSetup(man, setup);
    applyPrinterOffset(s, a, man);
    if (!man.PaperInfo.Loaded)
        throw Error(QStringLiteral("printer \"%1\" reported no paper geometry").arg(man.PrinterInfo.PrinterName));

    const SheetJob job = table ? makeRunSheetJob(RunCodes(table), s, man.PaperInfo) : makeSheetJob(codes, s, man.PaperInfo);
    // This check comes before the page check, so an empty job never gets the message "the job has
    // 0 pages".
    if (job.sheetCount() == 0)
        throw Error(QStringLiteral("the list holds no codes: the job has no page"));
    if (pageNumber > job.sheetCount())
        throw Error(QStringLiteral("option --page: the job has %1 page%2").arg(job.sheetCount()).arg(job.sheetCount() == 1 ? "" : "s"));

    QImage page;
    // --page counts from 1 but the sheet index counts from 0, so page 1 renders sheet 0.
    renderJobSheet(job, pageNumber - 1, page);
    const QSize ppi = man.PaperInfo.PixelsPerInch;
    QSize shown = ppi;
    // Scales only when a dpi is given and differs from either axis of the printer's. For example,
    // a sheet 2480 dots wide at 300 ppi with --dpi 150 gives lround(2480 × 150 / 300) = 1240
    // pixels. The max(1, …) keeps at least one pixel on each side.
    if (dpi > 0 && (dpi != ppi.width() || dpi != ppi.height())) {
        const QSize size(std::max(1, int(std::lround(double(page.width()) * dpi / ppi.width()))),
                         std::max(1, int(std::lround(double(page.height()) * dpi / ppi.height()))));
        page = reduceSheet(page, size);
        // After scaling, the image is square at the dpi asked, whatever the printer's two axes
        // were.
        shown = {dpi, dpi};
    }
    // PNG stores its resolution per metre. For example, 300 dpi / 0.0254 ≈ 11811.02, which is
    // rounded to 11811.
    page.setDotsPerMeterX(int(std::lround(shown.width() / 0.0254)));
    page.setDotsPerMeterY(int(std::lround(shown.height() / 0.0254)));
    // The guard is held while the file is written and is released on return.
    InterruptGuard interrupts;
    writePng(page, out);
    // With the image on standard output, the line about it goes to stderr.
    std::fprintf(out == QLatin1String("-") ? stderr : stdout, "%s: page %d of %d, %d x %d pixels at %s dpi\n", qPrintable(out), pageNumber, job.sheetCount(),
                page.width(), page.height(),
                qPrintable(shown.width() == shown.height() ? QString::number(shown.width())
                                                : QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    return 0;
}

} // namespace ostrilo::cli
