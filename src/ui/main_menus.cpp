// The main window's menu bar (File, Edit, View, Printer, Help, each item with its mnemonic and
// the platform's standard shortcut where there is one), the recent jobs, pasting codes and the
// files dropped on the window.
#include "ui/main_form.h"

#include "job/job_file.h"
#include "job/label_template.h"
#include "support/errors.h"
#include "ui/data_form.h"
#include "ui/main_widgets.h"
#include "ui/printer_panels.h"
#include "ui/real_preview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>

namespace ostrilo {

namespace {

// QSettings key of the recent jobs: absolute paths, newest first, kept to kRecentJobs entries by
// rememberRecentJob.
const char kRecentJobsKey[] = "main-window/recent-jobs";
constexpr int kRecentJobs = 8;

// What a dropped file holds, by its first bytes: a job is JSON, a label product file XML, any
// other text a code list.
enum class DroppedKind { Job, Products, Codes };

// Reads at most 256 bytes, so a large file costs no more than a small one. A file that cannot be
// opened throws Error, which reaches the guarded call in dropEvent. An empty or blank file falls
// through to Codes.
DroppedKind droppedKind(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QCoreApplication::translate("ostrilo::MainWindow", "Cannot open \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), f.errorString()));
    QByteArray head = f.read(256);
    // A UTF-8 byte order mark would hide the first character. For example, "\xEF\xBB\xBF  {"
    // becomes "{" after this and the trim, and so counts as a job.
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed();
    if (head.startsWith('{'))
        return DroppedKind::Job;
    if (head.startsWith('<'))
        return DroppedKind::Products;
    return DroppedKind::Codes;
}

} // namespace

// Builds the File, Edit, View, Printer and Help menus. The job actions are kept in members that
// buildJobControls puts into the Job button's menu, so this must run first. PrintBt and the other
// buttons in the follow table are dereferenced below, so they must already exist.
void MainWindow::buildMenuBar()
{
    m_menuBar = named(new QMenuBar(this), "MenuBar");

    m_fileMenu = named(m_menuBar->addMenu(tr("&File")), "FileMenu");
    m_fileMenu->addAction(tr("Open &codes..."), this, &MainWindow::openCodesClick);
    m_openJobAction = m_fileMenu->addAction(tr("&Open job..."), QKeySequence::Open, this, &MainWindow::openJobClick);
    m_recentMenu = named(m_fileMenu->addMenu(tr("Open &recent")), "RecentMenu");
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    // Filled once now so the submenu starts enabled or disabled to match the stored list.
    // aboutToShow refills it on every later opening.
    fillRecentMenu();
    m_fileMenu->addSeparator();
    m_saveJobAction = m_fileMenu->addAction(tr("&Save job"), QKeySequence::Save, this, &MainWindow::saveJobClick);
    m_saveJobAsAction = m_fileMenu->addAction(tr("Save job &as..."), QKeySequence::SaveAs, this, &MainWindow::saveJobAsClick);
    m_saveTemplateAction = m_fileMenu->addAction(tr("Save as &template..."), this, &MainWindow::saveTemplateClick);
    m_resetAction = m_fileMenu->addAction(tr("Reset to &defaults"), this, &MainWindow::resetDefaultsClick);
    m_fileMenu->addSeparator();
    QAction* print = m_fileMenu->addAction(tr("&Print all"), QKeySequence::Print, this, &MainWindow::printAll);
    print->setObjectName(QStringLiteral("PrintAction"));
    // Disabled only until the follow loop below copies PrintBt's state.
    print->setEnabled(false);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    m_editMenu = named(m_menuBar->addMenu(tr("&Edit")), "EditMenu");
    QAction* paste = m_editMenu->addAction(tr("&Paste codes"), this,
                                           [this] { pasteCodes(QApplication::clipboard()->text()); });
    // Ctrl+V pastes codes wherever no edit field takes it itself.
    paste->setShortcut(QKeySequence::Paste);
    m_editMenu->addAction(tr("&Clear the list..."), this, &MainWindow::clearCodesClick);
    m_editMenu->addSeparator();
    m_editMenu->addAction(tr("&Data source..."), this, &MainWindow::openDataBtClick);

    m_viewMenu = named(m_menuBar->addMenu(tr("&View")), "ViewMenu");
    QAction* preview = m_viewMenu->addAction(tr("&Preview"), this, &MainWindow::previewBtClick);
    QAction* real = m_viewMenu->addAction(tr("&Real sheet"), this, &MainWindow::realPreviewBtClick);
    m_viewMenu->addSeparator();
    // The zoom acts on the real sheet, which it shows first.
    auto zoom = [this](void (RealPreviewWindow::*step)()) {
        return [this, step] {
            if (!RealPreview->isVisible())
                realPreviewBtClick();
            if (RealPreview->isVisible())
                (RealPreview->*step)();
        };
    };
    QAction* zoomIn = m_viewMenu->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, this, zoom(&RealPreviewWindow::zoomIn));
    QAction* zoomOut = m_viewMenu->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, this, zoom(&RealPreviewWindow::zoomOut));
    QAction* fit = m_viewMenu->addAction(tr("&Whole page"), this, zoom(&RealPreviewWindow::fitPage));

