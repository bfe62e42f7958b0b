/*
 * Turns a job's settings into a JSON job file and back, through one table of fields that pairs
 * each dotted path with a writer and a reader. Writing walks the table, drops every value a writer
 * leaves Undefined and nests the rest by path. Reading walks the same table in its order and
 * applies each value present to a copy of the job, keeping the copy only when the reader does not
 * throw, so a bad field becomes a message rather than a failed read. Reading relies on that order:
 * the unit precedes the lengths, the type precedes its options, and a refused unit stops every
 * length. Saving stores the data file's path relative to the job file, and loading makes it
 * absolute again.
 */
#include "job/job_file.h"

#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "printing/print_quality.h"
#include "printing/prn_man.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/text_file.h"
#include "support/units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <set>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // Gives the struct a static tr() that looks translations up under the JobFile context, and
    // every message below goes through Say::tr.
    Q_DECLARE_TR_FUNCTIONS(JobFile)
};

// Written as "format" and demanded on reading: a JSON file without exactly this text is refused as
// a whole.
const QString kFormatName = QStringLiteral("ostrilo job");
constexpr double kMaxLengthMm = 10000;
// Integer arithmetic rounds the product down to a whole number of points.
constexpr int kMaxFontPoints = kMaxFontPixels * 72 / 96;  // the largest font in points on a 96 dpi canvas  // nothing on a sheet is longer than a 10 m roll
constexpr int kMaxCount = 1000;         // columns or rows
// 1000 × 1000 = 1,000,000, the count of labels on a sheet with the most columns and the most rows.
constexpr int kMaxLabel = kMaxCount * kMaxCount;  // the first label, of the largest sheet

// A value that cannot be taken; the message says what is wrong with it.
struct FieldError {
    // Thrown only by bad(); parseJob catches it for each field and adds this text, after the
    // file's name and the field's path, to the problems.
    QString message;
};

// Never returns: the throw leaves the reader at once, and parseJob throws away the copy of the job
// the reader was writing into.
[[noreturn]] void bad(const QString& message)
{
    throw FieldError{message};
}

// Renders a value for a message: texts in quotes through printableText, numbers and true or false
// as written, null as null, and lists and objects by a word instead of their content.
QString quoted(const QJsonValue& v)
{
    if (v.isString())
        return QLatin1Char('"') + printableText(v.toString()) + QLatin1Char('"');
    if (v.isDouble())
        return QString::number(v.toDouble());
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.isNull() ? QStringLiteral("null") : v.isArray() ? Say::tr("a list") : Say::tr("an object");
}

QString readString(const QJsonValue& v)
{
    if (!v.isString())
        bad(Say::tr("%1 is not a text").arg(quoted(v)));
    return v.toString();
}

bool readBool(const QJsonValue& v)
{
    if (!v.isBool())
        bad(Say::tr("%1 is neither true nor false").arg(quoted(v)));
    return v.toBool();
}

// Every entry must be a text; the message counts entries from 1, so a bad third entry is reported
// as "entry 3".
QStringList readLines(const QJsonValue& v)
{
    if (!v.isArray())
        bad(Say::tr("%1 is not a list of texts").arg(quoted(v)));
    QStringList lines;
    const QJsonArray a = v.toArray();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!a[i].isString())
            bad(Say::tr("entry %1 (%2) is not a text").arg(i + 1).arg(quoted(a[i])));
        lines << a[i].toString();
    }
    return lines;
}

QJsonArray linesJson(const QStringList& lines)
{
    QJsonArray a;
    for (const QString& l : lines)
        a.append(l);
    return a;
}

// A length field: a number in the job's unit (written with "." whatever the locale), or the
// text "" where the field is empty (a centred margin).
template <QString SheetSettings::*F>
QJsonValue lengthOut(const JobSettings& j)
{
    const QString& text = j.sheet.*F;
    if (text.isEmpty())
        return QString();
    // A text that readLength accepts is written as a JSON number, so "12.5" goes out as 12.5.
    try {
        return readLength(text);
    } catch (const ConvertError&) {
        return text;  // what the field holds, so that reading it back names it
    }
}

template <QString SheetSettings::*F, bool MayBeEmpty, bool Positive>
void lengthIn(JobSettings& j, const QJsonValue& v)
{
    QString text;
    double value = 0;
    // A number is turned back into the shortest text that gives the same double, so 12.5 is kept
    // as "12.5" and the field holds text either way.
    if (v.isDouble()) {
        value = v.toDouble();
        text = normalizeDecimal(QString::number(value, 'g', QLocale::FloatingPointShortest));
    } else if (v.isString()) {
        // Only the instances with MayBeEmpty, the two margins in kFields, take an empty text;
        // elsewhere an empty text goes on to readLength like any other.
        text = normalizeDecimal(v.toString().trimmed());
        if (text.isEmpty() && MayBeEmpty) {
            j.sheet.*F = QString();
            return;
        }
        try {
            value = readLength(text);
        } catch (const ConvertError&) {
            bad(Say::tr("%1 is not a length").arg(quoted(v)));
        }
    } else {
        bad(Say::tr("%1 is not a length").arg(quoted(v)));
    }
    // The limit follows the unit already on the job, which is why the unit is read before every
    // length: 10000 mm, or the same 10000 mm expressed in inches.
    const double limit = j.sheet.unit == Unit::In ? kMaxLengthMm / kMmPerInch : kMaxLengthMm;
    // Positive fields need a value above 0; the others, the separations and margins, may go down
    // to minus the limit. isfinite keeps out infinities and NaN whatever readLength returns.
    if (!std::isfinite(value) || std::abs(value) > limit || (Positive && value <= 0))
        bad((Positive ? Say::tr("%1 is not a length above 0 and up to %2 %3") : Say::tr("%1 is not a length within ± %2 %3"))
                .arg(quoted(v), QString::number(limit), QLatin1String(unitName(j.sheet.unit))));
    // The text is stored, not the double, so the field keeps the form it was read in.
    j.sheet.*F = text;
}

