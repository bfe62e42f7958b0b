/*
 * Builds and runs the data source window, which switches between a table page and a page holding
 * the code list with its file buttons and a generator script whose run appends entries to the
 * list. Button handlers run inside guarded, so an exception they throw goes to showingErrors.
 * Model change signals clear m_listFile and set m_listChanged; a list load or save resets both
 * afterwards, and the keep...Safe checks ask before unsaved work is replaced. Buttons and the
 * count panel follow the list only through refreshListState calls. One m_encoding, from the last
 * file loaded, is used to write both list and script.
 */
#include "ui/data_form.h"

#include "datasource/code_list_model.h"
#include "ui/help_form.h"
#include "datasource/help_texts.h"
#include "support/errors.h"
#include "ui/error_box.h"
#include "ui/drawn_picture.h"
#include "ui/table_page.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

#include <utility>
#include <vector>

namespace ostrilo {
namespace {

// The near-white Base colour that setFieldBackground gives the list, the script editor and the
// number box.
const QColor kFieldBackground(251, 251, 251);

enum class Glyph { Add, Edit, Delete, Clear };

// The small pictures of the list and script buttons that the style has no standard icon for.
QIcon glyphIcon(Glyph glyph)
{
    // Each glyph is drawn on a 16×16 picture: Add is a green plus, Edit a yellow pencil outline,
    // Delete a red cross, and Clear a framed page crossed in red.
    return QIcon(drawnPicture(16, 16, [glyph](QPainter& p) {
        switch (glyph) {
        case Glyph::Add:
            p.setPen(QPen(QColor(30, 130, 50), 2.5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(8, 2), QPointF(8, 14));
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            break;
        case Glyph::Edit: {
            p.setPen(QPen(QColor(70, 70, 70), 1));
            p.setBrush(QColor(240, 190, 60));
            QPainterPath pencil;
            pencil.moveTo(3, 13);
            pencil.lineTo(4, 10);
            pencil.lineTo(11, 3);
            pencil.lineTo(13, 5);
            pencil.lineTo(6, 12);
            pencil.closeSubpath();
            p.drawPath(pencil);
            break;
        }
        case Glyph::Delete:
            p.setPen(QPen(QColor(190, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
            break;
        case Glyph::Clear:
            p.setPen(QPen(QColor(80, 80, 80), 1));
            p.setBrush(QColor(250, 250, 250));
            p.drawRect(QRectF(3.5, 1.5, 9, 13));
            p.setPen(QPen(QColor(190, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
            break;
        }
    }));
}

// A picture button; its hint is also what a screen reader says for it.
QToolButton* glyphButton(QWidget* parent, const char* name, const QIcon& icon, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(icon);
    b->setToolTip(hint);
    // The accessible name drops the "..." from the hint, so "Load codes from file..." is read out
    // as "Load codes from file".
    b->setAccessibleName(QString(hint).remove(QStringLiteral("...")));
    b->setFixedSize(26, 26);
    return b;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Enter in the number box must not press a button of the window.
    b->setAutoDefault(false);
    return b;
}

void setFieldBackground(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, kFieldBackground);
    w->setPalette(pal);
}

// The runs of selected rows, each as [first, last].
std::vector<std::pair<int, int>> selectedRuns(const QListView* list, qsizetype* count)
{
    std::vector<std::pair<int, int>> runs;
    *count = 0;
    // Without a selection model the result is empty and the count is 0, because the count was
    // zeroed just above.
    if (!list->selectionModel())
        return runs;
    const QItemSelection selection = list->selectionModel()->selection();
    // Each selection range becomes one run and adds its height to the count: ranges 2–4 and 7–7
    // give the runs (2,4) and (7,7) and a count of 4.
    for (const QItemSelectionRange& r : selection) {
        runs.emplace_back(r.top(), r.bottom());
        *count += r.height();
    }
    return runs;
}

} // namespace

DataSourceWindow::DataSourceWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(new CodeListModel(this))
{
    setObjectName(QStringLiteral("DataForm"));
    setWindowTitle(tr("Data source"));
    // Any change of the list makes it no longer the file it was loaded from or saved to.
    const auto changed = [this] { m_listFile.clear(); };
    connect(m_model, &QAbstractItemModel::modelReset, this, changed);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_model, &QAbstractItemModel::dataChanged, this, changed);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    // The list column.
    QStyle* st = style();
    LoadFileBt = glyphButton(this, "LoadFileBt", st->standardIcon(QStyle::SP_DialogOpenButton), tr("Load codes from file..."));
    SaveFileBt = glyphButton(this, "SaveFileBt", st->standardIcon(QStyle::SP_DialogSaveButton), tr("Save codes to file..."));
    AddCodeBt = glyphButton(this, "AddCodeBt", glyphIcon(Glyph::Add), tr("Add single code..."));
    EditCodeBt = glyphButton(this, "EditCodeBt", glyphIcon(Glyph::Edit), tr("Edit single code..."));
    DeleteCodeBt = glyphButton(this, "DeleteCodeBt", glyphIcon(Glyph::Delete), tr("Delete code/list"));

    DataList = new QListView(this);
    DataList->setObjectName(QStringLiteral("DataList"));
    DataList->setAccessibleName(tr("Codes"));
    DataList->setModel(m_model);
    // Extended selection lets deleteCodeBtClick remove several runs at once. Codes are never
    // edited in place; they change only through the Edit button's dialog.
    DataList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DataList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the same height, so a list of a million entries lays out at once.
    DataList->setUniformItemSizes(true);
    DataList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DataList->setMinimumWidth(150);
    setFieldBackground(DataList);
    // The filter sends the list's Delete and Paste keys and its move, resize, enter and leave
    // events to eventFilter.
    DataList->installEventFilter(this);

    // The panel shows the count that refreshListState sets, and it is visible only while the mouse
    // is over a non-empty list.
    CodesPanel = new QLabel(this);
    CodesPanel->setObjectName(QStringLiteral("CodesPanel"));
    CodesPanel->setAlignment(Qt::AlignCenter);
    CodesPanel->setFrameShape(QFrame::Panel);
    CodesPanel->setAutoFillBackground(true);
    QPalette panel = CodesPanel->palette();
    panel.setColor(QPalette::WindowText, Qt::gray);
    CodesPanel->setPalette(panel);
    // Over the lower right part of the list (placed as the list moves); the mouse passes
    // through it to the list.
    CodesPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    CodesPanel->hide();

    auto* listButtons = new QHBoxLayout;
    listButtons->setSpacing(2);
    listButtons->addWidget(LoadFileBt);
    listButtons->addWidget(SaveFileBt);
    listButtons->addSpacing(16);
    listButtons->addWidget(AddCodeBt);
    listButtons->addWidget(EditCodeBt);
    listButtons->addWidget(DeleteCodeBt);
    listButtons->addStretch(1);
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(4);
    listColumn->addLayout(listButtons);
    listColumn->addWidget(DataList, 1);

    // The generator column.
    DataGenGroup = new QGroupBox(tr(" Data generator "), this);
    DataGenGroup->setObjectName(QStringLiteral("DataGenGroup"));
    QWidget* g = DataGenGroup;
    SequenceBt = pushButton(g, "SequenceBt", tr("&Sequence"));
    RandomBt = pushButton(g, "RandomBt", tr("&Random"));
    TextFileBt = pushButton(g, "TextFileBt", tr("Data from &Text file"));
    BlankBt = pushButton(g, "BlankBt", tr("&Blank labels"));
    ConstantBt = pushButton(g, "ConstantBt", tr("C&onstant"));
    DatetimeBt = pushButton(g, "DatetimeBt", tr("&Date and time"));
    CsvFileBt = pushButton(g, "CsvFileBt", tr("Data from &CSV file"));
    NumberBt = pushButton(g, "NumberBt", tr("N&umber of codes"));
    auto* templateGrid = new QGridLayout;
    templateGrid->setSpacing(4);
    // order is indexed [column][row] and each button is placed at (row, column). The first grid
    // column therefore reads Sequence, Random, Text file, Blank, and the second reads Constant,
    // Date and time, CSV file, Number of codes.
    QPushButton* const order[2][4] = {{SequenceBt, RandomBt, TextFileBt, BlankBt},
                                      {ConstantBt, DatetimeBt, CsvFileBt, NumberBt}};
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 4; ++row)
            templateGrid->addWidget(order[column][row], row, column);

    LoadGenBt = glyphButton(g, "LoadGenBt", st->standardIcon(QStyle::SP_DialogOpenButton), tr("Load from file..."));
    SaveGenBt = glyphButton(g, "SaveGenBt", st->standardIcon(QStyle::SP_DialogSaveButton), tr("Save to file..."));
    HelpBt = pushButton(g, "HelpBt", tr("&Help"));
    ExamplesBt = pushButton(g, "ExamplesBt", tr("E&xamples"));
    ExamplesBt->setFlat(true);
    ClearGenBt = glyphButton(g, "ClearGenBt", glyphIcon(Glyph::Clear), tr("Clear generator list"));
    auto* scriptButtons = new QHBoxLayout;
    scriptButtons->setSpacing(2);
    scriptButtons->addWidget(LoadGenBt);
    scriptButtons->addWidget(SaveGenBt);
    scriptButtons->addSpacing(10);
    scriptButtons->addWidget(HelpBt);
    scriptButtons->addWidget(ExamplesBt);
    scriptButtons->addStretch(1);
    scriptButtons->addWidget(ClearGenBt);

    GenMemo = new QPlainTextEdit(g);
    GenMemo->setObjectName(QStringLiteral("GenMemo"));
    GenMemo->setAccessibleName(tr("Generator script"));
    GenMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    GenMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GenMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GenMemo->setTabChangesFocus(true);  // Tab leaves the script: the keyboard reaches the rest
    setFieldBackground(GenMemo);

    GenerateBt = pushButton(g, "GenerateBt", tr("&Generate"));
    GenerateBt->setIcon(st->standardIcon(QStyle::SP_MediaPlay));
    GenerateBt->setMinimumHeight(30);
    NumberEdit = new QLineEdit(g);
    NumberEdit->setObjectName(QStringLiteral("NumberEdit"));
    NumberEdit->setPlaceholderText(tr("[ number ]"));
    NumberEdit->setToolTip(tr("Number of codes to generate"));
    NumberEdit->setAccessibleName(tr("Number of codes to generate"));
    NumberEdit->setAlignment(Qt::AlignCenter);
    NumberEdit->setMinimumHeight(26);
    // Typing takes digits only; the num command may still write any text.
    NumberEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), NumberEdit));
    setFieldBackground(NumberEdit);
    auto* run = new QHBoxLayout;
    run->addWidget(GenerateBt, 1);
    run->addWidget(NumberEdit, 1);

    // The label stays hidden until showGeneratorWarnings is given a non-empty list.
    GenMsgLabel = new QLabel(g);
    GenMsgLabel->setObjectName(QStringLiteral("GenMsgLabel"));
    GenMsgLabel->setMinimumHeight(22);
    GenMsgLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // a long warning is cut, not the window widened
    QPalette warning = GenMsgLabel->palette();
    warning.setColor(QPalette::WindowText, QColor(160, 70, 0));
    GenMsgLabel->setPalette(warning);
    GenMsgLabel->hide();

    auto* gen = new QVBoxLayout(DataGenGroup);
    gen->setContentsMargins(6, 6, 6, 6);
    gen->setSpacing(6);
    gen->addLayout(templateGrid);
    gen->addLayout(scriptButtons);
    gen->addWidget(GenMemo, 1);
    gen->addLayout(run);
    gen->addWidget(GenMsgLabel);

    // The code list with its generator on one page, the table on the other; the source chosen
    // above them is the one the labels come from.
    auto* codesPage = new QWidget(this);
    codesPage->setObjectName(QStringLiteral("CodesPage"));
    auto* codes = new QHBoxLayout(codesPage);
    codes->setContentsMargins(0, 0, 0, 0);
    codes->setSpacing(6);
    codes->addLayout(listColumn, 2);
    codes->addWidget(DataGenGroup, 3);
    CodesPanel->setParent(codesPage);  // placed over the list, in the list's own parent
    TableSourcePage = new TablePage(this);
    // Page 0 is the code page and page 1 the table page; the TableRadio handler below depends on
    // that order.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("SourcePages"));
    m_pages->addWidget(codesPage);
    m_pages->addWidget(TableSourcePage);

    CodeListRadio = new QRadioButton(tr("Code &list"), this);
    CodeListRadio->setObjectName(QStringLiteral("CodeListRadio"));
    CodeListRadio->setChecked(true);
    TableRadio = new QRadioButton(tr("T&able (CSV, ODS, XLSX)"), this);
    TableRadio->setObjectName(QStringLiteral("TableRadio"));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(12);
    sourceRow->addWidget(new QLabel(tr("Labels from:"), this));
    sourceRow->addWidget(CodeListRadio);
    sourceRow->addWidget(TableRadio);
    sourceRow->addStretch(1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 6, 8);
    root->setSpacing(6);
    root->addLayout(sourceRow);
    root->addWidget(m_pages, 1);
    // The window starts at 540×450 unless its layout needs more room.
    resize(QSize(540, 450).expandedTo(minimumSizeHint()));

    // One open and one save dialog serve the code list and the script.
    const QStringList filters = {tr("Text files (*.txt)"), tr("All files (*)")};
    m_openDialog = new QFileDialog(this);
    m_openDialog->setObjectName(QStringLiteral("OpenDialog"));
    m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_openDialog->setFileMode(QFileDialog::ExistingFile);
    m_saveDialog = new QFileDialog(this);
    m_saveDialog->setObjectName(QStringLiteral("SaveDialog"));
    m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
    m_saveDialog->setFileMode(QFileDialog::AnyFile);
    // Both dialogs list text files first, and both add .txt to a name typed without a suffix.
    for (QFileDialog* d : {m_openDialog, m_saveDialog}) {
        d->setNameFilters(filters);
        d->setDefaultSuffix(QStringLiteral("txt"));
    }

    // Each handler runs inside guarded, so an exception it throws is handed to showingErrors
    // instead of leaving the slot.
    connect(LoadFileBt, &QToolButton::clicked, this, [this] { guarded([this] { loadFileBtClick(); }); });
    connect(SaveFileBt, &QToolButton::clicked, this, [this] { guarded([this] { saveFileBtClick(); }); });
    connect(AddCodeBt, &QToolButton::clicked, this, [this] { guarded([this] { addCodeBtClick(); }); });
    connect(EditCodeBt, &QToolButton::clicked, this, [this] { guarded([this] { editCodeBtClick(); }); });
    connect(DeleteCodeBt, &QToolButton::clicked, this, [this] { guarded([this] { deleteCodeBtClick(); }); });
    // Each template button's line is put into the script by insertTemplate.
    const std::pair<QPushButton*, const char*> templates[] = {
        {SequenceBt, "seq <repeat> <from> <to> (+step|-step)"},
        {ConstantBt, "con <\"datum\">"},
        {RandomBt, "ran <repeat> <from> <to>"},
        {DatetimeBt, "dat <repeat> <\"dt_format\">"},
        {TextFileBt, "txt <repeat> <\"file\">"},
        {CsvFileBt, "csv <repeat> <\"file\"> <column> (semicolon|coma|tab)"},
        {BlankBt, "bnk <repeat> <blank_every>"},
        {NumberBt, "num <num_of_codes>"},
    };
    for (const auto& [button, text] : templates) {
        const QString line = QString::fromUtf8(text);
        // line is captured by value, so each connection keeps its own template text after the loop
        // ends.
        connect(button, &QPushButton::clicked, this, [this, line] { guarded([this, line] { insertTemplate(line); }); });
    }
    connect(LoadGenBt, &QToolButton::clicked, this, [this] { guarded([this] { loadGenBtClick(); }); });
    connect(SaveGenBt, &QToolButton::clicked, this, [this] { guarded([this] { saveGenBtClick(); }); });
    connect(ClearGenBt, &QToolButton::clicked, this, [this] { guarded([this] { clearGenBtClick(); }); });
    connect(HelpBt, &QPushButton::clicked, this, [this] { guarded([this] { helpBtClick(); }); });
    connect(ExamplesBt, &QPushButton::clicked, this, [this] { guarded([this] { examplesBtClick(); }); });
    connect(GenerateBt, &QPushButton::clicked, this, [this] { guarded([this] { generateBtClick(); }); });
    connect(GenMemo, &QPlainTextEdit::textChanged, this, &DataSourceWindow::genMemoChange);
    // Any change of the list makes it "changed" until it is loaded or saved.
    const auto listChanged = [this] { m_listChanged = true; };
    // These connect to the same four signals as the m_listFile lambda above, and both lambdas run
    // on each change.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, listChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, listChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, listChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this, listChanged);
    // Editing the script hides the warnings left by the previous run.
    connect(GenMemo, &QPlainTextEdit::textChanged, this, [this] { showGeneratorWarnings({}); });
    connect(NumberEdit, &QLineEdit::textChanged, this, &DataSourceWindow::numberEditChange);
    // TableRadio toggles both on and off, so every switch of source changes the page and emits
    // sourceChanged once.
    connect(TableRadio, &QRadioButton::toggled, this, [this](bool table) {
        m_pages->setCurrentIndex(table ? 1 : 0);
        emit sourceChanged();
    });
    // A table opened is the source from then on.
    connect(TableSourcePage, &TablePage::tableChanged, this, [this] {
        // Checking TableRadio fires the toggled handler, which emits sourceChanged. The else
        // branch covers an empty file name or a table already chosen, so each table change emits
        // exactly one sourceChanged.
        if (!TableSourcePage->file().isEmpty() && !TableRadio->isChecked())
            TableRadio->setChecked(true);  // says sourceChanged itself
        else
            emit sourceChanged();
    });

    // formCreate runs last, once every widget it touches exists.
    formCreate();
}

DataSourceWindow::~DataSourceWindow() = default;

void DataSourceWindow::formCreate()
{
    // Forgetting the last file names means the first open and save dialogs preselect nothing; the
    // calls that follow set the buttons for an empty list and an empty script.
    m_lastDatFile.clear();
    m_lastGenFile.clear();
    refreshListState();
    genMemoChange();
}

// This is a reference into the model's own list, and it includes empty codes, unlike
// printableCodes.
const QStringList& DataSourceWindow::codes() const
{
    return m_model->codes();
}

QStringList DataSourceWindow::printableCodes() const
{
    // Empty codes are left out, so the result can be shorter than codeCount(); the reserve is
    // sized for the full count.
    QStringList result;
    result.reserve(m_model->count());
    for (const QString& code : m_model->codes())
        if (!code.isEmpty())
            result.append(code);
    return result;
}

int DataSourceWindow::codeCount() const
{
    return m_model->count();
}

GeneratorHelpWindow* DataSourceWindow::helpForm() const
{
    return m_helpForm.data();
}

bool DataSourceWindow::tableChosen() const
{
    return TableRadio->isChecked();
}

// The two radios share a parent and exclude each other. Checking one therefore unchecks the other,
// and a change of TableRadio switches the page.
void DataSourceWindow::chooseTable(bool table)
{
    (table ? TableRadio : CodeListRadio)->setChecked(true);
}

void DataSourceWindow::clearCodes()
{
    // Only the model is cleared here. The buttons and the count panel stay as they are until the
    // next refreshListState.
    m_model->clear();
}

void DataSourceWindow::guarded(const std::function<void()>& body)
{
    showingErrors(this, body);
}

void DataSourceWindow::refreshListState()
{
    // Example: with n = 0, Delete, Edit and Save are disabled and the panel is hidden; n = 1 shows
    // "1 code" and n = 5 shows "5 codes". The panel is never shown from here, only from
    // dataListMouseEnter.
    const int n = m_model->count();
    DeleteCodeBt->setEnabled(n > 0);
    EditCodeBt->setEnabled(n > 0);
    SaveFileBt->setEnabled(n > 0);
    m_codesPanelTag = n;
    CodesPanel->setText((n == 1 ? tr("%1 code") : tr("%1 codes")).arg(n));
    if (n == 0)
        CodesPanel->hide();
    emit countChanged(n);
}

// Returns (column, line), both counting from 1. x is the position of the selection end within its
// text block, and y is the block of the selection start. A caret at the start of the third
// paragraph gives (1, 3), which insertTemplate takes as the start of a line.
QPoint DataSourceWindow::getGenCaret() const
{
    const QTextCursor c = GenMemo->textCursor();
    const QTextBlock endBlock = GenMemo->document()->findBlock(c.selectionEnd());
    const QTextBlock startBlock = GenMemo->document()->findBlock(c.selectionStart());
    return QPoint(c.selectionEnd() - endBlock.position() + 1, startBlock.blockNumber() + 1);
}

// --- showing and closing -------------------------------------------------------------------

void DataSourceWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show caused by the program reseeds m_random; a spontaneous show from the window
    // system keeps the current sequence.
    if (!event->spontaneous())
        formShow();
}

void DataSourceWindow::formShow()
{
    m_random.seedFromClock();
}

void DataSourceWindow::closeEvent(QCloseEvent* event)
{
    // A close is never refused; it only closes the help window along with this one.
    formCloseQuery();
    event->accept();
}

void DataSourceWindow::hideEvent(QHideEvent* event)
{
    // Hidden by the close box, Escape or the program: the help window goes with it.
    QDialog::hideEvent(event);
    // A spontaneous hide, one coming from the window system, leaves the help window open.
    if (!event->spontaneous())
        formCloseQuery();
}

void DataSourceWindow::formCloseQuery()
{
    if (m_helpForm)
        m_helpForm->close();
}

// --- the code list -------------------------------------------------------------------------

QString DataSourceWindow::chooseFile(QFileDialog* dialog, QString& lastFile)
{
    // The dialog preselects the last file chosen for this purpose. On cancel or an empty selection
    // the result is empty and lastFile and m_lastDir stay as they were; otherwise both are
    // updated, and m_lastDir later serves as the generator's base folder.
    if (!lastFile.isEmpty())
        dialog->selectFile(lastFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    lastFile = dialog->selectedFiles().constFirst();
    m_lastDir = QFileInfo(lastFile).absolutePath();
    return lastFile;
}

void DataSourceWindow::loadCodeListFile(const QString& path)
{
    TextFileContent content = readTextFile(path);
    m_model->setCodes(std::move(content.lines));
    // The encoding that was read is kept for writing either the list or the script later.
    m_encoding = content.encoding;
    // These flags are set after setCodes, because any change signal the model sends while taking
    // the codes would otherwise leave m_listFile cleared and the list marked changed.
    m_listChanged = false;
    m_listFile = path;
}

void DataSourceWindow::saveCodeListFile(const QString& path)
{
    // The flags change only after writeLinesFile returns, so a write that throws leaves the list
    // marked changed.
    writeLinesFile(path, m_model->codes(), m_encoding);
    m_listFile = path;
    m_listChanged = false;
}

bool DataSourceWindow::askToSave(const QString& what, const std::function<bool()>& save)
{
    const auto answer = askSaveDiscardCancel(this, tr("%1 was changed and not saved. Save it first?").arg(what));
    // Discard lets the caller go on without saving. Save lets it go on only if save() returns
    // true, and any other answer stops it.
    if (answer == QMessageBox::Discard)
        return true;
    return answer == QMessageBox::Save && save();
}

bool DataSourceWindow::keepCodeListSafe()
{
    // An empty list, or one unchanged since it was loaded or saved, needs no question.
    if (m_model->count() == 0 || !m_listChanged)
        return true;
    const int n = m_model->count();
    // The save callback returns false when its dialog is cancelled, so cancelling the save also
    // stops the action that asked.
    return askToSave((n == 1 ? tr("The code list (%1 entry)") : tr("The code list (%1 entries)")).arg(n), [this] {
        const QString file = chooseFile(m_saveDialog, m_lastDatFile);
        if (!file.isEmpty())
            saveCodeListFile(file);
        return !file.isEmpty();
    });
}

bool DataSourceWindow::keepScriptSafe()
{
    // This uses the editor's modified flag, which loadScriptFile and saveScriptFile reset. An
    // empty script is never asked about.
    if (GenMemo->document()->isEmpty() || !GenMemo->document()->isModified())
        return true;
    return askToSave(tr("The generator script"), [this] {
        const QString file = chooseFile(m_saveDialog, m_lastGenFile);
        if (!file.isEmpty())
            saveScriptFile(file);
        return !file.isEmpty();
    });
}

void DataSourceWindow::loadFileBtClick()
{
    // The list state is refreshed however the load ends.
    const auto refresh = qScopeGuard([this] { refreshListState(); });
    // The scope guard above refreshes the list state even when this returns early or a read
    // throws.
    if (!keepCodeListSafe())
        return;
    if (const QString file = chooseFile(m_openDialog, m_lastDatFile); !file.isEmpty())
        loadCodeListFile(file);
}

void DataSourceWindow::saveFileBtClick()
{
    if (const QString file = chooseFile(m_saveDialog, m_lastDatFile); !file.isEmpty())
        saveCodeListFile(file);
}

void DataSourceWindow::addCodeBtClick()
{
    bool ok = false;
    const QString code =
        QInputDialog::getText(this, tr("Add code..."), tr("Enter code:"), QLineEdit::Normal, QString(), &ok);
    // A cancelled dialog or empty text adds nothing. Otherwise the new last row becomes current,
    // is the only row selected, and is scrolled into view.
    if (ok && !code.isEmpty()) {
        m_model->append({code});
        const QModelIndex added = m_model->index(m_model->count() - 1);
        DataList->selectionModel()->setCurrentIndex(added, QItemSelectionModel::ClearAndSelect);
        DataList->scrollTo(added);
    }
    refreshListState();
}

void DataSourceWindow::editCodeBtClick()
{
    // This works on the current row, not the whole selection. With no current row nothing happens
    // and the list state is not refreshed.
    const QModelIndex current = DataList->currentIndex();
    if (!current.isValid())
        return;
    bool ok = false;
    const QString code = QInputDialog::getText(this, tr("Edit code..."), tr("Modify code:"),
                                               QLineEdit::Normal, m_model->codes().at(current.row()), &ok);
    // Empty text keeps the old code, so a code cannot be blanked here.
    if (ok && !code.isEmpty())
        m_model->setCode(current.row(), code);
    refreshListState();
}

void DataSourceWindow::deleteCodeBtClick()
{
    qsizetype selected = 0;
    const auto runs = selectedRuns(DataList, &selected);
    QString question;
    // With nothing selected, both the question and the action cover the whole list. For example,
    // three selected rows ask about "3 codes", while none ask to erase everything.
    if (selected == 1)
        question = tr("The selected code will be deleted, are you sure you want to continue?");
    else if (selected > 1)
        question = tr("%1 codes will be deleted, are you sure you want to continue?").arg(selected);
    else
        question = tr("The entire data list will be erased, are you sure you want to continue?");
    if (askYesNo(this, tr("Confirm"), question)) {
        // removeRanges receives the runs exactly as selectedRuns built them.
        if (selected > 0)
            m_model->removeRanges(runs);
        else
            m_model->clear();
    }
    refreshListState();
}

void DataSourceWindow::dataListKeyDown()
{
    // The Delete key acts as the Delete button, also while that button is disabled.
    guarded([this] { deleteCodeBtClick(); });
}

void DataSourceWindow::dataListMouseEnter()
{
    // The count panel appears only for a non-empty list, and refreshListState hides it when the
    // list empties.
    if (m_model->count() > 0)
        CodesPanel->show();
}

void DataSourceWindow::dataListMouseLeave()
{
    CodesPanel->hide();
}

bool DataSourceWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DataList) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Delete and Paste return true, so the list view itself never receives these keys.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
                dataListKeyDown();
                return true;
            }
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                // A paste adds the clipboard's text to the end of the list through pasteCodes.
                guarded([this] { pasteCodes(QApplication::clipboard()->text()); });
                return true;
            }
            break;
        case QEvent::Move:
        case QEvent::Resize: {
            const QRect list = DataList->geometry();
            // Keeps the 96×18 panel in the list's lower right, 18 px in from its right edge with
            // its top 22 px above its bottom. A list whose geometry ends at right 300 and bottom
            // 400 puts the panel at (186, 378), and since both share a parent the coordinates
            // agree.
            CodesPanel->setGeometry(list.right() - 18 - 96, list.bottom() - 22, 96, 18);
            break;
        }
        // The panel lets the mouse pass through, so hovering it does not count as leaving the
        // list.
        case QEvent::Enter: dataListMouseEnter(); break;
        case QEvent::Leave: dataListMouseLeave(); break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- the script ----------------------------------------------------------------------------

