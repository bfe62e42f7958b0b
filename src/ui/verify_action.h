#pragma once
// "Verify" for the main window: reads every label of the job back before it prints (see
// sheet/verify.h) with a progress dialog and Cancel, says what it found, and hands the grades
// to the real preview, which marks each label with its grade. The action belongs in the
// Printer menu; the main window creates one and places action().
#include "sheet/verify.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace ostrilo {

class MainWindow;

// The job as the window holds it now; nothing when there is none to verify (the provider has
// already told the user why).
struct VerifyInput {
    CodeList dataList;
    SheetSettings settings;
    const PrinterManager* man = nullptr;
};

class VerifyAction : public QObject {
    Q_OBJECT
public:
    // Verifies the job of `form` (its codes, its sheet, its printer).
    explicit VerifyAction(MainWindow* form);
    // Verifies what `input` gives (tests); `parent` owns the dialogs.
    VerifyAction(QWidget* parent, std::function<std::optional<VerifyInput>()> input);

    QAction* action() const { return m_action; }
    // "Verify before printing" (checkable) and the lowest grade printed without asking, one
    // checkable action per grade A, B, C; for the Printer menu beside action().
    QAction* beforePrintingAction() const { return m_before; }
    QList<QAction*> gradeActions() const { return m_gradeActions; }
    // The job setting: "A", "B" or "C" when on, empty when off.
    QString beforePrintingGrade() const;
    void setBeforePrintingGrade(const QString& grade);

    // Before "Print all": verifies when the setting is on and asks whether to print labels
    // below its grade. True prints; false when the user declined or cancelled.
    bool checkBeforePrinting();

    // Runs the verification now with its progress dialog; the report, or null when it was
    // cancelled or could not run (the user has been told why).
    std::shared_ptr<const VerifyReport> run(bool showResult = true);

    // The last complete report (null before the first).
    std::shared_ptr<const VerifyReport> lastReport() const { return m_last; }

signals:
    void verified(std::shared_ptr<const VerifyReport> report);

private:
    QWidget* m_parent;
    std::function<std::optional<VerifyInput>()> m_input;
    QAction* m_action;
    QAction* m_before;
    QList<QAction*> m_gradeActions;
    std::shared_ptr<const VerifyReport> m_last;
};

// The text the window shows after a verification: the summary, then the first labels below A
// with their grade and reason.
QString verifyResultText(const VerifyReport& report, const CodeList& dataList);

// "Verify before printing": asks whether to print a job with labels below `minimum`; true prints.
// No question (true) when every label reaches it.
bool askToPrintBelowGrade(QWidget* parent, const VerifyReport& report, const CodeList& dataList, Grade minimum);

} // namespace ostrilo