template <QString SheetSettings::*F>
QJsonValue countOut(const JobSettings& j)
{
    // A text that is a whole number is written as a JSON number; any other text is written as it
    // stands, so reading it back names the bad value.
    bool ok = false;
    const int n = (j.sheet.*F).toInt(&ok);
    return ok ? QJsonValue(n) : QJsonValue(j.sheet.*F);
}

template <QString SheetSettings::*F, int Max = kMaxCount>
void countIn(JobSettings& j, const QJsonValue& v)
{
    // A JSON number must be whole and a text must parse with toInt, which sets ok itself; either
    // way the result must lie from 1 to Max. 2.5 fails the floor test, "3" gives 3, and 0 or 1001
    // fail the range for columns.
    bool ok = v.isDouble();
    double n = v.toDouble();
    if (v.isString())
        n = v.toString().trimmed().toInt(&ok);
    if (!ok || n != std::floor(n) || n < 1 || n > Max)
        bad(Say::tr("%1 is not a whole number from 1 to %2").arg(quoted(v)).arg(Max));
    // Stored as decimal text, as the sheet keeps its counts.
    j.sheet.*F = QString::number(int(n));
}

template <bool SheetSettings::*F>
QJsonValue boolOut(const JobSettings& j)
{
    return j.sheet.*F;
}

template <bool SheetSettings::*F>
void boolIn(JobSettings& j, const QJsonValue& v)
{
    j.sheet.*F = readBool(v);
}

template <QColor SheetSettings::*F>
QJsonValue colourOut(const JobSettings& j)
{
    // HexRgb drops any alpha and writes #rrggbb with lowercase digits, which is the one form
    // colourIn takes.
    return (j.sheet.*F).name(QColor::HexRgb);
}

template <QColor SheetSettings::*F>
void colourIn(JobSettings& j, const QJsonValue& v)
{
    // Exactly six hex digits after #: "#fff", "red" and "#ff000080" are all refused, although
    // QColor itself would read them.
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString text = readString(v);
    if (!rgb.match(text).hasMatch())
        bad(Say::tr("%1 is not a colour of the form #RRGGBB").arg(quoted(v)));
    j.sheet.*F = QColor(text);
}

// A text of the printer choice; "" (or absent) leaves the printer's own setting.
template <QString PrinterChoice::*F>
QJsonValue printerOut(const JobSettings& j)
{
    const QString& text = j.printer.*F;
    // An empty text becomes Undefined, which jobJson omits, so a job that leaves the printer's
    // setting alone has no key for it at all.
    return text.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(text);
}

template <QString PrinterChoice::*F>
void printerIn(JobSettings& j, const QJsonValue& v)
{
    // Trimmed; an empty text is taken and means the printer's own setting.
    j.printer.*F = readString(v).trimmed();
}

template <double PrinterChoice::*F>
QJsonValue paperSizeOut(const JobSettings& j)
{
    // Width and height are written only when the paper is "custom" in any letter case; for any
    // other paper both keys are omitted.
    return j.printer.paper.compare(QLatin1String("custom"), Qt::CaseInsensitive) == 0 ? QJsonValue(j.printer.*F)
                                                                                      : QJsonValue(QJsonValue::Undefined);
}

template <double PrinterChoice::*F>
void paperSizeIn(JobSettings& j, const QJsonValue& v)
{
    // Only JSON numbers are taken, not texts, above 0 and up to the unit's limit; the negated test
    // also refuses NaN. The value is a double in the job's unit, and switchJobUnit scales it when
    // the unit changes.
    const double limit = j.sheet.unit == Unit::In ? kMaxLengthMm / kMmPerInch : kMaxLengthMm;
    if (!v.isDouble() || !(v.toDouble() > 0 && v.toDouble() <= limit))
        bad(Say::tr("%1 is not a length above 0 and up to %2 %3").arg(quoted(v)).arg(limit).arg(QLatin1String(unitName(j.sheet.unit))));
    j.printer.*F = v.toDouble();
}