void DataSourceWindow::insertTemplate(const QString& text)
{
    QTextCursor c = GenMemo->textCursor();
    if (getGenCaret().x() > 1) {
        // Not at the start of a line: the template goes to the end of the script, after one
        // empty line (a line end already closing the script counts as the first one).
        c.clearSelection();
        c.movePosition(QTextCursor::End);
        const QString script = GenMemo->toPlainText();
        c.insertText(script.endsWith(u'\n') ? QStringLiteral("\n") : QStringLiteral("\n\n"));
    }
    // At the start of a line this replaces any selection with the template; after the branch
    // above, the cursor is at the end of the script. Example: the script "seq 1 1 9" with the
    // caret at its end gets "\n\n" and then the template, leaving one empty line between them.
    c.insertText(text);
    GenMemo->setTextCursor(c);
    // The cursor is left after the inserted text and the focus moves to the editor, so typing can
    // go on there.
    GenMemo->setFocus();
}

void DataSourceWindow::loadScriptFile(const QString& path)
{
    const TextFileContent content = readTextFile(path);
    // Lines are joined with \n whatever line ends the file had. The modified flag is reset after
    // setPlainText, so keepScriptSafe treats the script as saved.
    GenMemo->setPlainText(content.lines.join(u'\n'));
    GenMemo->document()->setModified(false);
    m_encoding = content.encoding;
}

