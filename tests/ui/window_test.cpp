// The windows as a new user meets them: laid out at every size from the first 700 × 600 to a
// full 2560 × 1440 screen (and at twice the scale, see tests/CMakeLists.txt) with nothing cut,
// overlapping or squeezed; dialogs wholly on screen; every control reachable and named for a
// screen reader; the menus with their standard keys; German and French complete; and the small
// things: pasting and dropping codes, jobs and products, the first label and a vanished printer
// at start, no second question after saving a job, no silent replacing of an own product.
#include "ui/main_form.h"

#include "common/fake_printers.h"
#include "job/job_file.h"
#include "job/label_template.h"
#include "job/template_catalog.h"
#include "sheet/readiness.h"
#include "sheet/run_codes.h"
#include "ui/about_form.h"
#include "ui/data_form.h"
#include "ui/help_form.h"
#include "ui/modal_answer.h"
#include "ui/notice_bar.h"
#include "ui/printer_panels.h"
#include "ui/product_form.h"
#include "ui/readiness_question.h"
#include "ui/table_page.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace ostrilo;
using namespace ostrilo::test;


namespace {

QString describe(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        name += QStringLiteral(" \"%1\"").arg(b->text());
    else if (auto* l = qobject_cast<const QLabel*>(w))
        name += QStringLiteral(" \"%1\"").arg(l->text().left(30));
    return name;
}

// The faults of the layout under `parent`: a visible child outside its parent, overlapping a
// visible sibling, or smaller than its minimumSizeHint. Hidden widgets, the contents of scroll
// areas, the pages a stack does not show, floating panels and pictures laid behind others
// ("backdrop") are left aside, as are the inner parts of Qt's own compound widgets.
void layoutFaults(const QWidget* parent, QStringList& faults)
{
    if (auto* scroll = qobject_cast<const QScrollArea*>(parent); scroll && scroll->widget()) {
        // What scrolls may be longer than its view, never cut at the side.
        const QWidget* contents = scroll->widget();
        if (contents->width() < contents->minimumSizeHint().width())
            faults << QStringLiteral("%1 is cut at the side: %2 of %3").arg(describe(contents))
                          .arg(contents->width()).arg(contents->minimumSizeHint().width());
        layoutFaults(contents, faults);
        return;
    }
    if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QComboBox*>(parent)
        || qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QMenuBar*>(parent))
        return;
    QList<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible() || qobject_cast<const FloatingPanel*>(w)
            || w->property("backdrop").toBool() || w->objectName() == QLatin1String("MsgPanel"))
            continue;
        shown << w;
    }
    const QRect room = parent->rect();
    for (const QWidget* w : shown) {
        if (!room.contains(w->geometry()))
            faults << QStringLiteral("%1 lies outside %2: (%3,%4 %5x%6) in %7x%8")
                          .arg(describe(w), describe(parent))
                          .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                          .arg(room.width()).arg(room.height());
        const QSize hint = w->minimumSizeHint();
        if (hint.isValid() && (w->width() < hint.width() || w->height() < hint.height()))
            faults << QStringLiteral("%1 is %2x%3, smaller than its minimum %4x%5")
                          .arg(describe(w)).arg(w->width()).arg(w->height()).arg(hint.width()).arg(hint.height());
        for (const QWidget* other : shown)
            if (other < w && other->geometry().intersects(w->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(describe(w), describe(other));
        layoutFaults(w, faults);
    }
}

QStringList layoutFaults(const QWidget& window)
{
    QStringList faults;
    layoutFaults(&window, faults);
    return faults;
}

// The visible controls a user can tab to that a screen reader has no name for (neither their
// own nor a buddy label's).
QStringList unnamedControls(QWidget& window)
{
    QStringList unnamed;
    QList<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(&window)};
    while (!todo.isEmpty()) {
        QAccessibleInterface* iface = todo.takeLast();
        if (!iface)
            continue;
        for (int i = 0; i < iface->childCount(); ++i)
            todo << iface->child(i);
        auto* w = qobject_cast<QWidget*>(iface->object());
        if (!w || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QAbstractScrollArea*>(w->parentWidget()) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;  // a scroll area's own parts
        if (iface->text(QAccessible::Name).remove(QLatin1Char('&')).trimmed().isEmpty())
            unnamed << describe(w);
    }
    return unnamed;
}

// Empty when the window's frame lies wholly on the screen's free area, else both rectangles.
std::string offScreen(const QWidget& w, const QScreen* screen)
{
    const QRect free = screen->availableGeometry(), frame = w.frameGeometry();
    if (free.contains(frame))
        return {};
    return QStringLiteral("%1: %2,%3 %4x%5 on %6,%7 %8x%9")
        .arg(w.objectName()).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(free.x()).arg(free.y()).arg(free.width()).arg(free.height()).toStdString();
}

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
        platform = std::make_shared<FakePrinters>(std::vector<FakePrinter>{fakeOfficePrinter(), fakeOfficePrinter("Second")});
        form = makeForm();
    }

    std::unique_ptr<MainWindow> makeForm()
    {
        auto f = std::make_unique<MainWindow>([p = platform] { return std::make_unique<PrinterManager>(p->printers()); });
        f->setRememberedSettings(RememberedSettings(m_dir.filePath(QStringLiteral("settings.ini"))));
        f->setTemplateSources({{m_dir.filePath(QStringLiteral("templates"))}, {}, true});
        data = new DataSourceWindow(f.get());  // the window's, as in the program
        f->setDataSource(data);
        f->show();
        return f;
    }

    template <class W>
    W* child(const char* name)
    {
        W* w = form->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void choosePrinter(const QString& name)
    {
        auto* c = child<QComboBox>("PrintersCombo");
        c->setCurrentIndex(c->findText(name));
        emit c->activated(c->currentIndex());
        QCoreApplication::processEvents();
    }
    QString writeFile(const char* name, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QTemporaryDir m_dir;
    std::shared_ptr<FakePrinters> platform;
    QPointer<DataSourceWindow> data;
    std::unique_ptr<MainWindow> form;
};

} // namespace

