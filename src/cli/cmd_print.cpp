// `ostrilo print`: prints a list of codes on sheets of labels, as "Print all" does, with the main
// window's settings given as options (their defaults are the window's).
#include "cli/args.h"
#include "cli/cli_barcode.h"
#include "cli/commands.h"

#include "barcode/barcode.h"
#include "datasource/generator.h"
#include "printing/print_quality.h"
#include "printing/prn_man.h"
#include "sheet/print_run.h"
#include "sheet/sheet_settings.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/text_file.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <csignal>
#include <cstdio>

namespace ostrilo::cli {

namespace {

const char kUsage[] =
    "Usage: ostrilo print (--codes FILE | --script FILE [--number N]) [printer options] [sheet options]\n"
    "Prints every code of the list on as many sheets of labels as needed, in one print job.\n"
    "\n"
    "The codes:\n"
    "  --codes FILE        a code list: one code per line, \"|\" for a blank label, empty lines skipped\n"
    "  --script FILE       a generator script; its txt and csv files are taken relative to the\n"
    "                      current directory\n"
    "  --number N          the number of codes for the script (a num line in it overrides this)\n"
    "\n"
    "Printer options (default: the printer's own settings):\n"
    "  --printer NAME      the printer (default: the system's default printer, else \"PDF file\")\n"
    "  --output FILE       the PDF file written by the \"PDF file\" printer (needed there);\n"
    "                      - for standard output\n"
    "  --paper NAME        a paper of the printer, or WIDTHxHEIGHT in --unit for a custom size\n"
    "  --orientation portrait|landscape\n"
    "  --resolution XxY    one of the printer's resolutions in dots per inch, e.g. 600x600\n"
    "  --quality high|medium|low|draft\n"
    "  --bin NAME          the paper source\n"
    "  --copies N          number of copies (lowered to what the printer allows)\n"
    "\n"
    "Sheet options (lengths in --unit; defaults as in the main window):\n"
    "  --unit mm|in        unit of every length (mm)\n"
    "  --label-width L     (64)          --label-height L   (33.8)\n"
    "  --columns N         (3)           --rows N           (8)\n"
    "  --sep-h L           (2)           --sep-v L          (2)\n"
    "  --margin-h L        (centred)     --margin-v L       (centred)\n"
    "  --type T            symbology: 0-22 or its name in the list, e.g. \"Code 128B\" (Code 39 Extended)\n"
    "  --bar-height L      (20)          --module L         (0.33)\n"
    "  --checksum          add the check digit\n"
    "  --no-text           no human-readable code under the bars\n"
    "  --no-type           no symbology name above the bars\n"
    "  --perimeter         draw a frame around each label\n"
    "  --background #RRGGBB  (#FFFFFF)   --bar-color #RRGGBB  (#000000)\n"
    "  --font FAMILY,PIXELS  the text font, which turns the automatic font off\n"
    "\n"
    "Progress goes to stderr. The exit status is 0 only when the whole job was handed over.\n";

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

QString lengthOption(const Args& a, const QString& name, const QString& fallback)
{
    const QString text = a.value(name, fallback);
    try {
        readLength(text);
    } catch (const ConvertError&) {
        throw Error(QStringLiteral("option --%1: '%2' is not a length").arg(name, text));
    }
    return text;
}

QString countOption(const Args& a, const QString& name, const QString& fallback)
{
    const QString text = a.value(name, fallback);
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0)
        throw Error(QStringLiteral("option --%1: '%2' is not a whole number").arg(name, text));
    return text;
}

QColor colourOption(const Args& a, const QString& name, const QColor& fallback)
{
    if (!a.has(name))
        return fallback;
    const QString text = a.value(name);
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!rgb.match(text).hasMatch())
        throw Error(QStringLiteral("option --%1: '%2' is not a colour of the form #RRGGBB").arg(name, text));
    return QColor(text);
}