void choiceIn(QString& out, const QJsonValue& v, const QStringList& allowed)
{
    // The text is trimmed and lowercased before the look-up, so " MM " is taken and stored as
    // "mm"; the allowed words must therefore be lowercase.
    const QString text = readString(v).trimmed().toLower();
    if (!allowed.contains(text))
        bad(Say::tr("%1 is not one of %2").arg(quoted(v), allowed.join(QStringLiteral(", "))));
    out = text;
}

QJsonValue typeOut(const JobSettings& j)
{
    // A type inside the list is written by its name. One outside it is written as the bare number,
    // which typeIn refuses on reading because it is not a text.
    if (j.sheet.typ >= 0 && j.sheet.typ < kBarcodeTypeCount)
        return QLatin1String(SymbologyListItems[size_t(j.sheet.typ)]);
    return j.sheet.typ;
}

void typeIn(JobSettings& j, const QJsonValue& v)
{
    // simplified() trims and folds runs of spaces, and the comparison ignores case, so "code
    // 128b" matches "Code 128B"; the first match in the list wins.
    const QString name = readString(v).simplified();
    for (int i = 0; i < kBarcodeTypeCount; ++i) {
        if (name.compare(QLatin1String(SymbologyListItems[size_t(i)]), Qt::CaseInsensitive) == 0) {
            j.sheet.typ = i;
            return;
        }
    }
    bad(Say::tr("%1 is not a symbology of the list (for example \"Code 128B\")").arg(quoted(v)));
}