void DataSourceWindow::saveScriptFile(const QString& path)
{
    // Line ends are written as \r\n, using the encoding from the last file loaded, whether that
    // was a list or a script.
    writeTextFile(path, GenMemo->toPlainText().replace(u'\n', QStringLiteral("\r\n")), m_encoding);
    GenMemo->document()->setModified(false);
}

void DataSourceWindow::loadGenBtClick()
{
    // Cancelling the question or the dialog leaves the script as it was.
    if (!keepScriptSafe())
        return;
    if (const QString file = chooseFile(m_openDialog, m_lastGenFile); !file.isEmpty())
        loadScriptFile(file);
}

void DataSourceWindow::saveGenBtClick()
{
    if (const QString file = chooseFile(m_saveDialog, m_lastGenFile); !file.isEmpty())
        saveScriptFile(file);
}

void DataSourceWindow::clearGenBtClick()
{
    if (!keepScriptSafe())
        return;
    GenMemo->clear();
    genMemoChange();
}

void DataSourceWindow::genMemoChange()
{
    // Only the script decides these states; the number box text never enables Generate.
    const bool hasScript = !GenMemo->document()->isEmpty();
    GenerateBt->setEnabled(hasScript);
    ClearGenBt->setEnabled(hasScript);
    SaveGenBt->setEnabled(hasScript);
}

