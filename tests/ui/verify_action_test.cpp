// "Verify" in the window: the grades it finds go onto the real preview's labels, and "Verify
// before printing" asks before printing labels below its grade.
#include "ui/verify_action.h"

#include "common/fake_printers.h"
#include "sheet/sheet_job.h"
#include "ui/real_preview.h"

#include <QAction>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ostrilo;
using namespace ostrilo::test;

namespace {

struct VerifyInWindow : ::testing::Test {
    VerifyInWindow() : platform(makePlatform()), man(platform->printers())
    {
        man.setActivePrinter(0);
        s.typ = int(Symbology::Code128B);
        s.modul = QStringLiteral("0.43");  // 5 dots: reads with its bar edges one dot off
    }
    static std::shared_ptr<FakePrinters> makePlatform()
    {
        FakePrinter p = fakeOfficePrinter();
        p.defaults.printQuality = 300;
        p.defaults.yResolution = 300;
        p.dpi = {300, 300};
        return std::make_shared<FakePrinters>(std::vector<FakePrinter>{p});
    }
    std::shared_ptr<FakePrinters> platform;
    PrinterManager man;
    SheetSettings s;
    QStringList codes{"GOOD-1", "THIS-CODE-IS-FAR-TOO-LONG-FOR-ITS-LABEL-OF-64-MM", "GOOD-3"};
    QWidget parent;
};

} // namespace

TEST_F(VerifyInWindow, GradesAreMarkedOnTheRealPreview)
{
    VerifyAction verify(&parent, [this]() -> std::optional<VerifyInput> { return VerifyInput{codes, s, &man}; });
    EXPECT_EQ(verify.action()->text(), QStringLiteral("&Verify"));
    std::shared_ptr<const VerifyReport> received;
    QObject::connect(&verify, &VerifyAction::verified, [&](std::shared_ptr<const VerifyReport> r) { received = r; });
    const auto report = verify.run(false);
    ASSERT_TRUE(report);
    EXPECT_EQ(received, report);
    EXPECT_EQ(report->count(Grade::A), 2);
    EXPECT_EQ(report->count(Grade::F), 1);

    RealPreviewWindow preview;
    preview.resize(600, 800);
    preview.setJob(std::make_shared<const SheetJob>(makeSheetJob(CodeList(codes), s, man.PaperInfo)));
    preview.setGrades(report);
    ASSERT_TRUE(preview.gradeOf(0));
    EXPECT_EQ(preview.gradeOf(0)->grade, Grade::A);
    ASSERT_TRUE(preview.gradeOf(1));
    EXPECT_EQ(preview.gradeOf(1)->grade, Grade::F);
    EXPECT_FALSE(preview.gradeOf(3));  // no label there
    // A new job is not the one verified: its labels carry no grades.
    preview.setJob(std::make_shared<const SheetJob>(makeSheetJob(CodeList(codes), s, man.PaperInfo)));
    EXPECT_FALSE(preview.gradeOf(0));
}

TEST_F(VerifyInWindow, VerifyBeforePrintingAsksAboutLabelsBelowItsGrade)
{
    VerifyAction verify(&parent, [this]() -> std::optional<VerifyInput> { return VerifyInput{codes, s, &man}; });
    EXPECT_EQ(verify.beforePrintingGrade(), QString());
    EXPECT_TRUE(verify.checkBeforePrinting());  // off: nothing to ask

    verify.setBeforePrintingGrade(QStringLiteral("c"));
    EXPECT_EQ(verify.beforePrintingGrade(), QStringLiteral("C"));
    EXPECT_TRUE(verify.gradeActions()[2]->isChecked());
    {
        // The question is answered "Do not print" (the progress window before it is left alone).
        QString asked;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = parent.findChild<QMessageBox*>(QStringLiteral("BelowGradeQuestion")); box && box->isVisible()) {
                asked = box->text();
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QLatin1String("Do not print"))
                        b->click();
            }
        });
        answer.start(10);
        EXPECT_FALSE(verify.checkBeforePrinting());
        EXPECT_EQ(asked, QStringLiteral("1 labels are below grade C."));
    }
    codes = {"GOOD-1"};
    EXPECT_TRUE(verify.checkBeforePrinting());  // every label reaches C: no question
    verify.setBeforePrintingGrade(QString());
    EXPECT_FALSE(verify.beforePrintingAction()->isChecked());
}
