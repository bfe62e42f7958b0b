/*
 * Reads gLabels-style XML files of label templates and paper sizes, and writes one template back
 * in the same form. parseTemplateXml chooses by the root element: template roots go through
 * readTemplate and readLabel, and a paper-size root goes through readPaper. Numbers reads the
 * lengths and counts, turning lengths into millimetres with parseTemplateLength and keeping only
 * the first fault. A template's paper id is looked up in the papers passed in, such as
 * builtInPapers(). Each template is then given a reason why it cannot be printed as a grid, or
 * none. Every fault is kept as a TemplateProblem or as the template's `unusable` text, never as an
 * exception.
 */
#include "job/label_template.h"

#include "printing/paper.h"
#include "support/errors.h"
#include "support/text_file.h"
#include "support/units.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(JobFile)
};

// This size value means the template gives its own page width and height. It is matched
// case-insensitively on reading and written whenever paperId is empty.
const QString kOther = QStringLiteral("Other");

QString mmText(double mm)
{
    return QString::number(mm, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// An absent attribute gives an empty text.
QString attr(const QXmlStreamReader& r, QLatin1StringView name)
{
    return r.attributes().value(name).toString();
}

// Reads the template's numbers; the first fault becomes the template's reason not to be used.
class Numbers {
public:
    // Numbers holds references, so the reader and the fault text must outlive it. In readLabel two
    // Numbers share one fault, so only the template's first fault survives.
    Numbers(const QXmlStreamReader& r, QString& fault) : m_r(r), m_fault(fault) {}

    // A length in [min, kMaxTemplateLength]; `fallback` when the attribute is absent and
    // `optional`.
    double length(QLatin1StringView name, double min, bool optional = false, double fallback = 0)
    {
        // A null view means the attribute is absent. One that is present but empty is not null and
        // fails below as not a length.
        const QStringView text = m_r.attributes().value(name);
        if (text.isNull()) {
            if (!optional)
                fail(Say::tr("%1 is missing").arg(name));
            return fallback;
        }
        double mm = 0;
        if (!parseTemplateLength(text, mm)) {
            fail(Say::tr("%1 \"%2\" is not a length").arg(name, text));
            return fallback;
        }
        // The message gives the limit in metres. Sizes pass min 1e-3 so that zero is refused,
        // while offsets pass 0.
        if (!(mm >= min && mm <= kMaxTemplateLength)) {
            fail(min > 0 ? Say::tr("%1 \"%2\" is not a length above 0 and up to %3 m").arg(name, text).arg(kMaxTemplateLength / 1000)
                         : Say::tr("%1 \"%2\" is outside 0 to %3 m").arg(name, text).arg(kMaxTemplateLength / 1000));
            return fallback;
        }
        return mm;
    }

    int count(QLatin1StringView name)
    {
        const QStringView text = m_r.attributes().value(name);
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        // An absent attribute trims to empty and fails toInt. A fault returns 1, so the grid
        // arithmetic in gridFault still works on defined numbers.
        if (!ok || n < 1 || n > kMaxTemplateCount) {
            fail(Say::tr("%1 \"%2\" is not a whole number from 1 to %3").arg(name, text).arg(kMaxTemplateCount));
            return 1;
        }
        return n;
    }

private:
    void fail(const QString& what)
    {
        // The line is the reader's position when the fault is found, which is the current
        // element's start tag.
        if (m_fault.isEmpty())
            m_fault = QStringLiteral("line %1: %2").arg(m_r.lineNumber()).arg(what);
    }

    const QXmlStreamReader& m_r;
    QString& m_fault;
};

const TemplatePaper* findPaper(const std::vector<TemplatePaper>& papers, const QString& id)
{
    for (const TemplatePaper& p : papers)
        if (p.id.compare(id, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// One <Label-...> element and its layouts, up to its end tag.
void readLabel(QXmlStreamReader& r, LabelTemplate& t, QString& fault, int& layouts)
{
    // `shape` is a view into the reader's current token, so it is used only before
    // readNextStartElement moves the reader on.
    const QStringView shape = r.name();
    Numbers n(r, fault);
    if (shape == QLatin1String("Label-rectangle")) {
        t.labelWidth = n.length(QLatin1StringView("width"), 1e-3);
        t.labelHeight = n.length(QLatin1StringView("height"), 1e-3);
    } else if (fault.isEmpty()) {
        const char* kind = shape == QLatin1String("Label-round")     ? "round labels"
                           : shape == QLatin1String("Label-ellipse") ? "elliptical labels"
                           : shape == QLatin1String("Label-cd")      ? "CD/DVD labels"
                                                                     : nullptr;
        t.unusable = kind ? QString::fromLatin1(kind) : Say::tr("labels of the kind \"%1\"").arg(shape);
    }
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("Layout")) {
            // Every Layout is counted, but each overwrites the grid fields, so with several the
            // last one's numbers remain; readTemplate then rejects the template for its several
            // layouts.
            ++layouts;
            Numbers l(r, fault);
            t.columns = l.count(QLatin1StringView("nx"));
            t.rows = l.count(QLatin1StringView("ny"));
            t.x0 = l.length(QLatin1StringView("x0"), 0, true);
            t.y0 = l.length(QLatin1StringView("y0"), 0, true);
            t.dx = l.length(QLatin1StringView("dx"), 0, true);
            t.dy = l.length(QLatin1StringView("dy"), 0, true);
        }
        // The current child's contents are skipped so that the loop stays at this label's level
        // until its end tag.
        r.skipCurrentElement();
    }
}

// Why a complete rectangle template cannot be printed as our grid; empty when it can.
QString gridFault(const LabelTemplate& t)
{
    // Labels that touch, with dx equal to the width, pass within 1e-6 mm. Spacing is checked only
    // when there is more than one column or row.
    if (t.columns > 1 && t.dx < t.labelWidth - 1e-6)
        return Say::tr("its columns overlap (%1 mm apart for labels %2 mm wide)").arg(mmText(t.dx), mmText(t.labelWidth));
    if (t.rows > 1 && t.dy < t.labelHeight - 1e-6)
        return Say::tr("its rows overlap (%1 mm apart for labels %2 mm high)").arg(mmText(t.dy), mmText(t.labelHeight));
    // Labels cut by the paper's edge: the database's rounding is allowed, a wrong sheet is not.
    const double right = t.x0 + (t.columns - 1) * t.dx + t.labelWidth;
    const double bottom = t.y0 + (t.rows - 1) * t.dy + t.labelHeight;
    // For example, x0 5, three columns, dx 70 and width 65 give right = 5 + 140 + 65 = 210, which
    // fits a 210 mm wide page.
    if (right > t.pageWidth + kPaperTolerance || bottom > t.pageHeight + kPaperTolerance)
        return Say::tr("its labels reach past the paper's edge (%1 x %2 mm of labels on %3 x %4 mm)")
            .arg(mmText(right), mmText(bottom), mmText(t.pageWidth), mmText(t.pageHeight));
    return {};
}

void readTemplate(QXmlStreamReader& r, const QString& file, const std::vector<TemplatePaper>& papers, TemplateFile& out)
{
    LabelTemplate t;
    t.file = file;
    // The start tag's line identifies the template in messages and in its fault text.
    t.line = r.lineNumber();
    t.brand = attr(r, QLatin1StringView("brand")).simplified();
    t.part = attr(r, QLatin1StringView("part")).simplified();
    t.description = attr(r, QLatin1StringView("_description")).simplified();
    if (t.description.isEmpty())
        t.description = attr(r, QLatin1StringView("description")).simplified();
    t.equiv = attr(r, QLatin1StringView("equiv")).simplified();
    QString fault;
    // A template with `equiv` reads no paper and is given no verdict below. Its label elements are
    // still read, but their faults are dropped.
    if (t.equiv.isEmpty()) {
        t.paperId = attr(r, QLatin1StringView("size"));
        if (t.paperId.compare(kOther, Qt::CaseInsensitive) == 0) {
            Numbers n(r, fault);
            t.paperId = kOther;
            t.pageWidth = n.length(QLatin1StringView("width"), 1e-3);
            t.pageHeight = n.length(QLatin1StringView("height"), 1e-3);
            t.paperName = QStringLiteral("%1 x %2 mm").arg(mmText(t.pageWidth), mmText(t.pageHeight));
        } else if (const TemplatePaper* p = findPaper(papers, t.paperId)) {
            t.paperName = p->name;
            t.pageWidth = p->width;
            t.pageHeight = p->height;
        } else {
            // An unknown paper leaves the page size at its default, and this fault becomes the
            // template's reason.
            fault = Say::tr("line %1: its paper \"%2\" is unknown").arg(t.line).arg(t.paperId);
        }
    }
    int labels = 0;
    int layouts = 0;
    while (r.readNextStartElement()) {
        if (r.name().startsWith(QLatin1String("Label-"))) {
            ++labels;
            readLabel(r, t, fault, layouts);
        } else {
            r.skipCurrentElement();
        }
    }
    // The reader's error is added once by parseTemplateXml, so it is not reported again here.
    if (r.hasError())
        return;  // an incomplete template is not kept; the file's fault is reported once
    // This check comes after the children have been read, so the reader is past the template's end
    // tag even when the template is dropped.
    if (t.brand.isEmpty() || t.part.isEmpty()) {
        out.problems.push_back({file, t.line, Say::tr("a template without brand or part is skipped")});
        return;
    }
    // Precedence: the first fault, then an unsupported shape, then a missing label or layout, then
    // more than one, and last the grid check, whose empty answer marks the template usable.
    if (t.equiv.isEmpty()) {
        if (!fault.isEmpty())
            t.unusable = fault;
        else if (!t.unusable.isEmpty())
            ;  // a shape of its own
        else if (labels == 0 || layouts == 0)
            t.unusable = Say::tr("it has no layout of labels");
        else if (labels > 1 || layouts > 1)
            t.unusable = Say::tr("it has several layouts of labels on one sheet");
        else
            t.unusable = gridFault(t);
    }
    out.templates.push_back(std::move(t));
}

void readPaper(QXmlStreamReader& r, const QString& file, TemplateFile& out)
{
    TemplatePaper p;
    p.id = attr(r, QLatin1StringView("id"));
    p.name = attr(r, QLatin1StringView("_name"));
    if (p.name.isEmpty())
        p.name = attr(r, QLatin1StringView("name"));
    if (p.name.isEmpty())
        p.name = p.id;
    QString fault;
    Numbers n(r, fault);
    p.width = n.length(QLatin1StringView("width"), 1e-3);
    p.height = n.length(QLatin1StringView("height"), 1e-3);
    // A paper with a bad size or no id is reported and not kept. The line is taken while the
    // reader is still at the start tag.
    if (!fault.isEmpty() || p.id.isEmpty())
        out.problems.push_back({file, r.lineNumber(), fault.isEmpty() ? Say::tr("a paper without id is skipped") : fault});
    else
        out.papers.push_back(p);
    // Any contents are skipped so the caller's loop continues at the next sibling.
    r.skipCurrentElement();
}

} // namespace

QString LabelTemplate::labelSizeText() const
{
    return QStringLiteral("%1 x %2 mm").arg(mmText(labelWidth), mmText(labelHeight));
}

QString LabelTemplate::gridText() const
{
    return QStringLiteral("%1 x %2").arg(columns).arg(rows);
}

QString TemplateProblem::text() const
{
    return line > 0 ? QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(message)
                    : QStringLiteral("%1: %2").arg(file, message);
}

const std::vector<TemplatePaper>& builtInPapers()
{
    // Each paper's size is the standard paper's of that name; SRA3 is no paper a printer lists.
    struct Row {
        const char* id;
        const char* name;
        const char* standard;  // the standard paper of that size, if any
        QSizeF ownSize;        // mm, when there is none
    };
    static const Row rows[] = {
        {"A3", "A3", "A3", {}},
        {"A4", "A4", "A4", {}},
        {"A5", "A5", "A5", {}},
        {"A6", "A6", "A6", {}},
        {"B4", "B4", "B4 (ISO)", {}},
        {"B5", "B5", "Envelope B5", {}},  // ISO B5, the size of the B5 envelope
        {"SRA3", "SRA3", nullptr, {320, 450}},
        {"US-Letter", "US Letter", "Letter", {}},
        {"US-Legal", "US Legal", "Legal", {}},
        {"US-Executive", "US Executive", "Executive", {}},
    };
    // The list is built once, on the first call, from the standard sizes; SRA3 takes its own size.
    static const std::vector<TemplatePaper> papers = [] {
        std::vector<TemplatePaper> out;
        for (const Row& r : rows) {
            const StandardPaper* standard = r.standard ? standardPaperNamed(QLatin1StringView(r.standard)) : nullptr;
            // In debug builds this checks that every named standard paper exists.
            Q_ASSERT(!r.standard || standard);
            const QSizeF mm = standard ? paperSizeMm(*standard) : r.ownSize;
            out.push_back({QLatin1String(r.id), QLatin1String(r.name), mm.width(), mm.height()});
        }
        return out;
    }();
    return papers;
}

bool parseTemplateLength(QStringView text, double& mm)
{
    // This is compiled once. It matches a signed decimal with an optional exponent, then an
    // optional run of letters as the unit, all inside optional spaces.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)\\s*([a-zA-Z]*)\\s*$"));
    const QRegularExpressionMatch m = form.match(text.toString());
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const double value = m.capturedView(1).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    const QString unit = m.captured(2).toLower();
    double factor = 0;
    // No unit counts as points: "72" gives kMmPerInch mm, one inch. Units ignore case, so "MM" is
    // read, while an unknown unit such as "px" returns false.
    if (unit.isEmpty() || unit == QLatin1String("pt"))
        factor = kMmPerInch / 72;
    else if (unit == QLatin1String("in"))
        factor = kMmPerInch;
    else if (unit == QLatin1String("mm"))
        factor = 1;
    else if (unit == QLatin1String("cm"))
        factor = 10;
    else if (unit == QLatin1String("pc"))
        factor = kMmPerInch / 6;
    else
        return false;
    // `mm` is left unchanged on every false return except a product that overflows.
    mm = value * factor;
    return std::isfinite(mm);
}

TemplateFile parseTemplateXml(const QByteArray& xml, const QString& file, const std::vector<TemplatePaper>& papers)
{
    TemplateFile out;
    // Any "<!ENTITY" anywhere refuses the whole file before parsing. The line is one more than the
    // number of newlines before it.
    if (const qsizetype entity = xml.indexOf("<!ENTITY"); entity >= 0) {
        out.problems.push_back({file, xml.left(entity).count('\n') + 1,
                                Say::tr("the file declares entities (<!ENTITY), which label products do not "
                                               "use; it is not read")});
        return out;
    }
    QXmlStreamReader r(xml);
    // Only the first start element decides the kind of file.
    if (r.readNextStartElement()) {
        const QStringView root = r.name();
        if (root == QLatin1String("Glabels-templates") || root == QLatin1String("Template")) {
            if (root == QLatin1String("Template"))  // a single template, as gLabels saves a user's
                readTemplate(r, file, papers, out);
            else
                while (r.readNextStartElement()) {
                    if (r.name() == QLatin1String("Template"))
                        readTemplate(r, file, papers, out);
                    else
                        r.skipCurrentElement();
                }
        } else if (root == QLatin1String("Glabels-paper-sizes")) {
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("Paper-size"))
                    readPaper(r, file, out);
                else
                    r.skipCurrentElement();
            }
        }
        // Any other root (gLabels' categories and vendors) holds nothing for us.
    }
    // An error from any stage is reported once, at the reader's line.
    if (r.hasError())
        out.problems.push_back({file, r.lineNumber(), r.errorString()});
    return out;
}

