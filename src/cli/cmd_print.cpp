// `ostrilo print`: prints a list of codes on sheets of labels, as "Print all" does, with the main
// window's settings given as options (their defaults are the window's).
#include "cli/commands.h"
#include "cli/print_options.h"
#include "cli/verify_report.h"

#include "printing/prn_man.h"
#include "printing/system_printers.h"
#include "sheet/calibration.h"
#include "sheet/print_run.h"
#include "printing/file_output.h"
#include "sheet/verify.h"
#include "support/errors.h"
#include "support/interrupt.h"

#include <optional>
#include <cstdio>

namespace ostrilo::cli {

namespace {

// Built once and shared by the parse and the help check in cmdPrint.
const CommandOptions& printOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo print [--job FILE] [--template \"BRAND PART\"] (--codes FILE | --script FILE [--number N]\n"
                       "                     | --data FILE [--worksheet NAME] [--no-header] [--delimiter D] --barcode TEMPLATE\n"
                       "                       [--text-line TEMPLATE]... [--quantity COLUMN] [--table-rows FROM-TO])\n"
                       "                     [printer options] [sheet options] [--strict]"),
        QStringLiteral("Prints every code of the list on as many sheets of labels as needed, in one print job."),
        {jobOptionSection(), codeOptionSection(), tableOptionSection(),
         {QString(),
          {{QStringLiteral("calibration"), {},
            QStringLiteral("print the calibration page instead of codes: the label grid with a cross\n"
                           "at each label's centre and rulers, to measure the printer's offset")}}},
         printerOptionSection(), sheetOptionSection(),
         {QStringLiteral("Checks:"),
          {strictOption(),
           {QStringLiteral("verify"), {},
            QStringLiteral("read every label back before printing, as it will print, and grade it\n"
                           "(see below); the labels below A are listed on stderr")},
           {QStringLiteral("verify-only"), {}, QStringLiteral("verify and report, print nothing")},
           {QStringLiteral("min-grade"), QStringLiteral("A|B|C"),
            QStringLiteral("refuse the job (exit 1, nothing printed) when a label is graded below;\n"
                           "implies --verify")},
           {QStringLiteral("verify-report"), QStringLiteral("FILE.csv"),
            QStringLiteral("write one row per label (entry, code, grade, reason); implies --verify")}}}},
        QStringLiteral("Progress goes to stderr. The exit status is 0 only when the whole job was handed over.\n\n"
                       "Verification draws each label's whole cell at the printer's resolution and reads it with\n"
                       "zxing-cpp as drawn, with every bar edge moved one dot outward (ink spread) and one dot\n"
                       "inward (thin print). Grades: A reads in all three, B as drawn and in one of the others,\n"
                       "C as drawn only, F not at all, as other data, or with its quiet zone cut by the label's\n"
                       "edge. A symbol contrast on the red channel below 40 % is at most C, below 20 % F.\n"
                       "These are Ostrilo's own margins against print gain, not ISO/IEC 15416 grades.\n"
                       "Symbologies the decoder cannot read (2 of 5 industrial and matrix, MSI, PostNet, UPC\n"
                       "add-ons, Micro QR, MicroPDF417, DataBar Limited and stacked, interleaved 2 of 5 under\n"
                       "six digits) are graded \u2013, not verifiable: they pass --min-grade with a warning.")};
    return options;
}

// Flushes after each line so that every progress line shows up while the job is still running, in
// the order it was said.
void say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

// Whether the labels are verified before printing, against which grade, and where the report goes.
struct VerifyChoice {
    // Set whenever any of the four checks below asks for reading the labels back.
    bool verify = false;
    // Verify and report, then stop before printing.
    bool verifyOnly = false;
    // Empty means no grade is enforced. The labels may still be verified for the report.
    std::optional<Grade> minGrade;
    // Empty means no CSV report is written.
    QString reportFile;
};

