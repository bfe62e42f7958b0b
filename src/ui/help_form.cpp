/*
 * Builds the generator help window. Checkable tool buttons in a grid act as tabs; each button's id
 * in the exclusive QButtonGroup is its page index in a QStackedWidget, so a click selects the page
 * directly. Each command page holds one plain-text label, whose text is set from helpPageText at
 * every show the program asks for; the DAT page adds a link to the specifier list below its label.
 * The examples page has links that write an example script into the owning data source window and
 * click its Generate button. Each time it is shown, the window places itself at the top right of
 * its screen's free area.
 */
#include "ui/help_form.h"

#include "ui/data_form.h"
#include "datasource/help_texts.h"
#include "ui/click_label.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace ostrilo {
namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 430;
constexpr int kTabWidth = 68;
constexpr int kTabHeight = 20;
// 350 / 68 gives 5 tabs per row, so page indexes 0 to 4 fill the first row and the following ones
// the second.
constexpr int kTabsPerRow = kWidth / kTabWidth;
// Distance of the window from the top right corner of the screen.
constexpr int kScreenGap = 5;

// Labels show their lines with "\n"; the texts keep the CR LF line breaks of the product.
QString displayed(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The page of each tab and the label of each command page, with their object names.
const std::pair<QWidget* GeneratorHelpWindow::*, const char*> kPages[kHelpPageCount] = {
    {&GeneratorHelpWindow::SeqTab, "SeqTab"}, {&GeneratorHelpWindow::ConTab, "ConTab"}, {&GeneratorHelpWindow::RanTab, "RanTab"},
    {&GeneratorHelpWindow::DatTab, "DatTab"}, {&GeneratorHelpWindow::TxtTab, "TxtTab"}, {&GeneratorHelpWindow::CsvTab, "CsvTab"},
    {&GeneratorHelpWindow::BnkTab, "BnkTab"}, {&GeneratorHelpWindow::NumTab, "NumTab"}, {&GeneratorHelpWindow::ExampleTab, "ExampleTab"},
};
// Sized NumPage + 1 so that it can be indexed by page number up to NumPage; the examples page
// after it has no label.
const std::pair<QLabel* GeneratorHelpWindow::*, const char*> kCommandLabels[NumPage + 1] = {
    {&GeneratorHelpWindow::SeqLabel, "SeqLabel"}, {&GeneratorHelpWindow::ConLabel, "ConLabel"},
    {&GeneratorHelpWindow::RanLabel, "RanLabel"}, {&GeneratorHelpWindow::DatLabel, "DatLabel"},
    {&GeneratorHelpWindow::TxtLabel, "TxtLabel"}, {&GeneratorHelpWindow::CsvLabel, "CsvLabel"},
    {&GeneratorHelpWindow::BnkLabel, "BnkLabel"}, {&GeneratorHelpWindow::NumLabel, "NumLabel"},
};

QLabel* pageLabel(const char* name, QWidget* page)
{
    auto* label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);  // "&" stays itself, "<" starts no markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A line wider than the page continues below instead of being cut off (fonts differ in width).
    label->setWordWrap(true);
    return label;
}

} // namespace

