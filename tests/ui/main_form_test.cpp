// The main window over a scripted printer platform: start-up state, the enabling order, the
// printer controls and panels, the unit switch, the preview, the dialogs and the errors. Each
// part of the window has a fixture of its own (WindowStart, PrinterPanel, LabelGrid,
// BarcodeLook, SheetPreview, Codes, PrintAll) over one shared window fixture.
#include "ui/main_form.h"
#include "ui/real_preview.h"
#include "sheet/printer_offset.h"
#include "sheet/sheet_job.h"

#include "barcode/barcode.h"
#include "common/fake_printers.h"
#include "datasource/code_list_model.h"
#include "ui/data_form.h"
#include "common/testbed.h"
#include "ui/printer_panels.h"
#include "ui/table_fields.h"
#include "ui/table_page.h"
#include "common/raster.h"
#include "common/zbar_decode.h"
#include "job/template_catalog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ostrilo;
using namespace ostrilo::test;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using ModalHandler = std::function<void(QWidget*)>;

// Runs `action` while answering the modal dialogs it opens, in order, one handler each.
// A dialog nobody expects, or one still open after 10 s, is rejected and fails the test.
void withModals(std::vector<ModalHandler> handlers, const std::function<void()>& action)
{
    size_t next = 0;
    QPointer<QWidget> last;
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        auto* dialog = qobject_cast<QDialog*>(w);
        if (w != last && next < handlers.size()) {
            last = w;
            clock.restart();
            handlers[next++](w);
        } else if (w != last || clock.elapsed() > 10000) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ADD_FAILURE() << "unanswered dialog: " << w->windowTitle().toStdString()
                          << (box ? ": " + box->text().toStdString() : std::string());
            if (dialog)
                dialog->reject();
        }
    });
    timer.start();
    action();
    timer.stop();
    EXPECT_EQ(next, handlers.size()) << "fewer dialogs opened than expected";
}

// Types `text` into a text prompt and accepts it, remembering the prompt's title and label.
ModalHandler enterText(const QString& text, QStringList* prompts = nullptr)
{
    return [text, prompts](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        if (prompts)
            *prompts << d->windowTitle() + QStringLiteral(": ") + d->labelText();
        d->setTextValue(text);
        d->accept();
    };
}

ModalHandler cancel()
{
    return [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
}

// Accepts a message box, remembering its text and whether it was an error box.
ModalHandler messageBox(QString* text, bool* critical = nullptr)
{
    return [text, critical](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        if (critical)
            *critical = box->icon() == QMessageBox::Critical;
        box->accept();
    };
}

// Answers the question that lists the readiness warnings, remembering them.
ModalHandler readinessQuestion(bool printAnyway, QString* warnings = nullptr)
{
    return [printAnyway, warnings](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->objectName(), QStringLiteral("ReadinessQuestion"));
        if (warnings)
            *warnings = box->informativeText();
        if (printAnyway)
            box->findChild<QPushButton*>(QStringLiteral("PrintAnywayBt"))->click();
        else
            box->button(QMessageBox::Cancel)->click();
    };
}

FakePrinter noSettingsPrinter()
{
    FakePrinter p = fakeOfficePrinter(QStringLiteral("Plain"));
    p.defaults.fields = ModeField::PaperSize;  // neither copies nor orientation
    p.bins.clear();
    p.margins = {};
    return p;
}

FakePrinter pdfFilePrinter()
{
    FakePrinter p = fakeOfficePrinter(QStringLiteral("PDF file"));
    p.margins = {};
    p.printsToFile = true;
    return p;
}

FakePrinter brokenPrinter()
{
    FakePrinter p = fakeOfficePrinter(QStringLiteral("Broken"));
    p.unreachable = QStringLiteral("The printer \"Broken\" cannot be reached: it is switched off");
    return p;
}

// The window over the scripted printers, and what every panel's tests look at it with.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform = std::make_shared<FakePrinters>(
            std::vector<FakePrinter>{fakeOfficePrinter(), noSettingsPrinter(), brokenPrinter(), pdfFilePrinter()});
        form = std::make_unique<MainWindow>([p = platform] { return std::make_unique<PrinterManager>(p->printers()); });
        form->show();
    }

    template <class W>
    W* child(const char* name)
    {
        W* w = form->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) { return child<QLabel>(name)->text(); }
    QString field(const char* name) { return child<QLineEdit>(name)->text(); }

    // A choice made by the user in a list: the item is selected and the list reports it.
    void choose(const char* combo, const QString& item)
    {
        QComboBox* c = child<QComboBox>(combo);
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Lets the posted page change run.
    static void settle() { QCoreApplication::processEvents(); }
    QSize previewSize() { return child<QWidget>("PrevPaint")->size(); }
    // The page fits the preview area: it has the paper's shape and fills the area's width or height.
    void expectPageFits(double paperWidth, double paperHeight)
    {
        const QSize page = previewSize();
        const QSize area = child<QWidget>("SchematicPage")->size();
        EXPECT_NEAR(double(page.height()) / page.width(), paperHeight / paperWidth, 0.01) << page.width() << "x" << page.height();
        EXPECT_TRUE(page.width() <= area.width() && page.height() <= area.height());
        EXPECT_TRUE(page.width() >= area.width() - 16 || page.height() >= area.height() - 16)
            << page.width() << "x" << page.height() << " in " << area.width() << "x" << area.height();
    }
    PrinterManager& man() { return *form->printerManager(); }

    std::shared_ptr<FakePrinters> platform;
    std::unique_ptr<MainWindow> form;
};

// One fixture per part of the window, so that a panel's tests run and fail under its name.
class WindowStart : public MainWindowTest {};  // the window as it opens
class BarcodeLook : public MainWindowTest {};  // type, options, font and colours
class LabelGrid : public MainWindowTest {};    // the label and grid fields and their unit
class SheetPreview : public MainWindowTest {}; // the schematic and the real preview
class Codes : public MainWindowTest {};        // the codes, their window and the counters

// The printer panel, its "More" panel and the information panel, with the office printer chosen.
class PrinterPanel : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        choose("PrintersCombo", QStringLiteral("Office"));
    }
};

} // namespace