    m_printerMenu = named(m_menuBar->addMenu(tr("P&rinter")), "PrinterMenu");
    m_printerMenu->addAction(tr("&Choose printer..."), this, &MainWindow::choosePrinterClick);
    QAction* more = m_printerMenu->addAction(tr("&More options"), this, &MainWindow::moreBtClick);
    QAction* calibration = m_printerMenu->addAction(tr("C&alibration page..."), this, &MainWindow::calibrationBtClick);
    QAction* info = m_printerMenu->addAction(tr("&Information"), this, &MainWindow::showInfoBtClick);
    m_printerMenu->addSeparator();  // the printer's checks and tools follow

    m_helpMenu = named(m_menuBar->addMenu(tr("&Help")), "HelpMenu");
    m_helpMenu->addAction(tr("&Generator help"), QKeySequence::HelpContents, this, [this] {
        if (m_dataForm)
            m_dataForm->showGeneratorHelp();
    });
    m_helpMenu->addAction(tr("&About Ostrilo"), this, &MainWindow::aboutBtClick);

    // The items that need a printer follow the buttons that do.
    const std::pair<QAction*, QPushButton*> follow[] = {{print, PrintBt},       {preview, PreviewBt},
                                                        {real, RealPreviewBt},  {zoomIn, RealPreviewBt},
                                                        {zoomOut, RealPreviewBt}, {fit, RealPreviewBt},
                                                        {more, MoreBt},         {info, ShowInfoBt},
                                                        {calibration, MoreBt}};
    // Each action starts with its button's state. The pair is stored so syncMenuActions can copy
    // it again. RealPreviewBt drives four actions and MoreBt drives two.
    for (const auto& [action, bt] : follow) {
        action->setEnabled(bt->isEnabled());
        bt->installEventFilter(this);  // EnabledChange: syncMenuActions
        m_followers.emplace_back(action, bt);
    }
}

// Copies every pair, not only the one whose button changed, so the menus match the buttons after
// any change.
void MainWindow::syncMenuActions()
{
    for (const auto& [action, bt] : m_followers)
        action->setEnabled(bt->isEnabled());
}

// Rebuilt from QSettings each time, so a list changed elsewhere shows up too. Missing files are
// skipped but stay stored. Numbers count only shown files: with [a (gone), b, c] the items are "&1
// b" and "&2 c". With none shown the submenu is disabled.
void MainWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = QSettings().value(QLatin1String(kRecentJobsKey)).toStringList();
    int n = 0;
    for (const QString& file : files) {
        if (!QFileInfo::exists(file))
            continue;
        ++n;
        const QString text = QStringLiteral("&%1 %2").arg(n).arg(QFileInfo(file).fileName());
        // file is captured by value, so the item opens that path even after the list changes. The
        // data form is asked first because a job can replace its codes and script.
        QAction* a = m_recentMenu->addAction(text, this, [this, file] {
            guarded([this, file] {
                if (m_dataForm && !m_dataForm->mayClose())
                    return;
                // Set before opening, so that once a job has been saved this session (m_jobSaved),
                // Save job writes to this file.
                m_lastJobFile = file;
                openJobFile(file);
                rememberRecentJob(file);
            });
        });
        a->setToolTip(QDir::toNativeSeparators(file));
    }
    m_recentMenu->setEnabled(n > 0);
}

