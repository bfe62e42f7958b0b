// The printer part of a job: read from the printer manager's settings in force, and applied
// back by the names the user sees (printer, paper, tray), so that a job moves between machines.
#include "job/job_file.h"

#include "printing/print_quality.h"
#include "printing/prn_man.h"
#include "printing/paper.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    // Q_DECLARE_TR_FUNCTIONS gives Say a static tr() under the context "JobFile", the same context
    // label_template.cpp's Say uses.
    Q_DECLARE_TR_FUNCTIONS(JobFile)
};


// Each name is put in double quotes and joined with ", ", so {A4, Letter} gives "A4", "Letter"; an
// empty list gives the word none, so a message never ends in an empty list.
QString quoteList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << QLatin1Char('"') + n + QLatin1Char('"');
    return quoted.isEmpty() ? QStringLiteral("none") : quoted.join(QStringLiteral(", "));
}

// The entry of `list` called `name` (case-insensitive); null, with every name in `names`, when none is.
template <class T>
const T* byName(const std::vector<T>& list, const QString& name, QStringList& names)
{
    // `names` is appended to and never cleared; on a miss it holds every entry's name for the
    // caller's message, while on a hit it holds only the names passed before the match.
    for (const T& entry : list) {
        if (entry.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
        names << entry.Name;
    }
    return nullptr;
}

// The paper by its name on the printer, else the custom size ("custom", or WIDTHxHEIGHT).
void choosePaper(PrinterManager& man, const PrinterChoice& c, Unit unit)
{
    QStringList names;
    if (const PrinterPaper* p = byName(man.Papers, c.paper, names)) {
        man.setPaperSize(p->ID);
        return;
    }
    // The custom size is the starting point, replaced below when the text is WIDTHxHEIGHT. Any
    // unknown name with one 'x' takes that path, so "Box" splits into "Bo" and "" and fails as not
    // WIDTHxHEIGHT. The split is case-sensitive, so "100X150" is one part and reported as an
    // unknown paper.
    double w = c.paperWidth, h = c.paperHeight;
    const QStringList wh = c.paper.split(QLatin1Char('x'));
    const bool custom = c.paper.compare(QLatin1String("custom"), Qt::CaseInsensitive) == 0;
    if (!custom && wh.size() != 2)
        throw Error(Say::tr("printer \"%1\" has no paper \"%2\"; its papers are: %3").arg(man.PrinterInfo.PrinterName, c.paper, quoteList(names)));
    if (!custom) {
        try {
            w = readLength(wh[0]);
            h = readLength(wh[1]);
        } catch (const ConvertError&) {
            throw Error(Say::tr("'%1' is not WIDTHxHEIGHT in %2").arg(c.paper, QLatin1String(unitName(unit))));
        }
    }
    // For "custom" the checked text is built from the numbers, so 100 by 150 gives "100x150";
    // otherwise the user's own text is checked. A non-empty answer rejects the size.
    if (const QString problem = customPaperProblem(custom ? QStringLiteral("%1x%2").arg(w).arg(h) : c.paper, w, h, unit);
        !problem.isEmpty())
        throw Error(problem);
    // The printer is asked about custom paper only once the size itself is sound, so a bad size is
    // reported first.
    const bool hasCustom = std::any_of(man.Papers.begin(), man.Papers.end(), [](const PrinterPaper& p) { return p.ID == PaperCode::Custom; });
    if (!hasCustom)
        throw Error(Say::tr("printer \"%1\" takes no custom paper size").arg(man.PrinterInfo.PrinterName));
    // The height goes to the manager's length. Both are set before the paper code switches to
    // Custom.
    man.setPaperLength(float(h));
    man.setPaperWidth(float(w));
    man.setPaperSize(PaperCode::Custom);
}

// The orientation, where the printer lets it be set.
void chooseOrientation(PrinterManager& man, const PrinterChoice& c)
{
    // Unlike paper and tray names, these two words must match exactly, case included.
    if (c.orientation != QLatin1String("portrait") && c.orientation != QLatin1String("landscape"))
        throw Error(Say::tr("'%1' is neither portrait nor landscape").arg(c.orientation));
    if (!man.orientationAssignable())
        throw Error(Say::tr("printer \"%1\" does not let the orientation be set").arg(man.PrinterInfo.PrinterName));
    man.setOrientation(c.orientation == QLatin1String("landscape") ? PageOrientation::Landscape : PageOrientation::Portrait);
}

// The resolution, "X" or "XxY" dots per inch, among the printer's own.
void chooseResolution(PrinterManager& man, const PrinterChoice& c)
{
    // "600" is one part and y takes x, matching 600x600. okY starts true for that case. A
    // non-number or three parts such as "600x300x2" matches nothing, so the loop ends and the
    // message lists every resolution.
    const QStringList xy = c.resolution.split(QLatin1Char('x'));
    bool okX = false, okY = true;
    const int x = xy.value(0).toInt(&okX);
    const int y = xy.size() == 2 ? xy[1].toInt(&okY) : x;
    QStringList names;
    for (const PrinterResolution& r : man.Resolutions) {
        if (okX && okY && xy.size() <= 2 && r.ResX == x && r.ResY == y) {
            man.setResolution({x, y});
            return;
        }
        names << QStringLiteral("%1x%2").arg(r.ResX).arg(r.ResY);
    }
    throw Error(Say::tr("printer \"%1\" has no resolution '%2'; it has: %3")
                    .arg(man.PrinterInfo.PrinterName, c.resolution,
                         names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "))));
}

// The print quality by its word ("draft", "high", ...).
void chooseQuality(PrinterManager& man, const PrinterChoice& c)
{
    QStringList words;
    for (const PrintQuality& q : kPrintQualities) {
        if (c.quality == QLatin1String(q.word)) {
            // Converting through int32_t to uint32_t keeps the bit pattern of a negative code.
            man.setPrintQuality(uint32_t(int32_t(q.code)));
            return;
        }
        words << QLatin1String(q.word);
    }
    throw Error(Say::tr("'%1' is not one of %2").arg(c.quality, words.join(QStringLiteral(", "))));
}

// The paper source by its name on the printer.
void chooseTray(PrinterManager& man, const PrinterChoice& c)
{
    // Tray names match case-insensitively, as paper names do.
    QStringList names;
    if (const PaperSource* b = byName(man.Bins, c.tray, names)) {
        man.setBin(b->ID);
        return;
    }
    throw Error(Say::tr("printer \"%1\" has no paper source \"%2\"; its sources are: %3")
                    .arg(man.PrinterInfo.PrinterName, c.tray, quoteList(names)));
}

} // namespace

// With no paper info loaded every field stays empty, which applyPrinterChoice reads as leaving
// each of the printer's own settings.
PrinterChoice printerChoiceOf(const PrinterManager& man, const QString& copiesText)
{
    PrinterChoice c;
    if (!man.PaperInfo.Loaded)
        return c;
    c.printer = man.PrinterInfo.PrinterName;
    if (man.paperSize() == PaperCode::Custom) {
        c.paper = QStringLiteral("custom");
        c.paperWidth = man.paperWidth();
        c.paperHeight = man.paperLength();
    } else {
        c.paper = man.findPaperNameById(man.paperSize());
    }
    // No break: the last bin with the current ID gives the tray, and no match leaves it empty.
    for (const PaperSource& b : man.Bins)
        if (b.ID == man.bin())
            c.tray = b.Name;
    // A zero or negative dimension leaves the resolution empty rather than writing it as "0x0".
    const QSize res = man.resolution();
    if (res.width() > 0 && res.height() > 0)
        c.resolution = QStringLiteral("%1x%2").arg(res.width()).arg(res.height());
    // A quality missing from kPrintQualities gives a negative index and leaves the field empty;
    // any other orientation is likewise left empty.
    if (const int q = printQualityIndex(man.printQuality()); q >= 0)
        c.quality = QLatin1String(kPrintQualities[size_t(q)].word);
    c.copies = copiesText.trimmed();
    if (man.orientation() == PageOrientation::Portrait || man.orientation() == PageOrientation::Landscape)
        c.orientation = man.orientation() == PageOrientation::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
    return c;
}

QStringList applyPrinterChoice(PrinterManager& man, const PrinterChoice& c, Unit unit, const SettingLabel& label)
{
    QStringList problems;
    auto problem = [&](const char* field, const QString& message) {
        const QString name = QLatin1String(field);
        problems << (label ? label(name) : QStringLiteral("field \"%1\"").arg(name)) + QStringLiteral(": ") + message;
    };
    // The unit is set before any setting is applied, so the custom sizes that choosePaper passes
    // on are in the job's unit.
    man.setMeasureUnit(unit);
    if (!c.printer.isEmpty()) {
        const int index = man.findPrinterIndexByName(c.printer);
        // Without the print server its printers are unknown, not absent.
        if (index < 0 && !man.listError().isEmpty()) {
            problem(JobKey::kPrinterName, Say::tr("printer \"%1\" is not available: %2; the printers are: %3")
                                        .arg(c.printer, man.listError(), quoteList(man.PrinterList)));
            return problems;
        }
        if (index < 0) {
            problem(JobKey::kPrinterName, Say::tr("there is no printer \"%1\"; the printers are: %2").arg(c.printer, quoteList(man.PrinterList)));
            return problems;
        }
        man.setActivePrinter(index);
    }
    // With no printer chosen and none active the paper info is not loaded; the settings are then
    // dropped without any message.
    if (!man.PaperInfo.Loaded)
        return problems;
    // Each setting on its own: one the printer refuses leaves the others applied.
    auto attempt = [&](const char* field, const std::function<void()>& apply) {
        try {
            apply();
        } catch (const Error& e) {
            problem(field, QString::fromUtf8(e.what()));
        }
    };
    // Only the non-empty settings are tried, in the order paper, orientation, resolution, quality,
    // tray. The copies text is never applied here.
    if (!c.paper.isEmpty())
        attempt(JobKey::kPrinterPaper, [&] { choosePaper(man, c, unit); });
    if (!c.orientation.isEmpty())
        attempt(JobKey::kPrinterOrientation, [&] { chooseOrientation(man, c); });
    if (!c.resolution.isEmpty())
        attempt(JobKey::kPrinterResolution, [&] { chooseResolution(man, c); });
    if (!c.quality.isEmpty())
        attempt(JobKey::kPrinterQuality, [&] { chooseQuality(man, c); });
    if (!c.tray.isEmpty())
        attempt(JobKey::kPrinterTray, [&] { chooseTray(man, c); });
    return problems;
}

} // namespace ostrilo
