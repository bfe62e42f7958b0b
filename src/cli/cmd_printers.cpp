/*
 * Lists each printer the system reports, as indented text or as one JSON document. printersReport
 * walks PrinterList by index and makes each printer active on the same PrinterManager. It then
 * reads that printer's details, papers, trays, resolutions, copy and orientation abilities, and
 * default-paper geometry through printerJson or printerText. The two read the same fields, so both
 * formats carry the same facts. A printer whose activation or reading throws gets an entry with
 * its name and the error instead, and counts as a failure. cmdPrinters writes the whole report
 * either way and exits 1 when any printer failed.
 */
#include "cli/args.h"
#include "cli/commands.h"
#include "printing/prn_man.h"
#include "printing/system_printers.h"
#include "support/errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace ostrilo::cli {

namespace {

// Writes a size as [width, height], the order used for every pair under paper_info.
QJsonArray pair(QSize s) { return QJsonArray{s.width(), s.height()}; }

// Describes whichever printer is active on man, so setActivePrinter must come first. The name is
// taken from the list at the active index. value() yields an empty string if that index lies
// outside the list.
QJsonObject printerJson(const PrinterManager& man)
{
    const PrinterDetails& d = man.PrinterInfo;
    QJsonObject o;
    o[QStringLiteral("name")] = man.PrinterList.value(man.printerIndex());
    o[QStringLiteral("description")] = QJsonObject{
        {QStringLiteral("printer"), d.PrinterName},   {QStringLiteral("server"), d.ServerName},
        {QStringLiteral("share"), d.ShareName},       {QStringLiteral("port"), d.PortName},
        {QStringLiteral("driver"), d.DriverName},     {QStringLiteral("comment"), d.Comment},
        {QStringLiteral("location"), d.Location},     {QStringLiteral("sep_file"), d.SepFile},
        {QStringLiteral("processor"), d.PrintProcessor}, {QStringLiteral("datatype"), d.Datatype},
        {QStringLiteral("parameters"), d.Parameters},
    };
    QJsonArray papers;
    for (const PrinterPaper& p : man.Papers)
        papers.append(QJsonObject{{QStringLiteral("name"), p.Name},
                                  {QStringLiteral("id"), p.ID},
                                  {QStringLiteral("width"), p.Size.width()},
                                  {QStringLiteral("length"), p.Size.height()}});
    o[QStringLiteral("papers")] = papers;
    QJsonArray bins;
    for (const PaperSource& b : man.Bins)
        bins.append(QJsonObject{{QStringLiteral("name"), b.Name}, {QStringLiteral("id"), b.ID}});
    o[QStringLiteral("bins")] = bins;
    QJsonArray resolutions;
    for (const PrinterResolution& r : man.Resolutions)
        resolutions.append(QJsonArray{r.ResX, r.ResY});
    o[QStringLiteral("resolutions")] = resolutions;
    // Copies and orientation are reported both as limits and as whether the driver lets them be
    // set, so a script can tell "up to 1" from "fixed".
    o[QStringLiteral("max_copies")] = man.getMaxCopies();
    o[QStringLiteral("copies_assignable")] = man.copiesAssignable();
    o[QStringLiteral("orientation_assignable")] = man.orientationAssignable();
    // paperSize() gives the default paper's id. Its name is looked up by that id among the
    // printer's papers.
    o[QStringLiteral("default_paper")] = QJsonObject{{QStringLiteral("name"), man.findPaperNameById(man.paperSize())},
                                                     {QStringLiteral("id"), man.paperSize()}};
    // Every size and offset in this object is in printer dots at the dpi given first.
    const PaperGeometry& pi = man.PaperInfo;
    const QMargins& hm = pi.HardMargins;
    o[QStringLiteral("paper_info")] = QJsonObject{
        {QStringLiteral("dpi"), pair(pi.PixelsPerInch)},
        {QStringLiteral("physical"), pair(pi.PhysPageSize)},
        {QStringLiteral("offset"), pair(pi.OffsetStart)},
        {QStringLiteral("printable"), pair(pi.PageSize)},
        {QStringLiteral("hard_margins"), QJsonArray{hm.left(), hm.top(), hm.right(), hm.bottom()}},
    };
    return o;
}

// Builds the same facts as printerJson as text: the name on an unindented line, then each detail
// indented by two spaces.
QString printerText(const PrinterManager& man)
{
    const PrinterDetails& d = man.PrinterInfo;
    QString t = man.PrinterList.value(man.printerIndex()) + u'\n';
    const std::pair<const char*, QString> lines[] = {
        {"Server", d.ServerName},   {"Share", d.ShareName},       {"Port", d.PortName},
        {"Driver", d.DriverName},   {"Comment", d.Comment},       {"Location", d.Location},
        {"SepFile", d.SepFile},     {"Processor", d.PrintProcessor}, {"Datatype", d.Datatype},
    };
    for (const auto& [caption, value] : lines)
        t += QStringLiteral("  %1: %2\n").arg(QLatin1String(caption), value);
    // Paper sizes are listed in tenths of a millimetre, while the default paper's geometry below
    // is in dots.
    t += QStringLiteral("  Papers (code, width x length in tenths of a mm):\n");
    for (const PrinterPaper& p : man.Papers)
        t += QStringLiteral("    %1  %2  %3 x %4\n").arg(p.Name).arg(p.ID).arg(p.Size.width()).arg(p.Size.height());
    // When there are no trays, " none" is added to the heading itself and no tray lines follow.
    t += QStringLiteral("  Trays (code):%1\n").arg(man.Bins.empty() ? QStringLiteral(" none") : QString());
    for (const PaperSource& b : man.Bins)
        t += QStringLiteral("    %1  %2\n").arg(b.Name).arg(b.ID);
    QStringList res;
    for (const PrinterResolution& r : man.Resolutions)
        res << QStringLiteral("%1 x %2").arg(r.ResX).arg(r.ResY);
    t += QStringLiteral("  Resolutions: %1 dpi\n").arg(res.isEmpty() ? QStringLiteral("none listed,") : res.join(QStringLiteral(", ")));
    t += QStringLiteral("  Copies: up to %1, %2\n").arg(man.getMaxCopies()).arg(man.copiesAssignable() ? "can be set" : "cannot be set");
    t += QStringLiteral("  Orientation: %1\n").arg(man.orientationAssignable() ? "can be set" : "cannot be set");
    const PaperGeometry& pi = man.PaperInfo;
    const QMargins& hm = pi.HardMargins;
    t += QStringLiteral("  Default paper: %1 (code %2) at %3 x %4 dpi, in dots: physical %5 x %6, printable offset %7, %8, "
                        "printable %9 x %10, hard margins left %11, top %12, right %13, bottom %14\n")
             .arg(man.findPaperNameById(man.paperSize()))
             .arg(man.paperSize())
             .arg(pi.PixelsPerInch.width())
             .arg(pi.PixelsPerInch.height())
             .arg(pi.PhysPageSize.width())
             .arg(pi.PhysPageSize.height())
             .arg(pi.OffsetStart.width())
             .arg(pi.OffsetStart.height())
             .arg(pi.PageSize.width())
             .arg(pi.PageSize.height())
             .arg(hm.left())
             .arg(hm.top())
             .arg(hm.right())
             .arg(hm.bottom());
    return t;
}

} // namespace

