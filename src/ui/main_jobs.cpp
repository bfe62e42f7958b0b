// The main window's label products, saved jobs and remembered settings: the "Label product"
// chooser of the Distribution group, the "Job" menu (open, save, save as template, reset to
// defaults), and the settings the window puts back at start and keeps when it closes.
#include "ui/main_form.h"

#include "ui/data_form.h"

#include "job/sheet_template.h"
#include "sheet/print_run.h"
#include "ui/main_widgets.h"
#include "ui/printer_panels.h"
#include "ui/product_form.h"
#include "ui/verify_action.h"
#include "support/errors.h"
#include "support/units.h"
#include "ui/error_box.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace ostrilo {

namespace {

// The name filter of the job dialogs.
QString jobFilter()
{
    return QCoreApplication::translate("ostrilo::MainWindow", "Ostrilo jobs (*.%1);;All files (*)").arg(kJobFileSuffix);
}

} // namespace

void MainWindow::buildJobControls()
{
    // On the heading row of the label size, at the right of the group.
    ProductBt = new QPushButton(tr("Label &product..."), DistributionGroup);
    ProductBt->setObjectName(QStringLiteral("ProductBt"));
    ProductBt->setToolTip(tr("Choose a label product: fills the Distribution fields and chooses its paper"));
    static_cast<QGridLayout*>(DistributionGroup->layout())->addWidget(ProductBt, 0, 2, 1, 2);
    connect(ProductBt, &QPushButton::clicked, this, &MainWindow::productBtClick);
    for (QLineEdit* e : {LabelWEdit, LabelHEdit, ColsEdit, RowsEdit, SeparationHEdit, SeparationVEdit, MarginHEdit, MarginVEdit})
        connect(e, &QLineEdit::textChanged, this, &MainWindow::showProduct);

    // Under "Print all"; the same items as the File menu.
    QWidget* run = PrintBt->parentWidget();
    JobBt = new QPushButton(tr("&Job"), run);
    JobBt->setObjectName(QStringLiteral("JobBt"));
    JobBt->setToolTip(tr("Open or save a job, save the sheet as a label product, or go back to the defaults"));
    static_cast<QGridLayout*>(run->layout())->addWidget(JobBt, 4, 0);
    auto* menu = new QMenu(JobBt);
    menu->setObjectName(QStringLiteral("JobMenu"));
    menu->addAction(m_openJobAction);
    menu->addAction(m_saveJobAction);
    menu->addAction(m_saveJobAsAction);
    menu->addSeparator();
    menu->addAction(m_saveTemplateAction);
    menu->addSeparator();
    menu->addAction(m_resetAction);
    JobBt->setMenu(menu);
}

// ---- The settings as a job ---------------------------------------------------------------

void MainWindow::setJobCodesSource(std::function<void(JobSettings&)> read, std::function<void(const JobSettings&)> write)
{
    m_readJobCodes = std::move(read);
    m_writeJobCodes = std::move(write);
}

JobSettings MainWindow::jobSettings() const
{
    JobSettings job;
    job.sheet = settings();
    if (m_man)
        job.printer = printerChoiceOf(*m_man, MorePanel->CopiesEdit->text());
    if (m_product && sheetMatchesTemplate(job.sheet, *m_product))
        job.product = m_product->name();
    if (m_readJobCodes)
        m_readJobCodes(job);
    if (m_verify)
        job.verifyGrade = m_verify->beforePrintingGrade();
    return job;
}

QStringList MainWindow::applyJobSettings(const JobSettings& job)
{
    // The sheet: unit first, as every length is in it.
    const SheetSettings& s = job.sheet;
    if (m_verify)
        m_verify->setBeforePrintingGrade(job.verifyGrade);
    m_curUnit = s.unit;
    (s.unit == Unit::In ? InRadio : MmRadio)->setChecked(true);
    showDimensionHints();
    writeBack(s);
    ColsEdit->setText(s.cols);
    RowsEdit->setText(s.rows);
    FirstLabelEdit->setText(s.firstLabel);
    m_typeOptions = s.typeOptions;
    TypCombo->setCurrentIndex(s.typ);  // the list holds the types in their order
    typComboChange();  // the type's option box shows the job's value
    ChecksumBox->setChecked(s.checksum);
    ShowTextCheck->setChecked(s.showText);
    ShowTypeCheck->setChecked(s.showType);
    PerimeterCheck->setChecked(s.perimeter);
    BackColorShape->setBrushColor(s.background);
    BarColorShape->setBrushColor(s.bar);
    m_font = s.font;
    AutoFontCheck->setChecked(s.autoFont);
    if (m_writeJobCodes)
        m_writeJobCodes(job);

    QStringList problems;
    if (!m_man)
        return problems;
    m_man->setMeasureUnit(m_curUnit);
    // The printer by its name, then its settings; one that is gone leaves "Select printer...".
    PrinterChoice choice = job.printer;
    if (!choice.printer.isEmpty()) {
        const int item = PrintersCombo->findText(choice.printer, Qt::MatchFixedString);
        const int printer = m_man->findPrinterIndexByName(choice.printer);
        if (item < 0 || printer < 0) {
            problems << applyPrinterChoice(*m_man, choice, m_curUnit);  // names the printers there are
            return problems;
        }
        activatePrinter(printer);
        PrintersCombo->setCurrentIndex(item);
        m_chosenPrinter = item;
        choice.printer.clear();  // active now: the rest goes onto it
    }
    if (paperLoaded()) {
        problems << applyPrinterChoice(*m_man, choice, m_curUnit);
        bool ok = false;
        const int copies = choice.copies.toInt(&ok);
        if (ok && m_man->copiesAssignable())
            m_man->setCopies(copiesWithin(copies, copiesLimit(*m_man)));
        showPrinterSettings();
    }
    return problems;
}

