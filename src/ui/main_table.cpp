// The main window and a table as the data source: the Fields section in the settings column,
// shown while the data source window's table is the source; the labels of the table for the
// real preview and "Print all", read once and kept until the file or its reading changes; the
// counters counting the table's labels; the table in a job; and the Job menu's "Table...".
#include "ui/main_form.h"

#include "support/errors.h"
#include "ui/data_form.h"
#include "ui/table_fields.h"
#include "ui/table_page.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace ostrilo {

void MainWindow::buildFieldsSection(QVBoxLayout* column)
{
    FieldsGroup = new FieldsSection(ControlsColumn);
    FieldsGroup->hide();  // a code list has no fields
    column->addWidget(FieldsGroup);
    m_tableCountTimer = new QTimer(this);
    m_tableCountTimer->setSingleShot(true);
    // After the data source window has shown a new table's first rows: the whole file is read then.
    m_tableCountTimer->setInterval(100);
    connect(m_tableCountTimer, &QTimer::timeout, this, &MainWindow::countTableLabels);
    connect(FieldsGroup, &FieldsSection::changed, m_tableCountTimer, qOverload<>(&QTimer::start));
    connect(FieldsGroup, &FieldsSection::changed, this, &MainWindow::scheduleRealPreview);
}

void MainWindow::linkTableSource(DataSourceWindow* dataForm)
{
    setJobCodesSource(
        [this, dataForm](JobSettings& job) {
            dataForm->readJobCodes(job);
            if (tableChosen()) {
                job.table = jobTable();
                FieldsGroup->applyStyles(job.sheet);
            }
        },
        [this, dataForm](const JobSettings& job) {
            dataForm->writeJobCodes(job);
            applyJobTable(job);
        });
    connect(dataForm, &DataSourceWindow::sourceChanged, this, &MainWindow::tableSourceChanged);
    connect(dataForm->TableSourcePage, &TablePage::tableChanged, this,
            [this] { FieldsGroup->setColumns(m_dataForm->TableSourcePage->columns()); });
    if (auto* menu = findChild<QMenu*>(QStringLiteral("JobMenu")); menu && !menu->findChild<QAction*>(QStringLiteral("TableAction"))) {
        // After the jobs' own items: the table a job prints from.
        auto* table = new QAction(tr("&Table..."), menu);
        table->setObjectName(QStringLiteral("TableAction"));
        connect(table, &QAction::triggered, this, [this] {
            m_dataForm->chooseTable(true);
            OpenDataBtClick();
        });
        menu->insertAction(m_saveTemplateAction, table);
        menu->insertSeparator(m_saveTemplateAction);
    }
    tableSourceChanged();
}

bool MainWindow::tableChosen() const
{
    return m_dataForm && m_dataForm->tableChosen();
}

void MainWindow::tableSourceChanged()
{
    const bool table = tableChosen();
    if (FieldsGroup->isHidden() == table) {
        FieldsGroup->setVisible(table);
        fitControlsColumn();
        setReadingTabOrder();
    }
    CodesCaption->setText(table ? tr("Labels:") : tr("Codes:"));
    CppCaption->setText(table ? tr("Labels per page:") : tr("Codes per page:"));
    if (table)
        m_tableCountTimer->start();
    ColsEditChange();
    scheduleRealPreview();
}

void MainWindow::countTableLabels()
{
    m_tableCountTimer->stop();
    if (!tableChosen())
        return;
    m_tableLabelCount = 0;
    try {
        SheetSettings s;
        if (const auto labels = tableLabels(s))
            m_tableLabelCount = labels->labelCount;
        showStatus(QString());
    } catch (const std::exception& e) {
        // The counters show "?" and the status line why: the user may be typing a template.
        showStatus(QString::fromUtf8(e.what()));
    }
    ColsEditChange();
}

JobTable MainWindow::jobTable() const
{
    JobTable t;
    if (!m_dataForm)
        return t;
    const TablePage* page = m_dataForm->TableSourcePage;
    t.file = page->file();
    const TableOptions o = page->options();
    t.worksheet = o.worksheet;
    t.header = o.header;
    t.delimiter = o.delimiter;
    t.fields = FieldsGroup->fields();
    return t;
}

void MainWindow::applyJobTable(const JobSettings& job)
{
    if (!job.table) {
        m_dataForm->chooseTable(false);
        return;
    }
    const JobTable& t = *job.table;
    FieldsGroup->setFields(t.fields, job.sheet);
    m_dataForm->TableSourcePage->setReading(t.file, t.worksheet, t.header, t.delimiter);
    m_dataForm->chooseTable(true);
}

std::shared_ptr<const TableLabels> MainWindow::tableLabels(SheetSettings& s) const
{
    if (!tableChosen())
        return nullptr;
    const JobTable j = jobTable();
    if (j.file.isEmpty())
        throw Error(tr("Open a table in the data source window, or choose its code list."));
    FieldsGroup->applyStyles(s);
    TableCache& c = m_tableCache;
    const TableOptions o = m_dataForm->TableSourcePage->options();
    const QFileInfo info(j.file);
    // The file read again when it or how it is read changed since.
    if (!c.table || c.file != j.file || c.options.worksheet != o.worksheet || c.options.header != o.header
        || c.options.delimiter != o.delimiter || c.modified != info.lastModified() || c.size != info.size()) {
        c = TableCache{};
        auto table = std::make_shared<const Table>(readTable(j.file, o));
        c.file = j.file;
        c.options = o;
        c.modified = info.lastModified();
        c.size = info.size();
        c.table = std::move(table);
    }
    if (!c.labels || !(c.fields == j.fields)) {
        c.labels.reset();
        c.labels = std::make_shared<const TableLabels>(ostrilo::tableLabels(*c.table, j.fields));
        c.fields = j.fields;
    }
    return c.labels;
}

} // namespace ostrilo