QJsonValue typeOptionsOut(const JobSettings& j)
{
    QJsonObject o;
    for (auto it = j.sheet.typeOptions.cbegin(); it != j.sheet.typeOptions.cend(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

void typeOptionsIn(JobSettings& j, const QJsonValue& v)
{
    // Every option value must be a text, and the new set replaces the job's options only after all
    // of them have passed.
    if (!v.isObject())
        bad(Say::tr("%1 is not a set of options such as {\"ecc\": \"H\"}").arg(quoted(v)));
    OptionValues options;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.value().isString())
            bad(Say::tr("the value of \"%1\" (%2) is not a text").arg(it.key(), quoted(it.value())));
        options.insert(it.key(), it.value().toString());
    }
    try {
        // Options of other types may stay, as the window keeps them for when their type returns.
        checkTypeOptions(Symbology(j.sheet.typ), options, false);
    } catch (const Error& e) {
        // Its message becomes a FieldError, so parseJob reports it like any other field.
        bad(QString::fromUtf8(e.what()));
    }
    j.sheet.typeOptions = options;
}

// "Fit to label" is the text "fit" in place of the module's length.
QJsonValue thicknessOut(const JobSettings& j)
{
    return j.sheet.moduleFit ? QJsonValue(QStringLiteral("fit")) : lengthOut<&SheetSettings::modul>(j);
}

void thicknessIn(JobSettings& j, const QJsonValue& v)
{
    // Only the exact word "fit", after trimming, turns fitting on, and the module's length on the
    // job is then left untouched.
    if (v.isString() && v.toString().trimmed() == QLatin1String("fit")) {
        j.sheet.moduleFit = true;
        return;
    }
    // Any other value must be a length above 0, and taking it turns fitting off.
    lengthIn<&SheetSettings::modul, false, true>(j, v);
    j.sheet.moduleFit = false;
}

JobTable& tableOf(JobSettings& j)
{
    // Creates an empty table the first time a data field is read, so any data.* key in a file
    // gives the job a table. The writers test for the table instead and write nothing for a job
    // without one.
    if (!j.table)
        j.table.emplace();
    return *j.table;
}

template <QString TableFields::*F>
QJsonValue tableTextOut(const JobSettings& j)
{
    return j.table ? QJsonValue(j.table->fields.*F) : QJsonValue(QJsonValue::Undefined);
}

template <QString TableFields::*F>
void tableTextIn(JobSettings& j, const QJsonValue& v)
{
    tableOf(j).fields.*F = readString(v);
}

// The keys of one text line in "data.text_lines", and the words of its alignment and place.
constexpr char kLineTemplate[] = "template";
constexpr char kLineSize[] = "size";
constexpr char kLineBold[] = "bold";
constexpr char kLineAlign[] = "align";
constexpr char kLinePlace[] = "place";
// Word i stands for Align or Place value i: textLinesOut indexes these arrays by the value, and
// textLinesIn casts the index of the matched word back.
const char* const kAlignWords[] = {"left", "centre", "right"};
const char* const kPlaceWords[] = {"below", "above", "beside"};

// The text lines: their templates (the table's) with their look (the sheet's).
QJsonValue textLinesOut(const JobSettings& j)
{
    if (!j.table)
        return QJsonValue(QJsonValue::Undefined);
    QJsonArray a;
    for (qsizetype k = 0; k < j.table->fields.textLines.size(); ++k) {
        // value(k) gives a default style when the sheet holds fewer styles than the table holds
        // templates.
        const TextLineStyle st = j.sheet.textLines.value(k);
        QJsonObject o;
        o.insert(QLatin1String(kLineTemplate), j.table->fields.textLines[k]);
        o.insert(QLatin1String(kLineSize), st.pointSize);
        o.insert(QLatin1String(kLineBold), st.bold);
        o.insert(QLatin1String(kLineAlign), QLatin1String(kAlignWords[st.align]));
        o.insert(QLatin1String(kLinePlace), QLatin1String(kPlaceWords[st.place]));
        a.append(o);
    }
    return a;
}

void textLinesIn(JobSettings& j, const QJsonValue& v)
{
    if (!v.isArray())
        bad(Say::tr("%1 is not a list of text lines").arg(quoted(v)));
    const QJsonArray a = v.toArray();
    // A list longer than kMaxTextLines is refused whole, before any line is looked at.
    if (a.size() > kMaxTextLines)
        bad(Say::tr("%1 text lines are more than the %2 a label has").arg(a.size()).arg(kMaxTextLines));
    QStringList templates;
    QList<TextLineStyle> styles;
    for (qsizetype k = 0; k < a.size(); ++k) {
        // Each message names the line, counting from 1.
        const auto badLine = [&](const QString& what) { bad(Say::tr("text line %1: %2").arg(QString::number(k + 1), what)); };
        if (!a[k].isObject())
            badLine(Say::tr("%1 is not a text line").arg(quoted(a[k])));
        const QJsonObject o = a[k].toObject();
        TextLineStyle st;
        // The template is the one key a line must have, and it must be a text.
        if (!o.value(QLatin1String(kLineTemplate)).isString())
            badLine(Say::tr("its template is not a text"));
        templates << o.value(QLatin1String(kLineTemplate)).toString();
        // Size, bold, alignment and place are optional; a key left out keeps the default of a new
        // TextLineStyle.
        if (const QJsonValue size = o.value(QLatin1String(kLineSize)); !size.isUndefined()) {
            // Points from 6 to 72 inclusive, fractions allowed; the negated test also refuses NaN.
            if (!size.isDouble() || !(size.toDouble() >= 6.0 && size.toDouble() <= 72))
                badLine(Say::tr("its size %1 is not a size from 6 to 72 points").arg(quoted(size)));
            st.pointSize = size.toDouble();
        }
        if (const QJsonValue bold = o.value(QLatin1String(kLineBold)); !bold.isUndefined()) {
            if (!bold.isBool())
                badLine(Say::tr("\"bold\" is %1, neither true nor false").arg(quoted(bold)));
            st.bold = bold.toBool();
        }
        // Matches the exact word, case included. A value that is not a text turns into an empty
        // text, matches none of the words and is reported.
        const auto word = [&](const char* key, const char* const (&words)[3], int& out) {
            const QJsonValue w = o.value(QLatin1String(key));
            if (w.isUndefined())
                return;
            for (int i = 0; i < 3; ++i)
                if (w.toString() == QLatin1String(words[i])) {
                    out = i;
                    return;
                }
            badLine(Say::tr("\"%1\" is %2, none of %3, %4, %5").arg(QLatin1String(key), quoted(w), QLatin1String(words[0]), QLatin1String(words[1]), QLatin1String(words[2])));
        };
        // Plain ints are passed because the one lambda serves both enum types.
        int align = st.align, place = st.place;
        word(kLineAlign, kAlignWords, align);
        word(kLinePlace, kPlaceWords, place);
        st.align = TextLineStyle::Align(align);
        st.place = TextLineStyle::Place(place);
        styles << st;
    }
    // Both lists are replaced only here, after every line has passed, and they come out the same
    // length, one style for each template.
    tableOf(j).fields.textLines = templates;
    j.sheet.textLines = styles;
}

// One setting of a job: where it sits in the file, whether the window remembers it between
// runs, and how it is written and read. The unit comes before the lengths, which are in it.
enum FieldFlags { kRemembered = 1, kInUnit = 2 };

struct JobField {
    const char* path;  // "group.name"
    // kRemembered fields are written in every job, and the rest (data, codes and script) only when
    // jobJson is asked for them. kInUnit fields are skipped on reading once the unit has been
    // refused.
    int flags;
    // Returns Undefined for a value the file should omit.
    QJsonValue (*out)(const JobSettings&);
    // Throws FieldError through bad() when the value cannot be taken. It may already have changed
    // the job by then, which parseJob undoes by handing it a copy.
    void (*in)(JobSettings&, const QJsonValue&);
};

// The order is the order of reading: barcode.type precedes barcode.options, which are checked
// against it, and barcode.font.pixels precedes barcode.font.points, so a file holding both has its
// points applied last.
const JobField kFields[] = {
    {"product", kRemembered, [](const JobSettings& j) { return j.product.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(j.product); },
     [](JobSettings& j, const QJsonValue& v) { j.product = readString(v).simplified(); }},
    {JobKey::kUnit, kRemembered, [](const JobSettings& j) { return QJsonValue(QLatin1String(unitName(j.sheet.unit))); },
     [](JobSettings& j, const QJsonValue& v) {
         QString u;
         choiceIn(u, v, {QStringLiteral("mm"), QStringLiteral("in")});
         // The lengths the file leaves out keep their value, in the new unit.
         switchJobUnit(j, u == QLatin1String("in") ? Unit::In : Unit::Mm);
     }},
    {JobKey::kPrinterName, kRemembered, printerOut<&PrinterChoice::printer>, printerIn<&PrinterChoice::printer>},
    {JobKey::kPrinterPaper, kRemembered, printerOut<&PrinterChoice::paper>, printerIn<&PrinterChoice::paper>},
    {"printer.paper_width", kRemembered | kInUnit, paperSizeOut<&PrinterChoice::paperWidth>, paperSizeIn<&PrinterChoice::paperWidth>},
    {"printer.paper_height", kRemembered | kInUnit, paperSizeOut<&PrinterChoice::paperHeight>, paperSizeIn<&PrinterChoice::paperHeight>},
    {JobKey::kPrinterTray, kRemembered, printerOut<&PrinterChoice::tray>, printerIn<&PrinterChoice::tray>},
    {JobKey::kPrinterResolution, kRemembered, printerOut<&PrinterChoice::resolution>,
     [](JobSettings& j, const QJsonValue& v) {
         // One to five digits, a lowercase x, then one to five digits: "600x600" and "300x1200"
         // pass, while "600" and "600X600" do not.
         static const QRegularExpression xy(QStringLiteral("^\\d{1,5}x\\d{1,5}$"));
         const QString text = readString(v).trimmed();
         if (!xy.match(text).hasMatch())
             bad(Say::tr("%1 is not a resolution of the form 600x600").arg(quoted(v)));
         j.printer.resolution = text;
     }},
    {JobKey::kPrinterQuality, kRemembered, printerOut<&PrinterChoice::quality>,
     [](JobSettings& j, const QJsonValue& v) {
         QStringList words;
         // The allowed words are those of kPrintQualities; choiceIn lowercases the file's word
         // before comparing.
         for (const PrintQuality& q : kPrintQualities)
             words << QLatin1String(q.word);
         choiceIn(j.printer.quality, v, words);
     }},
    {JobKey::kPrinterCopies, kRemembered, printerOut<&PrinterChoice::copies>,
     [](JobSettings& j, const QJsonValue& v) {
         // A JSON number must be whole, and a text goes through toInt, which sets ok itself. 3 and
         // "3" both give "3", while 2.5, 0 and 10000 are refused; the count is stored as text.
         bool ok = v.isDouble() && v.toDouble() == std::floor(v.toDouble());
         int n = int(v.toDouble());
         if (v.isString())
             n = v.toString().trimmed().toInt(&ok);
         if (!ok || n < 1 || n > 9999)
             bad(Say::tr("%1 is not a number of copies from 1 to 9999").arg(quoted(v)));
         j.printer.copies = QString::number(n);
     }},
    {JobKey::kPrinterOrientation, kRemembered, printerOut<&PrinterChoice::orientation>,
     [](JobSettings& j, const QJsonValue& v) { choiceIn(j.printer.orientation, v, {QStringLiteral("portrait"), QStringLiteral("landscape")}); }},
    {"distribution.label_width", kRemembered | kInUnit, lengthOut<&SheetSettings::labelW>, lengthIn<&SheetSettings::labelW, false, true>},
    {"distribution.label_height", kRemembered | kInUnit, lengthOut<&SheetSettings::labelH>, lengthIn<&SheetSettings::labelH, false, true>},
    {"distribution.columns", kRemembered, countOut<&SheetSettings::cols>, countIn<&SheetSettings::cols>},
    {"distribution.rows", kRemembered, countOut<&SheetSettings::rows>, countIn<&SheetSettings::rows>},
    // Whether it is a label of the sheet is checked when the job prints, with the sheet's size.
    {"distribution.first_label", kRemembered, countOut<&SheetSettings::firstLabel>, countIn<&SheetSettings::firstLabel, kMaxLabel>},
    {"distribution.separation_h", kRemembered | kInUnit, lengthOut<&SheetSettings::sepH>, lengthIn<&SheetSettings::sepH, false, false>},
    {"distribution.separation_v", kRemembered | kInUnit, lengthOut<&SheetSettings::sepV>, lengthIn<&SheetSettings::sepV, false, false>},
    {"distribution.margin_h", kRemembered | kInUnit, lengthOut<&SheetSettings::marginH>, lengthIn<&SheetSettings::marginH, true, false>},
    {"distribution.margin_v", kRemembered | kInUnit, lengthOut<&SheetSettings::marginV>, lengthIn<&SheetSettings::marginV, true, false>},
    {"barcode.type", kRemembered, typeOut, typeIn},
    {"barcode.options", kRemembered, typeOptionsOut, typeOptionsIn},
    {"barcode.height", kRemembered | kInUnit, lengthOut<&SheetSettings::height>, lengthIn<&SheetSettings::height, false, true>},
    {"barcode.thickness", kRemembered | kInUnit, thicknessOut, thicknessIn},
    {"barcode.checksum", kRemembered, boolOut<&SheetSettings::checksum>, boolIn<&SheetSettings::checksum>},
    {"barcode.show_text", kRemembered, boolOut<&SheetSettings::showText>, boolIn<&SheetSettings::showText>},
    {"barcode.show_type", kRemembered, boolOut<&SheetSettings::showType>, boolIn<&SheetSettings::showType>},
    {"barcode.perimeter", kRemembered, boolOut<&SheetSettings::perimeter>, boolIn<&SheetSettings::perimeter>},
    {"barcode.background", kRemembered, colourOut<&SheetSettings::background>, colourIn<&SheetSettings::background>},
    {"barcode.bar_color", kRemembered, colourOut<&SheetSettings::bar>, colourIn<&SheetSettings::bar>},
    {"barcode.auto_font", kRemembered, boolOut<&SheetSettings::autoFont>, boolIn<&SheetSettings::autoFont>},
    {"checks.verify_before_printing", kRemembered,
     [](const JobSettings& j) { return QJsonValue(j.verifyGrade.isEmpty() ? QStringLiteral("off") : j.verifyGrade.toLower()); },
     [](JobSettings& j, const QJsonValue& v) {
         QString grade;
         // The grade is written lowercase and stored uppercase, with "off" standing for the empty
         // grade: "B" in the file is lowercased by choiceIn and stored as "B", "off" is stored as
         // "", and "" is written back as "off".
         choiceIn(grade, v, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("off")});
         j.verifyGrade = grade == QLatin1String("off") ? QString() : grade.toUpper();
     }},
    {"barcode.font.family", kRemembered, [](const JobSettings& j) { return QJsonValue(j.sheet.font.family()); },
     [](JobSettings& j, const QJsonValue& v) {
         const QString family = readString(v).trimmed();
         // An empty name, or one over 200 characters, is refused.
         if (family.isEmpty() || family.size() > 200)
             bad(Say::tr("%1 is not a font name").arg(quoted(v)));
         j.sheet.font.setFamily(family);
     }},
    {"barcode.font.pixels", kRemembered,
     [](const JobSettings& j) { return j.sheet.font.pixelSize() > 0 ? QJsonValue(j.sheet.font.pixelSize()) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) {
         // Exactly one of pixels and points is written: pixels when the font has a pixel size,
         // points otherwise. Pixels must be a whole number from 1 to kMaxFontPixels.
         if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()) || v.toDouble() < 1 || v.toDouble() > kMaxFontPixels)
             bad(Say::tr("%1 is not a font size from 1 to %2 pixels").arg(quoted(v)).arg(kMaxFontPixels));
         j.sheet.font.setPixelSize(int(v.toDouble()));
     }},
    {"barcode.font.points", kRemembered,
     [](const JobSettings& j) { return j.sheet.font.pixelSize() > 0 ? QJsonValue(QJsonValue::Undefined) : QJsonValue(j.sheet.font.pointSizeF()); },
     [](JobSettings& j, const QJsonValue& v) {
         // Points may be fractional, above 0 and up to kMaxFontPoints; the negated test also
         // refuses NaN.
         if (!v.isDouble() || !(v.toDouble() > 0 && v.toDouble() <= kMaxFontPoints))
             bad(Say::tr("%1 is not a font size from 1 to %2 points").arg(quoted(v)).arg(kMaxFontPoints));
         j.sheet.font.setPointSizeF(v.toDouble());
     }},
    {"barcode.font.bold", kRemembered, [](const JobSettings& j) { return QJsonValue(j.sheet.font.bold()); },
     [](JobSettings& j, const QJsonValue& v) { j.sheet.font.setBold(readBool(v)); }},
    {"barcode.font.italic", kRemembered, [](const JobSettings& j) { return QJsonValue(j.sheet.font.italic()); },
     [](JobSettings& j, const QJsonValue& v) { j.sheet.font.setItalic(readBool(v)); }},
    {"data.file", 0, [](const JobSettings& j) { return j.table ? QJsonValue(j.table->file) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) { tableOf(j).file = readString(v); }},
    {"data.worksheet", 0, [](const JobSettings& j) { return j.table && !j.table->worksheet.isEmpty() ? QJsonValue(j.table->worksheet) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) { tableOf(j).worksheet = readString(v); }},
    {"data.header", 0, [](const JobSettings& j) { return j.table ? QJsonValue(j.table->header) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) { tableOf(j).header = readBool(v); }},
    {"data.delimiter", 0, [](const JobSettings& j) { return j.table ? QJsonValue(tableDelimiterWord(j.table->delimiter)) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) {
         // parseTableDelimiter fills the table's delimiter and reports whether it knew the word.
         if (!parseTableDelimiter(readString(v), tableOf(j).delimiter))
             bad(Say::tr("%1 is none of comma, semicolon, tab, pipe, auto").arg(quoted(v)));
     }},
    {"data.barcode", 0, tableTextOut<&TableFields::barcode>, tableTextIn<&TableFields::barcode>},
    {"data.text_lines", 0, textLinesOut, textLinesIn},
    {"data.quantity", 0, tableTextOut<&TableFields::quantity>, tableTextIn<&TableFields::quantity>},
    {"data.rows", 0, tableTextOut<&TableFields::rows>,
     [](JobSettings& j, const QJsonValue& v) {
         const QString text = readString(v);
         // An empty text means no range and is stored as it is. Any other text must parse as a row
         // range; the bounds are only checked here and are not kept.
         if (!text.isEmpty()) {
             quint32 from = 0, to = 0;
             try {
                 parseRowRange(text, from, to);
             } catch (const Error& e) {
                 bad(QString::fromUtf8(e.what()));
             }
         }
         tableOf(j).fields.rows = text;
     }},
    {"codes", 0, [](const JobSettings& j) { return j.codes ? QJsonValue(linesJson(*j.codes)) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) { j.codes = readLines(v); }},
    {"script.lines", 0, [](const JobSettings& j) { return j.script ? QJsonValue(linesJson(*j.script)) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) { j.script = readLines(v); }},
    {"script.number", 0, [](const JobSettings& j) { return j.script && !j.number.isEmpty() ? QJsonValue(j.number) : QJsonValue(QJsonValue::Undefined); },
     [](JobSettings& j, const QJsonValue& v) { j.number = readString(v).trimmed(); }},
};