void DataSourceWindow::numberEditChange()
{
    genMemoChange();
}

void DataSourceWindow::openHelp(int page)
{
    // Only one help window exists at a time. An existing one is raised and activated, otherwise a
    // new one is created with this window as its parent, and the page is selected in both cases.
    if (m_helpForm) {
        m_helpForm->raise();
        m_helpForm->activateWindow();
    } else {
        m_helpForm = new GeneratorHelpWindow(this);
        m_helpForm->show();
    }
    m_helpForm->selectPage(page);
}

void DataSourceWindow::showGeneratorWarnings(const QStringList& warnings)
{
    // An empty list clears the label and its tip and hides the label; editing the script calls
    // this with none.
    if (warnings.isEmpty()) {
        GenMsgLabel->clear();
        GenMsgLabel->setToolTip(QString());
        GenMsgLabel->hide();
        return;
    }
    // The first one in the line, every one in its tip.
    QString line = tr("Warning: %1").arg(warnings.constFirst());
    // Example: the warnings "a", "b", "c" give "3 warnings. Warning: a", cut with an ellipsis to
    // the editor's width, while the tip lists all three, one per line.
    if (warnings.size() > 1)
        line = tr("%1 warnings.").arg(warnings.size()) + QLatin1Char(' ') + line;
    GenMsgLabel->setText(GenMsgLabel->fontMetrics().elidedText(line, Qt::ElideRight, GenMemo->width()));
    GenMsgLabel->setToolTip(warnings.join(u'\n'));
    GenMsgLabel->show();
}

