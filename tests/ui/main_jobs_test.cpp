// The main window's label products, jobs and remembered settings: the window comes back as it
// was left, a product fills the fields and chooses the paper, jobs save and open again.
#include "ui/main_form.h"

#include "common/fake_printers.h"
#include "support/errors.h"
#include "ui/data_form.h"
#include "ui/modal_answer.h"
#include "ui/product_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace ostrilo;
using namespace ostrilo::test;

namespace {

class MainJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform = std::make_shared<FakePrinters>(std::vector<FakePrinter>{fakeOfficePrinter(), fakeOfficePrinter("Second")});
        form = makeForm();
    }

    // A window as the program makes it: remembering its settings in the test's folder, offering
    // the built-in label products only.
    std::unique_ptr<MainWindow> makeForm()
    {
        auto f = std::make_unique<MainWindow>([p = platform] { return std::make_unique<PrinterManager>(p->printers()); });
        f->setRememberedSettings(RememberedSettings(m_dir.filePath("settings.ini")));
        f->setTemplateSources({{m_dir.filePath("templates")}, {}, true});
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
    QString field(const char* name) { return child<QLineEdit>(name)->text(); }
    QStringList distribution()
    {
        QStringList out;
        for (const char* name : {"LabelWEdit", "LabelHEdit", "ColsEdit", "RowsEdit", "SeparationHEdit",
                                 "SeparationVEdit", "MarginHEdit", "MarginVEdit"})
            out << field(name);
        return out;
    }
    void choose(const char* combo, const QString& item)
    {
        QComboBox* c = child<QComboBox>(combo);
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
        QCoreApplication::processEvents();
    }
    QString paper() { return form->printerManager()->findPaperNameById(form->printerManager()->paperSize()); }

    QTemporaryDir m_dir;
    std::shared_ptr<FakePrinters> platform;
    std::unique_ptr<MainWindow> form;
};

// Picks the product the search text leaves printable in the "Label product" window.
ModalAnswer::Answer pickProduct(const QString& search)
{
    return [search](QWidget* w) {
        auto* chooser = qobject_cast<LabelProductWindow*>(w);
        ASSERT_NE(chooser, nullptr);
        chooser->SearchEdit->setText(search);
        chooser->Buttons->button(QDialogButtonBox::Ok)->click();
    };
}

} // namespace

TEST_F(MainJobs, WindowComesBackAsItWasLeft)
{
    // A user who changed nothing sees the defaults.
    EXPECT_EQ(distribution(), (QStringList{"64", "33.8", "3", "8", "2", "2", "", ""}));
    choose("PrintersCombo", "Second");
    choose("PapersCombo", "Letter");
    child<QLineEdit>("LabelWEdit")->setText("50.5");
    child<QLineEdit>("MarginVEdit")->setText("7");
    child<QComboBox>("TypCombo")->setCurrentIndex(10);
    child<QCheckBox>("PerimeterCheck")->setChecked(true);
    child<QCheckBox>("AutoFontCheck")->setChecked(false);
    child<QLineEdit>("FirstLabelEdit")->setText("4");
    form->close();

    // All but the first label, which belongs to the sheet that was in the printer then.
    form = makeForm();
    EXPECT_EQ(distribution(), (QStringList{"50.5", "33.8", "3", "8", "2", "2", "", "7"}));
    EXPECT_EQ(field("FirstLabelEdit"), "1");
    EXPECT_EQ(child<QComboBox>("TypCombo")->currentIndex(), 10);
    EXPECT_TRUE(child<QCheckBox>("PerimeterCheck")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("AutoFontCheck")->isChecked());
    EXPECT_TRUE(child<QPushButton>("FontBt")->isEnabled());
    EXPECT_EQ(child<QComboBox>("PrintersCombo")->currentText(), "Second");
    EXPECT_EQ(paper(), "Letter");
    EXPECT_EQ(child<QComboBox>("PapersCombo")->currentText(), "Letter");
    EXPECT_TRUE(child<QPushButton>("PrintBt")->isEnabled());

    // A printer that is gone leaves the choice open; the rest is still put back.
    form->close();
    platform = std::make_shared<FakePrinters>(std::vector<FakePrinter>{fakeOfficePrinter()});
    form = makeForm();
    EXPECT_EQ(child<QComboBox>("PrintersCombo")->currentIndex(), -1);
    EXPECT_FALSE(child<QPushButton>("PrintBt")->isEnabled());
    EXPECT_EQ(field("LabelWEdit"), "50.5");

    // "Reset to defaults" brings the defaults back, also at the next start.
    form->findChild<QMenu*>("JobMenu")->actions().last()->trigger();
    EXPECT_EQ(distribution(), (QStringList{"64", "33.8", "3", "8", "2", "2", "", ""}));
    EXPECT_EQ(child<QComboBox>("TypCombo")->currentIndex(), 4);
    EXPECT_EQ(field("FirstLabelEdit"), "1");
    form->close();
    form = makeForm();
    EXPECT_EQ(field("LabelWEdit"), "64");
    EXPECT_TRUE(child<QCheckBox>("AutoFontCheck")->isChecked());
}

