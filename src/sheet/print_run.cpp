#include "sheet/print_run.h"

#include "sheet/label_renderer.h"
#include "sheet/readiness.h"
#include "sheet/sheet_drawing.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <limits>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(PrintRun)
};

void report(const PrintRunHooks& hooks, const QString& text)
{
    if (hooks.progress)
        hooks.progress(text);
    if (hooks.processEvents)
        hooks.processEvents();
}

// Cancels the document when the run leaves early for any reason.
class DocumentGuard {
public:
    explicit DocumentGuard(std::unique_ptr<PrintDocument> doc) : m_doc(std::move(doc)) {}
    ~DocumentGuard()
    {
        if (m_doc)
            m_doc->abort();
    }
    DocumentGuard(const DocumentGuard&) = delete;
    DocumentGuard& operator=(const DocumentGuard&) = delete;
    PrintDocument* operator->() const { return m_doc.get(); }
    QString end()
    {
        QString note = m_doc->end();
        m_doc.reset();
        return note;
    }

private:
    std::unique_ptr<PrintDocument> m_doc;
};

} // namespace

Error entryError(const Error& cause, qsizetype index, const RunCodes& codes)
{
    return Error(Say::tr("%1, \"%2\", cannot be printed: %3")
                     .arg(codes.entryName(index), printableText(codes.at(index)), QString::fromStdString(cause.what())));
}

int copiesLimit(const PrinterManager& man)
{
    return man.copiesAssignable() ? man.getMaxCopies() : 1;
}

int copiesToPrint(const QString& copiesText, int maxCopies)
{
    if (maxCopies < 2)
        return 1;
    const int typed = readCount(copiesText, 1);
    // 0 copies would print nothing and say it succeeded: one copy is what the user gets.
    if (typed < 1)
        return 1;
    return copiesWithin(typed, maxCopies);
}

QString completionText(int sheets)
{
    if (sheets > 1)
        return Say::tr("Completed successfully, %1 sheets were printed").arg(sheets);
    return Say::tr("Completed successfully");
}

QString pageProgressText(int sheetNumber, int pagesCounter)
{
    if (pagesCounter < 2)
        return Say::tr("Printing page...");
    return Say::tr("Printing page %1...").arg(sheetNumber);
}

QString pageOfText(int sheet, int sheets)
{
    return Say::tr("page %1 of %2").arg(sheet).arg(sheets);
}

QString jobTitle(const QString& codeListFile, const RunCodes& runCodes)
{
    if (!codeListFile.isEmpty())
        return QFileInfo(codeListFile).fileName();
    qsizetype codes = 0;
    for (qsizetype i = runCodes.skipped(); i < runCodes.size(); ++i)
        codes += runCodes.at(i) != blankLabelMarker();
    return Say::tr("Ostrilo labels, %1 codes").arg(codes);
}

TransferOffsets transferOffsets(const QMargins& g)
{
    TransferOffsets o;
    if (g.left() > 0)
        o.source.setX(g.left());
    else
        o.dest.setX(-g.left());
    if (g.top() > 0)
        o.source.setY(g.top());
    else
        o.dest.setY(-g.top());
    return o;
}

