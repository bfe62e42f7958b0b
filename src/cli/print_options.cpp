/*
 * Turns the print commands' options into a PrintSetup and then applies it. printSetup walks the
 * options in the order they were typed, so a later option overrides an earlier one: --job and
 * --template replace settings wholesale, and the table, printer and sheet options each set one
 * field. codeList or tableLabelsOf then supply the labels' contents. applyPrintSetup pushes the
 * printer choice and the product's paper into a PrinterManager, and applyPrinterOffset reads the
 * active printer's name, so it sees the printer chosen by applyPrintSetup only when called after
 * it. The *OptionSection functions build the help text from the same defaults and tables.
 */
#include "cli/print_options.h"

#include "cli/cli_barcode.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "datasource/generator.h"
#include "job/sheet_template.h"
#include "sheet/label_layout.h"
#include "job/template_catalog.h"
#include "printing/file_output.h"
#include "printing/print_quality.h"
#include "printing/prn_man.h"
#include "sheet/printer_offset.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/text_file.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

namespace ostrilo::cli {

namespace {

// readLength is called only to validate, and its result is dropped. The setting keeps the text as
// typed, because SheetSettings stores lengths as text in the sheet's unit. A ConvertError is
// rethrown as an Error that names the option.
QString lengthOption(const QString& name, const QString& text)
{
    try {
        readLength(text);
    } catch (const ConvertError&) {
        throw Error(QStringLiteral("option --%1: '%2' is not a length").arg(name, text));
    }
    return text;
}

// toInt rejects anything that is not a whole number, such as "2.5" or an empty value. Like
// lengthOption, it returns the text itself rather than the number, because the settings are stored
// as strings.
QString countOption(const QString& name, const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("option --%1: '%2' is not a whole number").arg(name, text));
    if (n < 0)
        throw Error(QStringLiteral("option --%1: %2 is below 0").arg(name, text));
    return text;
}

QColor colourOption(const QString& name, const QString& text)
{
    // The pattern is anchored and demands '#' followed by exactly six hex digits. Forms that
    // QColor would also accept, such as "#fff" or "red", are therefore refused.
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!rgb.match(text).hasMatch())
        throw Error(QStringLiteral("option --%1: '%2' is not a colour of the form #RRGGBB").arg(name, text));
    return QColor(text);
}

QFont fontOption(const QString& text)
{
    // The last comma splits family from size, so a family containing commas keeps them: "A, B,12"
    // gives family "A, B" at 12 pixels. With no comma (-1) or a comma in first place (0), ok stays
    // false and the error follows.
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    bool ok = false;
    const int pixels = comma > 0 ? text.mid(comma + 1).trimmed().toInt(&ok) : 0;
    if (!ok || pixels < 1)
        throw Error(QStringLiteral("option --font: '%1' is not of the form FAMILY,PIXELS (e.g. Tahoma,48)").arg(text));
    if (pixels > kMaxFontPixels)
        throw Error(QStringLiteral("option --font: %1 pixels is outside 1 to %2").arg(pixels).arg(kMaxFontPixels));
    QFont font(text.left(comma).trimmed());
    font.setPixelSize(pixels);
    return font;
}