// Resets failures, then makes each printer active in list order. The same man object changes on
// each pass, so each description is read right after its own activation.
QString printersReport(PrinterManager& man, bool json, int& failures)
{
    failures = 0;
    QJsonArray printers;
    QString text;
    for (int i = 0; i < man.PrinterList.size(); ++i) {
        try {
            man.setActivePrinter(i);
            if (json)
                printers.append(printerJson(man));
            else
                text += printerText(man) + u'\n';
        } catch (const std::exception& e) {
            ++failures;
            const QString message = QString::fromUtf8(e.what());
            if (json)
                printers.append(QJsonObject{{QStringLiteral("name"), man.PrinterList[i]}, {QStringLiteral("error"), message}});
            else
                text += QStringLiteral("%1\n  Error: %2\n\n").arg(man.PrinterList[i], message);
        }
    }
    if (json)
        return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("printers"), printers}}).toJson(QJsonDocument::Indented));
    return text;
}

// Prints the CUPS listing error, if any, as a note on stderr and still reports whatever
// PrinterList holds. Only per-printer failures set the exit status.
int cmdPrinters(const QStringList& args)
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo printers [--json]"),
        QStringLiteral("Lists every printer (the CUPS queues, then \"PDF file\") with its description, papers,\n"
                       "trays, resolutions, copies, orientation and the geometry of its default paper in dots."),
        {{{}, {{QStringLiteral("json"), {}, QStringLiteral("the list as JSON")}}}},
        {}};
    const Args a(args, options);
    if (printedHelp(a, options))
        return 0;
    PrinterManager man(systemPrinters());
    if (!man.listError().isEmpty())
        std::fprintf(stderr, "ostrilo: no CUPS printers: %s\n", qPrintable(man.listError()));
    int failures = 0;
    const QByteArray out = printersReport(man, a.has(QStringLiteral("json")), failures).toUtf8();
    writeOutput(out);
    return failures ? 1 : 0;
}

} // namespace ostrilo::cli