// ---- Remembered settings -------------------------------------------------------------------

void MainWindow::setRememberedSettings(std::optional<RememberedSettings> store)
{
    m_remembered = std::move(store);
}

void MainWindow::restoreRememberedSettings()
{
    if (!m_remembered)
        return;
    // A value that no longer converts is dropped; a printer that is gone leaves the choice open.
    if (const std::optional<JobReadResult> r = m_remembered->load(jobSettings())) {
        JobSettings job = r->job;
        job.codes.reset();
        job.script.reset();
        // The first label belongs to the sheet that was in the printer then, not to the user.
        job.sheet.firstLabel = SheetSettings().firstLabel;
        applyJobSettings(job);
        // What could not be read is said now, naming the file; a file that is not a settings
        // file is left as it is at close too.
        QStringList said = r->problems;
        const QString printer = job.printer.printer;
        if (!printer.isEmpty() && m_man && m_man->findPrinterIndexByName(printer) < 0)
            said << tr("The printer used last time, \"%1\", is not there any more: choose a printer.").arg(printer);
        if (!said.isEmpty())
            showStatus(said.join(QLatin1Char(' ')));
        if (!job.product.isEmpty())
            rememberProduct(job.product);
    }
}

void MainWindow::keepRememberedSettings()
{
    if (!m_remembered)
        return;
    try {
        m_remembered->save(jobSettings());
    } catch (const Error& e) {
        // Closing goes on: the settings are simply not kept this time.
        QMessageBox::warning(this, QStringLiteral("Ostrilo"), QString::fromUtf8(e.what()));
    }
}

// ---- Label products ----------------------------------------------------------------------

void MainWindow::setTemplateSources(TemplateSources sources)
{
    m_templateSources = std::move(sources);
    m_catalog.reset();
}

const TemplateCatalog& MainWindow::catalog()
{
    if (!m_catalog)
        m_catalog = std::make_unique<TemplateCatalog>(TemplateCatalog::load(m_templateSources.value_or(TemplateSources::standard())));
    return *m_catalog;
}

void MainWindow::rememberProduct(const QString& name)
{
    const LabelTemplate* t = catalog().find(name);
    m_product = t ? std::optional<LabelTemplate>(*t) : std::nullopt;
    showProduct();
}

void MainWindow::chooseProductPaper()
{
    if (m_product && paperLoaded() && sheetMatchesTemplate(settings(), *m_product)) {
        chooseTemplatePaper(*m_man, *m_product);
        showPrinterSettings();
    }
}

void MainWindow::productBtClick()
{
    guarded([this] {
        LabelProductWindow form(catalog(), this);
        if (m_product)
            form.selectProduct(m_product->name());
        if (form.exec() == QDialog::Accepted && form.chosen())
            applyProduct(*form.chosen());
    });
}

void MainWindow::applyProduct(const LabelTemplate& t)
{
    SheetSettings s = settings();
    applyTemplate(s, t);
    m_product = t;
    writeBack(s);
    ColsEdit->setText(s.cols);
    RowsEdit->setText(s.rows);
    chooseProductPaper();
    showProduct();
}

void MainWindow::showProduct()
{
    if (!ProductBt)
        return;
    const bool matches = m_product && sheetMatchesTemplate(settings(), *m_product);
    ProductBt->setText(matches ? m_product->name() : tr("Label &product..."));
    ProductBt->setAccessibleName(tr("Label product"));
    ProductBt->setToolTip(matches ? tr("The fields are those of %1 (%2, %3 on %4). Click to choose another label product.")
                                        .arg(m_product->name(), m_product->labelSizeText(), m_product->gridText(), m_product->paperName)
                                  : tr("Choose a label product: fills the Distribution fields and chooses its paper"));
}

// ---- The job menu ------------------------------------------------------------------------