namespace {

// The readiness checks before anything starts: a sheet that would print nothing, something else
// than asked, or more than memory holds (a sheet of no cells among them, which would never end)
// is refused with an error; the user decides about symbols that may not scan. False when the
// user chose not to print.
bool confirmReadiness(const SheetSettings& s, const PaperGeometry& paper, const RunCodes& codes,
                      const PrintRunHooks& hooks)
{
    const ReadinessReport ready = checkReadiness(s, paper, codes);
    if (ready.refused())
        throw Error(ready.refusals.join(u'\n'));
    return ready.warnings.isEmpty() || !hooks.confirmWarnings || hooks.confirmWarnings(ready.warnings);
}

// The sheets of a run: their grid, how many the codes fill, the page count of the main
// window's counter (which decides between "Printing page..." and "Printing page N..."), and
// where each page lands on the printable area.
struct RunSheets {
    int rows = 1;
    int cols = 1;
    int sheets = 0;
    int pagesCounter = 0;
    TransferOffsets offsets;
};

// Draws the run's sheets one by one into the document, each announced to the hooks; returns the
// sheets handed over. `cancelled` tells the user stopped the run between sheets.
int sendSheets(DocumentGuard& doc, SheetSettings& s, const PaperGeometry& paper, const RunCodes& sheetCodes,
               const RunSheets& run, const PrintRunHooks& hooks, bool& cancelled)
{
    qsizetype codeIndex = 0;
    int sheet = 0;
    // Sheets go to documents that take them as marks (the PDF writer) without a page image;
    // others, and the few sheets marks cannot describe, get one page image for the run, each
    // sheet drawn over the previous one's pixels.
    const bool marks = doc->takesMarks();
    GlyphStamps glyphs;
    PageDrawing drawing;
    QImage page;
    while (codeIndex < sheetCodes.size()) {
        if (hooks.sheetProgress)
            hooks.sheetProgress(sheet + 1, run.sheets);
        report(hooks, pageProgressText(sheet + 1, run.pagesCounter));
        bool described = false;
        try {
            described = marks && drawSheet(drawing, s, paper, run.rows, run.cols, sheetCodes, codeIndex, glyphs);
            if (!described)
                renderSheet(page, s, paper, run.rows, run.cols, sheetCodes, codeIndex);
        } catch (const LabelError& e) {
            throw entryError(e, e.index(), sheetCodes);
        }
        if (described)
            doc->page(drawing, run.offsets.source, run.offsets.dest);
        else
            doc->page(page, run.offsets.source, run.offsets.dest);
        ++sheet;
        if (codeIndex < sheetCodes.size() && hooks.cancelRequested && hooks.cancelRequested()) {
            cancelled = true;
            return sheet;
        }
    }
    return sheet;
}

} // namespace

PrintRunResult printAll(const PrintRunInput& input, SheetSettings& s, PrinterManager& man, const PrintRunHooks& hooks)
{
    const CodeList& dataList = input.dataList;
    const PaperGeometry& paper = man.PaperInfo;
    PrintRunResult result;
    if (input.table ? input.table->isEmpty() : dataList.isEmpty()) {
        result.status = PrintRunResult::EmptyList;
        return result;
    }
    if (!paper.Loaded) {
        result.status = PrintRunResult::NoPaper;
        return result;
    }
    const RunCodes codes = input.table ? RunCodes(input.table) : RunCodes(dataList);
    // Only empty entries: nothing to print, as with an empty list.
    if (codes.isEmpty()) {
        result.status = PrintRunResult::EmptyList;
        return result;
    }
    if (!confirmReadiness(s, paper, codes, hooks)) {
        result.status = PrintRunResult::Declined;
        return result;
    }
    RunSheets run;
    run.rows = readCount(s.rows, 1);
    run.cols = readCount(s.cols, 1);
    const int skipped = skippedLabels(s, run.cols, run.rows);

    man.setCopies(copiesToPrint(input.copiesText, input.maxCopies));

    report(hooks, QStringLiteral("Printing..."));
    // On a partly used first sheet the labels already used stay as they are.
    const RunCodes sheetCodes = codes.withSkipped(skipped);
    const qint64 listSize = input.table ? input.table->labelCount : dataList.size();
    run.pagesCounter = computeCounters(int(std::min<qint64>(listSize, std::numeric_limits<int>::max())),
                                       s.cols, s.rows, s.firstLabel)
                           .pages;
    run.sheets = computeCounters(int(std::min<qsizetype>(sheetCodes.size(), std::numeric_limits<int>::max())),
                                 run.cols, run.rows)
                     .pages;
    run.offsets = transferOffsets(paper.HardMargins);

    DocumentGuard doc(man.beginDoc({jobTitle(input.codeListFile, codes), input.outputFile}));
    bool cancelled = false;
    result.sheets = sendSheets(doc, s, paper, sheetCodes, run, hooks, cancelled);
    if (cancelled) {
        result.status = PrintRunResult::Cancelled;
        return result;  // the guard cancels the document
    }
    const QString waiting = doc.end();
    if (!waiting.isEmpty()) {
        result.status = PrintRunResult::Waiting;
        result.message = waiting;
        return result;
    }
    result.message = completionText(result.sheets);
    if (hooks.progress)
        hooks.progress(Say::tr("Completed successfully"));
    return result;
}

} // namespace ostrilo