// One sheet option onto `s`; false when `name` is not one.
bool applySheetOption(SheetSettings& s, const QString& name, const QString& value)
{
    // Maps each length option to its member, so one branch below handles all eight. Each value is
    // checked by lengthOption and stored as typed text.
    static const std::map<QString, QString SheetSettings::*> lengths = {
        {QStringLiteral("label-width"), &SheetSettings::labelW}, {QStringLiteral("label-height"), &SheetSettings::labelH},
        {QStringLiteral("sep-h"), &SheetSettings::sepH},         {QStringLiteral("sep-v"), &SheetSettings::sepV},
        {QStringLiteral("margin-h"), &SheetSettings::marginH},   {QStringLiteral("margin-v"), &SheetSettings::marginV},
        {QStringLiteral("bar-height"), &SheetSettings::height},  {QStringLiteral("module"), &SheetSettings::modul}};
    // Flag options take no value. Each entry names the bool member and the value to store, so
    // --no-text stores false in showText while --checksum stores true.
    static const std::map<QString, std::pair<bool SheetSettings::*, bool>> flags = {
        {QStringLiteral("checksum"), {&SheetSettings::checksum, true}},
        {QStringLiteral("no-text"), {&SheetSettings::showText, false}},
        {QStringLiteral("no-type"), {&SheetSettings::showType, false}},
        {QStringLiteral("perimeter"), {&SheetSettings::perimeter, true}}};
    // "fit" is tested before the length map because it is not a length. A later --module with a
    // length turns fit off again, so whichever of the two comes last wins.
    if (name == QLatin1String("module") && value == QLatin1String("fit"))
        s.moduleFit = true;
    else if (const auto l = lengths.find(name); l != lengths.end()) {
        s.*(l->second) = lengthOption(name, value);
        if (name == QLatin1String("module"))
            s.moduleFit = false;
    }
    else if (const auto f = flags.find(name); f != flags.end())
        s.*(f->second.first) = f->second.second;
    else if (name == QLatin1String("columns"))
        s.cols = countOption(name, value);
    else if (name == QLatin1String("rows"))
        s.rows = countOption(name, value);
    else if (name == QLatin1String("first-label"))
        s.firstLabel = countOption(name, value);
    else if (name == QLatin1String("type"))
        s.typ = int(parseBarcodeType(value));
    else if (name == QLatin1String("background"))
        s.background = colourOption(name, value);
    else if (name == QLatin1String("bar-color"))
        s.bar = colourOption(name, value);
    else if (name == QLatin1String("font")) {
        // A font given explicitly turns the automatic font off, so the given size is kept.
        s.font = fontOption(value);
        s.autoFont = false;
    } else
        return false;
    return true;
}

// The printer options, the setting of a job each sets, and that setting's name in a job file.
struct PrinterOption {
    const char* option;
    // A pointer to the PrinterChoice member this option sets, assigned through .* in printSetup.
    QString PrinterChoice::*member;
    // The job file's key for the setting. printSetup records it in fromOptions, and
    // applyPrintSetup uses it to name the source of a problem.
    const char* field;
};
// Both printerOption and applyPrintSetup's labels read this one table, so an option added here is
// parsed and named consistently. The option --bin sets the tray member.
constexpr PrinterOption kPrinterOptions[] = {
    {"printer", &PrinterChoice::printer, JobKey::kPrinterName},
    {"paper", &PrinterChoice::paper, JobKey::kPrinterPaper},
    {"orientation", &PrinterChoice::orientation, JobKey::kPrinterOrientation},
    {"resolution", &PrinterChoice::resolution, JobKey::kPrinterResolution},
    {"quality", &PrinterChoice::quality, JobKey::kPrinterQuality},
    {"bin", &PrinterChoice::tray, JobKey::kPrinterTray},
    {"copies", &PrinterChoice::copies, JobKey::kPrinterCopies},
};

// Linear search by option name. It returns nullptr for any other option, including --output and
// --offset, which are not in the table.
const PrinterOption* printerOption(const QString& name)
{
    for (const PrinterOption& o : kPrinterOptions)
        if (name == QLatin1String(o.option))
            return &o;
    return nullptr;
}

// The label product of --template: brand and part, or a part alone that only one brand has.
std::optional<LabelTemplate> findProduct(const QString& name)
{
    // Only the files that can hold the product are read; the whole catalogue only to suggest.
    const TemplateCatalog catalog = TemplateCatalog::load(TemplateSources::standard(), name);
    // When the filtered load finds nothing, the whole catalogue is loaded once more and searched
    // with the same text. At most five quoted names are offered as suggestions.
    const LabelTemplate* t = catalog.find(name);
    if (!t) {
        const TemplateCatalog all = TemplateCatalog::load(TemplateSources::standard());
        QStringList near;
        for (const LabelTemplate* s : all.search(name))
            if (near.size() < 5)
                near << QLatin1Char('"') + s->name() + QLatin1Char('"');
        throw Error(QStringLiteral("option --template: there is no label product \"%1\"%2 (see 'ostrilo templates --search TEXT')")
                        .arg(name, near.isEmpty() ? QString() : QStringLiteral("; did you mean ") + near.join(QStringLiteral(", "))));
    }
    // A product that exists but cannot be printed as a grid is refused, with the catalogue's
    // reason and the file it came from.
    if (!t->usable())
        throw Error(QStringLiteral("option --template: \"%1\" cannot be printed as a grid of labels: %2 (%3)").arg(t->name(), t->unusable, t->file));
    // Returns a copy because the catalogue is local to this function and is destroyed on return,
    // which would leave the pointer t dangling.
    return *t;
}