SheetSettings sheetOptions(const Args& a)
{
    SheetSettings s;
    const QString unit = a.value(QStringLiteral("unit"), QStringLiteral("mm"));
    // In inches the defaults are the millimetre defaults converted, as the window's unit switch does.
    if (unit == QLatin1String("in"))
        switchUnit(s, UnitIn);
    else if (unit != QLatin1String("mm"))
        throw Error(QStringLiteral("option --unit: '%1' is neither mm nor in").arg(unit));
    s.labelW = lengthOption(a, QStringLiteral("label-width"), s.labelW);
    s.labelH = lengthOption(a, QStringLiteral("label-height"), s.labelH);
    s.sepH = lengthOption(a, QStringLiteral("sep-h"), s.sepH);
    s.sepV = lengthOption(a, QStringLiteral("sep-v"), s.sepV);
    if (a.has(QStringLiteral("margin-h")))
        s.marginH = lengthOption(a, QStringLiteral("margin-h"), {});
    if (a.has(QStringLiteral("margin-v")))
        s.marginV = lengthOption(a, QStringLiteral("margin-v"), {});
    s.height = lengthOption(a, QStringLiteral("bar-height"), s.height);
    s.modul = lengthOption(a, QStringLiteral("module"), s.modul);
    s.cols = countOption(a, QStringLiteral("columns"), s.cols);
    s.rows = countOption(a, QStringLiteral("rows"), s.rows);
    if (a.has(QStringLiteral("type")))
        s.typ = parseBarcodeType(a.value(QStringLiteral("type")));
    s.checksum = a.has(QStringLiteral("checksum"));
    s.showText = !a.has(QStringLiteral("no-text"));
    s.showType = !a.has(QStringLiteral("no-type"));
    s.perimeter = a.has(QStringLiteral("perimeter"));
    s.background = colourOption(a, QStringLiteral("background"), s.background);
    s.bar = colourOption(a, QStringLiteral("bar-color"), s.bar);
    if (a.has(QStringLiteral("font"))) {
        const QString text = a.value(QStringLiteral("font"));
        const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        const int pixels = comma > 0 ? text.mid(comma + 1).trimmed().toInt(&ok) : 0;
        if (!ok || pixels < 1)
            throw Error(QStringLiteral("option --font: '%1' is not of the form FAMILY,PIXELS (e.g. Tahoma,48)").arg(text));
        s.font = QFont(text.left(comma).trimmed());
        s.font.setPixelSize(pixels);
        s.autoFont = false;
    }
    return s;
}

QStringList codeList(const Args& a)
{
    const bool fromCodes = a.has(QStringLiteral("codes"));
    const bool fromScript = a.has(QStringLiteral("script"));
    if (fromCodes == fromScript)
        throw Error(QStringLiteral("give either --codes FILE or --script FILE (see 'ostrilo print --help')"));
    if (fromCodes) {
        if (a.has(QStringLiteral("number")))
            throw Error(QStringLiteral("option --number goes with --script only"));
        return readTextFile(a.value(QStringLiteral("codes"))).lines;
    }
    const QString path = a.value(QStringLiteral("script"));
    RandomSource random;
    QStringList entries;
    const GeneratorResult r = runGenerator(readTextFile(path).lines, a.value(QStringLiteral("number")), entries, random);
    if (!r.ok())
        throw Error(QStringLiteral("script \"%1\": %2").arg(path, r.error));
    return entries;
}

QString quoteList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << QLatin1Char('"') + n + QLatin1Char('"');
    return quoted.isEmpty() ? QStringLiteral("none") : quoted.join(QStringLiteral(", "));
}

void choosePrinter(cPrnMan& man, const Args& a)
{
    if (!a.has(QStringLiteral("printer"))) {
        man.SetActivePrinter(-1);  // the system's default printer, else "PDF file"
        return;
    }
    const QString name = a.value(QStringLiteral("printer"));
    const int index = man.FindPrinterIndexByName(name);
    // Without the print server its printers are unknown, not absent.
    if (index < 0 && !man.ListError().isEmpty())
        throw Error(QStringLiteral("printer \"%1\" is not available: %2; the printers are: %3")
                        .arg(name, man.ListError(), quoteList(man.PrinterList)));
    if (index < 0)
        throw Error(QStringLiteral("there is no printer \"%1\"; the printers are: %2").arg(name, quoteList(man.PrinterList)));
    man.SetActivePrinter(index);
}

