// The main window and a table as the data source: the Fields section in the settings column,
// shown while the data source window's table is the source; the labels of the table for the
// real preview and "Print all", read once in the background and kept until the file or its
// reading changes; the counters counting the table's labels; the table in a job; and the Job
// menu's "Table...".
#include "ui/main_form.h"

#include "support/errors.h"
#include "ui/data_form.h"
#include "ui/table_fields.h"
#include "ui/table_page.h"

#include <QAction>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace ostrilo {

namespace {

bool sameReading(const TableOptions& a, const TableOptions& b)
{
    return a.worksheet == b.worksheet && a.header == b.header && a.delimiter == b.delimiter;
}

} // namespace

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
    m_tableRead = new QFutureWatcher<TableCache>(this);
    connect(m_tableRead, &QFutureWatcherBase::finished, this, &MainWindow::tableReadFinished);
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
            openDataBtClick();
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
    colsEditChange();
    scheduleRealPreview();
}


// Reads the table, unless `known` is the table read the same way, and makes its labels: on a
// worker thread, from copies only.
MainWindow::TableCache MainWindow::readTableLabels(MainWindow::TableCache key, std::shared_ptr<const Table> known)
{
    try {
        key.table = known ? std::move(known) : std::make_shared<const Table>(readTable(key.file, key.options));
        key.labels = std::make_shared<const TableLabels>(ostrilo::tableLabels(*key.table, key.fields));
    } catch (const std::exception& e) {
        key.error = QString::fromUtf8(e.what());
    }
    return key;
}

bool MainWindow::sameFile(const TableCache& a, const TableCache& b)
{
    return a.file == b.file && sameReading(a.options, b.options) && a.modified == b.modified && a.size == b.size;
}

MainWindow::TableCache MainWindow::tableKey() const
{
    TableCache k;
    const JobTable j = jobTable();
    k.file = j.file;
    if (m_dataForm)
        k.options = m_dataForm->TableSourcePage->options();
    const QFileInfo info(j.file);
    k.modified = info.lastModified();
    k.size = info.size();
    k.fields = j.fields;
    return k;
}

bool MainWindow::tableCacheFits(const TableCache& key) const
{
    const TableCache& c = m_tableCache;
    return sameFile(c, key) && c.fields == key.fields && (c.labels || !c.error.isEmpty());
}

bool MainWindow::tableLabelsReady() const
{
    if (!tableChosen())
        return true;
    const TableCache key = tableKey();
    return key.file.isEmpty() || tableCacheFits(key);
}

void MainWindow::countTableLabels()
{
    m_tableCountTimer->stop();
    if (!tableChosen())
        return;
    const TableCache key = tableKey();
    if (key.file.isEmpty()) {
        TableCache none = key;
        none.error = tr("Open a table in the data source window, or choose its code list.");
        showTableCount(none);
        return;
    }
    if (tableCacheFits(key)) {
        showTableCount(m_tableCache);
        return;
    }
    m_tableCounting = true;
    colsEditChange();
    // One read at a time: a read under way is finished first, and its result checked then.
    if (!m_tableRead->isRunning())
        startTableRead(key);
}

void MainWindow::startTableRead(const TableCache& key)
{
    std::shared_ptr<const Table> known = sameFile(m_tableCache, key) ? m_tableCache.table : nullptr;
    m_tableCounting = true;
    m_tableRead->setFuture(QtConcurrent::run(readTableLabels, key, std::move(known)));
}

void MainWindow::tableReadFinished()
{
    const TableCache read = m_tableRead->result();
    const TableCache key = tableKey();
    // A table read meanwhile for printing is newer than this one.
    if (sameFile(read, key) && !tableCacheFits(key))
        m_tableCache = read;
    if (!tableChosen()) {
        m_tableCounting = false;
        m_printWhenRead = false;
        return;
    }
    // The file or how it is read changed during the read: it is read again.
    countTableLabels();
    if (m_tableCounting)
        return;
    scheduleRealPreview();
    // Print was asked for while the table was being read.
    if (m_printWhenRead && isVisible())
        printAll();
}

void MainWindow::showTableCount(const TableCache& read)
{
    m_tableCounting = false;
    m_tableLabelCount = read.labels && read.error.isEmpty() ? read.labels->labelCount : 0;
    // The counters show "?" and the status line why: the user may be typing a template.
    showStatus(read.error);
    colsEditChange();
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
    const TableCache key = tableKey();
    if (key.file.isEmpty())
        throw Error(tr("Open a table in the data source window, or choose its code list."));
    FieldsGroup->applyStyles(s);
    // Print and the real preview ask once the background read has made the labels for the
    // fields now (tableLabelsReady); the table is read here only should that not hold.
    if (!tableCacheFits(key))
        m_tableCache = readTableLabels(key, sameFile(m_tableCache, key) ? m_tableCache.table : nullptr);
    if (!m_tableCache.error.isEmpty())
        throw Error(m_tableCache.error);
    return m_tableCache.labels;
}

} // namespace ostrilo