// Parented to the data source window, which owns it. WA_DeleteOnClose deletes it on close, and the
// QPointer the data window keeps then turns null.
GeneratorHelpWindow::GeneratorHelpWindow(DataSourceWindow* dataForm)
    : QWidget(dataForm, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_dataForm(dataForm)
{
    setObjectName(QStringLiteral("GenHelpForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Data generator, quick overview of commands"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(kWidth, kHeight);

    // The tabs stand in several rows above the pages.
    m_tabs = new QButtonGroup(this);
    // Checking one tab unchecks the one checked before, so exactly one tab shows as chosen once
    // selectPage has run.
    m_tabs->setExclusive(true);
    auto* tabs = new QGridLayout;
    tabs->setContentsMargins(2, 2, 2, 0);
    tabs->setSpacing(0);
    for (int page = 0; page < kHelpPageCount; ++page) {
        auto* tab = new QToolButton(this);
        tab->setObjectName(helpPageCaption(page) + QStringLiteral("TabButton"));
        // Every tab takes its text from helpPageCaption except the examples tab, which reads
        // "EXAMPLES"; object names use the caption in all cases.
        tab->setText(page == ExamplePage ? tr("EXAMPLES") : helpPageCaption(page));
        tab->setCheckable(true);
        tab->setAutoRaise(false);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tab->setMinimumSize(kTabWidth, kTabHeight);
        // The row is page / 5 and the column is page % 5; for example page 7 lands in row 1,
        // column 2.
        tabs->addWidget(tab, page / kTabsPerRow, page % kTabsPerRow);
        // The id equals the page index; the idClicked connection at the end of the constructor
        // hands it unchanged to setCurrentIndex.
        m_tabs->addButton(tab, page);
    }
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(tabs);
    column->addWidget(PageControl, 1);

    // The pages are added in kPages order, so each page's index in the stack equals its position
    // in kPages, which is the numbering the tabs and selectPage use.
    for (const auto& [member, name] : kPages) {
        this->*member = new QWidget(PageControl);
        (this->*member)->setObjectName(QLatin1String(name));
        PageControl->addWidget(this->*member);
    }

    // Command pages: one label filling the page; the DAT page adds the specifier link below it.
    for (int page = SeqPage; page <= NumPage; ++page) {
        // kPages and kCommandLabels share the page index, so the page made by the loop above
        // receives its own label.
        QWidget* pageWidget = this->*kPages[page].first;
        const auto& [member, name] = kCommandLabels[page];
        this->*member = pageLabel(name, pageWidget);
        auto* layout = new QVBoxLayout(pageWidget);
        layout->setContentsMargins(4, 2, 4, 4);
        // Only the DAT label gets no stretch, which leaves room for the spacing, the link and the
        // closing stretch added below.
        layout->addWidget(this->*member, page == DatPage ? 0 : 1);
    }

    SpecifiersLabel = new ClickLabel(tr("See all date/time specifiers"), DatTab);
    SpecifiersLabel->setObjectName(QStringLiteral("SpecifiersLabel"));
    SpecifiersLabel->setLinkStyle();
    SpecifiersLabel->setAlignment(Qt::AlignCenter);
    SpecifiersLabel->setMinimumWidth(160);
    // The cast holds because the command-page loop gave DatTab a QVBoxLayout.
    auto* datLayout = static_cast<QVBoxLayout*>(DatTab->layout());
    datLayout->addSpacing(12);
    datLayout->addWidget(SpecifiersLabel, 0, Qt::AlignHCenter);
    datLayout->addStretch(1);
    connect(SpecifiersLabel, &ClickLabel::clicked, this, &GeneratorHelpWindow::specifiersLabelClick);

    // Examples page: a note, then the five links.
    auto* exampleLayout = new QVBoxLayout(ExampleTab);
    exampleLayout->setContentsMargins(12, 12, 12, 12);
    auto* note =
        new QLabel(tr("The following examples will be inserted and executed in the Data generator"), ExampleTab);
    note->setObjectName(QStringLiteral("ExampleNoteLabel"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    exampleLayout->addWidget(note);
    exampleLayout->addSpacing(12);
    for (int tag = 1; tag <= kExampleCount; ++tag) {
        auto* link = new ClickLabel(tr("EXAMPLE %1").arg(tag), ExampleTab);
        link->setObjectName(QStringLiteral("Example%1Label").arg(tag));
        // The lambda below passes the number directly; the "Tag" property only records it on the
        // link.
        link->setProperty("Tag", tag);
        link->setLinkStyle();
        exampleLayout->addWidget(link, 0, Qt::AlignLeft);
        connect(link, &ClickLabel::clicked, this, [this, tag] { exampleLabelClick(tag); });
        ExampleLabels << link;
    }
    exampleLayout->addStretch(1);

    // A tab click only changes the page. selectPage does both, for changes made in code.
    connect(m_tabs, &QButtonGroup::idClicked, PageControl, &QStackedWidget::setCurrentIndex);
    selectPage(SeqPage);
}

void GeneratorHelpWindow::selectPage(int page)
{
    // A page number out of range is ignored and leaves the current page as it is.
    if (page < 0 || page >= kHelpPageCount)
        return;
    m_tabs->button(page)->setChecked(true);
    PageControl->setCurrentIndex(page);
}

int GeneratorHelpWindow::currentPage() const
{
    return PageControl->currentIndex();
}

void GeneratorHelpWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when the window is restored; only
    // shows the program requests place the window and set the texts.
    if (!event->spontaneous())
        formShow();
}

void GeneratorHelpWindow::formShow()
{
    placeAtTopRight();
    // The window's frame is known only once the window manager has framed it: placed again then,
    // so that its title bar too is on the screen.
    QTimer::singleShot(0, this, &GeneratorHelpWindow::placeAtTopRight);
    // The command texts are set at every show rather than once in the constructor.
    for (int page = SeqPage; page <= NumPage; ++page)
        (this->*kCommandLabels[page].first)->setText(displayed(helpPageText(page)));
}

void GeneratorHelpWindow::placeAtTopRight()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect free = s->availableGeometry();
    const QSize frame = frameGeometry().size();
    // For example, with a free area spanning x 0 to 1919 and a frame 356 wide, x = 1920 − 356 − 5
    // = 1559. std::max keeps the left edge on the screen when the frame is wider than the free
    // area.
    const int x = std::max(free.left(), free.right() + 1 - frame.width() - kScreenGap);
    const int y = free.top() + kScreenGap;
    move(x, y);  // the frame's top-left corner
}

void GeneratorHelpWindow::specifiersLabelClick()
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), displayed(dateTimeSpecifiers()),
                    QMessageBox::Ok, this);
    // Plain text, so the specifier list's characters appear literally instead of being read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void GeneratorHelpWindow::exampleLabelClick(int tag)
{
    // The example replaces the script and the list: nothing unsaved goes without a question.
    if (!m_dataForm->keepScriptSafe() || !m_dataForm->keepCodeListSafe())
        return;
    m_dataForm->GenMemo->setPlainText(displayed(exampleScript(tag)));
    // Every example runs with NumberEdit set to 200, whatever it held before.
    m_dataForm->NumberEdit->setText(QStringLiteral("200"));
    // clearCodes leaves the list buttons and the count panel as they were; the Generate click that
    // follows is what runs the script.
    m_dataForm->clearCodes();
    // click() emits the button's signals just as a user's click would, so the data window's own
    // Generate handler runs.
    m_dataForm->GenerateBt->click();
}

} // namespace ostrilo