void MainWindow::openJobFile(const QString& path)
{
    // A file that is no job at all raises before anything changes.
    const JobReadResult r = readJobFile(path, jobSettings());
    QStringList problems = r.problems;
    problems << applyJobSettings(r.job);
    m_product.reset();
    if (!r.job.product.isEmpty())
        rememberProduct(r.job.product);
    colsEditChange();
    if (!problems.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Ostrilo"),
                             tr("The job was opened, but these settings could not be taken "
                                "and keep their former value:\n\n%1").arg(problems.join(QLatin1Char('\n'))));
}

void MainWindow::saveJobFile(const QString& path)
{
    writeJobFile(path, jobSettings());
    // The job holds the codes and the script: closing now loses nothing.
    if (m_dataForm)
        m_dataForm->markSavedInJob();
}

void MainWindow::openJobClick()
{
    guarded([this] {
        // A job may bring its own codes and script: unsaved ones are not dropped without a question.
        if (auto* data = findChild<DataSourceWindow*>(); data && !data->mayClose())
            return;
        const QString path = QFileDialog::getOpenFileName(this, tr("Open job"), m_lastJobFile, jobFilter());
        if (path.isEmpty())
            return;
        m_lastJobFile = path;
        openJobFile(path);
        rememberRecentJob(path);
        showStatus(tr("Job %1 opened.").arg(QFileInfo(path).fileName()));
    });
}

void MainWindow::saveJobClick()
{
    // Once a job has a file, Save writes it there; the first time it asks where.
    if (m_lastJobFile.isEmpty() || !m_jobSaved)
        saveJobAsClick();
    else
        guarded([this] { saveJobTo(m_lastJobFile); });
}

void MainWindow::saveJobAsClick()
{
    guarded([this] {
        QString path = QFileDialog::getSaveFileName(this, tr("Save job"), m_lastJobFile, jobFilter());
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + kJobFileSuffix;
        m_lastJobFile = path;
        saveJobTo(path);
    });
}

bool MainWindow::saveJobTo(const QString& path)
{
    saveJobFile(path);
    m_jobSaved = true;
    rememberRecentJob(path);
    showStatus(tr("Job saved to %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

void MainWindow::saveTemplateClick()
{
    guarded([this] {
        if (!paperLoaded())
            throw Error(tr("Choose a printer and its paper first: a label product holds the size of its paper."));
        QDialog ask(this);
        ask.setObjectName(QStringLiteral("SaveTemplateForm"));
        ask.setWindowTitle(tr("Save as template"));
        auto* brand = new QLineEdit(m_product ? m_product->brand : QString(), &ask);
        brand->setObjectName(QStringLiteral("BrandEdit"));
        auto* part = new QLineEdit(&ask);
        part->setObjectName(QStringLiteral("PartEdit"));
        auto* description = new QLineEdit(&ask);
        description->setObjectName(QStringLiteral("DescriptionEdit"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &ask);
        auto* form = new QFormLayout(&ask);
        form->addRow(tr("&Brand:"), brand);
        form->addRow(tr("&Part:"), part);
        form->addRow(tr("&Description:"), description);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
        if (ask.exec() != QDialog::Accepted)
            return;
        if (brand->text().trimmed().isEmpty() || part->text().trimmed().isEmpty())
            throw Error(tr("A label product needs a brand and a part."));
        const PaperGeometry& paper = m_man->PaperInfo;
        const double pageW = paper.PhysPageSize.width() * kMmPerInch / paper.PixelsPerInch.width();
        const double pageH = paper.PhysPageSize.height() * kMmPerInch / paper.PixelsPerInch.height();
        const LabelTemplate t = templateFromSheet(settings(), pageW, pageH, brand->text(), part->text(), description->text());
        const TemplateSources sources = m_templateSources.value_or(TemplateSources::standard());
        if (sources.userDirs.isEmpty())
            throw Error(tr("There is no folder for label products of your own."));
        // A product of the user's own of that name is replaced only when the user says so.
        const LabelTemplate* existing = catalog().find(t.name());
        const bool own = existing && std::any_of(sources.userDirs.begin(), sources.userDirs.end(), [&](const QString& dir) {
            return QFileInfo(existing->file).absolutePath() == QFileInfo(dir).absoluteFilePath();
        });
        if (own && !askYesNo(this, tr("Replace label product"),
                             tr("There is already a label product of your own called \"%1\". Replace it?").arg(t.name())))
            return;
        const QString file = saveUserTemplate(t, sources.userDirs.first());
        m_catalog.reset();  // read again, with the new product
        rememberProduct(t.name());
        showStatus(tr("Label product %1 saved to %2.").arg(t.name(), QDir::toNativeSeparators(file)));
    });
}

void MainWindow::resetDefaultsClick()
{
    guarded([this] {
        JobSettings defaults;
        defaults.printer = {};
        applyJobSettings(defaults);
        m_product.reset();
        showProduct();
        // The printer's own settings again, as when it was chosen.
        if (m_chosenPrinter >= 0)
            activatePrinter(m_man->findPrinterIndexByName(PrintersCombo->itemText(m_chosenPrinter)));
        colsEditChange();
    });
}

} // namespace ostrilo