// --text-style STYLE: the look of the next text line without one, "12,bold,left,above" (any of
// them, in any order).
void textStyles(SheetSettings& s, const QString& look, bool& stylesGiven)
{
    // The first --text-style after the start, or after a --job (printSetup resets the flag then),
    // clears the existing styles. Later ones append.
    if (!stylesGiven)
        s.textLines.clear();  // the options replace a job's styles
    stylesGiven = true;
    // Each word overrides the default style, and a later word overrides an earlier one of the same
    // kind: "left,right" aligns right. Lowercasing makes "Bold" match, while the error message
    // quotes the word as typed.
    TextLineStyle style;
    for (const QString& raw : look.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString w = raw.trimmed().toLower();
        bool ok = false;
        const double pt = w.toDouble(&ok);
        if (ok) {
            if (!(pt >= kMinTextPoints && pt <= 72))
                throw Error(QStringLiteral("option --text-style: %1 pt is not a size from 6 to 72").arg(w));
            style.pointSize = pt;
        } else if (w == QLatin1String("bold"))
            style.bold = true;
        else if (w == QLatin1String("left"))
            style.align = TextLineStyle::Left;
        else if (w == QLatin1String("centre") || w == QLatin1String("center"))
            style.align = TextLineStyle::Centre;
        else if (w == QLatin1String("right"))
            style.align = TextLineStyle::Right;
        else if (w == QLatin1String("above"))
            style.place = TextLineStyle::Above;
        else if (w == QLatin1String("below"))
            style.place = TextLineStyle::Below;
        else if (w == QLatin1String("beside"))
            style.place = TextLineStyle::Beside;
        else
            throw Error(QStringLiteral("option --text-style: '%1' is none of a size in points, bold, left, centre, right, "
                                       "above, below, beside").arg(raw.trimmed()));
    }
    // The limit is checked only after every word has parsed, so a bad word is reported before the
    // count.
    if (s.textLines.size() >= kMaxTextLines)
        throw Error(QStringLiteral("option --text-style: a label has at most %1 text lines").arg(kMaxTextLines));
    s.textLines << style;
}

// Reads --job FILE over what the options before it set. A field that cannot be taken stops the
// command: a headless run does not print with a setting other than the one saved.
void readJobOption(PrintSetup& p, const QString& path)
{
    // Any problem in the file stops the command, with all problems reported one per line.
    // Otherwise the job read over the current settings replaces p.job.
    const JobReadResult r = readJobFile(path, p.job);
    if (!r.problems.isEmpty())
        throw Error(r.problems.join(QLatin1Char('\n')));
    p.job = r.job;
    p.jobFile = QDir::toNativeSeparators(path);
    // Printer settings typed before --job are now the job's own, so problems are named by job
    // field. A --template given earlier no longer chooses the paper.
    p.fromOptions.clear();
    p.product.reset();
    // A job's data file lies relative to the job file's folder, as its script files do.
    if (p.job.table && !p.job.table->file.isEmpty() && p.job.table->file != QLatin1String("-"))
        p.job.table->file = QFileInfo(path).dir().absoluteFilePath(p.job.table->file);
}