void choosePaper(cPrnMan& man, const Args& a, TUnit unit)
{
    const QString name = a.value(QStringLiteral("paper"));
    QStringList names;
    for (const TPaper& p : man.Papers) {
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0) {
            man.setPapersize(p.ID);
            return;
        }
        names << p.Name;
    }
    // WIDTHxHEIGHT: the custom size, when the printer offers one.
    const QStringList wh = name.split(QLatin1Char('x'));
    if (wh.size() == 2) {
        const bool hasCustom =
            std::any_of(man.Papers.begin(), man.Papers.end(), [](const TPaper& p) { return p.ID == DMPAPER_USER; });
        if (!hasCustom)
            throw Error(QStringLiteral("option --paper: printer \"%1\" takes no custom paper size").arg(man.PrinterInfo.PrinterName));
        double w = 0, h = 0;
        try {
            w = readLength(wh[0]);
            h = readLength(wh[1]);
        } catch (const ConvertError&) {
            throw Error(QStringLiteral("option --paper: '%1' is not WIDTHxHEIGHT in %2").arg(name, QLatin1String(unitName(unit))));
        }
        man.setPaperlength(float(h));
        man.setPaperwidth(float(w));
        man.setPapersize(DMPAPER_USER);
        return;
    }
    throw Error(QStringLiteral("option --paper: printer \"%1\" has no paper \"%2\"; its papers are: %3")
                    .arg(man.PrinterInfo.PrinterName, name, quoteList(names)));
}

