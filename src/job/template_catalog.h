#pragma once
// Every label product the program offers: the user's own templates, the template database of
// gLabels where the system has it, and a built-in set of common sheets, each product listed once
// by brand and part. A file that cannot be read or is not sound XML is reported and the others
// still load.
#include "job/label_template.h"

#include <QStringList>
#include <vector>

namespace ostrilo {

// Where templates are read from. A product found in several places is taken from the first:
// the user's folders, then the built-in set (checked against the makers' sheets), then the
// system's database; but one the sheet cannot print gives way to a printable one of the same name.
// The database's other names of a built-in product (its equivalents, such as J8160 and 7160 for
// L7160) take the built-in geometry and say "built-in" as their source.
struct TemplateSources {
    QStringList userDirs;    // the program's own folder first: "Save as template" writes there
    QStringList systemDirs;  // gLabels' database (its paper-sizes.xml names the papers)
    bool builtIn = true;

    // ~/.config/ostrilo/templates and ~/.config/libglabels/templates; libglabels-3.0/templates
    // in every system data folder.
    static TemplateSources standard();
};

// The built-in set, in gLabels' XML form.
QByteArray builtInTemplateXml();
inline const QString kBuiltInFile = QStringLiteral("built-in");

class TemplateCatalog {
public:
    TemplateCatalog() = default;
    // With `name` ("BRAND PART"), only the files whose text holds its last word are parsed: the
    // catalogue then holds that product (and the ones sharing its files), for printing with it.
    static TemplateCatalog load(const TemplateSources& sources, const QString& name = {});

    // Sorted by brand, then part (numbers in their order); usable or not.
    const std::vector<LabelTemplate>& templates() const { return m_templates; }
    // Files that could not be read, XML faults, templates without a name.
    const std::vector<TemplateProblem>& problems() const { return m_problems; }
    // Templates read in all, before products of the same name were merged.
    int readCount() const { return m_readCount; }

    // The product "BRAND PART" (case-insensitive, spaces as they come), or a part alone when
    // exactly one brand has it; null when there is none.
    const LabelTemplate* find(const QString& name) const;
    // The products whose brand, part, description, label size, grid or paper hold every word of
    // `text` (case-insensitive; "," reads as "."); every product for an empty text. A text of
    // two numbers ("63.5 38.1", "63.5x38.1") finds the labels of that size within
    // kSizeSearchTolerance mm, either way round.
    std::vector<const LabelTemplate*> search(const QString& text) const;

private:
    std::vector<LabelTemplate> m_templates;
    std::vector<TemplateProblem> m_problems;
    int m_readCount = 0;
};

inline constexpr double kSizeSearchTolerance = 0.5;

// True when the product matches every word of `text` as `search` does.
bool templateMatches(const LabelTemplate& t, const QString& text);

// Writes `t` as a template of the user's into `dir` (made when missing), named after its brand
// and part, through a temporary file; returns the file's path. Raises Error naming the file.
QString saveUserTemplate(const LabelTemplate& t, const QString& dir);

} // namespace ostrilo