// The options of the table: the first of them after --job or alone needs --data (or a job's
// table); --data starts a new table.
bool applyTableOption(PrintSetup& p, const QString& name, const QString& value, bool& textLinesGiven, bool& stylesGiven)
{
    static const QStringList names = {QStringLiteral("data"),       QStringLiteral("worksheet"), QStringLiteral("no-header"),
                                      QStringLiteral("delimiter"),  QStringLiteral("barcode"),   QStringLiteral("text-line"),
                                      QStringLiteral("text-style"), QStringLiteral("quantity"),  QStringLiteral("table-rows")};
    // Returns false for any name outside the table options, so printSetup goes on to try printer
    // and sheet options.
    if (!names.contains(name))
        return false;
    if (name == QLatin1String("data")) {
        // Creates a table when there is none and otherwise keeps the fields already given, from
        // earlier options or a job, changing only the file.
        if (!p.job.table)
            p.job.table.emplace();
        // The fields given so far (or a job's) over this file.
        p.job.table->file = value;
        return true;
    }
    if (name == QLatin1String("text-style")) {
        // --text-style changes the sheet, not the table, so it does not create a table or require
        // --data.
        textStyles(p.job.sheet, value, stylesGiven);
        return true;
    }
    // The other table options may come before --data. printSetup checks afterwards that a file was
    // given.
    if (!p.job.table)
        p.job.table.emplace();  // --data may follow; checked once every option is read
    JobTable& t = *p.job.table;
    if (name == QLatin1String("worksheet"))
        t.worksheet = value;
    else if (name == QLatin1String("no-header"))
        t.header = false;
    else if (name == QLatin1String("delimiter")) {
        if (!parseTableDelimiter(value, t.delimiter))
            throw Error(QStringLiteral("option --delimiter: '%1' is none of comma, semicolon, tab, pipe, auto").arg(value));
    } else if (name == QLatin1String("barcode"))
        t.fields.barcode = value;
    else if (name == QLatin1String("text-line")) {
        // As with styles, the first --text-line after the start or a --job replaces the lines, and
        // later ones append up to kMaxTextLines.
        if (!textLinesGiven)
            t.fields.textLines.clear();
        textLinesGiven = true;
        if (t.fields.textLines.size() >= kMaxTextLines)
            throw Error(QStringLiteral("option --text-line: a label has at most %1 text lines").arg(kMaxTextLines));
        t.fields.textLines << value;
    } else if (name == QLatin1String("quantity"))
        t.fields.quantity = value;
    else if (name == QLatin1String("table-rows")) {
        // parseRowRange validates the range, and its bounds are discarded. The range is stored as
        // the text given, and a parse error is rethrown prefixed with the option name.
        quint32 from = 0, to = 0;
        try {
            parseRowRange(value, from, to);
        } catch (const Error& e) {
            throw Error(QStringLiteral("option --table-rows: %1").arg(QString::fromUtf8(e.what())));
        }
        t.fields.rows = value;
    }
    return true;
}

} // namespace

// Help for --job and --template. Each one overrides what the options before it set, as printSetup
// applies them in order.
OptionSection jobOptionSection()
{
    return {QStringLiteral("Saved settings (the options after one of these override what it sets):"),
            {{QStringLiteral("job"), QStringLiteral("FILE"),
              QStringLiteral("a job saved by the window (.ostrilo): printer, paper, sheet, barcode and\n"
                             "the codes (which --codes or --script replace)")},
             {QStringLiteral("template"), QStringLiteral("\"BRAND PART\""),
              QStringLiteral("a label product, e.g. \"Avery L7160\": sets the label size, grid,\n"
                             "separations and margins, and chooses its paper (see 'ostrilo templates')")}}};
}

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

namespace {
// The words --quality takes, as its help shows them: "high|medium|low|draft".
QString qualityWords()
{
    // Joins the words of kPrintQualities in table order, so the help always lists what that table
    // holds.
    QStringList words;
    for (const PrintQuality& q : kPrintQualities)
        words << QLatin1String(q.word);
    return words.join(u'|');
}
} // namespace