void DataSourceWindow::chooseCodeListFile()
{
    // This runs the same steps as the Load button, including the unsaved-list question, but
    // outside guarded, so an error it throws reaches the caller.
    loadFileBtClick();
}

void DataSourceWindow::pasteCodes(const QString& text)
{
    // One code a line; line ends of any system; a last line end adds no empty entry.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    // Example: "a\r\nb\n" splits into "a", "b", "" and the trailing empty piece is dropped. Empty
    // text gives one empty piece, which leaves nothing, so the method returns. Empty lines inside
    // the text stay as empty codes.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return;
    // The first pasted row becomes current and is scrolled into view.
    const int first = m_model->count();
    m_model->append(std::move(lines));
    const QModelIndex added = m_model->index(first);
    DataList->selectionModel()->setCurrentIndex(added, QItemSelectionModel::ClearAndSelect);
    DataList->scrollTo(added);
    refreshListState();
}

void DataSourceWindow::clearCodeListAsking()
{
    // An empty list is left alone, with no question and no state refresh.
    if (m_model->count() == 0)
        return;
    if (askYesNo(this, tr("Confirm"), tr("The entire data list will be erased, are you sure you want to continue?")))
        m_model->clear();
    refreshListState();
}

void DataSourceWindow::showGeneratorHelp()
{
    // This and the Help button open the same page; Examples opens ExamplePage.
    openHelp(SeqPage);
}

