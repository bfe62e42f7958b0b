#pragma once
// Label products: sheets of labels as the template database of gLabels describes them (one XML
// file per brand, a length unit on every number, `equiv` for products that share a geometry),
// read with Qt's stream reader. A product our sheet can print is a rectangle label in one
// regular grid; every other product is kept with the reason it cannot be used, so the lists
// show it and nothing is approximated.
#include <QByteArray>
#include <QString>
#include <vector>

namespace ostrilo {

// A paper a template names by its id ("A4", "US-Letter", ...), in millimetres.
struct TemplatePaper {
    QString id;
    QString name;  // as shown: "A4", "US Letter"
    double width = 0;
    double height = 0;
};

// Every length in millimetres.
struct LabelTemplate {
    QString brand;
    QString part;
    QString description;
    QString paperId;      // a paper id, or "Other" for a size of its own
    QString paperName;    // "A4", "US Letter", or "100 x 150 mm" for a size of its own
    double pageWidth = 0;
    double pageHeight = 0;
    double labelWidth = 0;
    double labelHeight = 0;
    int columns = 0;      // nx
    int rows = 0;         // ny
    double x0 = 0;        // from the paper's left edge to the first column
    double y0 = 0;        // from the paper's top edge to the first row
    double dx = 0;        // from one column to the next
    double dy = 0;        // from one row to the next
    QString equiv;        // the part whose geometry this one copies, if any
    QString unusable;     // why the sheet cannot be printed as a grid; empty when it can
    QString file;         // where it was read ("built-in" for the program's own set)
    QString source;       // "user", "built-in" or "gLabels": which set it comes from
    qint64 line = 0;

    QString name() const { return brand + QLatin1Char(' ') + part; }
    bool usable() const { return unusable.isEmpty(); }
    // "63.5 x 38.1 mm", the size of one label.
    QString labelSizeText() const;
    // "3 x 7", columns by rows.
    QString gridText() const;
    // Horizontal and vertical space between two labels (0 for a single column or row).
    double separationH() const { return columns > 1 ? dx - labelWidth : 0; }
    double separationV() const { return rows > 1 ? dy - labelHeight : 0; }
};

// A fault in a template file, with the line it was found on (0 for the whole file).
struct TemplateProblem {
    QString file;
    qint64 line = 0;
    QString message;
    // "FILE, line N: MESSAGE" (or "FILE: MESSAGE").
    QString text() const;
};

struct TemplateFile {
    std::vector<LabelTemplate> templates;
    std::vector<TemplateProblem> problems;
    std::vector<TemplatePaper> papers;  // what a paper-size file (gLabels' paper-sizes.xml) defines
};

// The papers known without any file: the ids gLabels' templates use most.
const std::vector<TemplatePaper>& builtInPapers();

// Limits beyond which a number in a template is taken as a fault rather than a sheet.
inline constexpr double kMaxTemplateLength = 10000;  // mm: a 10 m roll
inline constexpr int kMaxTemplateCount = 1000;        // columns or rows
inline constexpr double kPaperTolerance = 1;           // mm a grid may pass the paper's edge by

// Reads the templates of one XML text; `file` names it in messages. A paper id is looked up in
// `papers`. The text ends at the first XML fault (reported with its line); templates complete
// before it are kept. Templates that copy another (`equiv`) are returned unresolved. A text that
// declares entities is refused whole: label products use none, and their expansion can take
// gigabytes.
TemplateFile parseTemplateXml(const QByteArray& xml, const QString& file, const std::vector<TemplatePaper>& papers);

// Reads a template file (at most kMaxTemplateFileBytes); a file that cannot be read gives one
// problem and no template. With `mustHold`, a file whose text does not hold it (case-insensitive)
// is not parsed and gives nothing.
inline constexpr qint64 kMaxTemplateFileBytes = 16LL * 1024 * 1024;
TemplateFile readTemplateFile(const QString& path, const std::vector<TemplatePaper>& papers,
                              const QString& mustHold = {});

// Reads a length of a template: a number with the unit pt (also when none is given), in, mm,
// cm or pc; the result is in millimetres. False when the text is not such a length.
bool parseTemplateLength(QStringView text, double& mm);

// The template as gLabels XML, for the user's template folder.
QByteArray templateXml(const LabelTemplate& t);

} // namespace ostrilo