// Help for the table options, whose names match the list applyTableOption accepts.
OptionSection tableOptionSection()
{
    return {QStringLiteral("A table instead of a code list (CSV, ODS, XLSX):"),
            {{QStringLiteral("data"), QStringLiteral("FILE"),
              QStringLiteral("the table: .ods and .xlsx are spreadsheets, anything else delimited text\n"
                             "(CSV); - reads CSV from standard input")},
             {QStringLiteral("worksheet"), QStringLiteral("NAME"), QStringLiteral("the spreadsheet's sheet (the first)")},
             {QStringLiteral("no-header"), {}, QStringLiteral("the first row is data: the columns are {1}, {2}, ...")},
             {QStringLiteral("delimiter"), QStringLiteral("comma|semicolon|tab|pipe|auto"),
              QStringLiteral("what separates the fields of delimited text (auto)")},
             {QStringLiteral("barcode"), QStringLiteral("TEMPLATE"),
              QStringLiteral("the barcode's data over the columns, e.g. {sku} or (01){gtin}(10){batch};\n"
                             "{{ and }} write a brace")},
             {QStringLiteral("text-line"), QStringLiteral("TEMPLATE"),
              QStringLiteral("a text line of the label, e.g. \"{price} €\"; up to 4, in order")},
             {QStringLiteral("text-style"), QStringLiteral("STYLE"),
              QStringLiteral("the look of the text lines in order: a size in points, bold,\n"
                             "left|centre|right, above|below|beside, e.g. 12,bold,left (10, centre, below)")},
             {QStringLiteral("quantity"), QStringLiteral("COLUMN"),
              QStringLiteral("the copies of each row's label (empty: 1; 0 skips the row)")},
             {QStringLiteral("table-rows"), QStringLiteral("FROM-TO"),
              QStringLiteral("only these rows, numbered as the spreadsheet numbers them (header: 1)")}}};
}

// Help for the printer options. The --offset limit is read from kMaxOffsetMm, so the text follows
// the constant.
OptionSection printerOptionSection()
{
    return {QStringLiteral("Printer options (default: the printer's own settings):"),
            {{QStringLiteral("printer"), QStringLiteral("NAME"),
              QStringLiteral("the printer (default: the system's default printer, else \"PDF file\")")},
             {QStringLiteral("output"), QStringLiteral("FILE"),
              QStringLiteral("the PDF file written by the \"PDF file\" printer (needed there)")},
             {QStringLiteral("paper"), QStringLiteral("NAME"),
              QStringLiteral("a paper of the printer, or WIDTHxHEIGHT in --unit for a custom size\n(1 to 3276.7 mm each way)")},
             {QStringLiteral("orientation"), QStringLiteral("portrait|landscape"), {}},
             {QStringLiteral("resolution"), QStringLiteral("XxY"),
              QStringLiteral("one of the printer's resolutions in dots per inch, e.g. 600x600")},
             {QStringLiteral("quality"), qualityWords(), {}},
             {QStringLiteral("bin"), QStringLiteral("NAME"), QStringLiteral("the paper source")},
             {QStringLiteral("copies"), QStringLiteral("N"),
              QStringLiteral("number of copies (lowered to what the printer allows)")},
             {QStringLiteral("offset"), QStringLiteral("X,Y"),
              QStringLiteral("move everything printed X right and Y down, in --unit, at most %1 mm\n"
                             "each way (default: the offset the window remembers for the printer)")
                  .arg(kMaxOffsetMm)}}};
}

OptionSection sheetOptionSection()
{
    // The defaults shown are read from a default-constructed SheetSettings, so the help matches
    // what an unchanged setup uses. dflt appends " (value)", and length builds one row for a
    // length option with argument L.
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
             {QStringLiteral("first-label"), QStringLiteral("N"),
              QStringLiteral("the label the first sheet starts at, counted row by row from the top\n"
                             "left, for a partly used sheet") + dflt(d.firstLabel)},
             length("sep-h", "horizontal separation", d.sepH),
             length("sep-v", "vertical separation", d.sepV),
             {QStringLiteral("margin-h"), QStringLiteral("L"), QStringLiteral("left margin (centred)")},
             {QStringLiteral("margin-v"), QStringLiteral("L"), QStringLiteral("top margin (centred)")},
             {QStringLiteral("type"), QStringLiteral("T"),
              QStringLiteral("symbology: 0-%1 or its name in the list, e.g. \"Code 128B\" (%2)")
                  .arg(kBarcodeTypeCount - 1)
                  .arg(QLatin1String(SymbologyListItems[d.typ]))},
             typeOptionRow(),
             length("bar-height", "bar height", d.height),
             {QStringLiteral("module"), QStringLiteral("L|fit"),
              QStringLiteral("module (narrowest bar) width") + dflt(d.modul)
                  + QStringLiteral(";\nfit: the largest whole number of dots that fits the label")},
             {QStringLiteral("checksum"), {}, QStringLiteral("add the check digit")},
             {QStringLiteral("no-text"), {}, QStringLiteral("no human-readable code under the bars")},
             {QStringLiteral("no-type"), {}, QStringLiteral("no symbology name above the bars")},
             {QStringLiteral("perimeter"), {}, QStringLiteral("draw a frame around each label")},
             {QStringLiteral("background"), QStringLiteral("#RRGGBB"), QStringLiteral("background colour") + dflt(d.background.name().toUpper())},
             {QStringLiteral("bar-color"), QStringLiteral("#RRGGBB"), QStringLiteral("bar colour") + dflt(d.bar.name().toUpper())},
             {QStringLiteral("font"), QStringLiteral("FAMILY,PIXELS"),
              QStringLiteral("the text font, 1 to 1000 pixels, which turns the automatic font off")}}};
}

