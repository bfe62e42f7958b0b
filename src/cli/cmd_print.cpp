// `ostrilo print`: prints a list of codes on sheets of labels, as "Print all" does, with the main
// window's settings given as options (their defaults are the window's).
#include "cli/commands.h"
#include "cli/print_options.h"

#include "printing/prn_man.h"
#include "sheet/calibration.h"
#include "sheet/print_run.h"
#include "support/errors.h"

#include <csignal>
#include <cstdio>

namespace ostrilo::cli {

namespace {

const CommandOptions& printOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo print [--job FILE] [--template \"BRAND PART\"] (--codes FILE | --script FILE [--number N])\n"
                       "                     [printer options] [sheet options] [--strict]"),
        QStringLiteral("Prints every code of the list on as many sheets of labels as needed, in one print job."),
        {jobOptionSection(), codeOptionSection(),
         {QString(),
          {{QStringLiteral("calibration"), {},
            QStringLiteral("print the calibration page instead of codes: the label grid with a cross\n"
                           "at each label's centre and rulers, to measure the printer's offset")}}},
         printerOptionSection(), sheetOptionSection(),
         {QStringLiteral("Checks:"), {strictOption()}}},
        QStringLiteral("Progress goes to stderr. The exit status is 0 only when the whole job was handed over.")};
    return options;
}

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void onInterrupt(int)
{
    g_interrupted = 1;
}

// Catches Ctrl-C and termination while the job runs, so the run can withdraw it between sheets.
class InterruptGuard {
public:
    InterruptGuard()
    {
        g_interrupted = 0;
        m_int = std::signal(SIGINT, onInterrupt);
        m_term = std::signal(SIGTERM, onInterrupt);
    }
    ~InterruptGuard()
    {
        std::signal(SIGINT, m_int);
        std::signal(SIGTERM, m_term);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    void (*m_int)(int);
    void (*m_term)(int);
};

void say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

} // namespace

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
    QStringList warnings;
    CodeList codes = calibration ? CodeList() : codeList(a, setup, warnings);
    reportWarnings(warnings, strict);
    if (codes.isEmpty() && !calibration)
        throw Error(QStringLiteral("the list holds no codes: nothing to print"));

    PrinterManager man(systemPrinters());
    applyPrintSetup(man, setup);
    applyPrinterOffset(s, a, man);

    PrintRunInput input;
    input.dataList = std::move(codes);
    input.codeListFile = a.value(QStringLiteral("codes"));
    // As the copies field: the printer's own number unless given, and the maximum it allows.
    input.copiesText = !copiesText.isEmpty() ? copiesText : QString::number(man.Copies());
    input.maxCopies = man.CopiesAssignable() ? man.GetMaxCopies() : 1;
    const QString printer = man.PrinterInfo.PrinterName;
    if (man.PrintsToFile()) {
        if (!a.has(QStringLiteral("output")))
            throw Error(QStringLiteral("printer \"%1\" writes a PDF file: give it with --output FILE").arg(printer));
        input.outputFile = a.value(QStringLiteral("output"));
    } else if (a.has(QStringLiteral("output"))) {
        throw Error(QStringLiteral("option --output: printer \"%1\" prints on paper, not to a file").arg(printer));
    }
    if (calibration) {
        const QString waiting = printCalibrationPage(s, man, input.outputFile);
        say(waiting.isEmpty() ? QStringLiteral("The calibration page was printed on \"%1\"").arg(printer) : waiting);
        return 0;
    }
    if (!copiesText.isEmpty()) {
        const int typed = copiesText.toInt();
        const int copies = copiesToPrint(copiesText, input.maxCopies);
        if (typed > 1 && input.maxCopies < 2)
            say(QStringLiteral("Printer \"%1\" cannot set the number of copies: printing 1").arg(printer));
        else if (typed > copies)
            say(QStringLiteral("Printer \"%1\" prints at most %2 copies").arg(printer).arg(copies));
        else if (typed < 1)
            say(QStringLiteral("0 copies asked: printing 1"));
    }

    InterruptGuard interrupts;
    PrintRunHooks hooks;
    hooks.progress = [](const QString& text) {
        if (text != QLatin1String("Completed successfully"))
            say(text);
    };
    hooks.cancelRequested = [] { return g_interrupted != 0; };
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
        throw Error(QStringLiteral("printing interrupted after %1 of the sheets: the job was withdrawn").arg(r.sheets));
    case PrintRunResult::EmptyList:
        throw Error(QStringLiteral("the list holds no codes: nothing to print"));
    case PrintRunResult::Declined:
        break;  // not asked here: --strict raises its error in the question
    case PrintRunResult::NoPaper:
        break;
    }
    throw Error(QStringLiteral("printer \"%1\" reported no paper geometry").arg(printer));
}

} // namespace ostrilo::cli