TEST_F(Window, LaidOutAtEverySizeWithTheNoticeBarAcrossIt)
{
    choosePrinter(QStringLiteral("Office"));
    child<QPushButton>("PreviewBt")->click();
    EXPECT_EQ(form->size(), QSize(700, 600));
    const QSize sizes[] = {{700, 600}, {800, 600}, {1024, 700}, {1600, 1000}, {2560, 1440}, {700, 600}};
    for (const QSize size : sizes) {
        form->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->size(), size);
        EXPECT_EQ(layoutFaults(*form).join(QLatin1Char(10)).toStdString(), "") << size.width() << "x" << size.height();
        // The preview takes what the settings column leaves.
        const QWidget* column = child<QWidget>("ControlsScroll");
        EXPECT_EQ(child<QWidget>("PrevPanel")->width(), form->width() - column->width());
    }
    // A type whose name is long shows whole.
    auto* type = child<QComboBox>("TypCombo");
    type->setCurrentIndex(type->findText(QStringLiteral("GS1 DataBar Stacked Omnidirectional")));
    ASSERT_GE(type->currentIndex(), 0);
    QCoreApplication::processEvents();
    EXPECT_GE(type->width(), type->sizeHint().width()) << type->currentText().toStdString();

    // The notice bar spans the window with all its buttons and leaves its size free.
    NoticesCheck* notices = form->findChild<NoticesCheck*>();
    notices->showNotice({QStringLiteral("v2"), QStringLiteral("Ostrilo 1.2.0 is available (this is version 1.1.0)."),
                         QStringLiteral("https://example.org/download"), true});
    QCoreApplication::processEvents();
    NoticeBar* bar = notices->bar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), form->width());
    EXPECT_EQ(form->size(), QSize(700, 600));
    for (QWidget* b : std::initializer_list<QWidget*>{bar->LinkBt, bar->DismissBt, bar->CloseBt})
        EXPECT_TRUE(b->isVisible() && bar->rect().contains(b->geometry())) << describe(b).toStdString();
    EXPECT_EQ(layoutFaults(*form).join(QLatin1Char(10)).toStdString(), "");
    form->resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(1200, 800));
    EXPECT_EQ(bar->width(), 1200);
    bar->CloseBt->click();
    EXPECT_EQ(form->size(), QSize(1200, 800));
}