// Reads every option in the order typed into one PrintSetup, then checks combinations that only
// make sense once all options are read.
PrintSetup printSetup(const Args& a)
{
    PrintSetup p;
    // Lengths are in --unit wherever it stands; without it, in the job file's unit, else in mm.
    std::optional<Unit> unit;
    if (a.has(QStringLiteral("unit"))) {
        const QString u = a.value(QStringLiteral("unit"));
        if (u != QLatin1String("mm") && u != QLatin1String("in"))
            throw Error(QStringLiteral("option --unit: '%1' is neither mm nor in").arg(u));
        // The unit switch runs on the default job before any option, and again after each --job,
        // since a job file may be saved in the other unit. Lengths typed later are then taken in
        // --unit.
        unit = u == QLatin1String("in") ? Unit::In : Unit::Mm;
        // In inches the defaults are the millimetre defaults converted, as the window's unit switch does.
        switchJobUnit(p.job, *unit);
    }
    bool textLinesGiven = false, stylesGiven = false;
    for (const auto& [name, value] : a.inOrder()) {
        if (name == QLatin1String("job")) {
            // A --job starts a fresh round of text lines and styles, so the next --text-line or
            // --text-style replaces the job's rather than appending to them.
            textLinesGiven = stylesGiven = false;
            readJobOption(p, value);
            if (unit)
                switchJobUnit(p.job, *unit);
        } else if (name == QLatin1String("template")) {
            // The product sets the sheet's geometry. Clearing the paper lets applyPrintSetup
            // choose the product's own paper, while a later --paper resets p.product, so in
            // "--template X --paper A4" A4 wins.
            p.product = findProduct(value);
            applyTemplate(p.job.sheet, *p.product);
            p.job.product = p.product->name();
            p.job.printer.paper.clear();  // the product's paper, unless --paper follows
        } else if (applyTableOption(p, name, value, textLinesGiven, stylesGiven)) {
            continue;
        } else if (const PrinterOption* o = printerOption(name)) {
            // Only --copies is checked as a count. The other printer values stay raw text until
            // applyPrinterChoice checks them against the printer, and fromOptions records the
            // field so a problem is named by its option.
            p.job.printer.*(o->member) = name == QLatin1String("copies") ? countOption(name, value) : value;
            p.fromOptions.insert(QLatin1String(o->field));
            if (name == QLatin1String("paper"))
                p.product.reset();
        } else {
            applySheetOption(p.job.sheet, name, value);  // the codes and --output are read apart
        }
    }
    // A code list given replaces a job's table.
    if (a.has(QStringLiteral("codes")) || a.has(QStringLiteral("script")))
        p.job.table.reset();
    // A table without a file means a table option was given with neither --data nor a job table.
    // The option named is the first from this list that is present.
    if (p.job.table && p.job.table->file.isEmpty()) {
        for (const char* o : {"worksheet", "no-header", "delimiter", "barcode", "text-line", "quantity", "table-rows"})
            if (a.has(QLatin1String(o)))
                throw Error(QStringLiteral("option --%1 goes with --data FILE (or a --job FILE whose data is a table)").arg(QLatin1String(o)));
    }
    // The options of the type the sheet ends with; given ones replace a job file's.
    if (a.has(QStringLiteral("option")))
        p.job.sheet.typeOptions = readTypeOptions(a, Symbology(p.job.sheet.typ));
    else
        checkTypeOptions(Symbology(p.job.sheet.typ), p.job.sheet.typeOptions, false);
    return p;
}