TEST_F(WindowStart, StartUpStateAndEnablingOrder)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostrilo"));
    EXPECT_EQ(form->size(), QSize(700, 600));
    EXPECT_EQ(form->minimumSize(), QSize(700, 600));  // it may grow, never shrink below its controls

    for (const char* name : {"PrintersCombo", "OpenDataBt", "AboutBt", "BarcodeGroup", "DistributionGroup",
                             "MmRadio", "InRadio"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    for (const char* name : {"PapersCombo", "MoreBt", "ShowInfoBt", "PreviewBt", "PrintBt", "FontBt",
                             "QualityCombo", "BinsCombo", "ResolCombo", "CopiesEdit", "PortraitRadio"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    for (const char* name : {"MorePanel", "InfoPanel", "MsgPanel"})
        EXPECT_FALSE(child<QWidget>(name)->isVisible()) << name;

    auto* printers = child<QComboBox>("PrintersCombo");
    EXPECT_EQ(printers->count(), 4);
    EXPECT_EQ(printers->currentIndex(), -1);
    EXPECT_EQ(printers->placeholderText(), QStringLiteral("Select printer..."));

    // The sheet's defaults with their hints.
    const std::pair<const char*, const char*> fields[] = {
        {"HeightEdit", "20"}, {"ModulEdit", "0.33"}, {"LabelWEdit", "64"}, {"LabelHEdit", "33.8"},
        {"ColsEdit", "3"}, {"RowsEdit", "8"}, {"SeparationHEdit", "2"}, {"SeparationVEdit", "2"},
        {"MarginHEdit", ""}, {"MarginVEdit", ""}};
    for (const auto& [name, value] : fields)
        EXPECT_EQ(field(name), QLatin1String(value)) << name;
    EXPECT_EQ(child<QLineEdit>("LabelWEdit")->placeholderText(), QStringLiteral("[ mm ]"));
    EXPECT_EQ(child<QLineEdit>("MarginVEdit")->placeholderText(), QStringLiteral("centered"));
    auto* typ = child<QComboBox>("TypCombo");
    EXPECT_EQ(typ->count(), 23 + 15);  // the 23 linear types, then the libzint types
    EXPECT_EQ(typ->currentText(), QStringLiteral("Code 39 Extended"));
    EXPECT_TRUE(child<QCheckBox>("ShowTextCheck")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("ShowTypeCheck")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("ChecksumBox")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("PerimeterCheck")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("MmRadio")->isChecked());
    EXPECT_EQ(text("CodesLabel"), QStringLiteral("?"));
    EXPECT_EQ(text("PagesLabel"), QStringLiteral("?"));
    EXPECT_EQ(text("CppLabel"), QStringLiteral("24"));
    EXPECT_EQ(previewSize(), QSize(420, 594));

    // "Font" follows "Auto".
    auto* autoFont = child<QCheckBox>("AutoFontCheck");
    autoFont->click();
    EXPECT_TRUE(child<QPushButton>("FontBt")->isEnabled());
    autoFont->click();
    EXPECT_FALSE(child<QPushButton>("FontBt")->isEnabled());

    // The counters follow the code count and the grid.
    form->setCodeCount(25);
    EXPECT_EQ(text("CodesLabel"), QStringLiteral("25"));
    EXPECT_EQ(text("PagesLabel"), QStringLiteral("2"));
    child<QLineEdit>("ColsEdit")->setText(QStringLiteral("0"));
    EXPECT_EQ(text("CppLabel"), QStringLiteral("?"));
    EXPECT_EQ(text("PagesLabel"), QStringLiteral("?"));

    // A second showing resets nothing.
    child<QLineEdit>("LabelWEdit")->setText(QStringLiteral("50"));
    form->hide();
    form->show();
    EXPECT_EQ(field("LabelWEdit"), QStringLiteral("50"));
    EXPECT_EQ(printers->count(), 4);
}

// The types after the 23 follow them (a line sets them apart, the index is the type); picking one
// shows its option in place of "Add checksum" and a note in place of the height where the type
// has no bar height. Each option keeps its value across type changes and goes into the settings.
TEST_F(BarcodeLook, TypeOptionsFollowTheType)
{
    auto* typ = child<QComboBox>("TypCombo");
    auto* option = child<QComboBox>("OptionCombo");
    auto pick = [&](const char* name) { typ->setCurrentIndex(typ->findText(QLatin1String(name))); };
    EXPECT_EQ(typ->itemText(23), QStringLiteral("Code 128"));
    EXPECT_GT(typ->view()->sizeHintForRow(23), typ->view()->sizeHintForRow(22));  // room for the line

    pick("QR Code");
    EXPECT_FALSE(option->isHidden());
    EXPECT_TRUE(child<QCheckBox>("ChecksumBox")->isHidden());
    EXPECT_TRUE(child<QLineEdit>("HeightEdit")->isHidden());
    EXPECT_FALSE(child<QLabel>("HeightNoteLabel")->isHidden());
    EXPECT_EQ(option->currentText(), QStringLiteral("ECC M (15 %)"));
    option->setCurrentIndex(3);
    emit option->activated(3);
    SheetSettings s = form->settings();
    EXPECT_EQ(s.typ, int(Symbology::QRCode));
    EXPECT_EQ(s.typeOptions.value(QStringLiteral("ecc")), QStringLiteral("H"));

    pick("Data Matrix");
    EXPECT_EQ(option->currentText(), QStringLiteral("Square"));
    pick("QR Code");
    EXPECT_EQ(option->currentText(), QStringLiteral("ECC H (30 %)"));

    pick("GS1-128");
    EXPECT_TRUE(option->isHidden());
    EXPECT_FALSE(child<QCheckBox>("ChecksumBox")->isHidden());
    EXPECT_FALSE(child<QCheckBox>("ChecksumBox")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>("HeightEdit")->isHidden());
    pick("EAN-13");
    EXPECT_TRUE(child<QCheckBox>("ChecksumBox")->isEnabled());
    EXPECT_EQ(form->settings().typ, int(Symbology::EAN13));
}

TEST_F(PrinterPanel, ChoosingAPrinterFillsTheListsAndPanels)
{
    auto* papers = child<QComboBox>("PapersCombo");
    QStringList paperItems;
    for (int i = 0; i < papers->count(); ++i)
        paperItems << papers->itemText(i);
    EXPECT_EQ(paperItems, (QStringList{"a3", "A4", "Letter", "< Custom size >"}));
    EXPECT_EQ(papers->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(papers->currentData().toInt(), PaperCode::A4);
    EXPECT_EQ(child<QComboBox>("ResolCombo")->itemText(1), QStringLiteral("1200 x 600 dpi"));
    EXPECT_EQ(child<QComboBox>("ResolCombo")->currentText(), QStringLiteral("600 x 600 dpi"));
    EXPECT_EQ(child<QComboBox>("BinsCombo")->currentText(), QStringLiteral("Automatic"));
    for (const char* name : {"PapersCombo", "ResolCombo", "MoreBt", "ShowInfoBt", "PreviewBt", "PrintBt",
                             "QualityCombo", "BinsCombo", "CopiesEdit", "PortraitRadio", "LandscapeRadio"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(child<QComboBox>("QualityCombo")->currentIndex(), -1);  // 600 dpi is no quality code
    EXPECT_TRUE(child<QRadioButton>("PortraitRadio")->isChecked());
    auto* copies = child<QLineEdit>("CopiesEdit");
    EXPECT_EQ(copies->text(), QStringLiteral("1"));
    EXPECT_EQ(copies->toolTip(), QStringLiteral("Can specify up to 999 copies"));
    EXPECT_EQ(copies->property("Tag").toInt(), 999);

    EXPECT_EQ(text("PrinterLabel"), QStringLiteral("Office"));
    EXPECT_EQ(text("DriverLabel"), QStringLiteral("Fake Laser"));
    EXPECT_EQ(text("ResolutionLabel"), QStringLiteral("600 dpi"));
    EXPECT_EQ(text("QualityLabel"), QStringLiteral("Not specified"));
    EXPECT_EQ(text("OrientationLabel"), QStringLiteral("Portrait"));
    EXPECT_EQ(text("BinLabel"), QStringLiteral("Automatic"));
    EXPECT_EQ(text("CurPaperLabel"), QStringLiteral("A4"));
    EXPECT_EQ(text("HMarLeftLabel"), QStringLiteral("4.23 mm"));  // 100 dots at 600 dpi
    EXPECT_EQ(text("PhysWidthLabel"), QStringLiteral("210.02 mm"));  // 4961 dots
    EXPECT_EQ(text("StatusLabel"), QStringLiteral("READY"));

    settle();
    expectPageFits(210, 297);

    // The panel buttons show and hide the panels; "X" hides them too.
    child<QPushButton>("MoreBt")->click();
    EXPECT_TRUE(child<QWidget>("MorePanel")->isVisible());
    child<QPushButton>("MoreBt")->click();
    EXPECT_FALSE(child<QWidget>("MorePanel")->isVisible());
    child<QPushButton>("ShowInfoBt")->click();
    EXPECT_TRUE(child<QWidget>("InfoPanel")->isVisible());
    QTest::mouseClick(child<QLabel>("CloseInfoLabel"), Qt::LeftButton);
    EXPECT_FALSE(child<QWidget>("InfoPanel")->isVisible());

    // A printer that declares neither copies nor orientation, and has no paper sources.
    choose("PrintersCombo", QStringLiteral("Plain"));
    EXPECT_FALSE(copies->isEnabled());
    EXPECT_EQ(copies->text(), QStringLiteral("1"));
    EXPECT_EQ(copies->property("Tag").toInt(), 1);
    EXPECT_FALSE(child<QRadioButton>("PortraitRadio")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("PortraitRadio")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("LandscapeRadio")->isChecked());
    EXPECT_FALSE(child<QComboBox>("BinsCombo")->isEnabled());
    EXPECT_EQ(text("BinLabel"), QStringLiteral("Automatic"));  // kept from before
}

TEST_F(PrinterPanel, ChoosingATestbedPrinter)
{
    OSTRILO_REQUIRE_TESTBED();
    MainWindow real;
    real.show();
    auto* printers = real.findChild<QComboBox*>(QStringLiteral("PrintersCombo"));
    const int i = printers->findText(QStringLiteral("testbed-office"));
    ASSERT_GE(i, 0);
    printers->setCurrentIndex(i);
    emit printers->activated(i);

    auto* papers = real.findChild<QComboBox*>(QStringLiteral("PapersCombo"));
    EXPECT_GT(papers->count(), 1);
    EXPECT_GE(papers->findText(QStringLiteral("< Custom size >")), 0);
    EXPECT_GT(real.findChild<QComboBox*>(QStringLiteral("ResolCombo"))->count(), 0);
    EXPECT_GE(real.findChild<QComboBox*>(QStringLiteral("BinsCombo"))->count(), 4);  // auto, two trays, manual
    for (const char* name : {"PapersCombo", "MoreBt", "ShowInfoBt", "PreviewBt", "PrintBt"})
        EXPECT_TRUE(real.findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
    EXPECT_EQ(real.findChild<QLabel*>(QStringLiteral("PrinterLabel"))->text(), QStringLiteral("testbed-office"));
    settle();
    EXPECT_TRUE(real.findChild<QWidget*>(QStringLiteral("PrevPaint"))->isVisible());  // the page is drawn
    EXPECT_GT(real.findChild<QWidget*>(QStringLiteral("PrevPaint"))->width(), 200);
}

TEST_F(PrinterPanel, OnlyTheUsersChoicesWriteToThePrinterManager)
{
    auto noFlags = [this] {
        return !man().paperSizeChanged() && !man().printQualityChanged() && !man().copiesChanged()
            && !man().orientationChanged() && !man().binChanged() && !man().resolutionChanged();
    };
    EXPECT_TRUE(noFlags()) << "filling the panels wrote back";

    // Selections made by the program, and a refresh, write nothing.
    child<QComboBox>("QualityCombo")->setCurrentIndex(0);
    child<QComboBox>("BinsCombo")->setCurrentIndex(1);
    child<QComboBox>("ResolCombo")->setCurrentIndex(1);
    child<QRadioButton>("LandscapeRadio")->setChecked(true);
    QTest::mouseClick(child<QLabel>("RefreshControlsLabel"), Qt::LeftButton);
    EXPECT_TRUE(noFlags());
    EXPECT_TRUE(child<QRadioButton>("PortraitRadio")->isChecked());
    EXPECT_EQ(child<QComboBox>("BinsCombo")->currentText(), QStringLiteral("Automatic"));

    // The user's own choices do, each updating the information panel.
    child<QRadioButton>("LandscapeRadio")->click();
    EXPECT_EQ(man().orientation(), PageOrientation::Landscape);
    EXPECT_EQ(text("OrientationLabel"), QStringLiteral("Landscape"));
    settle();
    expectPageFits(297, 210);
    choose("ResolCombo", QStringLiteral("1200 x 600 dpi"));
    EXPECT_TRUE(man().resolutionChanged());
    EXPECT_EQ(text("ResolutionLabel"), QStringLiteral("1200 x 600 dpi"));
    choose("QualityCombo", QStringLiteral("Draft"));
    EXPECT_EQ(int32_t(man().printQuality()), QualityCode::Draft);
    EXPECT_EQ(text("QualityLabel"), QStringLiteral("Draft"));
    choose("BinsCombo", QStringLiteral("Manual feed"));
    EXPECT_EQ(man().bin(), SourceCode::Manual);
    EXPECT_EQ(text("BinLabel"), QStringLiteral("Manual feed"));
    choose("PapersCombo", QStringLiteral("Letter"));
    EXPECT_EQ(man().paperSize(), PaperCode::Letter);
    EXPECT_EQ(text("CurPaperLabel"), QStringLiteral("Letter"));

    // Choosing the printer again forgets the job settings.
    choose("PrintersCombo", QStringLiteral("Office"));
    EXPECT_TRUE(noFlags());
    EXPECT_EQ(child<QComboBox>("PapersCombo")->currentText(), QStringLiteral("A4"));
}

TEST_F(PrinterPanel, CustomPaperSizeThroughTwoPrompts)
{
    const QString custom = QStringLiteral("< Custom size >");

    // Cancelling the second prompt leaves the paper as it was.
    withModals({enterText(QStringLiteral("100")), cancel()}, [&] { choose("PapersCombo", custom); });
    EXPECT_EQ(child<QComboBox>("PapersCombo")->currentText(), QStringLiteral("A4"));
    EXPECT_FALSE(man().paperSizeChanged());

    // A width that is not a number: the error box, and the paper in force is selected again.
    QString error;
    bool critical = false;
    withModals({enterText(QStringLiteral("wide")), messageBox(&error, &critical)},
               [&] { choose("PapersCombo", custom); });
    EXPECT_TRUE(critical);
    EXPECT_TRUE(error.contains(QStringLiteral("wide"))) << error.toStdString();
    EXPECT_EQ(child<QComboBox>("PapersCombo")->currentText(), QStringLiteral("A4"));
    EXPECT_FALSE(man().paperSizeChanged());

    QStringList prompts;
    withModals({enterText(QStringLiteral("100"), &prompts), enterText(QStringLiteral("150,0"), &prompts)},
               [&] { choose("PapersCombo", custom); });
    EXPECT_EQ(prompts, (QStringList{"Custom paper size: Enter width [mm]", "Custom paper size: Enter height [mm]"}));
    EXPECT_EQ(man().paperSize(), PaperCode::Custom);
    EXPECT_FLOAT_EQ(man().paperWidth(), 100.0f);
    EXPECT_FLOAT_EQ(man().paperLength(), 150.0f);
    EXPECT_EQ(child<QComboBox>("PapersCombo")->currentText(), custom);
    EXPECT_EQ(text("CurPaperLabel"), custom);
    EXPECT_EQ(text("PhysWidthLabel"), QStringLiteral("99.99 mm"));  // 2362 dots
    settle();
    expectPageFits(100, 150);
}

TEST_F(LabelGrid, UnitSwitchRewritesTheFieldsAndRefreshesThePanels)
{
    choose("PrintersCombo", QStringLiteral("Office"));
    child<QRadioButton>("InRadio")->click();
    const std::pair<const char*, const char*> inches[] = {
        {"HeightEdit", "0.787"}, {"ModulEdit", "0.013"}, {"LabelWEdit", "2.52"},
        {"LabelHEdit", "1.331"}, {"SeparationHEdit", "0.079"}, {"SeparationVEdit", "0.079"},
        {"MarginHEdit", ""}, {"ColsEdit", "3"}};
    for (const auto& [name, value] : inches)
        EXPECT_EQ(field(name), QLatin1String(value)) << name;
    EXPECT_EQ(child<QLineEdit>("HeightEdit")->placeholderText(), QStringLiteral("[ in ]"));
    EXPECT_EQ(form->curUnit(), Unit::In);
    EXPECT_EQ(man().measureUnit(), Unit::In);
    EXPECT_EQ(text("HMarLeftLabel"), QStringLiteral("0.167 in"));
    settle();
    expectPageFits(210, 297);
    // Inches per screen pixel.
    EXPECT_NEAR(form->screenPage().ScrScale, 210.02 / previewSize().width() / 25.4, 1e-4);

    // A change made by the program converts nothing.
    child<QRadioButton>("MmRadio")->setChecked(true);
    EXPECT_EQ(field("LabelWEdit"), QStringLiteral("2.52"));
    child<QRadioButton>("MmRadio")->click();
    EXPECT_EQ(field("HeightEdit"), QStringLiteral("19.99"));
    EXPECT_EQ(field("LabelWEdit"), QStringLiteral("64.01"));
    EXPECT_EQ(text("HMarLeftLabel"), QStringLiteral("4.23 mm"));

    // A field that does not convert stops the switch with nothing changed.
    child<QLineEdit>("SeparationVEdit")->setText(QStringLiteral("abc"));
    QString error;
    withModals({messageBox(&error)}, [&] { child<QRadioButton>("InRadio")->click(); });
    EXPECT_TRUE(error.contains(QStringLiteral("abc"))) << error.toStdString();
    EXPECT_EQ(form->curUnit(), Unit::Mm);
    EXPECT_EQ(man().measureUnit(), Unit::Mm);
    EXPECT_TRUE(child<QRadioButton>("MmRadio")->isChecked());
    EXPECT_EQ(field("HeightEdit"), QStringLiteral("19.99"));
}

TEST_F(SheetPreview, PreviewDrawsTheSchematicAndReportsBadFields)
{
    choose("PrintersCombo", QStringLiteral("Office"));
    settle();
    child<QLineEdit>("ModulEdit")->setText(QStringLiteral("0,3333"));
    child<QPushButton>("PreviewBt")->click();
    EXPECT_EQ(field("ModulEdit"), QStringLiteral("0.33"));
    EXPECT_EQ(form->previewImage().pixelColor(200, 3), QColor(Qt::red));

    // A page change draws the empty page again.
    choose("PapersCombo", QStringLiteral("Letter"));
    settle();
    expectPageFits(215.9, 279.4);
    EXPECT_NE(form->previewImage().pixelColor(200, 3), QColor(Qt::red));

    child<QLineEdit>("LabelHEdit")->clear();
    QString error;
    withModals({messageBox(&error)}, [&] { child<QPushButton>("PreviewBt")->click(); });
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(field("LabelWEdit"), QStringLiteral("64"));
    EXPECT_TRUE(child<QPushButton>("PreviewBt")->isEnabled());
}

TEST_F(PrinterPanel, PrinterErrorsKeepThePreviousChoice)
{
    choose("PapersCombo", QStringLiteral("Letter"));
    QString error;
    bool critical = false;
    withModals({messageBox(&error, &critical)}, [&] { choose("PrintersCombo", QStringLiteral("Broken")); });
    EXPECT_TRUE(critical);
    EXPECT_EQ(error, QStringLiteral("The printer \"Broken\" cannot be reached: it is switched off"));
    EXPECT_EQ(child<QComboBox>("PrintersCombo")->currentText(), QStringLiteral("Office"));
    EXPECT_EQ(text("PrinterLabel"), QStringLiteral("Office"));
    EXPECT_EQ(child<QComboBox>("PapersCombo")->count(), 4);
    EXPECT_TRUE(child<QPushButton>("PrintBt")->isEnabled());
    // The manager is back on the printer the window shows.
    EXPECT_EQ(man().printerIndex(), 0);
    EXPECT_EQ(man().PrinterInfo.PrinterName, QStringLiteral("Office"));
}

TEST_F(BarcodeLook, FontAndColourDialogs)
{
    auto* back = child<QWidget>("BackColorShape");
    auto colour = [](QColor c) {
        return [c](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->setCurrentColor(c);
            d->accept();
        };
    };
    withModals({cancel()}, [&] { QTest::mouseClick(back, Qt::LeftButton); });
    EXPECT_EQ(form->settings().background, QColor(Qt::white));
    withModals({colour(QColor(255, 255, 200))}, [&] { QTest::mouseClick(back, Qt::RightButton); });
    EXPECT_EQ(form->settings().background, QColor(255, 255, 200));
    withModals({colour(Qt::darkBlue)}, [&] { QTest::mouseClick(child<QWidget>("BarColorShape"), Qt::LeftButton); });
    EXPECT_EQ(form->settings().bar, QColor(Qt::darkBlue));

    child<QCheckBox>("AutoFontCheck")->click();
    const QFont before = form->settings().font;
    withModals({cancel()}, [&] { child<QPushButton>("FontBt")->click(); });
    EXPECT_EQ(form->settings().font, before);
    withModals({[](QWidget* w) {
                   auto* d = qobject_cast<QFontDialog*>(w);
                   ASSERT_NE(d, nullptr);
                   QFont f(QStringLiteral("DejaVu Serif"));
                   f.setPointSize(20);
                   d->setCurrentFont(f);
                   d->accept();
               }},
               [&] { child<QPushButton>("FontBt")->click(); });
    EXPECT_EQ(form->settings().font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_FALSE(form->settings().autoFont);
}

TEST_F(PrinterPanel, PanelsAreDraggedByTheirBackgroundWithinTheWindow)
{
    child<QPushButton>("MoreBt")->click();
    auto* panel = child<QWidget>("MorePanel");
    const QPoint start = panel->pos();
    const QPoint grab = panel->rect().bottomRight() - QPoint(4, 4);  // background, away from the controls
    ASSERT_EQ(panel->childAt(grab), nullptr);
    QTest::mousePress(panel, Qt::LeftButton, {}, grab);
    QTest::mouseMove(panel, grab + QPoint(-40, 25));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, grab + QPoint(-40, 25));
    EXPECT_EQ(panel->pos(), start + QPoint(-40, 25));

    // It stays inside the window however far it is dragged.
    QTest::mousePress(panel, Qt::LeftButton, {}, grab);
    QTest::mouseMove(panel, grab + QPoint(2000, 2000));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, grab + QPoint(2000, 2000));
    EXPECT_EQ(panel->geometry().bottomRight(), form->rect().bottomRight());
}

namespace {

// Names the file in the save dialog and accepts it.
ModalHandler saveAs(const QString& path)
{
    return [path](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->selectFile(path);
        QMetaObject::invokeMethod(d, "accept");
    };
}

QStringList numberedCodes(int n)
{
    QStringList codes;
    for (int i = 1; i <= n; ++i)
        codes << QStringLiteral("%1").arg(i * 1000 + 100000);  // six digits each
    return codes;
}

class PrintAll : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form->setCodeListSource([this] { return codes; });
        form->setOpenDataSource([this] { ++dataSourceOpened; });
        child<QComboBox>("TypCombo")->setCurrentIndex(0);  // Interleaved 2 of 5
        QObject::connect(form.get(), &MainWindow::progressShown, [this](const QString& text) {
            progress << text;
            if (text.startsWith(QLatin1String("Printing page")))
                disabledWhileRunning = !child<QWidget>("PrintersCombo")->isEnabled()
                    && !child<QWidget>("DistributionGroup")->isEnabled() && child<QWidget>("PreviewBt")->isEnabled()
                    && child<QWidget>("MsgPanel")->isVisible();
            if (cancelAt == text)
                child<QPushButton>("MsgCancelBt")->click();
        });
    }

    void expectIdle()
    {
        for (const char* name : {"OpenDataBt", "MmRadio", "InRadio", "BarcodeGroup", "DistributionGroup",
                                 "ShowInfoBt", "MoreBt", "PapersCombo", "PrintersCombo", "PrintBt", "PreviewBt"})
            EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
        EXPECT_FALSE(child<QWidget>("MsgPanel")->isVisible());
    }

    QStringList codes;
    int dataSourceOpened = 0;
    QStringList progress;
    bool disabledWhileRunning = false;
    QString cancelAt;
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintAll, PrintsEveryCodeToThePdfFilePrinter)
{
    codes = numberedCodes(25);
    form->setCodeCount(25);
    choose("PrintersCombo", QStringLiteral("PDF file"));
    child<QPushButton>("MoreBt")->click();
    const QString file = dir.filePath(QStringLiteral("labels.pdf"));
    QString done;
    withModals({saveAs(file), messageBox(&done)}, [&] { child<QPushButton>("PrintBt")->click(); });

    EXPECT_EQ(done, QStringLiteral("Completed successfully, 2 sheets were printed"));
    EXPECT_EQ(progress, (QStringList{"Printing...", "Printing page 1...", "Printing page 2...",
                                     "Completed successfully"}));
    EXPECT_TRUE(disabledWhileRunning);
    ASSERT_EQ(platform->documents.size(), 1u);
    const FakeDocument& doc = platform->documents[0];
    EXPECT_EQ(doc.job.outputFile, file);
    EXPECT_EQ(doc.pages.size(), 2u);
    EXPECT_TRUE(doc.ended);
    expectIdle();
    EXPECT_FALSE(child<QWidget>("MorePanel")->isVisible());  // hidden by the run, stays hidden
}

TEST_F(PrintAll, NothingStartsWithoutCodesOrWithoutAFile)
{
    choose("PrintersCombo", QStringLiteral("PDF file"));
    QString message;
    withModals({messageBox(&message)}, [&] { child<QPushButton>("PrintBt")->click(); });
    EXPECT_EQ(message, QStringLiteral("Enter the codes to be printed..."));
    EXPECT_EQ(dataSourceOpened, 1);

    codes = numberedCodes(3);
    withModals({cancel()}, [&] { child<QPushButton>("PrintBt")->click(); });
    EXPECT_TRUE(platform->documents.empty());
    EXPECT_TRUE(progress.isEmpty());
    expectIdle();
}

TEST_F(PrintAll, ACodeTheSymbologyRefusesIsNamedBeforeAnythingStarts)
{
    codes = numberedCodes(30);
    codes[26] = QStringLiteral("12A4");  // not digits: Interleaved 2 of 5 refuses it
    form->setCodeCount(30);
    choose("PrintersCombo", QStringLiteral("Office"));
    QString error;
    bool critical = false;
    withModals({messageBox(&error, &critical)}, [&] { child<QPushButton>("PrintBt")->click(); });
    EXPECT_TRUE(critical);
    EXPECT_TRUE(error.contains(QStringLiteral("Entry 27 of the list, \"12A4\", cannot be printed"))) << error.toStdString();
    EXPECT_TRUE(platform->documents.empty());
    expectIdle();
    EXPECT_EQ(codes.size(), 30);
    EXPECT_EQ(child<QComboBox>("PrintersCombo")->currentText(), QStringLiteral("Office"));
}

TEST_F(PrintAll, ReadinessWarningsAskFirstAndCancelStartsNothing)
{
    codes = numberedCodes(3);
    form->setCodeCount(3);
    choose("PrintersCombo", QStringLiteral("Office"));
    child<QLineEdit>("HeightEdit")->setText(QStringLiteral("3"));
    QString warnings;
    withModals({readinessQuestion(false, &warnings)}, [&] { child<QPushButton>("PrintBt")->click(); });
    EXPECT_TRUE(warnings.contains(QStringLiteral("Barcode height: 3 mm is lower than the 5 mm a scanner reads well")))
        << warnings.toStdString();
    EXPECT_TRUE(platform->documents.empty());
    EXPECT_TRUE(progress.isEmpty());
    expectIdle();

    QString done;
    withModals({readinessQuestion(true), messageBox(&done)}, [&] { child<QPushButton>("PrintBt")->click(); });
    EXPECT_EQ(done, QStringLiteral("Completed successfully"));
    ASSERT_EQ(platform->documents.size(), 1u);
    EXPECT_TRUE(platform->documents[0].ended);
}

TEST_F(PrintAll, CancelEndsTheRunAfterTheCurrentSheet)
{
    codes = numberedCodes(60);
    form->setCodeCount(60);
    choose("PrintersCombo", QStringLiteral("Office"));
    cancelAt = QStringLiteral("Printing page 1...");
    QString message;
    withModals({messageBox(&message)}, [&] { child<QPushButton>("PrintBt")->click(); });
    EXPECT_EQ(message, QStringLiteral("Cancelled"));
    EXPECT_TRUE(progress.contains(QStringLiteral("Cancelled")));
    EXPECT_FALSE(progress.contains(QStringLiteral("Printing page 2...")));
    ASSERT_EQ(platform->documents.size(), 1u);
    EXPECT_TRUE(platform->documents[0].aborted);
    expectIdle();
}

TEST_F(Codes, ClosingWithUnsavedCodesAsksFirst)
{
    auto* data = new DataSourceWindow(form.get());
    data->codeModel()->setCodes(numberedCodes(3));
    auto answer = [](QMessageBox::StandardButton button, QString* text) -> ModalHandler {
        return [button, text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            *text = box->text();
            box->button(button)->click();
        };
    };
    QString question;
    withModals({answer(QMessageBox::Cancel, &question)}, [&] { form->close(); });
    EXPECT_EQ(question, QStringLiteral("The code list (3 entries) was changed and not saved. Save it first?"));
    EXPECT_TRUE(form->isVisible());
    withModals({answer(QMessageBox::Discard, &question)}, [&] { form->close(); });
    EXPECT_FALSE(form->isVisible());
}

// Leaving a length field that is not a number marks it and says what is wrong; mending it
// takes the mark away.
TEST_F(LabelGrid, ABadLengthIsMarkedWhenTheFieldIsLeft)
{
    auto* width = child<QLineEdit>("LabelWEdit");
    width->setFocus();
    width->setText(QStringLiteral("abc"));
    emit width->editingFinished();
    EXPECT_TRUE(width->property("badLength").toBool());
    EXPECT_EQ(width->toolTip(), QStringLiteral("Label width: 'abc' is not a number of millimetres"));
    width->setText(QStringLiteral("64"));
    EXPECT_FALSE(width->property("badLength").toBool());
    EXPECT_TRUE(width->toolTip().isEmpty());
    auto* margin = child<QLineEdit>("MarginHEdit");
    margin->setText(QString());
    emit margin->editingFinished();
    EXPECT_FALSE(margin->property("badLength").toBool());  // empty: centred
}

TEST_F(Codes, DataSourceWindowFeedsTheCounters)
{
    DataSourceWindow data(form.get());
    form->setDataSource(&data);
    withModals({[&](QWidget* w) {
                   EXPECT_EQ(w, &data);
                   data.codeModel()->setCodes(numberedCodes(25));
                   data.refreshListState();
                   data.reject();
               }},
               [&] { child<QPushButton>("OpenDataBt")->click(); });
    EXPECT_EQ(form->codeCount(), 25);
    EXPECT_EQ(text("CodesLabel"), QStringLiteral("25"));
    EXPECT_EQ(text("PagesLabel"), QStringLiteral("2"));
}
// The whole road on the real platform: a CUPS queue of the testbed, then the built-in PDF printer.
TEST(MainFormPrinting, PrintsToATestbedQueueAndToAPdfFile)
{
    OSTRILO_REQUIRE_TESTBED();
    MainWindow form;
    const QStringList codes = numberedCodes(25);
    form.setCodeListSource([&] { return codes; });
    form.setCodeCount(25);
    form.show();
    form.findChild<QComboBox*>(QStringLiteral("TypCombo"))->setCurrentIndex(0);  // Interleaved 2 of 5
    auto choosePrinter = [&](const QString& name) {
        auto* printers = form.findChild<QComboBox*>(QStringLiteral("PrintersCombo"));
        const int i = printers->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        printers->setCurrentIndex(i);
        emit printers->activated(i);
    };
    auto* printBt = form.findChild<QPushButton*>(QStringLiteral("PrintBt"));

    // The window names the job "Ostrilo labels, 25 codes"; the unusual number of copies tells
    // this job from the other jobs that reach the shared testbed.
    const QDir spool(testbedDir() + QStringLiteral("/spool/office"));
    const SpoolSnapshot before(spool.path());
    choosePrinter(QStringLiteral("testbed-office"));
    form.findChild<QLineEdit*>(QStringLiteral("CopiesEdit"))->setText(QStringLiteral("7"));
    QString done;
    withModals({messageBox(&done)}, [&] { printBt->click(); });
    EXPECT_EQ(done, QStringLiteral("Completed successfully, 2 sheets were printed"));
    QString attrs;
    QElapsedTimer clock;
    clock.start();
    while (attrs.isEmpty() && clock.elapsed() < 60000) {
        QTest::qWait(200);
        for (const QFileInfo& f : spool.entryInfoList({QStringLiteral("*.pdf.attrs")})) {
            QFile file(f.filePath());
            if (before.arrivedSince(f) && file.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(file.readAll());
                if (text.contains(QStringLiteral("IPP_COPIES=7\n")))
                    attrs = text;
            }
        }
    }
    EXPECT_TRUE(attrs.contains(QStringLiteral("PAGES=2"))) << "no job of 7 copies with 2 pages arrived";

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("labels.pdf"));
    choosePrinter(QStringLiteral("PDF file"));
    // Its first paper is Letter, shorter than the default grid: the window asks first, before
    // the file is asked for.
    QString warnings;
    withModals({readinessQuestion(true, &warnings), saveAs(file), messageBox(&done)}, [&] { printBt->click(); });
    EXPECT_TRUE(warnings.contains(QStringLiteral("lie partly or wholly outside the printable area"))) << warnings.toStdString();
    EXPECT_EQ(done, QStringLiteral("Completed successfully, 2 sheets were printed"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
}

// ---- The real preview, the window's size, partly used sheets and the printer offset -------

namespace {

// Lets the real preview draw the page it shows (off the window's thread).
bool waitForPage(RealPreviewWindow* preview)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        QTest::qWait(20);
        if (preview->pageReady())
            return true;
    }
    return false;
}

} // namespace

TEST_F(SheetPreview, RealPreviewShowsTheJobsPagesAsTheyPrintAndFollowsTheSettings)
{
    QStringList codes = numberedCodes(30);
    codes[4] = QString(40, u'7');  // a symbol wider than its label, on label 11 of the first page
    form->setCodeListSource([&] { return codes; });
    form->setCodeCount(30);
    child<QComboBox>("TypCombo")->setCurrentIndex(0);  // Interleaved 2 of 5
    choose("PrintersCombo", QStringLiteral("Office"));
    settle();
    child<QLineEdit>("FirstLabelEdit")->setText(QStringLiteral("7"));
    EXPECT_EQ(text("PagesLabel"), QStringLiteral("2"));  // 6 used + 30 codes on 24-label sheets

    child<QPushButton>("RealPreviewBt")->click();
    RealPreviewWindow* preview = form->realPreview();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_FALSE(child<QWidget>("PrevPaint")->isVisible());
    ASSERT_TRUE(waitForPage(preview));
    EXPECT_EQ(preview->pageCount(), 2);
    EXPECT_EQ(text("PageCountLabel"), QStringLiteral("of 2"));
    EXPECT_TRUE(preview->statusText().contains(QStringLiteral("Labels 1 to 6 are used"))) << preview->statusText().toStdString();
    EXPECT_TRUE(preview->statusText().contains(QStringLiteral("red area is a non-printable zone")));
    // At fit page the whole page stays in view, however many lines the status under it takes.
    QTest::qWait(100);
    ASSERT_TRUE(waitForPage(preview));
    const QSize view = child<QScrollArea>("PreviewScroll")->viewport()->size();
    const QSize page = child<QWidget>("PreviewCanvas")->size();
    EXPECT_TRUE(page.width() <= view.width() && page.height() <= view.height()) << page.height() << " in " << view.height();

    // That label alone is marked, on the screen only: the page shown is the print run's sheet,
    // made small.
    ASSERT_EQ(preview->markedLabels().size(), 1u);
    EXPECT_EQ(preview->markedLabels()[0].cell, 10);
    EXPECT_TRUE(preview->statusText().contains(QStringLiteral("Label 11 (entry 5, \"7777"))) << preview->statusText().toStdString();
    const SheetJob job = makeSheetJob(codes, form->settings(), man().PaperInfo);
    QImage sheet;
    renderJobSheet(job, 0, sheet);
    const QImage shown = preview->shownImage();
    EXPECT_TRUE(shown == reduceSheet(sheet, shown.size()));

    child<QPushButton>("NextPageBt")->click();
    ASSERT_TRUE(waitForPage(preview));
    EXPECT_EQ(preview->currentPage(), 1);
    EXPECT_FALSE(child<QPushButton>("NextPageBt")->isEnabled());
    EXPECT_FALSE(preview->statusText().contains(QStringLiteral("are used")));
    EXPECT_TRUE(preview->markedLabels().empty());

    // Zoom: real size, a step in, back to the whole page.
    child<QPushButton>("RealSizeBt")->click();
    EXPECT_DOUBLE_EQ(preview->zoom(), 1.0);
    child<QPushButton>("ZoomInBt")->click();
    EXPECT_DOUBLE_EQ(preview->zoom(), 1.25);
    EXPECT_EQ(text("ZoomLabel"), QStringLiteral("125 %"));
    child<QPushButton>("FitPageBt")->click();
    const double small = preview->zoom();
    EXPECT_LT(small, 1.0);

    // The window grows: the preview and its page with it; the controls stay where they were.
    const QPoint printAt = child<QWidget>("PrintBt")->pos();
    form->resize(1600, 1000);
    settle();
    const QRect panel = child<QWidget>("PrevPanel")->geometry();
    EXPECT_EQ(panel.right(), 1599);
    EXPECT_EQ(panel.left(), child<QWidget>("ControlsScroll")->geometry().right() + 1);
    EXPECT_GT(preview->zoom(), small * 1.5);
    EXPECT_EQ(child<QWidget>("PrintBt")->pos(), printAt);

    // A setting changes: the pages follow; a setting that makes no job is said in place of them.
    child<QLineEdit>("ColsEdit")->setText(QStringLiteral("2"));
    QTest::qWait(400);
    ASSERT_TRUE(waitForPage(preview));
    EXPECT_EQ(preview->pageCount(), 3);  // 6 used + 30 codes on 16-label sheets
    child<QLineEdit>("FirstLabelEdit")->setText(QStringLiteral("99"));
    QTest::qWait(400);
    EXPECT_TRUE(preview->statusText().startsWith(QStringLiteral("First label: '99'"))) << preview->statusText().toStdString();

    // Back to the schematic, which grew too; a double click on it comes back here.
    child<QPushButton>("SchematicBt")->click();
    EXPECT_FALSE(preview->isVisible());
    child<QPushButton>("PreviewBt")->click();
    EXPECT_GT(previewSize().height(), 800);
    QTest::mouseDClick(child<QWidget>("PrevPaint"), Qt::LeftButton);
    EXPECT_TRUE(preview->isVisible());
}

TEST_F(PrinterPanel, PrinterOffsetIsRememberedPerPrinterInTheWindowsUnit)
{
    child<QPushButton>("MoreBt")->click();
    auto* x = child<QLineEdit>("OffsetXEdit");
    auto* y = child<QLineEdit>("OffsetYEdit");
    withModals({}, [&] {
        x->setText(QStringLiteral("1,5"));
        emit x->editingFinished();
        y->setText(QStringLiteral("-2"));
        emit y->editingFinished();
    });
    EXPECT_EQ(field("OffsetXEdit"), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(loadPrinterOffset(QStringLiteral("Office")).x, 1.5);
    EXPECT_DOUBLE_EQ(loadPrinterOffset(QStringLiteral("Office")).y, -2);

    // Out of range: said, and the offset in force comes back.
    x->setText(QStringLiteral("12"));
    QString error;
    withModals({messageBox(&error)}, [&] { emit x->editingFinished(); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("The horizontal printer offset, 12 mm, is beyond"))) << error.toStdString();
    EXPECT_EQ(field("OffsetXEdit"), QStringLiteral("1.5"));

    // In inches, and per printer.
    withModals({}, [&] { child<QRadioButton>("InRadio")->click(); });
    EXPECT_EQ(field("OffsetXEdit"), QStringLiteral("0.059"));
    EXPECT_EQ(text("OffsetUnitLabel"), QStringLiteral("in"));
    choose("PrintersCombo", QStringLiteral("Plain"));
    EXPECT_EQ(field("OffsetXEdit"), QString());
    choose("PrintersCombo", QStringLiteral("Office"));
    EXPECT_EQ(field("OffsetYEdit"), QStringLiteral("-0.079"));
    EXPECT_EQ(form->settings().offsetY, QStringLiteral("-0.079"));

    // The calibration page goes to the printer as a job of its own.
    QString done;
    withModals({messageBox(&done)}, [&] { child<QPushButton>("CalibrationBt")->click(); });
    ASSERT_EQ(platform->documents.size(), 1u);
    EXPECT_EQ(platform->documents[0].job.title, QStringLiteral("Calibration page"));
    EXPECT_EQ(platform->documents[0].pages.size(), 1u);
    EXPECT_TRUE(platform->documents[0].ended);
    savePrinterOffset(QStringLiteral("Office"), {});
}

// ---- A table as the data source -----------------------------------------------------------

// the Fields section and the counters when the labels come from a table
class TableSource : public MainWindowTest {};

namespace {

const QString kTables = QStringLiteral(OSTRILO_SOURCE_DIR "/tests/datasource/tables/");

// Waits until the counters have counted the table's labels (they follow a moment after a change).
QString countedLabels(QLabel* label, const QString& expected)
{
    QElapsedTimer clock;
    clock.start();
    while (label->text() != expected && clock.elapsed() < 5000)
        QTest::qWait(20);
    return label->text();
}

} // namespace

TEST_F(TableSource, FieldsFollowTheSourceAndTheCountersCountTheTablesLabels)
{
    auto* data = new DataSourceWindow(form.get());
    form->setDataSource(data);
    data->codeModel()->setCodes({QStringLiteral("A1"), QStringLiteral("A2")});
    data->refreshListState();
    auto* fields = child<FieldsSection>("FieldsGroup");
    EXPECT_FALSE(fields->isVisible());
    EXPECT_EQ(text("CodesCaption"), QStringLiteral("Codes:"));
    EXPECT_EQ(text("CodesLabel"), QStringLiteral("2"));

    // Quantities 3, empty (1), 0 (skipped) and 2: six labels; a row of empty cells is no row.
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("small.csv"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sku;name;qty\n1001;Salt;3\n1002;Tea;\n1003;Oil;0\n;;\n1004;Honey;2\n");
    f.close();
    data->TableSourcePage->openFile(csv);
    EXPECT_TRUE(data->tableChosen());
    EXPECT_TRUE(fields->isVisible());
    EXPECT_TRUE(form->rect().contains(fields->mapTo(form.get(), QPoint(0, 0))));
    EXPECT_EQ(fields->barcodeEdit()->text(), QStringLiteral("{sku}"));  // the first column, to start with
    EXPECT_EQ(text("CodesCaption"), QStringLiteral("Labels:"));
    EXPECT_EQ(countedLabels(child<QLabel>("CodesLabel"), QStringLiteral("4")), QStringLiteral("4"));
    fields->quantityCombo()->setCurrentIndex(fields->quantityCombo()->findText(QStringLiteral("qty")));
    EXPECT_EQ(countedLabels(child<QLabel>("CodesLabel"), QStringLiteral("6")), QStringLiteral("6"));

    // The counters as for a code list of six: the grid, the first label, the rows printed.
    const struct {
        const char *cols, *rows, *first, *range;
        const char *labels, *pages;
    } cases[] = {
        {"3", "8", "1", "", "6", "1"},
        {"2", "2", "1", "", "6", "2"},
        {"2", "2", "4", "", "6", "3"},        // 3 labels used on the first sheet
        {"2", "2", "1", "3-4", "1", "1"},     // rows 3 and 4: Tea once, Oil skipped
        {"2", "2", "1", "2-3", "4", "1"},     // Salt three times, Tea once
        {"2", "2", "1", "4-", "2", "1"},      // Oil skipped, Honey twice (the empty row keeps its number 5)
    };
    for (const auto& c : cases) {
        child<QLineEdit>("ColsEdit")->setText(QLatin1String(c.cols));
        child<QLineEdit>("RowsEdit")->setText(QLatin1String(c.rows));
        child<QLineEdit>("FirstLabelEdit")->setText(QLatin1String(c.first));
        child<QLineEdit>("TableRowsEdit")->setText(QLatin1String(c.range));
        EXPECT_EQ(countedLabels(child<QLabel>("CodesLabel"), QLatin1String(c.labels)), QLatin1String(c.labels)) << c.range;
        EXPECT_EQ(text("PagesLabel"), QLatin1String(c.pages)) << c.cols << "x" << c.rows << " from " << c.first << " rows " << c.range;
    }
    child<QLineEdit>("TableRowsEdit")->clear();

    // A template naming no column: no count, and the status line says why.
    fields->barcodeEdit()->setText(QStringLiteral("{code}"));
    EXPECT_EQ(countedLabels(child<QLabel>("CodesLabel"), QStringLiteral("?")), QStringLiteral("?"));
    EXPECT_TRUE(form->statusText().contains(QStringLiteral("code"))) << form->statusText().toStdString();
    fields->barcodeEdit()->setText(QStringLiteral("{sku}"));
    EXPECT_EQ(countedLabels(child<QLabel>("CodesLabel"), QStringLiteral("6")), QStringLiteral("6"));

    // Back to the code list: its count, no fields; the table is kept for later.
    data->CodeListRadio->click();
    EXPECT_FALSE(fields->isVisible());
    EXPECT_EQ(text("CodesCaption"), QStringLiteral("Codes:"));
    EXPECT_EQ(text("CodesLabel"), QStringLiteral("2"));
    EXPECT_EQ(data->TableSourcePage->file(), csv);

    // A job keeps the table with its fields and the look of the lines; opening one without a
    // table chooses the code list, one with a table chooses the table.
    data->TableRadio->click();
    fields->lineEdit(0)->setText(QStringLiteral("{name}"));
    fields->boldCheck(0)->setChecked(true);
    const JobSettings job = form->jobSettings();
    ASSERT_TRUE(job.table.has_value());
    EXPECT_EQ(job.table->file, csv);
    EXPECT_EQ(job.table->fields.barcode, QStringLiteral("{sku}"));
    EXPECT_EQ(job.table->fields.textLines, QStringList{QStringLiteral("{name}")});
    EXPECT_EQ(job.table->fields.quantity, QStringLiteral("qty"));
    ASSERT_EQ(job.sheet.textLines.size(), 1);
    EXPECT_TRUE(job.sheet.textLines[0].bold);
    JobSettings codesJob = job;
    codesJob.table.reset();
    form->applyJobSettings(codesJob);
    EXPECT_FALSE(data->tableChosen());
    EXPECT_FALSE(fields->isVisible());
    form->applyJobSettings(job);
    EXPECT_TRUE(data->tableChosen());
    EXPECT_EQ(fields->quantityCombo()->currentText(), QStringLiteral("qty"));
    EXPECT_TRUE(fields->boldCheck(0)->isChecked());
    EXPECT_EQ(countedLabels(child<QLabel>("CodesLabel"), QStringLiteral("6")), QStringLiteral("6"));
}

// A table of `rows` rows "sku;name;qty" (sku from 1000000, a quantity of 2) in `csv`.
void writeLargeTable(const QString& csv, int rows)
{
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes = "sku;name;qty\n";
    for (int r = 0; r < rows; ++r)
        bytes += QByteArray::number(1000000 + r) + ";Product number " + QByteArray::number(r) + ";2\n";
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST_F(TableSource, ALargeTableIsCountedWhileTheWindowKeepsResponding)
{
    auto* data = new DataSourceWindow(form.get());
    form->setDataSource(data);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("large.csv"));
    const int rows = 150000;
    writeLargeTable(csv, rows);
    QFile f(csv);

    // Ticks of a timer measure the longest time the window's thread was busy while counting.
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
    });
    data->TableSourcePage->openFile(csv);
    auto* fields = child<FieldsSection>("FieldsGroup");
    fields->quantityCombo()->setCurrentIndex(fields->quantityCombo()->findText(QStringLiteral("qty")));
    sinceTick.start();
    tick.start();
    auto* labels = child<QLabel>("CodesLabel");
    bool sawCounting = false;
    QElapsedTimer clock;
    clock.start();
    while (labels->text() != QString::number(2 * rows) && clock.elapsed() < 60000) {
        sawCounting = sawCounting || labels->text() == QStringLiteral("counting\u2026");
        QTest::qWait(5);
    }
    tick.stop();
    EXPECT_EQ(labels->text(), QString::number(2 * rows));
    EXPECT_TRUE(sawCounting);
    EXPECT_LT(longest, 200) << "the window's thread was busy for " << longest << " ms";
    const int perPage = text("CppLabel").toInt();
    ASSERT_GT(perPage, 0);
    EXPECT_EQ(text("PagesLabel"), QString::number((2 * rows + perPage - 1) / perPage));

    // The file changed while its labels are counted again: the count of the old file is dropped.
    fields->lineEdit(0)->setText(QStringLiteral("{name}"));
    clock.restart();
    while (labels->text() != QStringLiteral("counting\u2026") && clock.elapsed() < 5000)
        QTest::qWait(5);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write("sku;name;qty\n1;Salt;5\n"), 22);
    f.close();
    fields->lineEdit(1)->setText(QStringLiteral("{sku}"));
    EXPECT_EQ(countedLabels(labels, QStringLiteral("5")), QStringLiteral("5"));
}

// Print while a large table is still being read: the window goes on responding, and the
// labels are printed once the read is done.
TEST_F(TableSource, PrintDuringTheReadFollowsTheRead)
{
    auto* data = new DataSourceWindow(form.get());
    form->setDataSource(data);
    choose("PrintersCombo", QStringLiteral("PDF file"));
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("large.csv"));
    writeLargeTable(csv, 150000);
    child<QLineEdit>("TableRowsEdit")->setText(QStringLiteral("2-4"));
    data->TableSourcePage->openFile(csv);

    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    const QString file = dir.filePath(QStringLiteral("labels.pdf"));
    QString done;
    bool waited = false;
    withModals({saveAs(file), messageBox(&done)}, [&] {
        child<QPushButton>("PrintBt")->click();
        waited = form->statusText().startsWith(QStringLiteral("Reading the table"));
        sinceTick.start();
        tick.start();
        QElapsedTimer clock;
        clock.start();
        while (done.isEmpty() && clock.elapsed() < 60000)
            QTest::qWait(5);
        tick.stop();
    });
    EXPECT_TRUE(waited) << form->statusText().toStdString();
    EXPECT_LT(longest, 200) << "the window's thread was busy for " << longest << " ms";
    EXPECT_EQ(done, QStringLiteral("Completed successfully"));
}

// A new user's road: products.xlsx (sku, name, price, qty) made into an Avery L7160 sheet of
// price labels with the name, the price and an EAN-13 of the sku, seen in the real preview,
// printed to "PDF file", and every code of the printed page read back.
TEST(MainFormTable, PricesFromASpreadsheetOnAnAveryL7160SheetScanFromThePdf)
{
    MainWindow form;
    DataSourceWindow data(&form);
    form.setDataSource(&data);
    form.show();
    const auto child = [&](const char* name) { return form.findChild<QWidget*>(QLatin1String(name)); };
    auto* printers = static_cast<QComboBox*>(child("PrintersCombo"));
    QElapsedTimer clock;
    clock.start();
    while (printers->findText(QStringLiteral("PDF file")) < 0 && clock.elapsed() < 10000)
        QTest::qWait(20);
    const int pdf = printers->findText(QStringLiteral("PDF file"));
    ASSERT_GE(pdf, 0);
    printers->setCurrentIndex(pdf);
    emit printers->activated(pdf);
    const TemplateCatalog catalog = TemplateCatalog::load({{}, {}, true});
    const LabelTemplate* l7160 = catalog.find(QStringLiteral("Avery L7160"));
    ASSERT_NE(l7160, nullptr);
    form.applyProduct(*l7160);
    auto* type = static_cast<QComboBox*>(child("TypCombo"));
    type->setCurrentIndex(type->findText(QStringLiteral("EAN-13")));
    static_cast<QCheckBox*>(child("ChecksumBox"))->setChecked(true);
    static_cast<QCheckBox*>(child("ShowTypeCheck"))->setChecked(false);
    static_cast<QLineEdit*>(child("HeightEdit"))->setText(QStringLiteral("15"));

    data.TableSourcePage->openFile(kTables + QStringLiteral("products.xlsx"));
    FieldsSection* fields = form.fieldsSection();
    ASSERT_TRUE(fields->isVisible());
    EXPECT_EQ(fields->barcodeEdit()->text(), QStringLiteral("{sku}"));
    fields->lineEdit(0)->setText(QStringLiteral("{name}"));
    fields->boldCheck(0)->setChecked(true);
    fields->lineEdit(1)->setText(QStringLiteral("{price} \u20AC"));
    fields->quantityCombo()->setCurrentIndex(fields->quantityCombo()->findText(QStringLiteral("qty")));
    // Rows 2 (twice), 3 and 6; row 5 has a quantity of 0.
    auto* labels = form.findChild<QLabel*>(QStringLiteral("CodesLabel"));
    EXPECT_EQ(countedLabels(labels, QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("CppLabel"))->text(), QStringLiteral("21"));

    static_cast<QPushButton*>(child("RealPreviewBt"))->click();
    RealPreviewWindow* preview = form.realPreview();
    ASSERT_TRUE(waitForPage(preview));
    EXPECT_EQ(preview->pageCount(), 1);
    EXPECT_TRUE(preview->markedLabels().empty()) << preview->statusText().toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prices.pdf"));
    QString done;
    withModals({saveAs(file), messageBox(&done)}, [&] { static_cast<QPushButton*>(child("PrintBt"))->click(); });
    EXPECT_TRUE(done.startsWith(QStringLiteral("Completed successfully"))) << done.toStdString();
    QString error;
    const std::vector<QImage> pages = rasterisePdf(file, 300, 300, &error);
    ASSERT_EQ(pages.size(), 1u) << error.toStdString();
    // Each label of the sheet read on its own, at its place on the paper: 3 across, 7 down,
    // 63.5 × 38.1 mm, 2.54 mm apart across, from 7.21 mm left and 15.15 mm top. zbar reads an
    // EAN-13 that starts with 0 as the UPC-A it also is, without that 0.
    const auto dots = [](double mm) { return int(std::lround(mm / 25.4 * 300)); };
    QStringList read;
    for (int k = 0; k < 21; ++k) {
        const QRect cell(dots(7.21 + (k % 3) * (63.5 + 2.54)), dots(15.15 + (k / 3) * 38.1), dots(63.5), dots(38.1));
        read << zbarDecode(pages[0].copy(cell)).join(u' ');
    }
    QStringList expected{"UPC-A:123456789050", "UPC-A:123456789050", "EAN-13:5012345678900", "EAN-13:4006381333931"};
    while (expected.size() < 21)
        expected << QString();
    EXPECT_EQ(read, expected) << read.join(u',').toStdString();
}