// The value at "a.b.c" in `root`; Undefined when a part of the path is missing.
QJsonValue valueAt(const QJsonObject& root, const QString& path)
{
    // Walks one key for each part: "barcode.font.bold" steps from root through barcode and font to
    // bold. A part that is not an object, or a key that is absent, gives Undefined, which the
    // caller reads as absent from the file.
    const QStringList parts = path.split(QLatin1Char('.'));
    QJsonValue v = root;
    for (const QString& p : parts) {
        if (!v.isObject())
            return QJsonValue::Undefined;
        v = v.toObject().value(p);
    }
    return v;
}

void setAt(QJsonObject& root, QStringView path, const QJsonValue& value)
{
    // Splits at the first dot and recurses on the rest. A QJsonObject holds values, not
    // references, so the child is copied out, filled and inserted back; a missing key, or one
    // holding a non-object, starts from an empty object.
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        root.insert(path.toString(), value);
        return;
    }
    const QString head = path.left(dot).toString();
    QJsonObject child = root.value(head).toObject();
    setAt(child, path.mid(dot + 1), value);
    root.insert(head, child);
}

// Every "a.b.c" leaf path of `o` that is not a field of the table.
void unknownPaths(const QJsonObject& o, const QString& prefix, const std::set<QString>& known, QStringList& out)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString path = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('.') + it.key();
        // A known path is skipped whole, even when it holds an object such as barcode.options, so
        // the keys inside it are never reported. An unknown object is entered and its leaves are
        // reported.
        if (known.count(path))
            continue;
        if (it.value().isObject())
            unknownPaths(it.value().toObject(), path, known, out);
        else
            out << path;
    }
}

