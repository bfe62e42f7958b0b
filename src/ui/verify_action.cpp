/*
 * Implements the Verify command and the verify-before-printing setting. An input provider supplies
 * the job: codes, sheet settings and printer. run() passes that job to verifyJob under a
 * window-modal progress dialog whose Cancel reaches the verifier through VerifyHooks. It then
 * stores and emits the report, and can show verifyResultText in a message box. checkBeforePrinting
 * reads the grade chosen among the A, B and C actions and, when one is set, runs without a result
 * box and asks through askToPrintBelowGrade.
 */
#include "ui/verify_action.h"

#include "ui/error_box.h"
#include "ui/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <climits>

namespace ostrilo {

namespace {

// The labels below A the result names at most; the rest are counted.
constexpr int kNamedLabels = 8;

QString shownCode(const QString& code)
{
    // Long codes are cut to 40 characters plus "..."; for example, a 50-character code shows its
    // first 40.
    return code.size() > 40 ? code.left(40) + QStringLiteral("...") : code;
}

} // namespace

// The main window's provider refuses, with a message, until the printer's paper info is loaded,
// since verification needs the printer. Otherwise it builds the input from the form's code list,
// settings and printer manager.
VerifyAction::VerifyAction(MainWindow* form)
    : VerifyAction(form, [form]() -> std::optional<VerifyInput> {
          PrinterManager* man = form->printerManager();
          if (!man || !man->PaperInfo.Loaded) {
              QMessageBox::information(form, QStringLiteral("Ostrilo"),
                                       VerifyAction::tr("Choose a printer first: the labels are verified at its resolution."));
              return std::nullopt;
          }
          VerifyInput in;
          in.dataList = CodeList(form->codeList());
          in.settings = form->settings();
          in.man = man;
          return in;
      })
{
}

VerifyAction::VerifyAction(QWidget* parent, std::function<std::optional<VerifyInput>()> input)
    : QObject(parent), m_parent(parent), m_input(std::move(input)), m_action(new QAction(tr("&Verify"), this))
{
    m_action->setObjectName(QStringLiteral("VerifyAction"));
    m_action->setToolTip(tr("Read every label back as it will print and grade it, before printing"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(m_action, &QAction::triggered, this, [this] { run(); });

    m_before = new QAction(tr("Verify &before printing"), this);
    m_before->setObjectName(QStringLiteral("VerifyBeforePrintingAction"));
    m_before->setCheckable(true);
    m_before->setToolTip(tr("Verify the labels when printing, and ask before printing labels below the chosen grade"));
    auto* group = new QActionGroup(this);
    // The group makes the three grade actions exclusive, and each action's data holds the letter
    // that beforePrintingGrade returns. They start disabled to match the unchecked m_before and
    // are enabled only while it is on.
    for (const char* g : {"A", "B", "C"}) {
        QAction* a = group->addAction(tr("Print without asking from grade %1").arg(QLatin1Char('&') + QLatin1String(g)));
        a->setCheckable(true);
        a->setData(QLatin1String(g));
        a->setEnabled(false);
        m_gradeActions << a;
    }
    m_gradeActions.front()->setChecked(true);
    connect(m_before, &QAction::toggled, this, [this](bool on) {
        for (QAction* a : std::as_const(m_gradeActions))
            a->setEnabled(on);
    });
}

QString VerifyAction::beforePrintingGrade() const
{
    if (!m_before->isChecked())
        return {};
    for (QAction* a : m_gradeActions)
        if (a->isChecked())
            return a->data().toString();
    // Reached only if no grade action is checked; "A" is then assumed.
    return QStringLiteral("A");
}

void VerifyAction::setBeforePrintingGrade(const QString& grade)
{
    // An empty or unrecognised name gives no grade and turns the setting off.
    const std::optional<Grade> g = gradeFromName(grade);
    m_before->setChecked(g.has_value());
    if (g)
        m_gradeActions[int(*g)]->setChecked(true);
}

bool VerifyAction::checkBeforePrinting()
{
    const std::optional<Grade> minimum = gradeFromName(beforePrintingGrade());
    // Setting off: printing goes ahead without verifying.
    if (!minimum)
        return true;
    // The input is fetched here as well because askToPrintBelowGrade needs the code list; run()
    // asks the provider again. No input, or a run that is cancelled or fails, returns false, so
    // nothing prints.
    const std::optional<VerifyInput> in = m_input ? m_input() : std::nullopt;
    if (!in)
        return false;
    const std::shared_ptr<const VerifyReport> report = run(false);
    if (!report)
        return false;
    return askToPrintBelowGrade(m_parent, *report, in->dataList, *minimum);
}

std::shared_ptr<const VerifyReport> VerifyAction::run(bool showResult)
{
    const std::optional<VerifyInput> in = m_input ? m_input() : std::nullopt;
    if (!in)
        return nullptr;
    // With no codes to run, the user is told and no progress dialog appears.
    if (RunCodes(in->dataList).isEmpty()) {
        QMessageBox::information(m_parent, QStringLiteral("Ostrilo"), tr("There are no codes to verify."));
        return nullptr;
    }
    // The range 0..1 is a placeholder until the first progress callback sets the real total;
    // minimum duration 0 shows the dialog at once.
    QProgressDialog progress(tr("Verifying labels..."), tr("Cancel"), 0, 1, m_parent);
    progress.setObjectName(QStringLiteral("VerifyProgress"));
    progress.setWindowTitle(QStringLiteral("Ostrilo"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    VerifyHooks hooks;
    // QProgressDialog takes int, so counts are clamped to INT_MAX. processEvents keeps the dialog
    // painting and Cancel clickable while verifyJob runs on this thread.
    hooks.progress = [&progress](qint64 done, qint64 total) {
        progress.setMaximum(int(std::min<qint64>(total, INT_MAX)));
        progress.setValue(int(std::min<qint64>(done, INT_MAX)));
        progress.setLabelText(tr("Verifying labels: %1 of %2").arg(done).arg(total));
        QCoreApplication::processEvents();
    };
    hooks.cancelRequested = [&progress] { return progress.wasCanceled(); };
    std::shared_ptr<VerifyReport> report;
    showingErrors(m_parent, [&] {
        try {
            // If verifyJob throws, the dialog is closed before rethrowing and `report` is never
            // assigned, so run() returns null below.
            report = std::make_shared<VerifyReport>(verifyJob(in->dataList, in->settings, *in->man, hooks));
        } catch (...) {
            progress.close();
            throw;
        }
    });
    progress.close();
    // A cancelled report is dropped: it is neither stored in m_last nor emitted, so lastReport
    // stays the last complete one.
    if (!report || report->cancelled)
        return nullptr;
    m_last = report;
    emit verified(report);
    if (showResult) {
        // The box uses the Information icon only when no label is below A, and the Warning icon
        // otherwise.
        const bool allA = report->below(Grade::A) == 0;
        QMessageBox box(allA ? QMessageBox::Information : QMessageBox::Warning, QStringLiteral("Ostrilo"),
                        verifyResultText(*report, in->dataList), QMessageBox::Ok, m_parent);
        box.setObjectName(QStringLiteral("VerifyResult"));
        box.exec();
    }
    return report;
}

// Builds the summary counts, then names up to kNamedLabels labels below A with their 1-based entry
// number, grade and reason, and counts the rest. For example, 11 labels below A give 8 named lines
// and "... and 3 more labels below A".
QString verifyResultText(const VerifyReport& report, const CodeList& dataList)
{
    QStringList lines;
    lines << VerifyAction::tr("Verified %1 labels: A %2, B %3, C %4, F %5, not verifiable %6")
                 .arg(report.labels.size())
                 .arg(report.count(Grade::A))
                 .arg(report.count(Grade::B))
                 .arg(report.count(Grade::C))
                 .arg(report.count(Grade::F))
                 .arg(report.count(Grade::NotVerifiable));
    int named = 0;
    qint64 more = 0;
    for (const LabelVerdict& v : report.labels) {
        if (v.grade == Grade::A)
            continue;
        // Post-increment: the first eight labels below A are named, and the ninth onward go to
        // `more`.
        if (named++ < kNamedLabels)
            lines << VerifyAction::tr("Entry %1, \"%2\": %3 — %4")
                         .arg(v.entry + 1)
                         .arg(shownCode(dataList.at(v.entry)), gradeName(v.grade), v.reason);
        else
            ++more;
    }
    if (more > 0)
        lines << VerifyAction::tr("... and %1 more labels below A").arg(more);
    lines << QString()
          << VerifyAction::tr("A: reads as printed and with the bars one dot wider and narrower; B: as printed and "
                              "one of these; C: as printed only; F: not at all. Ostrilo's own margins against print "
                              "gain, not ISO/IEC 15416 grades.");
    return lines.join(u'\n');
}

bool askToPrintBelowGrade(QWidget* parent, const VerifyReport& report, const CodeList& dataList, Grade minimum)
{
    // With nothing below `minimum`, printing proceeds and no box is shown.
    const qint64 below = report.below(minimum);
    if (below == 0)
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ostrilo"),
                    VerifyAction::tr("%1 labels are below grade %2.").arg(below).arg(gradeName(minimum)),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("BelowGradeQuestion"));
    box.setInformativeText(verifyResultText(report, dataList));
    QPushButton* print = box.addButton(VerifyAction::tr("Print anyway"), QMessageBox::AcceptRole);
    box.addButton(VerifyAction::tr("Do not print"), QMessageBox::RejectRole);
    box.exec();
    // Only "Print anyway" returns true; any other way of closing the box returns false.
    return box.clickedButton() == print;
}

} // namespace ostrilo
