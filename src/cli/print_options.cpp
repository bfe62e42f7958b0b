#include "cli/print_options.h"

#include "cli/cli_barcode.h"
#include "datasource/generator.h"
#include "printing/print_quality.h"
#include "printing/prn_man.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/text_file.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace ostrilo::cli {

namespace {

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
    if (!ok)
        throw Error(QStringLiteral("option --%1: '%2' is not a whole number").arg(name, text));
    if (n < 0)
        throw Error(QStringLiteral("option --%1: %2 is below 0").arg(name, text));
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

QString quoteList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << QLatin1Char('"') + n + QLatin1Char('"');
    return quoted.isEmpty() ? QStringLiteral("none") : quoted.join(QStringLiteral(", "));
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
        if (!(w > 0) || !(h > 0))
            throw Error(QStringLiteral("option --paper: '%1' is not a paper size: width and height must be above 0 %2")
                            .arg(name, QLatin1String(unitName(unit))));
        man.setPaperlength(float(h));
        man.setPaperwidth(float(w));
        man.setPapersize(DMPAPER_USER);
        return;
    }
    throw Error(QStringLiteral("option --paper: printer \"%1\" has no paper \"%2\"; its papers are: %3")
                    .arg(man.PrinterInfo.PrinterName, name, quoteList(names)));
}

} // namespace

OptionSection codeOptionSection()
{
    return {QStringLiteral("The codes:"),
            {{QStringLiteral("codes"), QStringLiteral("FILE"),
              QStringLiteral("a code list: one code per line, \"|\" for a blank label, empty lines skipped")},
             {QStringLiteral("script"), QStringLiteral("FILE"),
              QStringLiteral("a generator script; its txt and csv files are taken relative to the\ncurrent directory")},
             {QStringLiteral("number"), QStringLiteral("N"),
              QStringLiteral("the number of codes for the script (a num line in it overrides this)")}}};
}

// The words --quality takes, in the window's order.
static QStringList qualityWords()
{
    QStringList words;
    for (const PrintQuality& q : kPrintQualities)
        words << QLatin1String(q.word);
    return words;
}

OptionSection printerOptionSection()
{
    return {QStringLiteral("Printer options (default: the printer's own settings):"),
            {{QStringLiteral("printer"), QStringLiteral("NAME"),
              QStringLiteral("the printer (default: the system's default printer, else \"PDF file\")")},
             {QStringLiteral("output"), QStringLiteral("FILE"),
              QStringLiteral("the PDF file written by the \"PDF file\" printer (needed there); - for standard output")},
             {QStringLiteral("paper"), QStringLiteral("NAME"),
              QStringLiteral("a paper of the printer, or WIDTHxHEIGHT in --unit for a custom size")},
             {QStringLiteral("orientation"), QStringLiteral("portrait|landscape"), {}},
             {QStringLiteral("resolution"), QStringLiteral("XxY"),
              QStringLiteral("one of the printer's resolutions in dots per inch, e.g. 600x600")},
             {QStringLiteral("quality"), qualityWords().join(QLatin1Char('|')), {}},
             {QStringLiteral("bin"), QStringLiteral("NAME"), QStringLiteral("the paper source")},
             {QStringLiteral("copies"), QStringLiteral("N"),
              QStringLiteral("number of copies (lowered to what the printer allows)")}}};
}

OptionSection sheetOptionSection()
{
    const SheetSettings d;
    const auto dflt = [](const QString& text) { return QStringLiteral(" (%1)").arg(text); };
    const auto length = [&](const char* name, const char* what, const QString& value) {
        return Option{QLatin1String(name), QStringLiteral("L"), QLatin1String(what) + dflt(value)};
    };
    return {QStringLiteral("Sheet options (lengths in --unit; defaults as in the main window):"),
            {{QStringLiteral("unit"), QStringLiteral("mm|in"), QStringLiteral("unit of every length") + dflt(QLatin1String(unitName(d.unit)))},
             length("label-width", "label width", d.labelW),
             length("label-height", "label height", d.labelH),
             {QStringLiteral("columns"), QStringLiteral("N"), QStringLiteral("labels across") + dflt(d.cols)},
             {QStringLiteral("rows"), QStringLiteral("N"), QStringLiteral("labels down") + dflt(d.rows)},
             length("sep-h", "horizontal separation", d.sepH),
             length("sep-v", "vertical separation", d.sepV),
             {QStringLiteral("margin-h"), QStringLiteral("L"), QStringLiteral("left margin (centred)")},
             {QStringLiteral("margin-v"), QStringLiteral("L"), QStringLiteral("top margin (centred)")},
             {QStringLiteral("type"), QStringLiteral("T"),
              QStringLiteral("symbology: 0-%1 or its name in the list, e.g. \"Code 128B\" (%2)")
                  .arg(kBarcodeTypeCount - 1)
                  .arg(QLatin1String(SymbologyListItems[d.typ]))},
             length("bar-height", "bar height", d.height),
             length("module", "module (narrowest bar) width", d.modul),
             {QStringLiteral("checksum"), {}, QStringLiteral("add the check digit")},
             {QStringLiteral("no-text"), {}, QStringLiteral("no human-readable code under the bars")},
             {QStringLiteral("no-type"), {}, QStringLiteral("no symbology name above the bars")},
             {QStringLiteral("perimeter"), {}, QStringLiteral("draw a frame around each label")},
             {QStringLiteral("background"), QStringLiteral("#RRGGBB"), QStringLiteral("background colour") + dflt(d.background.name().toUpper())},
             {QStringLiteral("bar-color"), QStringLiteral("#RRGGBB"), QStringLiteral("bar colour") + dflt(d.bar.name().toUpper())},
             {QStringLiteral("font"), QStringLiteral("FAMILY,PIXELS"),
              QStringLiteral("the text font, which turns the automatic font off")}}};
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
    const QString number = numberOption(a);
    RandomSource random;
    QStringList entries;
    const GeneratorResult r = runGenerator(readTextFile(path).lines, number, entries, random);
    if (!r.ok())
        throw Error(QStringLiteral("script \"%1\": %2").arg(path, r.error));
    return entries;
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
        if (it == kPrintQualities.end())
            throw Error(QStringLiteral("option --quality: '%1' is not one of %2").arg(q, qualityWords().join(QStringLiteral(", "))));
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


QString numberOption(const Args& a)
{
    if (!a.has(QStringLiteral("number")))
        return {};
    return QString::number(a.int64Value(QStringLiteral("number"), 0, 0, std::numeric_limits<qint64>::max()));
}

QString copiesOption(const Args& a)
{
    return countOption(a, QStringLiteral("copies"), {});
}

} // namespace ostrilo::cli