TEST_F(MainJobs, LabelProductFillsTheFieldsAndChoosesThePaper)
{
    choose("PrintersCombo", "Office");
    auto* productBt = child<QPushButton>("ProductBt");
    EXPECT_EQ(productBt->text(), "Label &product...");
    {
        ModalAnswer answer(pickProduct("5160"));
        productBt->click();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(distribution(), (QStringList{"66.68", "25.4", "3", "10", "3.17", "0", "4.76", "12.7"}));
    EXPECT_EQ(paper(), "Letter");
    EXPECT_EQ(productBt->text(), "Avery 5160");
    // The product is shown while the fields still give its sheet.
    child<QLineEdit>("RowsEdit")->setText("9");
    EXPECT_EQ(productBt->text(), "Label &product...");
    child<QLineEdit>("RowsEdit")->setText("10");
    EXPECT_EQ(productBt->text(), "Avery 5160");

    // A printer chosen afterwards gets the product's paper too.
    choose("PrintersCombo", "Second");
    EXPECT_EQ(paper(), "Letter");

    // A product the sheet cannot print is listed greyed, with its reason, and cannot be chosen.
    QDir().mkpath(m_dir.filePath("cd"));
    QFile cd(m_dir.filePath("cd/cd.xml"));
    ASSERT_TRUE(cd.open(QIODevice::WriteOnly));
    cd.write(R"(<Glabels-templates><Template brand="Disc" part="CD1" size="A4">
        <Label-cd radius="58mm" hole="20mm"><Layout nx="1" ny="2" x0="0" y0="0" dy="140mm"/></Label-cd></Template>
        </Glabels-templates>)");
    cd.close();
    LabelProductWindow chooser(TemplateCatalog::load({{m_dir.filePath("cd")}, {}, true}));
    chooser.SearchEdit->setText("CD1");
    QAbstractItemModel* list = chooser.ProductList->model();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_FALSE(list->flags(list->index(0, 0)) & Qt::ItemIsEnabled);
    EXPECT_EQ(list->data(list->index(0, 4)).toString(), "cannot be printed: CD/DVD labels");
    EXPECT_FALSE(chooser.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    chooser.SearchEdit->setText("L7160");
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(chooser.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    chooser.SearchEdit->setText("no such product");
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(chooser.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST_F(MainJobs, JobsSaveAndOpenEverySettingAndTheCodes)
{
    DataSourceWindow data(form.get());
    form->setDataSource(&data);
    data.writeJobCodes([] {
        JobSettings j;
        j.codes = QStringList{"A1", "|", "A2"};
        j.script = QStringList{"seq 1 9 1 s 1"};
        j.number = "9";
        return j;
    }());
    choose("PrintersCombo", "Second");
    choose("PapersCombo", "a3");
    {
        ModalAnswer answer(pickProduct("L7163"));
        child<QPushButton>("ProductBt")->click();
    }
    child<QCheckBox>("ChecksumBox")->setChecked(true);
    child<QLineEdit>("FirstLabelEdit")->setText("5");
    const JobSettings before = form->jobSettings();
    EXPECT_EQ(before.product, "Avery L7163");
    const QString path = m_dir.filePath("job.ostrilo");
    form->saveJobFile(path);

    // Everything changes, then the job brings it back.
    form->findChild<QMenu*>("JobMenu")->actions().last()->trigger();
    choose("PrintersCombo", "Office");
    data.writeJobCodes([] {
        JobSettings j;
        j.codes = QStringList{"other"};
        return j;
    }());
    form->openJobFile(path);
    EXPECT_EQ(QString::fromUtf8(jobJson(form->jobSettings())), QString::fromUtf8(jobJson(before)));
    EXPECT_EQ(data.codes(), (QStringList{"A1", "|", "A2"}));
    EXPECT_EQ(child<QComboBox>("PrintersCombo")->currentText(), "Second");
    EXPECT_EQ(child<QPushButton>("ProductBt")->text(), "Avery L7163");
    EXPECT_EQ(child<QLabel>("CodesLabel")->text(), "3");

    // A job that is partly wrong: the box names the field, everything else is taken.
    QFile bad(m_dir.filePath("bad.ostrilo"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"format": "ostrilo job", "version": 1, "printer": {"name": "Gone"},
                 "distribution": {"label_width": 70, "rows": "many"}})");
    bad.close();
    {
        ModalAnswer answer(ModalAnswer::press(QMessageBox::Ok));
        form->openJobFile(bad.fileName());
        EXPECT_TRUE(answer.answered());
        EXPECT_TRUE(answer.text().contains("field \"distribution.rows\": \"many\" is not a whole number")) << answer.text().toStdString();
        EXPECT_TRUE(answer.text().contains("there is no printer \"Gone\"")) << answer.text().toStdString();
    }
    EXPECT_EQ(field("LabelWEdit"), "70");
    EXPECT_EQ(field("RowsEdit"), "7");
    // A file that is no job changes nothing.
    QFile notJob(m_dir.filePath("notes.ostrilo"));
    ASSERT_TRUE(notJob.open(QIODevice::WriteOnly));
    notJob.write("shopping list\n");
    notJob.close();
    EXPECT_THROW(form->openJobFile(notJob.fileName()), Error);
    EXPECT_EQ(field("LabelWEdit"), "70");
}