// Derives the checks before any printer is contacted. An explicit --min-grade wins over the job's
// saved grade. --verify-only, a grade, or a report file each turn verification on, as --verify
// does.
VerifyChoice verifyChoice(const Args& a, const PrintSetup& setup, bool calibration)
{
    VerifyChoice v;
    v.verifyOnly = a.has(QStringLiteral("verify-only"));
    v.reportFile = a.value(QStringLiteral("verify-report"));
    if (a.has(QStringLiteral("min-grade"))) {
        v.minGrade = gradeFromName(a.value(QStringLiteral("min-grade")));
        // An empty optional here means the name matched no grade.
        if (!v.minGrade)
            throw Error(QStringLiteral("option --min-grade: '%1' is not a grade; give A, B or C")
                            .arg(a.value(QStringLiteral("min-grade"))));
    }
    // A job saved with "Verify before printing" is verified with its grade unless told otherwise.
    if (!v.minGrade && !setup.job.verifyGrade.isEmpty())
        v.minGrade = gradeFromName(setup.job.verifyGrade);
    // Catches --verify-report given with an empty value, which would otherwise silently turn the
    // report off.
    if (a.has(QStringLiteral("verify-report")) && v.reportFile.isEmpty())
        throw Error(QStringLiteral("option --verify-report: give the file to write"));
    v.verify = v.verifyOnly || v.minGrade || !v.reportFile.isEmpty() || a.has(QStringLiteral("verify"));
    // The calibration page carries no codes, so any form of verification together with it is
    // refused.
    if (v.verify && calibration)
        throw Error(QStringLiteral("option --calibration prints no labels to verify"));
    return v;
}

// The file a printer that writes PDF files prints to; --output for any other printer, or with
// --verify-only, is refused.
void chooseOutputFile(const Args& a, const PrinterManager& man, bool verifyOnly, PrintRunInput& input)
{
    const QString printer = man.PrinterInfo.PrinterName;
    // With --verify-only nothing is printed, so --output is refused for every printer.
    if (verifyOnly) {
        if (a.has(QStringLiteral("output")))
            throw Error(QStringLiteral("option --output: --verify-only prints nothing"));
    } else if (man.printsToFile()) {
        if (!a.has(QStringLiteral("output")))
            throw Error(QStringLiteral("printer \"%1\" writes a PDF file: give it with --output FILE").arg(printer));
        input.outputFile = a.value(QStringLiteral("output"));
        refuseOutputOverInputs(a, input.outputFile);
    } else if (a.has(QStringLiteral("output"))) {
        throw Error(QStringLiteral("option --output: printer \"%1\" prints on paper, not to a file").arg(printer));
    }
}

// Tells when the copies typed are not the copies printed.
void sayCopiesPrinted(const QString& copiesText, int maxCopies, const QString& printer)
{
    // Empty means the user gave no copies. The printer's own number is used and nothing is said.
    if (copiesText.isEmpty())
        return;
    // toInt gives 0 for text that is not a number, so such text can only reach the "0 copies"
    // line. For example, "5" with maxCopies 1 takes the first branch and says that 1 copy is
    // printed.
    const int typed = copiesText.toInt();
    const int copies = copiesToPrint(copiesText, maxCopies);
    if (typed > 1 && maxCopies < 2)
        say(QStringLiteral("Printer \"%1\" cannot set the number of copies: printing 1").arg(printer));
    else if (typed > copies)
        say(QStringLiteral("Printer \"%1\" prints at most %2 copies").arg(printer).arg(copies));
    else if (typed < 1)
        say(QStringLiteral("0 copies asked: printing 1"));
}

// Reads every label back as it will print, lists those below A and writes the report; refuses
// the job when a label is below the grade asked.
void verifyLabels(const VerifyChoice& v, const PrintRunInput& input, const SheetSettings& s, const PrinterManager& man)
{
    say(QStringLiteral("Verifying labels..."));
    VerifyHooks check;
    check.cancelRequested = [] { return interruptRequested(); };
    // The interrupt check is passed in so that Ctrl-C stops verification between labels. A
    // cancelled run is refused at 236 before anything is printed.
    const VerifyReport report = verifyJob(input.dataList, s, man, check);
    if (report.cancelled)
        throw Error(QStringLiteral("verification interrupted: nothing was printed"));
    for (const QString& line : verifyReportLines(report, input.dataList, Symbology(s.typ)))
        say(line);
    // The CSV is written before the grade check, so a job refused at 244 still leaves its full
    // report.
    if (!v.reportFile.isEmpty())
        writeVerifyReport(v.reportFile, verifyReportCsv(report, input.dataList));
    if (v.minGrade) {
        // Counts the labels graded below the minimum. Any one of them refuses the whole job.
        const qint64 below = report.below(*v.minGrade);
        if (below > 0)
            throw Error(QStringLiteral("%1 label%2 below grade %3: nothing was printed")
                            .arg(below)
                            .arg(below == 1 ? QStringLiteral(" is") : QStringLiteral("s are"))
                            .arg(gradeName(*v.minGrade)));
    }
}