int lineOf(const QByteArray& text, int offset)
{
    // Counts the newlines before the clamped offset: an error on the third line has two newlines
    // before it and gives 3.
    return 1 + int(std::count(text.begin(), text.begin() + std::clamp<qsizetype>(offset, 0, text.size()), '\n'));
}

} // namespace

void switchJobUnit(JobSettings& job, Unit unit)
{
    if (unit == job.sheet.unit)
        return;
    // The paper sizes are plain doubles and are scaled here; the sheet's length texts go through
    // switchUnit.
    const double factor = unit == Unit::In ? 1 / kMmPerInch : kMmPerInch;
    job.printer.paperWidth *= factor;
    job.printer.paperHeight *= factor;
    try {
        switchUnit(job.sheet, unit);
    } catch (const ConvertError&) {
        // Convert what converts; a field that does not keeps its text for its own message.
        for (QString* f : job.sheet.lengthFields()) {
            // Empty fields stay empty, and each converted value passes through float before it is
            // formatted.
            try {
                if (!f->isEmpty())
                    *f = formatUnitValue(float(readLength(*f) * factor), unit == Unit::In);
            } catch (const ConvertError&) {
            }
        }
        // The unit changes even though some fields kept their old text, so those fields are later
        // reported as the lengths they fail to be.
        job.sheet.unit = unit;
    }
}