TEST_F(Window, DialogsAndPanelsAreLaidOutAndWhollyOnScreen)
{
    choosePrinter(QStringLiteral("Office"));
    const QScreen* screen = form->screen();
    form->move(screen->availableGeometry().topLeft());
    child<QPushButton>("MoreBt")->click();
    child<QPushButton>("ShowInfoBt")->click();
    for (const char* name : {"MorePanel", "InfoPanel"}) {
        auto* panel = child<QWidget>(name);
        EXPECT_TRUE(form->rect().contains(panel->geometry())) << name;
        EXPECT_EQ(layoutFaults(*panel).join(QLatin1Char(10)).toStdString(), "") << name;
    }

    data->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(offScreen(*data, screen), "");
    EXPECT_EQ(layoutFaults(*data).join(QLatin1Char(10)).toStdString(), "");
    data->ExamplesBt->click();
    GeneratorHelpWindow* help = data->helpForm();
    ASSERT_NE(help, nullptr);
    QTest::qWait(20);
    // At the screen's top right, title bar and all.
    EXPECT_EQ(offScreen(*help, screen), "");
    EXPECT_LE(screen->availableGeometry().right() - help->frameGeometry().right(), 10);
    EXPECT_LE(help->frameGeometry().top() - screen->availableGeometry().top(), 10);
    EXPECT_EQ(layoutFaults(*help).join(QLatin1Char(10)).toStdString(), "");
    data->hide();

    AboutWindow about(AboutSettings::defaults(), form.get());
    about.setNoticesChoice(true, false);
    about.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(offScreen(about, screen), "");
    EXPECT_EQ(layoutFaults(about).join(QLatin1Char(10)).toStdString(), "");
    // The maker's badge is whole.
    EXPECT_TRUE(about.rect().contains(about.MakerImage->geometry()));

    LabelProductWindow products(TemplateCatalog::load({{}, {}, true}), form.get());
    products.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(offScreen(products, screen), "");
    EXPECT_EQ(layoutFaults(products).join(QLatin1Char(10)).toStdString(), "");
}

// With a table as the source: the Fields section in the settings column and the data source
// window's table page, laid out at every size and named for a screen reader.
TEST_F(Window, FieldsSectionAndTablePageAreLaidOutAndNamed)
{
    choosePrinter(QStringLiteral("Office"));
    const QString csv = writeFile("products.csv", "sku;name;price;qty\n400638133393;Sea salt, coarse;0,99;3\n");
    data->TableSourcePage->openFile(csv);
    ASSERT_TRUE(child<QWidget>("FieldsGroup")->isVisible());
    const QSize sizes[] = {{700, 600}, {1024, 700}, {1600, 1000}, {700, 600}};
    for (const QSize size : sizes) {
        form->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(layoutFaults(*form).join(QLatin1Char(10)).toStdString(), "") << size.width() << "x" << size.height();
    }
    EXPECT_EQ(unnamedControls(*form).join(QLatin1Char(10)).toStdString(), "");
    data->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(offScreen(*data, form->screen()), "");
    EXPECT_EQ(layoutFaults(*data).join(QLatin1Char(10)).toStdString(), "");
    EXPECT_EQ(unnamedControls(*data).join(QLatin1Char(10)).toStdString(), "");
    data->hide();
    // The Job menu's "Table..." opens the data source window on its table page.
    data->CodeListRadio->click();
    QMenu* job = form->findChild<QMenu*>(QStringLiteral("JobMenu"));
    ASSERT_NE(job, nullptr);
    QAction* table = job->findChild<QAction*>(QStringLiteral("TableAction"));
    ASSERT_NE(table, nullptr);
    ModalAnswer shown(ModalAnswer::cancel());
    table->trigger();
    EXPECT_TRUE(shown.answered());
    EXPECT_TRUE(data->tableChosen());
}