// Prints the run with progress on stderr; 0 once the job is handed over.
int printRun(const PrintRunInput& input, SheetSettings& s, PrinterManager& man, bool strict, const QString& printer)
{
    // Connects the run's progress, cancel and warning callbacks to the terminal, then turns the
    // run's status into an exit code or an Error.
    PrintRunHooks hooks;
    hooks.progress = [](const QString& text) {
        // That one progress text is not echoed. The closing status line comes from r.message at
        // 269 instead.
        if (text != QLatin1String("Completed successfully"))
            say(text);
    };
    hooks.cancelRequested = [] { return interruptRequested(); };
    // Always answers yes once the warnings are reported. Any refusal under --strict has to come
    // from reportWarnings itself.
    hooks.confirmWarnings = [strict](const QStringList& warnings) {
        reportWarnings(warnings, strict);
        return true;
    };
    const PrintRunResult r = printAll(input, s, man, hooks);
    switch (r.status) {
    case PrintRunResult::Completed:
    case PrintRunResult::Waiting:  // handed over: the queue keeps it
        say(r.message);
        return 0;
    case PrintRunResult::Cancelled:
        // r.sheets tells how far the job got before it was withdrawn.
        throw Error(QStringLiteral("printing interrupted after %1 of the sheets: the job was withdrawn").arg(r.sheets));
    case PrintRunResult::EmptyList:
        throw Error(QStringLiteral("the list holds no codes: nothing to print"));
    case PrintRunResult::Declined:
        break;  // not asked here: --strict raises its error in the question
    case PrintRunResult::NoPaper:
        break;
    }
    // Declined and NoPaper both reach this line and get the no-paper message.
    throw Error(QStringLiteral("printer \"%1\" reported no paper geometry").arg(printer));
}

} // namespace

// Every option is checked first. Then the printer is set up, and the command either prints the
// calibration page, verifies, or prints the run.
int cmdPrint(const QStringList& args)
{
    const Args a(args, printOptions());
    if (printedHelp(a, printOptions()))
        return 0;

    // Everything the user typed is checked before anything reaches a printer.
    PrintSetup setup = printSetup(a);
    SheetSettings& s = setup.job.sheet;
    const QString copiesText = setup.job.printer.copies;
    const bool calibration = a.has(QStringLiteral("calibration"));
    const bool strict = a.has(QStringLiteral("strict"));
    // Bad verification options fail here, before any code list is read or any printer is opened.
    const VerifyChoice v = verifyChoice(a, setup, calibration);
    QStringList warnings;
    checkCodeSources(a);
    // Calibration skips both code sources, so the empty-list checks below do not apply to it.
    const std::shared_ptr<const TableLabels> table = calibration ? nullptr : tableLabelsOf(setup);
    CodeList codes = calibration || table ? CodeList() : codeList(a, setup, warnings);
    reportWarnings(warnings, strict);
    // Names the table's source so the user sees which file or sheet was empty.
    if (table && table->isEmpty())
        throw Error(QStringLiteral("%1 holds no row to print").arg(table->source));
    if (codes.isEmpty() && !calibration && !table)
        throw Error(QStringLiteral("the list holds no codes: nothing to print"));

    PrinterManager man(systemPrinters());
    applyPrintSetup(man, setup);
    applyPrinterOffset(s, a, man);

    PrintRunInput input;
    input.dataList = std::move(codes);
    // With a table, the table's source replaces --codes as the list's file name.
    input.codeListFile = a.value(QStringLiteral("codes"));
    if (table) {
        input.table = table;
        input.codeListFile = table->source;
    }
    // As the copies field: the printer's own number unless given, and the maximum it allows.
    input.copiesText = !copiesText.isEmpty() ? copiesText : QString::number(man.copies());
    input.maxCopies = copiesLimit(man);
    const QString printer = man.PrinterInfo.PrinterName;
    // Called after setup because printsToFile() depends on which printer was chosen.
    chooseOutputFile(a, man, v.verifyOnly, input);
    // The guard covers calibration, verification and printing alike.
    InterruptGuard interrupts;
    if (calibration) {
        // An empty result is taken as printed. Any other text is shown as it stands.
        const QString waiting = printCalibrationPage(s, man, input.outputFile);
        say(waiting.isEmpty() ? QStringLiteral("The calibration page was printed on \"%1\"").arg(printer) : waiting);
        return 0;
    }
    // Said before verification, so the copies note appears even when --verify-only stops the
    // command at 334.
    sayCopiesPrinted(copiesText, input.maxCopies, printer);
    if (v.verify) {
        verifyLabels(v, input, s, man);
        if (v.verifyOnly)
            return 0;
    }
    return printRun(input, s, man, strict, printer);
}

} // namespace ostrilo::cli
