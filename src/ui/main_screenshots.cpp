#include "ui/main_screenshots.h"

#include "ui/about_form.h"
#include "ui/data_form.h"
#include "ui/help_form.h"
#include "datasource/help_texts.h"
#include "ui/main_form.h"
#include "ui/notice_bar.h"
#include "ui/printer_panels.h"
#include "ui/click_label.h"
#include "ui/product_form.h"
#include "ui/readiness_question.h"
#include "ui/real_preview.h"
#include "ui/verify_action.h"
#include "job/job_file.h"
#include "sheet/readiness.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <memory>

namespace ostrilo {

namespace {

// Lets the window paint and run what it has posted.
void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool save(QWidget& form, const QString& dir, const char* name)
{
    settle();
    const QString path = QDir(dir).filePath(QLatin1String(name));
    if (form.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "ostrilo: could not write %s\n", qPrintable(path));
    return false;
}

void click(MainWindow& form, const char* button)
{
    if (auto* b = form.findChild<QPushButton*>(QLatin1String(button)))
        b->click();
}

// The question before a run whose labels may not scan: lower bars and a top margin inside the
// printer's non-printable band, and one code too long for its label.
bool saveReadinessQuestion(MainWindow& form, const QString& dir, const char* name = "readiness.png")
{
    const PrinterManager* man = form.printerManager();
    if (!man || !man->PaperInfo.Loaded)
        return true;
    SheetSettings s = form.settings();
    s.height = QStringLiteral("4");
    s.marginV = QStringLiteral("1");
    const QStringList codes = {QStringLiteral("ABC-123"), QStringLiteral("LONG-CODE-2026-0042-X")};
    const ReadinessReport r = checkReadiness(s, man->PaperInfo, RunCodes(codes));
    const std::unique_ptr<QMessageBox> box(makeReadinessQuestion(&form, r.warnings));
    box->show();
    return save(*box, dir, name);
}

// The "Label product" chooser as a user looking for an Avery sheet sees it; then the user types
// a part number and chooses it, which fills the Distribution fields and the paper.
bool saveProductChooser(MainWindow& form, const QString& dir)
{
    bool saved = false;
    QTimer::singleShot(0, &form, [&] {
        auto* chooser = qobject_cast<LabelProductWindow*>(QApplication::activeModalWidget());
        if (!chooser) {
            std::fprintf(stderr, "ostrilo: the label product chooser did not open\n");
            return;
        }
        chooser->resize(900, 420);
        chooser->SearchEdit->setText(QStringLiteral("Avery L71"));
        chooser->selectProduct(QStringLiteral("Avery L7160"));
        saved = save(*chooser, dir, "templates.png");
        chooser->SearchEdit->setText(QStringLiteral("L7160"));
        chooser->Buttons->button(QDialogButtonBox::Ok)->click();
    });
    click(form, "ProductBt");
    return saved;
}

// Lets the real preview draw the page it shows, off the window's thread.
bool waitForPreview(const RealPreviewWindow& preview)
{
    QElapsedTimer t;
    t.start();
    settle();
    while (!preview.pageReady()) {
        if (t.elapsed() > 60000) {
            std::fprintf(stderr, "ostrilo: the real preview drew no page within a minute\n");
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The real preview of a three-page job of Code 128 codes on that product, one of them too long
// for its label (marked), at the window's first size and then at 1600 × 1000.
bool saveRealPreview(MainWindow& form, const QString& dir)
{
    if (auto* type = form.findChild<QComboBox*>(QStringLiteral("TypCombo")))
        type->setCurrentIndex(type->findText(QStringLiteral("Code 128B")));
    JobSettings job;
    job.codes = QStringList();
    for (int i = 1; i <= 60; ++i)
        *job.codes << QStringLiteral("LB-%1").arg(i, 4, 10, QLatin1Char('0'));
    (*job.codes)[7] = QStringLiteral("LB-0008-PALLET-2026-X");
    if (auto* data = form.findChild<DataSourceWindow*>())
        data->writeJobCodes(job);
    click(form, "RealPreviewBt");
    RealPreviewWindow* preview = form.realPreview();
    if (!preview->isVisible() || !waitForPreview(*preview) || !save(form, dir, "preview.png"))
        return false;
    form.resize(1600, 1000);
    if (!waitForPreview(*preview) || !save(form, dir, "main-large.png"))
        return false;
    // The same job verified: each label marked with its grade, the one too long for its label F.
    form.verifyAction()->run(false);
    return waitForPreview(*preview) && save(form, dir, "verify.png");
}

} // namespace

namespace {

void choosePrinter(MainWindow& form, const QString& printer)
{
    auto* printers = form.findChild<QComboBox*>(QStringLiteral("PrintersCombo"));
    int i = printers->findText(printer);
    if (i < 0)
        i = printers->count() > 0 ? 0 : -1;
    if (i >= 0) {
        printers->setCurrentIndex(i);
        emit printers->activated(i);  // as the user's choice
    }
    settle();
}

} // namespace

bool takeScaledScreenshot(MainWindow& form, const QString& dir, const QString& printer, const char* name)
{
    QDir().mkpath(dir);
    form.show();
    choosePrinter(form, printer);
    form.resize(1000, 680);
    click(form, "PreviewBt");
    return save(form, dir, name);
}

bool takeLanguageScreenshots(MainWindow& form, const QString& dir, const QString& printer, const QString& language)
{
    QDir().mkpath(dir);
    form.show();
    choosePrinter(form, printer);
    form.resize(1024, 700);
    click(form, "PreviewBt");
    const QByteArray main = QStringLiteral("main-%1.png").arg(language).toLatin1();
    const QByteArray readiness = QStringLiteral("readiness-%1.png").arg(language).toLatin1();
    return save(form, dir, main.constData()) && saveReadinessQuestion(form, dir, readiness.constData());
}

bool takeScreenshots(MainWindow& form, const QString& dir, const QString& printer)
{
    QDir().mkpath(dir);
    form.show();
    if (!save(form, dir, "main.png"))
        return false;

    choosePrinter(form, printer);
    click(form, "PreviewBt");
    if (!save(form, dir, "main-preview.png"))
        return false;
    form.resize(800, 600);
    settle();
    click(form, "PreviewBt");
    if (!save(form, dir, "main-800x600.png"))
        return false;
    form.resize(700, 600);

    click(form, "MoreBt");
    click(form, "ShowInfoBt");
    if (!save(form, dir, "main-panels.png"))
        return false;

    if (!saveReadinessQuestion(form, dir))
        return false;

    // The data source window after EXAMPLE 1 of the help window, which shows its SEQ page.
    if (auto* data = form.findChild<DataSourceWindow*>()) {
        data->show();
        data->ExamplesBt->click();
        if (GeneratorHelpWindow* help = data->helpForm()) {
            emit help->ExampleLabels[0]->clicked();
            help->selectPage(SeqPage);
            if (!save(*data, dir, "data-source.png") || !save(*help, dir, "help.png"))
                return false;
        }
        data->hide();
    }
    AboutWindow about(AboutSettings::load(), &form);
    about.show();
    if (!save(about, dir, "about.png"))
        return false;
    about.hide();

    // The bar of the online notices, as an offer of a newer version shows it, over the preview.
    form.findChild<MoreOptionsPanel*>()->hide();
    form.findChild<PrinterInfoPanel*>()->hide();
    NoticesCheck* notices = form.findChild<NoticesCheck*>();
    notices->showNotice({QStringLiteral("version-1.2.0"),
                         QStringLiteral("Ostrilo 1.2.0 is available (this is version 1.1.0)."),
                         QStringLiteral("https://ostrilo.example.org/download"), true});
    if (!save(form, dir, "notice.png"))
        return false;
    notices->bar()->CloseBt->click();

    return saveProductChooser(form, dir) && saveRealPreview(form, dir);
}

} // namespace ostrilo