void DataSourceWindow::helpBtClick()
{
    openHelp(SeqPage);
}

void DataSourceWindow::examplesBtClick()
{
    openHelp(ExamplePage);
}

void DataSourceWindow::generateBtClick()
{
    // The script's lines as typed; the editor's wrapping of long lines plays no part.
    const QStringList lines = GenMemo->toPlainText().split(u'\n');
    // The options are copied, so filling in baseDir with the last folder chosen in a file dialog
    // leaves m_genOptions unchanged.
    GeneratorOptions options = m_genOptions;
    if (options.baseDir.isEmpty())
        options.baseDir = m_lastDir;
    // The list state is refreshed however the run ends, before a failure is shown.
    const auto refresh = qScopeGuard([this] { refreshListState(); });
    QStringList entries;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const GeneratorResult result = [&] {
        // The wait cursor is restored inside this lambda, even if runGenerator throws.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        return runGenerator(lines, NumberEdit->text(), entries, m_random, options);
    }();
    // The num command may rewrite the number box, and setting its text runs numberEditChange.
    if (result.numberText)
        NumberEdit->setText(*result.numberText);
    // Entries are appended and warnings shown whether or not the run succeeded; only after that is
    // a failure thrown, for guarded to report.
    m_model->append(std::move(entries));
    showGeneratorWarnings(result.warnings);
    if (!result.ok())
        throw Error(result.error);
}

} // namespace ostrilo