// Stores the absolute path, so the same file reached through different relative paths appears
// once. Reopening a listed job moves it to the front without changing the count. A ninth new entry
// pushes out the oldest.
void MainWindow::rememberRecentJob(const QString& path)
{
    QSettings settings;
    QStringList files = settings.value(QLatin1String(kRecentJobsKey)).toStringList();
    const QString file = QFileInfo(path).absoluteFilePath();
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > kRecentJobs)
        files.removeLast();
    settings.setValue(QLatin1String(kRecentJobsKey), files);
    // Also updates the submenu's enabled state, which a disabled menu would not get from
    // aboutToShow.
    fillRecentMenu();
}

void MainWindow::openCodesClick()
{
    guarded([this] {
        if (m_dataForm)
            m_dataForm->chooseCodeListFile();
    });
}

void MainWindow::clearCodesClick()
{
    guarded([this] {
        if (m_dataForm)
            m_dataForm->clearCodeListAsking();
    });
}

// The count of codes added comes from the difference in codeCount. For example, 10 before and 13
// after reports "3 codes pasted". Text that adds nothing gets the "no codes" message.
void MainWindow::pasteCodes(const QString& text)
{
    guarded([this, &text] {
        if (!m_dataForm)
            return;
        const int before = m_dataForm->codeCount();
        m_dataForm->pasteCodes(text);
        const int added = m_dataForm->codeCount() - before;
        showStatus(added == 0 ? tr("The clipboard holds no codes.")
                              : (added == 1 ? tr("%1 code pasted at the end of the list.")
                                            : tr("%1 codes pasted at the end of the list."))
                                    .arg(added));
    });
}

// Only one local file is accepted. Anything else is left unaccepted, so the window refuses the
// drop.
void MainWindow::dragEnterEvent(QDragEnterEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    // Same test as dragEnterEvent, repeated because the drop carries its own mime data.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    e->acceptProposedAction();
    const QString path = urls.front().toLocalFile();
    // After the drop has ended: opening may ask questions.
    QMetaObject::invokeMethod(this, [this, path] { guarded([this, &path] { openDroppedFile(path); }); },
                              Qt::QueuedConnection);
}

// Dispatches on droppedKind, which may throw before anything changes.
void MainWindow::openDroppedFile(const QString& path)
{
    switch (droppedKind(path)) {
    case DroppedKind::Job:
        // The same order as opening from the Job menu: unsaved codes are asked about before the
        // job replaces them.
        if (m_dataForm && !m_dataForm->mayClose())
            return;
        m_lastJobFile = path;
        openJobFile(path);
        rememberRecentJob(path);
        showStatus(tr("Job %1 opened.").arg(QFileInfo(path).fileName()));
        return;
    // Only templates that are usable and have an empty equiv are offered. If none remain, the
    // error carries the first problem the file reported, if any.
    case DroppedKind::Products: {
        const TemplateFile file = readTemplateFile(path, builtInPapers());
        std::vector<const LabelTemplate*> usable;
        for (const LabelTemplate& t : file.templates)
            if (t.usable() && t.equiv.isEmpty())
                usable.push_back(&t);
        if (usable.empty()) {
            QString why = tr("\"%1\" holds no label product that can be used.").arg(QDir::toNativeSeparators(path));
            if (!file.problems.empty())
                why += QLatin1Char(' ') + file.problems.front().text();
            throw Error(why);
        }
        const LabelTemplate* chosen = usable.front();
        // A single product is applied at once. With several, the user picks from a non-editable
        // list, and cancelling changes nothing.
        if (usable.size() > 1) {
            QStringList names;
            for (const LabelTemplate* t : usable)
                names << t->name();
            bool ok = false;
            const QString name = QInputDialog::getItem(this, tr("Label product"), tr("Label &product:"), names, 0, false, &ok);
            if (!ok)
                return;
            // getItem returns one of names, so indexOf finds it. If two products share a name, the
            // first one is used.
            chosen = usable[size_t(names.indexOf(name))];
        }
        applyProduct(*chosen);
        showStatus(tr("Label product %1 applied.").arg(chosen->name()));
        return;
    }
    case DroppedKind::Codes:
        if (!m_dataForm)
            return;
        // Loading replaces the code list, so a false answer stops before anything is read.
        if (!m_dataForm->keepCodeListSafe())
            return;
        m_dataForm->loadCodeListFile(path);
        // Called after loading so the window reflects the new list before the status line reports
        // it.
        m_dataForm->refreshListState();
        showStatus(tr("Codes loaded from %1.").arg(QFileInfo(path).fileName()));
        return;
    }
}

} // namespace ostrilo
