// The printer part of a job: read from the printer manager's settings in force, and applied
// back by the names the user sees (printer, paper, tray), so that a job moves between machines.
#include "job/job_file.h"

#include "printing/prn_man.h"
#include "support/errors.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace ostrilo {

namespace {

struct QualityName {
    const char* name;
    int16_t code;
};
constexpr QualityName kQualities[] = {
    {"high", DMRES_HIGH}, {"medium", DMRES_MEDIUM}, {"low", DMRES_LOW}, {"draft", DMRES_DRAFT}};

QString quoteList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << QLatin1Char('"') + n + QLatin1Char('"');
    return quoted.isEmpty() ? QStringLiteral("none") : quoted.join(QStringLiteral(", "));
}

QString problem(const char* field, const QString& message)
{
    return QStringLiteral("field \"%1\": %2").arg(QLatin1String(field), message);
}

} // namespace

PrinterChoice printerChoiceOf(const cPrnMan& man, const QString& copiesText)
{
    PrinterChoice c;
    if (!man.PaperInfo.Loaded)
        return c;
    c.printer = man.PrinterInfo.PrinterName;
    if (man.Papersize() == DMPAPER_USER) {
        c.paper = QStringLiteral("custom");
        c.paperWidth = man.Paperwidth();
        c.paperHeight = man.Paperlength();
    } else {
        c.paper = man.FindPaperNameByID(man.Papersize());
    }
    for (const TBin& b : man.Bins)
        if (b.ID == man.Bin())
            c.tray = b.Name;
    const TSize res = man.Resolution();
    if (res.cx > 0 && res.cy > 0)
        c.resolution = QStringLiteral("%1x%2").arg(res.cx).arg(res.cy);
    for (const QualityName& q : kQualities)
        if (int32_t(man.Printquality()) == q.code)
            c.quality = QLatin1String(q.name);
    c.copies = copiesText.trimmed();
    if (man.Orientation() == DMORIENT_PORTRAIT || man.Orientation() == DMORIENT_LANDSCAPE)
        c.orientation = man.Orientation() == DMORIENT_LANDSCAPE ? QStringLiteral("landscape") : QStringLiteral("portrait");
    return c;
}

QStringList applyPrinterChoice(cPrnMan& man, const PrinterChoice& c, TUnit unit)
{
    QStringList problems;
    if (c.printer.isEmpty())
        return problems;
    const int index = man.FindPrinterIndexByName(c.printer);
    if (index < 0)
        return {problem("printer.name", QStringLiteral("there is no printer \"%1\"; the printers are: %2").arg(c.printer, quoteList(man.PrinterList)))};
    man.setUnitMeas(unit);
    man.SetActivePrinter(index);
    const QString printer = man.PrinterInfo.PrinterName;
    // Each setting on its own: one the printer refuses leaves the others applied.
    auto attempt = [&](const char* field, const std::function<void()>& apply) {
        try {
            apply();
        } catch (const Error& e) {
            problems << problem(field, QString::fromUtf8(e.what()));
        }
    };
    if (!c.paper.isEmpty())
        attempt("printer.paper", [&] {
            if (c.paper.compare(QLatin1String("custom"), Qt::CaseInsensitive) == 0) {
                man.setPaperlength(float(c.paperHeight));
                man.setPaperwidth(float(c.paperWidth));
                man.setPapersize(DMPAPER_USER);
                return;
            }
            QStringList names;
            for (const TPaper& p : man.Papers) {
                if (p.Name.compare(c.paper, Qt::CaseInsensitive) == 0) {
                    man.setPapersize(p.ID);
                    return;
                }
                names << p.Name;
            }
            throw Error(QStringLiteral("printer \"%1\" has no paper \"%2\"; its papers are: %3").arg(printer, c.paper, quoteList(names)));
        });
    if (!c.orientation.isEmpty())
        attempt("printer.orientation", [&] {
            if (!man.OrientationAssignable())
                throw Error(QStringLiteral("printer \"%1\" does not let the orientation be set").arg(printer));
            man.setOrientation(c.orientation == QLatin1String("landscape") ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
        });
    if (!c.resolution.isEmpty())
        attempt("printer.resolution", [&] {
            const QStringList xy = c.resolution.split(QLatin1Char('x'));
            const TResolution wanted{xy.value(0).toInt(), xy.value(1).toInt()};
            QStringList names;
            for (const TResolution& r : man.Resolutions) {
                if (r == wanted) {
                    man.setResolution({r.ResX, r.ResY});
                    return;
                }
                names << QStringLiteral("%1x%2").arg(r.ResX).arg(r.ResY);
            }
            throw Error(QStringLiteral("printer \"%1\" has no resolution %2; it has: %3")
                            .arg(printer, c.resolution, names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "))));
        });
    if (!c.quality.isEmpty())
        attempt("printer.quality", [&] {
            for (const QualityName& q : kQualities)
                if (c.quality == QLatin1String(q.name))
                    man.setPrintquality(uint32_t(int32_t(q.code)));
        });
    if (!c.tray.isEmpty())
        attempt("printer.tray", [&] {
            QStringList names;
            for (const TBin& b : man.Bins) {
                if (b.Name.compare(c.tray, Qt::CaseInsensitive) == 0) {
                    man.setBin(b.ID);
                    return;
                }
                names << b.Name;
            }
            throw Error(QStringLiteral("printer \"%1\" has no paper source \"%2\"; its sources are: %3").arg(printer, c.tray, quoteList(names)));
        });
    return problems;
}

} // namespace ostrilo