// Sources are tried in order: --codes, --script, the job's codes, then the job's script. With none
// of them the command fails.
CodeList codeList(const Args& a, const PrintSetup& p, QStringList& warnings)
{
    const bool fromCodes = a.has(QStringLiteral("codes"));
    const bool fromScript = a.has(QStringLiteral("script"));
    if (fromCodes && fromScript)
        throw Error(QStringLiteral("give either --codes FILE or --script FILE, not both (see 'ostrilo print --help')"));
    if (fromCodes && a.has(QStringLiteral("number")))
        throw Error(QStringLiteral("option --number goes with --script only"));
    if (fromCodes)
        return readCodeListFile(a.value(QStringLiteral("codes")));
    QStringList script;
    QString name;
    // Read first so that an empty result lets the job's saved number apply, while a --number given
    // on the command line overrides it.
    QString number = numberOption(a);
    if (fromScript) {
        name = a.value(QStringLiteral("script"));
        script = readTextFile(name).lines;
    } else if (p.job.codes) {
        return CodeList(*p.job.codes);
    } else if (p.job.script) {
        name = p.jobFile;
        script = *p.job.script;
        if (number.isEmpty())
            number = p.job.number;
    } else {
        throw Error(QStringLiteral("give --codes FILE, --script FILE or a --job FILE that holds codes (see 'ostrilo print --help')"));
    }
    RandomSource random;
    QStringList entries;
    GeneratorOptions options;
    // A script from --script takes its files relative to the current directory (the default
    // options). A job's script takes them from the job's folder.
    if (!fromScript)  // a job file's script takes its files beside the job file
        options.baseDir = p.job.folder;
    const GeneratorResult r = runGenerator(script, number, entries, random, options);
    if (!r.ok())
        throw Error(QStringLiteral("script \"%1\": %2").arg(name, r.error));
    // Warnings and unconverted entries are prefixed with the script's name and handed back rather
    // than thrown, so the caller decides, for example through reportWarnings with --strict.
    for (const QString& w : r.warnings + r.unconverted)
        warnings << QStringLiteral("script \"%1\", %2").arg(name, w);
    return CodeList(entries);
}

// --data cannot be combined with --codes or --script. Without this check, printSetup would
// silently drop the table in favour of the codes.
void checkCodeSources(const Args& a)
{
    if (a.has(QStringLiteral("data")) && (a.has(QStringLiteral("codes")) || a.has(QStringLiteral("script"))))
        throw Error(QStringLiteral("give either --data FILE or --codes/--script FILE, not both"));
}

std::shared_ptr<const TableLabels> tableLabelsOf(PrintSetup& p)
{
    // Without a table there are no columns for text lines to draw from, so any text styles are
    // dropped and no table labels are returned.
    if (!p.job.table) {
        p.job.sheet.textLines.clear();  // a code list's labels have no text lines
        return nullptr;
    }
    const JobTable& t = *p.job.table;
    TableOptions o;
    o.worksheet = t.worksheet;
    o.header = t.header;
    o.delimiter = t.delimiter;
    const Table table = readTable(t.file, o);
    auto labels = std::make_shared<TableLabels>(tableLabels(table, t.fields));
    // One look per text line: the ones given, then the default.
    QList<TextLineStyle>& styles = p.job.sheet.textLines;
    // Too many styles is an error, and too few are padded with the default. For example, 3 text
    // lines with 1 style get 2 default styles appended.
    if (styles.size() > t.fields.textLines.size())
        throw Error(QStringLiteral("option --text-style: %1 styles for %2 text lines").arg(styles.size()).arg(t.fields.textLines.size()));
    while (styles.size() < t.fields.textLines.size())
        styles << TextLineStyle();
    return labels;
}