QByteArray jobJson(const JobSettings& job, bool withCodes)
{
    QJsonObject root;
    // format and version go in first. QJsonObject keeps its keys sorted, so the file lists them
    // alphabetically whatever the order of kFields.
    root.insert(QLatin1String(JobKey::kFormat), kFormatName);
    root.insert(QLatin1String(JobKey::kVersion), kJobFormatVersion);
    for (const JobField& f : kFields) {
        // Fields without kRemembered (the data, codes and script) are left out unless withCodes is
        // set.
        if (!(f.flags & kRemembered) && !withCodes)
            continue;
        const QJsonValue v = f.out(job);
        // Undefined means the field has nothing to write, as for a job without a table, and no key
        // is made for it.
        if (!v.isUndefined())
            setAt(root, QString::fromLatin1(f.path), v);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

JobReadResult parseJob(const QByteArray& json, const QString& name, const JobSettings& base)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A syntax error stops the whole read; the offset in QJsonParseError is turned into a line
    // number for the message.
    if (error.error != QJsonParseError::NoError)
        throw Error(Say::tr("%1, line %2: this is not a job file (%3)").arg(name).arg(lineOf(json, error.offset)).arg(error.errorString()));
    const QJsonObject root = doc.object();
    // doc.object() of an array is empty, so the format test fails for it too; either way the file
    // is refused.
    if (!doc.isObject() || root.value(QLatin1String(JobKey::kFormat)).toString() != kFormatName)
        throw Error(Say::tr("%1: this is not a job file (it does not begin with \"format\": \"%2\")").arg(name, kFormatName));

    JobReadResult r;
    // Starting from base means any field absent from the file keeps the base job's value.
    r.job = base;
    const QJsonValue version = root.value(QLatin1String(JobKey::kVersion));
    // Version problems are only reported, and the file is read as this format in every case. A
    // newer file turns off the report of unknown fields below, since those may belong to the later
    // format.
    const bool newer = version.isDouble() && version.toDouble() > kJobFormatVersion;
    if (version.isUndefined())
        r.problems << Say::tr("%1: the field \"version\" is missing; it is read as version %2")
                          .arg(name)
                          .arg(kJobFormatVersion);
    else if (!version.isDouble() || version.toDouble() < 1)
        r.problems << Say::tr("%1: field \"version\": %2 is not a format version; it is read as version %3")
                          .arg(name, quoted(version))
                          .arg(kJobFormatVersion);
    else if (newer)
        r.problems << Say::tr("%1 was written by a newer version of Ostrilo (job format %2; this one reads %3): "
                                     "the fields it knows are taken")
                          .arg(name)
                          .arg(version.toDouble())
                          .arg(kJobFormatVersion);

    // Cleared only when the unit field is present but refused; a unit absent from the file leaves
    // it set, and the base job's unit applies.
    bool unitTaken = true;
    std::set<QString> known = {QLatin1String(JobKey::kFormat), QLatin1String(JobKey::kVersion)};
    for (const JobField& f : kFields) {
        const QString path = QLatin1String(f.path);
        known.insert(path);
        // Every path is marked known before this test, so a field absent from the file is skipped
        // without being reported as unknown.
        const QJsonValue v = valueAt(root, path);
        if (v.isUndefined())
            continue;
        // Lengths are in the file's unit: without it they cannot be taken either.
        if (!unitTaken && (f.flags & kInUnit)) {
            r.problems << Say::tr("%1: field \"%2\" is not taken: the unit it is in could not be read").arg(name, path);
            continue;
        }
        // Each reader works on a copy, which is kept only when the reader returns; a reader that
        // throws midway, for instance after tableOf has created a table, leaves r.job as it was.
        JobSettings attempt = r.job;
        try {
            f.in(attempt, v);
            r.job = std::move(attempt);
        } catch (const FieldError& e) {
            r.problems << QStringLiteral("%1: field \"%2\": %3").arg(name, path, e.message);
            // From here on every kInUnit field is skipped with its own message, rather than being
            // read in the base job's unit.
            if (path == QLatin1String(JobKey::kUnit))
                unitTaken = false;
        }
    }
    // Unknown keys are reported only for this version or older; the keys of the fields in kFields
    // are never reported.
    if (!newer) {
        QStringList unknown;
        unknownPaths(root, {}, known, unknown);
        for (const QString& path : unknown)
            r.problems << Say::tr("%1: field \"%2\" is not a field of a job; it is left out").arg(name, path);
    }
    return r;
}

void writeJobFile(const QString& path, const JobSettings& job)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit(); a throw
    // before that leaves any existing job file untouched.
    QSaveFile file(path);
    auto fail = [&] {
        throw Error(Say::tr("Cannot save the job \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    // The data file is kept relative to the job file's folder, so the two move together.
    JobSettings stored = job;
    // Only an absolute, non-empty path other than "-" is rewritten, and only in the copy. For a
    // job at /jobs/a.job and data at /jobs/data/t.csv, the file stores "data/t.csv", with /
    // separators on every platform.
    if (stored.table && !stored.table->file.isEmpty() && stored.table->file != QLatin1String("-")
        && QFileInfo(stored.table->file).isAbsolute())
        stored.table->file = QDir::fromNativeSeparators(QFileInfo(path).absoluteDir().relativeFilePath(stored.table->file));
    const QByteArray json = jobJson(stored);
    // A short write is treated as a failure like any other.
    if (file.write(json) != json.size())
        fail();
    if (!file.commit())
        fail();
}

JobReadResult readJobFile(const QString& path, const JobSettings& base)
{
    // readFileBytes is given kMaxJobFileBytes as its cap, and the native form of the path names
    // the file in every message.
    JobReadResult r = parseJob(readFileBytes(path, kMaxJobFileBytes), QDir::toNativeSeparators(path), base);
    r.job.folder = QFileInfo(path).absolutePath();
    // A data file is found relative to the job file's folder, as the job's script files are.
    if (r.job.table && !r.job.table->file.isEmpty() && r.job.table->file != QLatin1String("-"))
        r.job.table->file = QFileInfo(path).absoluteDir().absoluteFilePath(r.job.table->file);
    return r;
}

} // namespace ostrilo
