#include "job/template_catalog.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <QCollator>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(JobFile)
};

constexpr int kMaxEquivDepth = 16;

QString key(const QString& brand, const QString& part)
{
    return (brand + QLatin1Char(' ') + part).simplified().toCaseFolded();
}

// The template files of a folder: *.xml and *.template, in name order. Entries that are not
// regular files are listed too, so that a broken link or a loop is reported, not skipped.
QStringList templateFiles(const QString& dir)
{
    QStringList files;
    const QDir d(dir);
    const QStringList names = d.entryList({QStringLiteral("*.xml"), QStringLiteral("*.template")},
                                          QDir::Files | QDir::System, QDir::Name);
    for (const QString& n : names)
        files << d.filePath(n);
    return files;
}

// `t` with the geometry, paper and source of `from`, keeping its own name, description and
// place; `equiv` names the part whose geometry it now has.
LabelTemplate withGeometryOf(const LabelTemplate& t, const LabelTemplate& from, const QString& equiv)
{
    LabelTemplate copy = from;
    copy.brand = t.brand;
    copy.part = t.part;
    if (!t.description.isEmpty())
        copy.description = t.description;
    copy.equiv = equiv;
    copy.file = t.file;
    copy.line = t.line;
    return copy;
}

// Copies the geometry of the product `t` names in `equiv` (same brand), following chains.
void resolveEquiv(LabelTemplate& t, const QHash<QString, const LabelTemplate*>& byName)
{
    const LabelTemplate* target = &t;
    QStringList chain;
    for (int depth = 0; !target->equiv.isEmpty(); ++depth) {
        chain << target->part;
        const LabelTemplate* next = byName.value(key(target->brand, target->equiv));
        if (!next) {
            t.unusable = Say::tr("line %1: it copies \"%2 %3\", which is not there").arg(t.line).arg(target->brand, target->equiv);
            return;
        }
        if (depth >= kMaxEquivDepth || chain.contains(next->part, Qt::CaseInsensitive)) {
            t.unusable = Say::tr("line %1: its copies go round in a circle (%2)").arg(t.line).arg(chain.join(QStringLiteral(" > ")));
            return;
        }
        target = next;
    }
    t = withGeometryOf(t, *target, t.equiv);
}

// The products of gLabels' database that are one of the built-in ones under another name: the
// database gives one product several parts (L7160, J8160 and 7160 by `equiv`, either way round),
// and where one of those parts is in the built-in set, every one of them takes the built-in
// geometry, checked against the maker's sheet. Only products of the same brand are the same.
void adoptBuiltInGeometry(std::vector<LabelTemplate>& products, const std::vector<LabelTemplate>& all)
{
    const QString database = QStringLiteral("gLabels");
    QHash<QString, QString> parent;  // the database's parts joined by their equivalents
    auto root = [&](QString k) {
        while (parent.value(k, k) != k)
            k = parent.value(k);
        return k;
    };
    for (const LabelTemplate& t : all) {
        if (t.source != database)
            continue;
        const QString k = root(key(t.brand, t.part));
        parent.insert(k, k);
        if (!t.equiv.isEmpty()) {
            const QString other = root(key(t.brand, t.equiv));
            parent.insert(other, other);
            if (other != k)
                parent.insert(k, other);
        }
    }
    QHash<QString, const LabelTemplate*> builtInOf;  // by the root of the parts' group
    for (const LabelTemplate& t : all)
        if (t.source == QLatin1String("built-in") && t.usable() && parent.contains(key(t.brand, t.part)))
            builtInOf.insert(root(key(t.brand, t.part)), &t);
    if (builtInOf.isEmpty())
        return;
    for (LabelTemplate& t : products)
        if (t.source == database)
            if (const LabelTemplate* b = builtInOf.value(root(key(t.brand, t.part))))
                t = withGeometryOf(t, *b, b->part);
}

void sortByName(std::vector<LabelTemplate>& list)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(), [&](const LabelTemplate& a, const LabelTemplate& b) {
        const int byBrand = collator.compare(a.brand, b.brand);
        return byBrand != 0 ? byBrand < 0 : collator.compare(a.part, b.part) < 0;
    });
}

} // namespace

TemplateSources TemplateSources::standard()
{
    TemplateSources s;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    s.userDirs << config + QStringLiteral("/ostrilo/templates") << config + QStringLiteral("/libglabels/templates");
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        s.systemDirs << data + QStringLiteral("/libglabels-3.0/templates");
    s.systemDirs.removeDuplicates();
    return s;
}