TemplateFile readTemplateFile(const QString& path, const std::vector<TemplatePaper>& papers, const QString& mustHold)
{
    QByteArray bytes;
    try {
        bytes = readFileBytes(path, kMaxTemplateFileBytes);
    } catch (const Error& e) {
        TemplateFile out;
        out.problems.push_back({path, 0, QString::fromUtf8(e.what())});
        return out;
    }
    // When `mustHold` is given, a file whose text lacks it gives an empty result with no problems.
    if (!mustHold.isEmpty() && !QString::fromUtf8(bytes).contains(mustHold, Qt::CaseInsensitive))
        return {};
    return parseTemplateXml(bytes, path, papers);
}

// Writes one rectangle template with one layout. Lengths are written with 10 significant digits
// plus "mm", which parseTemplateLength reads back unchanged. Only a template without a known paper
// id gets size Other and its page size.
QByteArray templateXml(const LabelTemplate& t)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Glabels-templates"));
    w.writeStartElement(QStringLiteral("Template"));
    w.writeAttribute(QStringLiteral("brand"), t.brand);
    w.writeAttribute(QStringLiteral("part"), t.part);
    w.writeAttribute(QStringLiteral("size"), t.paperId.isEmpty() ? kOther : t.paperId);
    if (t.paperId.isEmpty() || t.paperId == kOther) {
        w.writeAttribute(QStringLiteral("width"), QString::number(t.pageWidth, 'g', 10) + QStringLiteral("mm"));
        w.writeAttribute(QStringLiteral("height"), QString::number(t.pageHeight, 'g', 10) + QStringLiteral("mm"));
    }
    w.writeAttribute(QStringLiteral("description"), t.description);
    auto mm = [](double v) { return QString::number(v, 'g', 10) + QStringLiteral("mm"); };
    w.writeStartElement(QStringLiteral("Label-rectangle"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("width"), mm(t.labelWidth));
    w.writeAttribute(QStringLiteral("height"), mm(t.labelHeight));
    // The empty Layout takes the attributes that follow. The three end elements close
    // Label-rectangle, Template and Glabels-templates.
    w.writeEmptyElement(QStringLiteral("Layout"));
    w.writeAttribute(QStringLiteral("nx"), QString::number(t.columns));
    w.writeAttribute(QStringLiteral("ny"), QString::number(t.rows));
    w.writeAttribute(QStringLiteral("x0"), mm(t.x0));
    w.writeAttribute(QStringLiteral("y0"), mm(t.y0));
    w.writeAttribute(QStringLiteral("dx"), mm(t.dx));
    w.writeAttribute(QStringLiteral("dy"), mm(t.dy));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

} // namespace ostrilo