void applyPrintSetup(PrinterManager& man, const PrintSetup& p)
{
    // The unit is set before the printer choice, so a custom paper given as WIDTHxHEIGHT is read
    // in the sheet's unit.
    man.setMeasureUnit(p.job.sheet.unit);
    if (p.job.printer.printer.isEmpty())
        man.setActivePrinter(-1);  // the system's default printer, else "PDF file"
    // A setting typed as an option is named by its option, one from the job file by its field.
    const auto label = [&](const QString& field) {
        for (const PrinterOption& o : kPrinterOptions)
            if (field == QLatin1String(o.field) && p.fromOptions.count(field))
                return QStringLiteral("option --") + QLatin1String(o.option);
        return QStringLiteral("%1: field \"%2\"").arg(p.jobFile, field);
    };
    const QStringList problems = applyPrinterChoice(man, p.job.printer, p.job.sheet.unit, label);
    if (!problems.isEmpty())
        throw Error(problems.join(QLatin1Char('\n')));
    // Runs only when a --template is still in force, that is, when no later --paper or --job reset
    // it. The product's paper is then chosen on the printer just applied.
    if (p.product)
        chooseTemplatePaper(man, *p.product);
}

void applyPrinterOffset(SheetSettings& s, const Args& a, const PrinterManager& man)
{
    // Takes the name of whichever printer is active on man, so the remembered offset belongs to
    // that printer.
    const QString printer = man.PrinterInfo.PrinterName;
    if (!a.has(QStringLiteral("offset"))) {
        const PrinterOffset remembered = loadPrinterOffset(printer);
        setOffsetFields(s, remembered);
        // The note is printed only when a nonzero offset was remembered. Empty fields are shown as
        // 0.
        if (!remembered.isNull())
            std::fprintf(stderr, "Printer \"%s\": offset %s, %s %s, as remembered for it\n", qPrintable(printer),
                         qPrintable(s.offsetX.isEmpty() ? QStringLiteral("0") : s.offsetX),
                         qPrintable(s.offsetY.isEmpty() ? QStringLiteral("0") : s.offsetY), unitName(s.unit));
        return;
    }
    const QString text = a.value(QStringLiteral("offset"));
    const QStringList xy = text.split(QLatin1Char(','));
    const QString form = QStringLiteral("option --offset: '%1' is not X,Y in %2 (e.g. 1.5,-2)").arg(text, QLatin1String(unitName(s.unit)));
    // The value must split into exactly two parts on the comma, so "1.5" and "1,2,3" are both
    // refused with the same message.
    if (xy.size() != 2)
        throw Error(form);
    s.offsetX = xy[0].trimmed();
    s.offsetY = xy[1].trimmed();
    // A length that cannot be read gives the format message. Any other Error from offsetFromFields
    // keeps its own text, prefixed with the option name.
    try {
        offsetFromFields(s);
    } catch (const ConvertError&) {
        throw Error(form);
    } catch (const Error& e) {
        throw Error(QStringLiteral("option --offset: %1").arg(QString::fromUtf8(e.what())));
    }
}

void refuseOutputOverInputs(const Args& a, const QString& output)
{
    std::vector<std::pair<QString, QString>> inputs;
    // Collects the code list, script and job file paths with their descriptions in the order
    // given, for FileOutput::refuseInputs to compare against the output path.
    for (const auto& [name, value] : a.inOrder()) {
        if (name == QLatin1String("codes"))
            inputs.emplace_back(value, QStringLiteral("the code list"));
        else if (name == QLatin1String("script"))
            inputs.emplace_back(value, QStringLiteral("the generator script"));
        else if (name == QLatin1String("job"))
            inputs.emplace_back(value, QStringLiteral("the job file"));
    }
    FileOutput::refuseInputs(output, inputs);
}

QString numberOption(const Args& a)
{
    // Returns an empty string when --number is absent, so codeList can fall back to the job's
    // number. Otherwise the value is read as a bounded integer no larger than the qint32 maximum
    // and returned as text.
    if (!a.has(QStringLiteral("number")))
        return {};
    return QString::number(a.int64Value(QStringLiteral("number"), 0, 0, std::numeric_limits<qint32>::max()));
}


} // namespace ostrilo::cli
