// `ostrilo templates`: lists the label products the window's chooser offers, with their label
// size, grid and paper, and why the ones the sheet cannot print are left out.
#include "cli/args.h"
#include "cli/commands.h"

#include "job/template_catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

namespace ostrilo::cli {

namespace {

// Built once as a function-local static and returned by reference, so the parse and the help check
// of cmdTemplates read the same table. It holds one section with no heading: --search takes a
// value, and --json is a bare flag.
const CommandOptions& templatesOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo templates [--search TEXT] [--json]"),
        QStringLiteral("Lists the label products (templates): the user's own (~/.config/ostrilo/templates and\n"
                       "~/.config/libglabels/templates), gLabels' template database where it is installed, and\n"
                       "the built-in set; where two describe the same product, the user's wins, then the\n"
                       "built-in one. Each line says which set the product comes from (user, built-in,\n"
                       "gLabels). Lengths are in millimetres."),
        {{{},
          {{QStringLiteral("search"), QStringLiteral("TEXT"),
            QStringLiteral("only the products whose brand, part, description, size or paper hold\nevery word of TEXT, e.g. \"L7160\"; two numbers, e.g. \"63.5 38.1\", find the labels\nof that size in mm (within 0.5 mm)")},
           {QStringLiteral("json"), {}, QStringLiteral("one JSON object with every product and the files that could not be read")}}}},
        QStringLiteral("Files that cannot be read are reported on stderr; the others are listed all the same.")};
    return options;
}

// A length as the lists show it: to a hundredth of a millimetre, so that 66.04 is not written
// as 66.03999999999999.
double mm(double length)
{
    // Rounds half away from zero to two decimals before the value goes into JSON. For example,
    // 66.03999999999999 × 100 = 6603.999999999999, which rounds to 6604, and 6604 / 100 gives
    // 66.04.
    return std::round(length * 100) / 100;
}

QJsonObject productJson(const LabelTemplate& t)
{
    // One JSON object per product. Every length passes through mm(), and the counts and equiv are
    // left as they are. An unusable product is still written in full, with usable false, its
    // reason, and the file and line it was read from, so a script can see why it was left out.
    return {{QStringLiteral("name"), t.name()},
            {QStringLiteral("source"), t.source},
            {QStringLiteral("brand"), t.brand},
            {QStringLiteral("part"), t.part},
            {QStringLiteral("description"), t.description},
            {QStringLiteral("paper"), t.paperName},
            {QStringLiteral("paper_width"), mm(t.pageWidth)},
            {QStringLiteral("paper_height"), mm(t.pageHeight)},
            {QStringLiteral("label_width"), mm(t.labelWidth)},
            {QStringLiteral("label_height"), mm(t.labelHeight)},
            {QStringLiteral("columns"), t.columns},
            {QStringLiteral("rows"), t.rows},
            {QStringLiteral("x0"), mm(t.x0)},
            {QStringLiteral("y0"), mm(t.y0)},
            {QStringLiteral("dx"), mm(t.dx)},
            {QStringLiteral("dy"), mm(t.dy)},
            {QStringLiteral("equiv"), t.equiv},
            {QStringLiteral("usable"), t.usable()},
            {QStringLiteral("reason"), t.unusable},
            {QStringLiteral("file"), t.file},
            {QStringLiteral("line"), t.line}};
}

} // namespace

int cmdTemplates(const QStringList& args)
{
    // The same options table is used to parse and then to test for --help, so the help text
    // matches what is accepted. Help returns 0 before any template file is read.
    const Args a(args, templatesOptions());
    if (printedHelp(a, templatesOptions()))
        return 0;
    // Loads the user's, the built-in and the gLabels sets with no name filter, so every product is
    // available to search and the read problems cover every file.
    const TemplateCatalog catalog = TemplateCatalog::load(TemplateSources::standard());
    const std::vector<const LabelTemplate*> found = catalog.search(a.value(QStringLiteral("search")));
    // The problems are turned into text once, so the JSON output and the stderr warnings below
    // report the same lines.
    QStringList problems;
    for (const TemplateProblem& p : catalog.problems())
        problems << p.text();

    // With --json, stdout carries only the indented document. The warnings and the count still go
    // to stderr below, so the JSON can be piped without being mixed with them.
    if (a.has(QStringLiteral("json"))) {
        QJsonArray products;
        for (const LabelTemplate* t : found)
            products.append(productJson(*t));
        const QJsonObject root{{QStringLiteral("products"), products},
                               {QStringLiteral("problems"), QJsonArray::fromStringList(problems)}};
        std::fputs(QJsonDocument(root).toJson(QJsonDocument::Indented).constData(), stdout);
    } else {
        // The widest name sets the first column's width. A negative field width in QString::arg
        // pads on the right, which left-aligns. For example, names of 11 and 10 characters give a
        // width of 11, and the shorter name gets one trailing space.
        int nameWidth = 0;
        for (const LabelTemplate* t : found)
            nameWidth = std::max(nameWidth, int(t->name().size()));
        for (const LabelTemplate* t : found) {
            // A usable product shows its label size, grid and paper in fixed-width columns, then
            // its description. An unusable one shows only its name, its source and the reason,
            // since its sizes do not form a printable grid.
            const QString line = t->usable() ? QStringLiteral("%1  %2  %3  %4  %5  %6")
                                                   .arg(t->name(), -nameWidth)
                                                   .arg(t->source, -8)
                                                   .arg(t->labelSizeText(), -17)
                                                   .arg(t->gridText(), -7)
                                                   .arg(t->paperName, -10)
                                                   .arg(t->description)
                                             : QStringLiteral("%1  %2  cannot be used: %3")
                                                   .arg(t->name(), -nameWidth)
                                                   .arg(t->source, -8)
                                                   .arg(t->unusable);
            // trimmed() removes the padding left at the end of the line when the last field is
            // empty, for example a product with no description.
            std::printf("%s\n", qPrintable(line.trimmed()));
        }
    }
    // Each bool from usable() adds 0 or 1, so this counts the listed products that can be printed.
    int usable = 0;
    for (const LabelTemplate* t : found)
        usable += t->usable();
    for (const QString& p : problems)
        std::fprintf(stderr, "ostrilo: warning: %s\n", qPrintable(p));
    // The summary goes to stderr, so stdout holds nothing but the list. The command returns 0 even
    // when files could not be read or nothing matched.
    std::fprintf(stderr, "%d label products, %d of them usable\n", int(found.size()), usable);
    return 0;
}

} // namespace ostrilo::cli