TEST_F(Window, EveryControlIsNamedAndReachedByTheKeyboard)
{
    choosePrinter(QStringLiteral("Office"));
    EXPECT_EQ(unnamedControls(*form).join(QLatin1Char(10)).toStdString(), "");
    child<QPushButton>("MoreBt")->click();
    child<QPushButton>("ShowInfoBt")->click();
    EXPECT_EQ(unnamedControls(*form).join(QLatin1Char(10)).toStdString(), "");
    data->show();
    data->HelpBt->click();
    EXPECT_EQ(unnamedControls(*data).join(QLatin1Char(10)).toStdString(), "");
    ASSERT_NE(data->helpForm(), nullptr);
    EXPECT_EQ(unnamedControls(*data->helpForm()).join(QLatin1Char(10)).toStdString(), "");
    data->hide();
    AboutWindow about(AboutSettings::defaults(), form.get());
    about.setNoticesChoice(true, false);
    about.show();
    EXPECT_EQ(unnamedControls(about).join(QLatin1Char(10)).toStdString(), "");
    LabelProductWindow products(TemplateCatalog::load({{}, {}, true}), form.get());
    products.show();
    EXPECT_EQ(unnamedControls(products).join(QLatin1Char(10)).toStdString(), "");

    // Tab walks the settings column in reading order, the colour swatches included.
    QStringList order;
    QWidget* w = child<QWidget>("PrintersCombo");
    for (int i = 0; i < 60 && w; ++i, w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            order << w->objectName();
    for (const auto& [before, after] : {std::pair{"PrintersCombo", "PapersCombo"}, {"TypCombo", "HeightEdit"},
                                        {"ModulEdit", "BackColorShape"}, {"BackColorShape", "BarColorShape"},
                                        {"LabelWEdit", "LabelHEdit"}, {"ColsEdit", "RowsEdit"},
                                        {"MarginVEdit", "OpenDataBt"}, {"OpenDataBt", "PreviewBt"},
                                        {"PrintBt", "JobBt"}})
        EXPECT_LT(order.indexOf(QLatin1String(before)), order.indexOf(QLatin1String(after))) << before << " " << after
                                                                                                << order.join(u' ').toStdString();
    // The swatch opens the colour dialog from the keyboard.
    ModalAnswer colour(ModalAnswer::cancel());
    auto* swatch = child<QWidget>("BarColorShape");
    swatch->setFocus();
    QTest::keyClick(swatch, Qt::Key_Space);
    EXPECT_TRUE(colour.answered());
}

TEST_F(Window, MenusCarryMnemonicsAndStandardKeys)
{
    QMenuBar* bar = form->menuBar();
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "P&rinter", "&Help"}));
    for (QMenu* menu : {form->fileMenu(), form->editMenu(), form->viewMenu(), form->printerMenu(), form->helpMenu()})
        for (QAction* a : menu->actions())
            EXPECT_TRUE(a->isSeparator() || a->text().contains(QLatin1Char('&'))) << a->text().toStdString();
    auto keyOf = [](QMenu* menu, const char* text) {
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(text))
                return a->shortcut();
        return QKeySequence();
    };
    EXPECT_EQ(keyOf(form->fileMenu(), "&Open job..."), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(keyOf(form->fileMenu(), "&Save job"), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(keyOf(form->fileMenu(), "&Print all"), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(keyOf(form->fileMenu(), "&Quit"), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(keyOf(form->helpMenu(), "&Generator help"), QKeySequence(QKeySequence::HelpContents));
    EXPECT_EQ(keyOf(form->viewMenu(), "Zoom &in"), QKeySequence(QKeySequence::ZoomIn));

    // Items that need a printer follow its choice; F1 opens the generator help.
    EXPECT_FALSE(form->fileMenu()->findChild<QAction*>(QStringLiteral("PrintAction"))->isEnabled());
    choosePrinter(QStringLiteral("Office"));
    EXPECT_TRUE(form->fileMenu()->findChild<QAction*>(QStringLiteral("PrintAction"))->isEnabled());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_NE(data->helpForm(), nullptr);
}

TEST_F(Window, PastingAndDroppingOpenCodesJobsAndProducts)
{
    // Ctrl+V in the code list and Edit > Paste codes add the clipboard's lines at the end.
    QApplication::clipboard()->setText(QStringLiteral("A1\r\nA2\n|\n"));
    data->show();
    data->DataList->setFocus();
    QTest::keyClick(data->DataList, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(data->codes(), (QStringList{"A1", "A2", "|"}));
    data->hide();
    form->pasteCodes(QStringLiteral("B1\nB2"));
    EXPECT_EQ(data->codes(), (QStringList{"A1", "A2", "|", "B1", "B2"}));
    EXPECT_EQ(child<QLabel>("CodesLabel")->text(), QStringLiteral("5"));
    EXPECT_EQ(form->statusText(), QStringLiteral("2 codes pasted at the end of the list."));

    // A dropped code list, after the question about the changed list.
    const QString codes = writeFile("codes.txt", "X1\nX2\nX3\n");
    {
        ModalAnswer discard(ModalAnswer::press(QMessageBox::Discard));
        form->openDroppedFile(codes);
        EXPECT_TRUE(discard.answered());
    }
    EXPECT_EQ(data->codes(), (QStringList{"X1", "X2", "X3"}));

    // A dropped job.
    choosePrinter(QStringLiteral("Office"));
    child<QLineEdit>("LabelWEdit")->setText(QStringLiteral("51"));
    const QString job = m_dir.filePath(QStringLiteral("dropped.ostrilo"));
    form->saveJobFile(job);
    child<QLineEdit>("LabelWEdit")->setText(QStringLiteral("60"));
    form->openDroppedFile(job);
    EXPECT_EQ(child<QLineEdit>("LabelWEdit")->text(), QStringLiteral("51"));

    // A dropped label product file.
    const QString product = writeFile("mine.xml", R"(<Glabels-templates>
        <Template brand="Mine" part="M-1" size="A4">
        <Label-rectangle width="70mm" height="37mm"><Layout nx="3" ny="8" x0="0mm" y0="0mm" dx="70mm" dy="37mm"/>
        </Label-rectangle></Template></Glabels-templates>)");
    form->openDroppedFile(product);
    EXPECT_EQ(child<QLineEdit>("LabelWEdit")->text(), QStringLiteral("70"));
    EXPECT_EQ(child<QLineEdit>("LabelHEdit")->text(), QStringLiteral("37"));
    EXPECT_EQ(child<QPushButton>("ProductBt")->text(), QStringLiteral("Mine M-1"));
}

TEST_F(Window, StartsWithTheFirstLabelAndSaysWhenThePrinterIsGone)
{
    choosePrinter(QStringLiteral("Second"));
    child<QLineEdit>("FirstLabelEdit")->setText(QStringLiteral("8"));
    child<QLineEdit>("LabelWEdit")->setText(QStringLiteral("50"));
    form->close();

    // The next day: the sheet in the printer is a new one.
    form = makeForm();
    EXPECT_EQ(child<QLineEdit>("FirstLabelEdit")->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QLineEdit>("LabelWEdit")->text(), QStringLiteral("50"));
    EXPECT_EQ(child<QComboBox>("PrintersCombo")->currentText(), QStringLiteral("Second"));
    EXPECT_TRUE(form->statusText().isEmpty());
    form->close();

    platform = std::make_shared<FakePrinters>(std::vector<FakePrinter>{fakeOfficePrinter()});
    form = makeForm();
    EXPECT_EQ(child<QComboBox>("PrintersCombo")->currentIndex(), -1);
    EXPECT_TRUE(form->statusText().contains(QStringLiteral("\"Second\""))) << form->statusText().toStdString();
    form->close();

    // A settings file the window cannot read is named at start, and closing leaves it as it is.
    const QString remembered = m_dir.filePath(QStringLiteral("settings.ini"));
    const QByteArray spoiled = "[window\nsettings=\"{\\\"format\\\": 7\n";
    QFile::remove(remembered);
    writeFile("settings.ini", spoiled);
    form = makeForm();
    EXPECT_TRUE(form->statusText().contains(remembered)) << form->statusText().toStdString();
    EXPECT_TRUE(form->statusText().contains(QStringLiteral("are not read"))) << form->statusText().toStdString();
    {
        ModalAnswer answer(ModalAnswer::press(QMessageBox::Ok));
        form->close();
    }
    QFile back(remembered);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), spoiled);
}

TEST_F(Window, NoSecondQuestionAfterSavingAJobAndNoSilentReplacing)
{
    data->writeJobCodes([] {
        JobSettings j;
        j.codes = QStringList{"C1", "C2"};
        j.script = QStringList{"seq 1 1 9"};
        return j;
    }());
    form->pasteCodes(QStringLiteral("C3"));  // changed since: closing would ask
    data->GenMemo->appendPlainText(QStringLiteral("con \"-\""));
    form->saveJobFile(m_dir.filePath(QStringLiteral("j.ostrilo")));
    {
        ModalAnswer question(ModalAnswer::press(QMessageBox::Cancel), 300);
        EXPECT_TRUE(form->close());
        EXPECT_EQ(question.count(), 0) << question.text().toStdString();
    }

    form = makeForm();
    choosePrinter(QStringLiteral("Office"));
    auto saveProduct = [&](QList<ModalAnswer::Answer> answers) {
        ModalAnswer answer(std::move(answers));
        for (QAction* a : form->fileMenu()->actions())
            if (a->text() == QLatin1String("Save as &template..."))
                a->trigger();
        return answer.count();
    };
    auto fill = [](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("BrandEdit"))->setText(QStringLiteral("Own"));
        w->findChild<QLineEdit*>(QStringLiteral("PartEdit"))->setText(QStringLiteral("P1"));
        qobject_cast<QDialog*>(w)->accept();
    };
    EXPECT_EQ(saveProduct({fill}), 1);
    QFile file(m_dir.filePath(QStringLiteral("templates/Own_P1.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    child<QLineEdit>("LabelWEdit")->setText(QStringLiteral("55"));
    // A second one of that name: asked, and "No" keeps the first.
    QString asked;
    EXPECT_EQ(saveProduct({fill, [&](QWidget* w) {
                               asked = qobject_cast<QMessageBox*>(w)->text();
                               qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
                           }}),
              2);
    EXPECT_TRUE(asked.contains(QStringLiteral("\"Own P1\""))) << asked.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), first);
    file.close();
    // "Yes" replaces it.
    EXPECT_EQ(saveProduct({fill, ModalAnswer::press(QMessageBox::Yes)}), 2);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.readAll(), first);
}

namespace {

struct TsProblems {
    QStringList unfinished;
    int messages = 0;
};

TsProblems readTs(const QString& path)
{
    TsProblems p;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            ++p.messages;
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (unfinished || text.trimmed().isEmpty())
                p.unfinished << source;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return p;
}

} // namespace

// The folders whose texts the windows show: the windows' own and the layers below that hand
// them messages and captions (as src/CMakeLists.txt gives them to lupdate).
QStringList translatedSources()
{
    QStringList dirs;
    for (const char* layer : {"support", "barcode", "printing", "datasource", "sheet", "job", "notices", "ui"})
        dirs << QStringLiteral(OSTRILO_SOURCE_DIR "/src/") + QLatin1String(layer);
    return dirs;
}

// A shipped translation with an entry left unfinished, or a window text it lacks (lupdate run
// over the window's sources adds it as unfinished), fails here.
TEST(Translations, GermanAndFrenchAreComplete)
{
    QTemporaryDir dir;
    for (const char* language : {"de", "fr"}) {
        const QString shipped = QStringLiteral(OSTRILO_SOURCE_DIR "/translations/ostrilo_%1.ts").arg(QLatin1String(language));
        const TsProblems now = readTs(shipped);
        EXPECT_GT(now.messages, 200) << language;
        EXPECT_EQ(now.unfinished.join(QLatin1Char(10)).toStdString(), "") << language;

        const QString copy = dir.filePath(QFileInfo(shipped).fileName());
        ASSERT_TRUE(QFile::copy(shipped, copy));
        QProcess lupdate;
        lupdate.start(QStringLiteral(OSTRILO_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral("-I"), QStringLiteral(OSTRILO_SOURCE_DIR "/src")}
                          + translatedSources() + QStringList{QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        EXPECT_EQ(readTs(copy).unfinished.join(QLatin1Char(10)).toStdString(), "") << language << ": window texts without a translation";
    }
}

TEST_F(Window, SpeaksGermanWithTheInstalledTranslation)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(OSTRILO_BUILD_DIR "/translations/ostrilo_de.qm")));
    QCoreApplication::installTranslator(&german);
    auto deForm = makeForm();
    QCoreApplication::removeTranslator(&german);
    QTest::qWait(200);
    EXPECT_EQ(deForm->windowTitle(), QStringLiteral("Ostrilo"));
    EXPECT_EQ(deForm->findChild<QPushButton*>(QStringLiteral("PrintBt"))->text(), QStringLiteral("&Alles drucken"));
    EXPECT_EQ(deForm->fileMenu()->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(layoutFaults(*deForm).join(QLatin1Char(10)).toStdString(), "");
}

// Under the German translation our own paper names are German in the list and the list finds the
// paper in force by its code; a name the printer gave ("a3") stays as it is. A job saved from the
// German window keeps the English name and opens back onto the same paper.
TEST_F(Window, ListsOurPapersInGermanAndSavesThemInEnglish)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(OSTRILO_BUILD_DIR "/translations/ostrilo_de.qm")));
    QCoreApplication::installTranslator(&german);
    const auto removeGerman = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    choosePrinter(QStringLiteral("Office"));
    auto* papers = child<QComboBox>("PapersCombo");
    QStringList items;
    for (int i = 0; i < papers->count(); ++i)
        items << papers->itemText(i);
    EXPECT_EQ(items, (QStringList{"a3", "A4", "US Letter", "< Benutzerdefiniert >"}));
    EXPECT_EQ(papers->currentData().toInt(), PaperCode::A4);

    papers->setCurrentIndex(papers->findData(int(PaperCode::Letter)));
    emit papers->activated(papers->currentIndex());
    EXPECT_EQ(form->printerManager()->paperSize(), PaperCode::Letter);
    const QString path = m_dir.filePath(QStringLiteral("german.ostrilo"));
    form->saveJobFile(path);
    EXPECT_EQ(readJobFile(path, JobSettings()).job.printer.paper, QStringLiteral("Letter"));

    papers->setCurrentIndex(papers->findData(int(PaperCode::A4)));
    emit papers->activated(papers->currentIndex());
    ASSERT_EQ(form->printerManager()->paperSize(), PaperCode::A4);
    form->openJobFile(path);
    EXPECT_EQ(form->printerManager()->paperSize(), PaperCode::Letter);
    EXPECT_EQ(papers->currentText(), QStringLiteral("US Letter"));
}

