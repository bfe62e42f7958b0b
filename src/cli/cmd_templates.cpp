// `ostrilo templates`: lists the label products the window's chooser offers, with their label
// size, grid and paper, and why the ones the sheet cannot print are left out.
#include "cli/args.h"
#include "cli/commands.h"

#include "job/template_catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace ostrilo::cli {

namespace {

const CommandOptions& templatesOptions()
{
    static const CommandOptions options{
        QStringLiteral("Usage: ostrilo templates [--search TEXT] [--json]"),
        QStringLiteral("Lists the label products (templates): the user's own (~/.config/ostrilo/templates and\n"
                       "~/.config/libglabels/templates), gLabels' template database where it is installed, and\n"
                       "the built-in set. Lengths are in millimetres."),
        {{{},
          {{QStringLiteral("search"), QStringLiteral("TEXT"),
            QStringLiteral("only the products whose brand, part, description, size or paper hold\nevery word of TEXT, e.g. \"L7160\" or \"63.5 38.1\"")},
           {QStringLiteral("json"), {}, QStringLiteral("one JSON object with every product and the files that could not be read")}}}},
        QStringLiteral("Files that cannot be read are reported on stderr; the others are listed all the same.")};
    return options;
}

QJsonObject productJson(const LabelTemplate& t)
{
    return {{QStringLiteral("name"), t.name()},
            {QStringLiteral("brand"), t.brand},
            {QStringLiteral("part"), t.part},
            {QStringLiteral("description"), t.description},
            {QStringLiteral("paper"), t.paperName},
            {QStringLiteral("paper_width"), t.pageWidth},
            {QStringLiteral("paper_height"), t.pageHeight},
            {QStringLiteral("label_width"), t.labelWidth},
            {QStringLiteral("label_height"), t.labelHeight},
            {QStringLiteral("columns"), t.columns},
            {QStringLiteral("rows"), t.rows},
            {QStringLiteral("x0"), t.x0},
            {QStringLiteral("y0"), t.y0},
            {QStringLiteral("dx"), t.dx},
            {QStringLiteral("dy"), t.dy},
            {QStringLiteral("equiv"), t.equiv},
            {QStringLiteral("usable"), t.usable()},
            {QStringLiteral("reason"), t.unusable},
            {QStringLiteral("file"), t.file},
            {QStringLiteral("line"), t.line}};
}

} // namespace

int cmdTemplates(const QStringList& args)
{
    const Args a(args, templatesOptions());
    if (printedHelp(a, templatesOptions()))
        return 0;
    const TemplateCatalog catalog = TemplateCatalog::load(TemplateSources::standard());
    const std::vector<const LabelTemplate*> found = catalog.search(a.value(QStringLiteral("search")));
    QStringList problems;
    for (const TemplateProblem& p : catalog.problems())
        problems << p.text();

    if (a.has(QStringLiteral("json"))) {
        QJsonArray products;
        for (const LabelTemplate* t : found)
            products.append(productJson(*t));
        const QJsonObject root{{QStringLiteral("products"), products},
                               {QStringLiteral("problems"), QJsonArray::fromStringList(problems)}};
        std::fputs(QJsonDocument(root).toJson(QJsonDocument::Indented).constData(), stdout);
    } else {
        int nameWidth = 0;
        for (const LabelTemplate* t : found)
            nameWidth = std::max(nameWidth, int(t->name().size()));
        for (const LabelTemplate* t : found) {
            const QString line = t->usable() ? QStringLiteral("%1  %2  %3  %4  %5")
                                                   .arg(t->name(), -nameWidth)
                                                   .arg(t->labelSizeText(), -17)
                                                   .arg(t->gridText(), -7)
                                                   .arg(t->paperName, -10)
                                                   .arg(t->description)
                                             : QStringLiteral("%1  cannot be used: %2").arg(t->name(), -nameWidth).arg(t->unusable);
            std::printf("%s\n", qPrintable(line.trimmed()));
        }
    }
    int usable = 0;
    for (const LabelTemplate* t : found)
        usable += t->usable();
    for (const QString& p : problems)
        std::fprintf(stderr, "ostrilo: warning: %s\n", qPrintable(p));
    std::fprintf(stderr, "%d label products, %d of them usable\n", int(found.size()), usable);
    return 0;
}

} // namespace ostrilo::cli