void applyPrinterOptions(cPrnMan& man, const Args& a, TUnit unit)
{
    const QString printer = man.PrinterInfo.PrinterName;
    if (a.has(QStringLiteral("paper")))
        choosePaper(man, a, unit);
    if (a.has(QStringLiteral("orientation"))) {
        const QString o = a.value(QStringLiteral("orientation"));
        int32_t value = 0;
        if (o == QLatin1String("portrait"))
            value = DMORIENT_PORTRAIT;
        else if (o == QLatin1String("landscape"))
            value = DMORIENT_LANDSCAPE;
        else
            throw Error(QStringLiteral("option --orientation: '%1' is neither portrait nor landscape").arg(o));
        if (!man.OrientationAssignable())
            throw Error(QStringLiteral("option --orientation: printer \"%1\" does not let the orientation be set").arg(printer));
        man.setOrientation(value);
    }
    if (a.has(QStringLiteral("resolution"))) {
        const QString text = a.value(QStringLiteral("resolution"));
        const QStringList xy = text.split(QLatin1Char('x'));
        bool okX = false, okY = true;
        const int x = xy.value(0).toInt(&okX);
        const int y = xy.size() == 2 ? xy[1].toInt(&okY) : x;
        const bool valid = okX && okY && xy.size() <= 2;
        const bool offered = valid && std::any_of(man.Resolutions.begin(), man.Resolutions.end(),
                                                  [&](const TResolution& r) { return r.ResX == x && r.ResY == y; });
        if (!offered) {
            QStringList names;
            for (const TResolution& r : man.Resolutions)
                names << QStringLiteral("%1x%2").arg(r.ResX).arg(r.ResY);
            throw Error(QStringLiteral("option --resolution: printer \"%1\" has no resolution '%2'; it has: %3")
                            .arg(printer, text, names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "))));
        }
        man.setResolution({x, y});
    }
    if (a.has(QStringLiteral("quality"))) {
        const QString q = a.value(QStringLiteral("quality"));
        const auto it = std::find_if(kPrintQualities.begin(), kPrintQualities.end(),
                                     [&](const PrintQuality& c) { return q == QLatin1String(c.word); });
        if (it == kPrintQualities.end()) {
            QStringList words;
            for (const PrintQuality& c : kPrintQualities)
                words << QLatin1String(c.word);
            throw Error(QStringLiteral("option --quality: '%1' is not one of %2").arg(q, words.join(QStringLiteral(", "))));
        }
        man.setPrintquality(uint32_t(int32_t(it->code)));
    }
    if (a.has(QStringLiteral("bin"))) {
        const QString name = a.value(QStringLiteral("bin"));
        QStringList names;
        bool found = false;
        for (const TBin& b : man.Bins) {
            names << b.Name;
            if (!found && b.Name.compare(name, Qt::CaseInsensitive) == 0) {
                man.setBin(b.ID);
                found = true;
            }
        }
        if (!found)
            throw Error(QStringLiteral("option --bin: printer \"%1\" has no paper source \"%2\"; its sources are: %3")
                            .arg(printer, name, quoteList(names)));
    }
}

} // namespace

int cmdPrint(const QStringList& args)
{
    const Args a(args,
                 {QStringLiteral("printer"), QStringLiteral("paper"), QStringLiteral("orientation"),
                  QStringLiteral("resolution"), QStringLiteral("quality"), QStringLiteral("bin"),
                  QStringLiteral("copies"), QStringLiteral("output"), QStringLiteral("codes"),
                  QStringLiteral("script"), QStringLiteral("number"), QStringLiteral("unit"),
                  QStringLiteral("label-width"), QStringLiteral("label-height"), QStringLiteral("columns"),
                  QStringLiteral("rows"), QStringLiteral("sep-h"), QStringLiteral("sep-v"),
                  QStringLiteral("margin-h"), QStringLiteral("margin-v"), QStringLiteral("type"),
                  QStringLiteral("bar-height"), QStringLiteral("module"), QStringLiteral("background"),
                  QStringLiteral("bar-color"), QStringLiteral("font")},
                 {QStringLiteral("help"), QStringLiteral("checksum"), QStringLiteral("no-text"),
                  QStringLiteral("no-type"), QStringLiteral("perimeter")});
    if (a.has(QStringLiteral("help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    // Everything the user typed is checked before anything reaches a printer.
    SheetSettings s = sheetOptions(a);
    QString copiesText;
    if (a.has(QStringLiteral("copies")))
        copiesText = countOption(a, QStringLiteral("copies"), {});
    const QStringList codes = codeList(a);
    if (codes.isEmpty())
        throw Error(QStringLiteral("the list holds no codes: nothing to print"));

    cPrnMan man(systemPrinters());
    man.setUnitMeas(s.unit);
    choosePrinter(man, a);
    applyPrinterOptions(man, a, s.unit);

    PrintRunInput input;
    input.dataList = codes;
    input.codeListFile = a.value(QStringLiteral("codes"));
    // As the copies field: the printer's own number unless given, and the maximum it allows.
    input.copiesText = a.has(QStringLiteral("copies")) ? copiesText : QString::number(man.Copies());
    input.maxCopies = man.CopiesAssignable() ? man.GetMaxCopies() : 1;
    const QString printer = man.PrinterInfo.PrinterName;
    if (man.PrintsToFile()) {
        if (!a.has(QStringLiteral("output")))
            throw Error(QStringLiteral("printer \"%1\" writes a PDF file: give it with --output FILE").arg(printer));
        input.outputFile = a.value(QStringLiteral("output"));
    } else if (a.has(QStringLiteral("output"))) {
        throw Error(QStringLiteral("option --output: printer \"%1\" prints on paper, not to a file").arg(printer));
    }
    if (a.has(QStringLiteral("copies"))) {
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
    const PrintRunResult r = PrintAll(input, s, man, hooks);
    switch (r.status) {
    case PrintRunResult::Completed:
    case PrintRunResult::Waiting:  // handed over: the queue keeps it
        say(r.message);
        return 0;
    case PrintRunResult::Cancelled:
        throw Error(QStringLiteral("printing interrupted after %1 of the sheets: the job was withdrawn").arg(r.sheets));
    case PrintRunResult::EmptyList:
        throw Error(QStringLiteral("the list holds no codes: nothing to print"));
    case PrintRunResult::NoPaper:
        break;
    }
    throw Error(QStringLiteral("printer \"%1\" reported no paper geometry").arg(printer));
}

} // namespace ostrilo::cli