// The messages the layers below hand to the window speak its language: a readiness warning in
// the question before printing, and a generator script's warning under the script. Without the
// translator (as on the command line) the same message is the English source text.
TEST_F(Window, ShowsTheMessagesOfTheLayersBelowInGerman)
{
    choosePrinter(QStringLiteral("Office"));
    const PrinterManager* man = form->printerManager();
    ASSERT_TRUE(man && man->PaperInfo.Loaded);
    SheetSettings s = form->settings();
    s.height = QStringLiteral("4");
    const RunCodes codes(QStringList{QStringLiteral("ABC-123")});
    const QString english = checkReadiness(s, man->PaperInfo, codes).warnings.join(QLatin1Char(10));
    EXPECT_TRUE(english.contains(QStringLiteral("is lower than the 5 mm a scanner reads well"))) << english.toStdString();

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(OSTRILO_BUILD_DIR "/translations/ostrilo_de.qm")));
    QCoreApplication::installTranslator(&german);
    const auto removeGerman = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });

    const ReadinessReport r = checkReadiness(s, man->PaperInfo, codes);
    const std::unique_ptr<QMessageBox> box(makeReadinessQuestion(form.get(), r.warnings));
    const QString shown = box->text() + box->informativeText() + box->detailedText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Barcodehöhe: 4 mm ist niedriger als die 5 mm, die ein Scanner gut liest")))
        << shown.toStdString();

    data->show();
    data->GenMemo->setPlainText(QStringLiteral("sequence 1 1 3\nseq 1 1 3\nnum 3"));
    data->GenerateBt->click();
    const QString warning = data->GenMsgLabel->text() + data->GenMsgLabel->toolTip();
    EXPECT_TRUE(warning.contains(QStringLiteral("Zeile 1, „sequence 1 1 3“: „sequence“ ist kein Befehl; die Zeile wird übergangen")))
        << warning.toStdString();
}