TemplateCatalog TemplateCatalog::load(const TemplateSources& sources, const QString& name)
{
    const QStringList nameWords = name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QString mustHold = nameWords.isEmpty() ? QString() : nameWords.last();
    TemplateCatalog c;
    // The papers first: every template names its paper by id.
    std::vector<TemplatePaper> papers = builtInPapers();
    for (const QString& dir : sources.systemDirs) {
        const QString path = QDir(dir).filePath(QStringLiteral("paper-sizes.xml"));
        if (!QFileInfo::exists(path))
            continue;
        TemplateFile f = readTemplateFile(path, {});
        c.m_problems.insert(c.m_problems.end(), f.problems.begin(), f.problems.end());
        papers.insert(papers.begin(), f.papers.begin(), f.papers.end());
    }

    std::vector<LabelTemplate> all;
    auto take = [&](TemplateFile f, const QString& source) {
        c.m_problems.insert(c.m_problems.end(), f.problems.begin(), f.problems.end());
        for (LabelTemplate& t : f.templates)
            t.source = source;
        std::move(f.templates.begin(), f.templates.end(), std::back_inserter(all));
    };
    for (const QString& dir : sources.userDirs)
        for (const QString& path : templateFiles(dir))
            take(readTemplateFile(path, papers, mustHold), QStringLiteral("user"));
    if (sources.builtIn)
        take(parseTemplateXml(builtInTemplateXml(), kBuiltInFile, papers), QStringLiteral("built-in"));
    for (const QString& dir : sources.systemDirs)
        for (const QString& path : templateFiles(dir))
            if (!path.endsWith(QLatin1String("/paper-sizes.xml")))
                take(readTemplateFile(path, papers, mustHold), QStringLiteral("gLabels"));
    c.m_readCount = int(all.size());

    // One product per name: the first read wins (user, then built-in, then system), except that
    // a product the sheet can print is not hidden by one of the same name it cannot.
    QHash<QString, const LabelTemplate*> byName;
    std::vector<LabelTemplate> unique;
    unique.reserve(all.size());
    for (const LabelTemplate& t : all) {
        const LabelTemplate* first = byName.value(key(t.brand, t.part));
        if (!first || (!first->usable() && first->equiv.isEmpty() && t.usable()))
            byName.insert(key(t.brand, t.part), &t);
    }
    for (const LabelTemplate& t : all)
        if (byName.value(key(t.brand, t.part)) == &t)
            unique.push_back(t);
    for (LabelTemplate& t : unique)
        if (!t.equiv.isEmpty())
            resolveEquiv(t, byName);
    adoptBuiltInGeometry(unique, all);
    sortByName(unique);
    c.m_templates = std::move(unique);
    return c;
}

const LabelTemplate* TemplateCatalog::find(const QString& name) const
{
    const QString wanted = name.simplified().toCaseFolded();
    const LabelTemplate* byPart = nullptr;
    int partMatches = 0;
    for (const LabelTemplate& t : m_templates) {
        if (key(t.brand, t.part) == wanted)
            return &t;
        if (t.part.simplified().toCaseFolded() == wanted) {
            byPart = &t;
            ++partMatches;
        }
    }
    return partMatches == 1 ? byPart : nullptr;
}

namespace {
// The two numbers of a size search ("63.5 38.1", "63.5x38.1", "63,5 × 38,1 mm"); empty
// when the text is anything else.
std::vector<double> sizeQuery(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression size(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d*)?)\\s*(?:[x×*]|\\s)\\s*(\\d+(?:\\.\\d*)?)\\s*(?:mm)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = size.match(text);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

bool within(double a, double b)
{
    return std::abs(a - b) <= kSizeSearchTolerance + 1e-9;
}
} // namespace

bool templateMatches(const LabelTemplate& t, const QString& text)
{
    if (const std::vector<double> size = sizeQuery(text); !size.empty()) {
        const double w = t.labelWidth, h = t.labelHeight;
        return (within(w, size[0]) && within(h, size[1])) || (within(w, size[1]) && within(h, size[0]));
    }
    const QString haystack = QStringList{t.name(), t.description, t.labelSizeText(),
                                         t.labelSizeText().remove(QLatin1Char(' ')), t.gridText(), t.paperName}
                                 .join(QLatin1Char('\n'));
    QString query = text;
    query.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& w) { return haystack.contains(w, Qt::CaseInsensitive); });
}

std::vector<const LabelTemplate*> TemplateCatalog::search(const QString& text) const
{
    std::vector<const LabelTemplate*> found;
    for (const LabelTemplate& t : m_templates)
        if (templateMatches(t, text))
            found.push_back(&t);
    return found;
}

QString saveUserTemplate(const LabelTemplate& t, const QString& dir)
{
    QString base = (t.brand + QLatin1Char('_') + t.part);
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
    const QString path = QDir(dir).filePath(base + QStringLiteral(".xml"));
    auto fail = [&](const QString& reason) {
        throw Error(Say::tr("Cannot save the template \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
    };
    if (!QDir().mkpath(dir))
        fail(Say::tr("the folder cannot be made"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    const QByteArray xml = templateXml(t);
    if (file.write(xml) != xml.size())
        fail(file.errorString());
    if (!file.commit())
        fail(file.errorString());
    return path;
}

} // namespace ostrilo
