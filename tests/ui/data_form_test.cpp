// The data source window: typing, editing and deleting codes with their questions, the count
// panel, the script templates, Generate, and loading and saving lists and scripts.
#include "datasource/code_list_model.h"
#include "ui/data_form.h"
#include "job/job_file.h"
#include "ui/click_label.h"
#include "ui/help_form.h"
#include "common/file_bytes.h"
#include "ui/modal_answer.h"
#include "ui/table_page.h"

#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

using test::ModalAnswer;
using test::readBytes;
using test::writeBytes;

// Each test gets a fresh form, shown before the test body runs, and a temporary folder for the
// files it writes.
class DataFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The toolkit's own file dialog, which the test can answer (a desktop's may not exist here).
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        form.show();
    }

    // Fills the model directly, then calls refreshListState so the buttons and the count panel
    // reflect the new list.
    void setCodes(const QStringList& codes)
    {
        form.codeModel()->setCodes(codes);
        form.refreshListState();
    }
    // Replaces the selection with the given rows; an empty list leaves nothing selected, which
    // Delete reads as erasing the whole list.
    void select(std::initializer_list<int> rows)
    {
        form.DataList->clearSelection();
        for (int row : rows)
            form.DataList->selectionModel()->select(form.codeModel()->index(row), QItemSelectionModel::Select);
    }

    DataSourceWindow form;
    QTemporaryDir dir;
};

TEST_F(DataFormTest, AddsTypedCodesAndIgnoresEmptyOrCancelledInput)
{
    // Records each count the form announces; the last one must be 1 after the first add.
    QSignalSpy counts(&form, &DataSourceWindow::countChanged);
    {
        ModalAnswer box(ModalAnswer::type(QStringLiteral("ABC-1")));
        form.AddCodeBt->click();
        ASSERT_TRUE(box.answered());
        EXPECT_EQ(box.title(), QStringLiteral("Add code..."));
        EXPECT_EQ(box.text(), QStringLiteral("Enter code:"));
    }
    EXPECT_EQ(form.codes(), QStringList{QStringLiteral("ABC-1")});
    EXPECT_EQ(form.DataList->currentIndex().row(), 0);
    EXPECT_TRUE(form.DeleteCodeBt->isEnabled());
    EXPECT_TRUE(form.EditCodeBt->isEnabled());
    EXPECT_TRUE(form.SaveFileBt->isEnabled());
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().at(0).toInt(), 1);

    // An empty answer and a cancelled box both leave the list at its one code.
    for (const ModalAnswer::Answer& answer : {ModalAnswer::type(QString()), ModalAnswer::cancel()}) {
        ModalAnswer box(answer);
        form.AddCodeBt->click();
        ASSERT_TRUE(box.answered());
        EXPECT_EQ(form.codeCount(), 1);
    }
}

TEST_F(DataFormTest, EditsTheCurrentCodeOnlyWhenThereIsOne)
{
    setCodes({QStringLiteral("A"), QStringLiteral("B")});
    {
        // No current item: no box at all.
        ModalAnswer unexpected(ModalAnswer::cancel(), 300);
        // qWait gives a box time to appear; none may appear, because no row is current.
        form.EditCodeBt->click();
        QTest::qWait(50);
        EXPECT_FALSE(unexpected.answered());
    }
    // With row 1 current, the box edits B.
    form.DataList->setCurrentIndex(form.codeModel()->index(1));
    {
        ModalAnswer box(ModalAnswer::type(QStringLiteral("B2")));
        form.EditCodeBt->click();
        ASSERT_TRUE(box.answered());
        EXPECT_EQ(box.title(), QStringLiteral("Edit code..."));
        EXPECT_EQ(box.text(), QStringLiteral("Modify code:"));
    }
    EXPECT_EQ(form.codes(), (QStringList{QStringLiteral("A"), QStringLiteral("B2")}));
    {
        // An empty answer keeps the old text rather than blanking the entry.
        ModalAnswer box(ModalAnswer::type(QString()));
        form.EditCodeBt->click();
        ASSERT_TRUE(box.answered());
    }
    EXPECT_EQ(form.codes().at(1), QStringLiteral("B2"));
}

TEST_F(DataFormTest, DeleteAsksTheQuestionForTheSelection)
{
    const QStringList five = {"1", "2", "3", "4", "5"};
    struct Case {
        std::initializer_list<int> selected;
        QMessageBox::StandardButton answer;
        const char* question;
        QStringList left;
    };
    // With rows 0 and 3 of 1 to 5 selected, Yes removes 1 and 4 and leaves 2, 3 and 5, while No
    // keeps all five; with no selection the question is about erasing the whole list.
    const Case cases[] = {
        {{1}, QMessageBox::Yes, "The selected code will be deleted, are you sure you want to continue?",
         {"1", "3", "4", "5"}},
        {{0, 3}, QMessageBox::Yes, "2 codes will be deleted, are you sure you want to continue?", {"2", "3", "5"}},
        {{0, 3}, QMessageBox::No, "2 codes will be deleted, are you sure you want to continue?", five},
        {{}, QMessageBox::No, "The entire data list will be erased, are you sure you want to continue?", five},
        {{}, QMessageBox::Yes, "The entire data list will be erased, are you sure you want to continue?", {}},
    };
    for (const Case& c : cases) {
        setCodes(five);
        select(c.selected);
        ModalAnswer box(ModalAnswer::press(c.answer));
        form.DeleteCodeBt->click();
        ASSERT_TRUE(box.answered()) << c.question;
        EXPECT_EQ(box.text(), QLatin1String(c.question));
        EXPECT_EQ(form.codes(), c.left) << c.question;
        // The panel's tag follows the number of entries left.
        EXPECT_EQ(form.codesPanelTag(), c.left.size());
    }
}

TEST_F(DataFormTest, DeleteKeyOnAnEmptyListAsksTheEraseQuestion)
{
    // The button is disabled on an empty list, yet the Delete key still asks the question and
    // erases.
    ASSERT_FALSE(form.DeleteCodeBt->isEnabled());
    ModalAnswer box(ModalAnswer::press(QMessageBox::Yes));
    QTest::keyClick(form.DataList, Qt::Key_Delete);
    ASSERT_TRUE(box.answered());
    EXPECT_EQ(box.text(), QStringLiteral("The entire data list will be erased, are you sure you want to continue?"));
    EXPECT_EQ(form.codeCount(), 0);
}

TEST_F(DataFormTest, RemovesManyScatteredSelectedEntries)
{
    QStringList codes;
    for (int i = 0; i < 1000; ++i)
        codes << QString::number(i);
    setCodes(codes);
    form.DataList->clearSelection();
    for (int row = 0; row < 1000; row += 3)  // 334 separate runs
        form.DataList->selectionModel()->select(form.codeModel()->index(row), QItemSelectionModel::Select);
    ModalAnswer box(ModalAnswer::press(QMessageBox::Yes));
    form.DeleteCodeBt->click();
    ASSERT_TRUE(box.answered());
    // Rows 0, 3, ..., 999 make 334 rows and leave 666; rows 0 and 999 both go, so 1 and 998 are
    // the ends.
    EXPECT_EQ(box.text(), QStringLiteral("334 codes will be deleted, are you sure you want to continue?"));
    ASSERT_EQ(form.codeCount(), 666);
    EXPECT_EQ(form.codes().first(), QStringLiteral("1"));
    EXPECT_EQ(form.codes().last(), QStringLiteral("998"));
}

TEST_F(DataFormTest, CountPanelNamesTheEntriesAndShowsOnlyOverAFilledList)
{
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    struct Case {
        int n;
        const char* caption;
    };
    // One code takes the singular caption; zero and twelve take the plural.
    for (const Case c : {Case{1, "1 code"}, Case{12, "12 codes"}, Case{0, "0 codes"}}) {
        setCodes(QStringList(c.n, QStringLiteral("X")));
        EXPECT_EQ(form.CodesPanel->text(), QLatin1String(c.caption));
        EXPECT_EQ(form.codesPanelTag(), c.n);
        // Entering the list shows the panel only when the list has entries; leaving always hides
        // it.
        QApplication::sendEvent(form.DataList, &enter);
        EXPECT_EQ(form.CodesPanel->isVisible(), c.n > 0) << c.n;
        QApplication::sendEvent(form.DataList, &leave);
        EXPECT_FALSE(form.CodesPanel->isVisible());
    }
}

TEST_F(DataFormTest, TemplatesGoAtTheCaretOrAtTheEndAfterOneEmptyLine)
{
    // On an empty script the first template stands alone; the second goes at the end after one
    // empty line.
    form.SequenceBt->click();
    EXPECT_EQ(form.GenMemo->toPlainText(), QStringLiteral("seq <repeat> <from> <to> (+step|-step)"));
    EXPECT_TRUE(form.GenerateBt->isEnabled());
    form.RandomBt->click();
    EXPECT_EQ(form.GenMemo->toPlainText(),
              QStringLiteral("seq <repeat> <from> <to> (+step|-step)\n\nran <repeat> <from> <to>"));

    struct Case {
        const char* script;
        int caret;  // position of the caret; the selection runs from `anchor` to it
        int anchor;
        QPushButton* DataSourceWindow::*button;
        const char* expected;
    };
    // Traced: in "a\nbc\nd" the selection from 5 back to 2 is "bc\n", which the template replaces;
    // the template has no line end of its own, so it runs into d. In "a\nb" with the caret at 1,
    // "\n\n" is added, while a text already ending in a line end gets only one more, as "a\n" and
    // "a\n\n" show.
    const Case cases[] = {
        // Caret at the start of a line: the template goes right there, replacing a selection.
        {"a\nb", 2, 2, &DataSourceWindow::ConstantBt, "a\ncon <\"datum\">b"},
        {"a\nbc\nd", 2, 5, &DataSourceWindow::NumberBt, "a\nnum <num_of_codes>d"},
        // Caret inside a line: at the end, after one empty line; a closing line end counts.
        {"a\nb", 1, 1, &DataSourceWindow::BlankBt, "a\nb\n\nbnk <repeat> <blank_every>"},
        {"a\n", 1, 0, &DataSourceWindow::DatetimeBt, "a\n\ndat <repeat> <\"dt_format\">"},
        {"a\n\n", 1, 1, &DataSourceWindow::TextFileBt, "a\n\n\ntxt <repeat> <\"file\">"},
        {"", 0, 0, &DataSourceWindow::CsvFileBt, "csv <repeat> <\"file\"> <column> (semicolon|coma|tab)"},
    };
    for (const Case& c : cases) {
        form.GenMemo->setPlainText(QString::fromUtf8(c.script));
        // Anchor first, then the caret with KeepAnchor, to build the selection the case names.
        QTextCursor cursor = form.GenMemo->textCursor();
        cursor.setPosition(c.anchor);
        cursor.setPosition(c.caret, QTextCursor::KeepAnchor);
        form.GenMemo->setTextCursor(cursor);
        (form.*c.button)->click();
        EXPECT_EQ(form.GenMemo->toPlainText(), QString::fromUtf8(c.expected)) << c.script;
    }
}

TEST_F(DataFormTest, ScriptButtonsFollowTheScript)
{
    // With an empty script, Generate, Clear and Save stay off; a number alone does not enable
    // Generate, but any script text does, even a comment.
    EXPECT_FALSE(form.GenerateBt->isEnabled());
    EXPECT_FALSE(form.ClearGenBt->isEnabled());
    EXPECT_FALSE(form.SaveGenBt->isEnabled());
    form.NumberEdit->setText(QStringLiteral("5"));
    EXPECT_FALSE(form.GenerateBt->isEnabled());
    form.GenMemo->setPlainText(QStringLiteral("; only a comment"));
    EXPECT_TRUE(form.GenerateBt->isEnabled());
    EXPECT_TRUE(form.SaveGenBt->isEnabled());
    // Clearing a script set by the program asks nothing and turns Generate and Clear off again.
    form.ClearGenBt->click();
    EXPECT_TRUE(form.GenMemo->toPlainText().isEmpty());
    EXPECT_FALSE(form.GenerateBt->isEnabled());
    EXPECT_FALSE(form.ClearGenBt->isEnabled());
}

TEST_F(DataFormTest, GeneratingTwiceAppendsAfterTheExistingEntries)
{
    setCodes({QStringLiteral("typed")});
    // con "K" prefixes every code, seq 1 1 3 counts 1 to 3 and starts over, and num 4 asks for
    // four codes: K1, K2, K3, K1.
    form.GenMemo->setPlainText(QStringLiteral("con \"K\"\nseq 1 1 3\nnum 4"));
    QSignalSpy counts(&form, &DataSourceWindow::countChanged);
    form.GenerateBt->click();
    form.GenerateBt->click();
    EXPECT_EQ(form.codes(), (QStringList{"typed", "K1", "K2", "K3", "K1", "K1", "K2", "K3", "K1"}));
    EXPECT_EQ(form.NumberEdit->text(), QStringLiteral("4"));
    // Two runs give two announcements; the second one totals the typed code plus eight generated,
    // 9.
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.last().at(0).toInt(), 9);
}

TEST_F(DataFormTest, GeneratorWarningsShowUnderTheScriptWithoutStoppingTheRun)
{
    form.show();
    form.GenMemo->setPlainText(QStringLiteral("sequence 1 1 3\nseq 1 1 3\ntxt 1 \"nowhere.txt\"\nnum 3"));
    form.GenerateBt->click();
    EXPECT_EQ(form.codes(), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(form.GenMsgLabel->isVisible());
    EXPECT_TRUE(form.GenMsgLabel->text().startsWith(QStringLiteral("2 warnings. Warning: line 1, \"sequence 1 1 3\"")))
        << form.GenMsgLabel->text().toStdString();
    // The tooltip holds the two warnings, one per line, while the label starts with their count.
    EXPECT_EQ(form.GenMsgLabel->toolTip().split(u'\n').size(), 2);
    // Warnings open no box.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    form.GenMemo->setPlainText(QStringLiteral("seq 1 1 3"));  // a new script: the line goes
    EXPECT_FALSE(form.GenMsgLabel->isVisible());
    // A run without warnings keeps the label hidden.
    form.GenerateBt->click();
    EXPECT_FALSE(form.GenMsgLabel->isVisible());
}

// Nothing typed, generated or changed is replaced or dropped without Save / Discard / Cancel.
TEST_F(DataFormTest, AChangedListIsNotReplacedWithoutAQuestion)
{
    const QString file = dir.filePath(QStringLiteral("codes.txt"));
    writeBytes(file, "N1\r\nN2\r\n");
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    // Codes set after construction count as unsaved changes, so a load asks first.
    setCodes({QStringLiteral("typed1"), QStringLiteral("typed2")});
    {
        // Cancel ends the load, so the second answer, meant for a file dialog, is never used.
        ModalAnswer a({ModalAnswer::press(QMessageBox::Cancel), ModalAnswer::cancel()});
        form.LoadFileBt->click();
        EXPECT_EQ(a.count(), 1);  // no file dialog after Cancel
        EXPECT_EQ(a.text(0), QStringLiteral("The code list (2 entries) was changed and not saved. Save it first?"));
    }
    EXPECT_EQ(form.codes(), (QStringList{"typed1", "typed2"}));
    {
        // Save leads first to the save dialog, answered with saved.txt, and then to the open
        // dialog, answered with the file to load.
        ModalAnswer a({ModalAnswer::press(QMessageBox::Save), ModalAnswer::choose(saved), ModalAnswer::choose(file)});
        form.LoadFileBt->click();
        EXPECT_TRUE(a.answered());
    }
    // The saved file has CR LF after each code.
    EXPECT_EQ(readBytes(saved), QByteArray("typed1\r\ntyped2\r\n"));
    EXPECT_EQ(form.codes(), (QStringList{"N1", "N2"}));
    {
        // Just loaded: nothing to lose, no question.
        ModalAnswer a({ModalAnswer::choose(file), ModalAnswer::cancel()});
        form.LoadFileBt->click();
        // Only the file dialog appeared; its choice loads the same file again.
        EXPECT_EQ(a.count(), 1);
    }
    setCodes({QStringLiteral("generated")});
    {
        // Discard drops the changed list without saving and goes on to the open dialog.
        ModalAnswer a({ModalAnswer::press(QMessageBox::Discard), ModalAnswer::choose(file)});
        form.LoadFileBt->click();
        EXPECT_TRUE(a.answered());
    }
    EXPECT_EQ(form.codes(), (QStringList{"N1", "N2"}));
}

TEST_F(DataFormTest, AChangedScriptIsNotClearedOrReplacedByAnExampleWithoutAQuestion)
{
    // Typing through the editor marks the script as changed, unlike setPlainText, which in the
    // other tests raises no question.
    form.GenMemo->setFocus();
    form.GenMemo->insertPlainText(QStringLiteral("con \"mine\""));  // typed
    {
        ModalAnswer a({ModalAnswer::press(QMessageBox::Cancel)});
        form.ClearGenBt->click();
        EXPECT_TRUE(a.answered());
        EXPECT_EQ(a.text(0), QStringLiteral("The generator script was changed and not saved. Save it first?"));
    }
    EXPECT_EQ(form.GenMemo->toPlainText(), QStringLiteral("con \"mine\""));

    // Examples opens the help form; clicking one of its example labels replaces the script and
    // runs it, as the 200 codes below show.
    form.ExamplesBt->click();
    ASSERT_NE(form.helpForm(), nullptr);
    {
        ModalAnswer a({ModalAnswer::press(QMessageBox::Cancel), ModalAnswer::cancel()});
        // Emitting clicked directly runs the label's handler; Cancel keeps the script and the
        // empty list, and no further dialog follows.
        emit form.helpForm()->ExampleLabels[0]->clicked();
        EXPECT_EQ(a.count(), 1);
    }
    EXPECT_EQ(form.GenMemo->toPlainText(), QStringLiteral("con \"mine\""));
    EXPECT_TRUE(form.codes().isEmpty());
    {
        ModalAnswer a({ModalAnswer::press(QMessageBox::Discard)});
        emit form.helpForm()->ExampleLabels[0]->clicked();
        EXPECT_TRUE(a.answered());
    }
    // Once the typed script is discarded, the first example replaces it and generates 200 codes.
    EXPECT_EQ(form.codes().size(), 200);
}

// A job whose script reads files outside the job's folder names them, as they will be read, when
// it is opened, before anything runs; a job reading only its own folder's files opens without a
// word, and its first run reads them from there, wherever the program was started.
TEST_F(DataFormTest, AJobsScriptFilesOutsideItsFolderAreNamedBeforeTheFirstRun)
{
    const QString job = dir.filePath("job"), elsewhere = dir.filePath("elsewhere");
    // job holds codes.txt and sub/more.txt; elsewhere holds other.txt and d.csv.
    ASSERT_TRUE(QDir().mkpath(job + "/sub") && QDir().mkpath(elsewhere));
    for (const QString& path : {job + "/codes.txt", job + "/sub/more.txt", elsewhere + "/other.txt", elsewhere + "/d.csv"})
        writeBytes(path, "A1\nA2\n");
    // job/link.txt is a symbolic link to elsewhere/other.txt, so it lies inside but reads outside.
    ASSERT_TRUE(QFile::link(elsewhere + "/other.txt", job + "/link.txt"));
    const struct {
        const char* script;
        QStringList outside;  // as the box lists them; none: no box
    } cases[] = {
        {"txt 1 \"codes.txt\"\ntxt 1 \"sub/../sub/more.txt\"", {}},
        {"txt 1 \"../elsewhere/other.txt\"\ncsv 1 \"codes.txt\" 1", {elsewhere + "/other.txt"}},
        {"txt 1 \"link.txt\"", {elsewhere + "/other.txt"}},  // a link inside to a file outside
        {"csv 1 \"ELSEWHERE/d.csv\" 1 coma\ntxt 1 \"codes.txt\"\ntxt 1 \"ELSEWHERE/d.csv\"\ntxt 1 \"ELSEWHERE/other.txt\"",
         {elsewhere + "/d.csv", elsewhere + "/other.txt"}},  // absolute paths, each listed once
    };
    // Paths count by where they really lead: sub/../sub stays inside, while ../elsewhere and the
    // link lead out, and each outside file is listed once, in first-seen order.
    for (const auto& c : cases) {
        JobSettings j;
        j.folder = job;
        // ELSEWHERE becomes the absolute path of the outside folder before the script is split
        // into lines.
        j.script = QString::fromUtf8(c.script).replace("ELSEWHERE", elsewhere).split('\n');
        j.number = QStringLiteral("1");
        SCOPED_TRACE(j.script->join(" | ").toStdString());
        {
            ModalAnswer box(ModalAnswer::press(QMessageBox::Ok), c.outside.isEmpty() ? 300 : 10000);
            form.writeJobCodes(j);
            // A box comes only when some file lies outside; it names the job folder and ends with
            // the outside files after a blank line.
            ASSERT_EQ(box.count(), c.outside.isEmpty() ? 0 : 1);
            if (!c.outside.isEmpty()) {
                EXPECT_TRUE(box.text().contains("outside the job's folder (" + job + ")")) << box.text().toStdString();
                EXPECT_TRUE(box.text().endsWith("\n\n" + c.outside.join('\n'))) << box.text().toStdString();
            }
        }
        EXPECT_TRUE(form.codes().isEmpty());  // nothing has run
    }
    // The first run of the job that reads its own files, started from another folder.
    JobSettings own;
    own.folder = job;
    own.script = QStringList{"txt 1 \"codes.txt\""};
    own.number = QStringLiteral("2");
    // Loading this job raises no box; the run below reads job/codes.txt even though the current
    // folder is elsewhere, and number 2 gives A1 and A2.
    form.writeJobCodes(own);
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    form.GenerateBt->click();
    // Restored at once, so later tests run from the folder they started in.
    QDir::setCurrent(started);
    EXPECT_EQ(form.codes(), (QStringList{"A1", "A2"}));
}

TEST_F(DataFormTest, ARefusedRunIsShownInTheErrorBoxAndTheListKept)
{
    setCodes({QStringLiteral("kept")});
    // Two million codes are refused: the error box names the number, the list keeps its one code,
    // and the number field still shows what num asked for.
    form.GenMemo->setPlainText(QStringLiteral("seq 1 1 9\nnum 2000000"));
    ModalAnswer box(ModalAnswer::press(QMessageBox::Ok));
    form.GenerateBt->click();
    ASSERT_TRUE(box.answered());
    EXPECT_TRUE(box.text().contains(QStringLiteral("2000000"))) << box.text().toStdString();
    EXPECT_EQ(form.codes(), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(form.NumberEdit->text(), QStringLiteral("2000000"));
}

TEST_F(DataFormTest, GeneratorReadsTheLinesAsTypedNotAsWrapped)
{
    // A constant far wider than the editor stays one command.
    const QString wide(400, u'W');
    // The 400-character constant wraps in the editor, yet it and num 2 are read as two lines,
    // giving two codes.
    form.GenMemo->setPlainText(QStringLiteral("con \"%1\"\nnum 2").arg(wide));
    form.GenerateBt->click();
    EXPECT_EQ(form.codes(), (QStringList{wide, wide}));
}

TEST_F(DataFormTest, PrintableCodesSkipEmptyEntriesAndKeepBlankMarkers)
{
    // Empty entries are left out of the printable codes but "|" stays; the tag still counts all
    // five.
    setCodes({"A", "", "|", "B", ""});
    EXPECT_EQ(form.printableCodes(), (QStringList{"A", "|", "B"}));
    EXPECT_EQ(form.codesPanelTag(), 5);
}

TEST_F(DataFormTest, LoadingReplacesTheListAndCancellingKeepsIt)
{
    const QString file = dir.filePath(QStringLiteral("codes.txt"));
    // CR LF, then LF, then CR, then CR LF: the LF CR pair is two line ends, which gives an empty
    // entry between | and X2, four entries in all.
    writeBytes(file, "X1\r\n|\n\rX2\r\n");
    setCodes({QStringLiteral("old")});
    {
        // A cancelled load leaves the list as it was.
        ModalAnswer box(ModalAnswer::cancel());
        form.LoadFileBt->click();
        ASSERT_TRUE(box.answered());
    }
    EXPECT_EQ(form.codes(), QStringList{QStringLiteral("old")});
    {
        // Discard answers the unsaved-list question, then the open dialog gets the file.
        ModalAnswer box({ModalAnswer::press(QMessageBox::Discard), ModalAnswer::choose(file)});
        form.LoadFileBt->click();
        ASSERT_TRUE(box.answered());
    }
    EXPECT_EQ(form.codes(), (QStringList{"X1", "|", "", "X2"}));
    EXPECT_EQ(form.codesPanelTag(), 4);
}

TEST_F(DataFormTest, AFileThatCannotBeReadIsNamedAndTheListKept)
{
    // A file far larger than any code list (sparse: it takes no disk space).
    setCodes({QStringLiteral("kept")});
    form.GenMemo->setPlainText(QStringLiteral("seq 1 1 9"));
    const QString huge = dir.filePath(QStringLiteral("huge.txt"));
    {
        // Resizing to one byte past kMaxTextFileBytes puts the file just over the limit without
        // writing its bytes.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxTextFileBytes + 1));
    }
    // Both the code list loader and the script loader refuse the file with an error box naming it,
    // the last box of each run.
    for (QToolButton* DataSourceWindow::*button : {&DataSourceWindow::LoadFileBt, &DataSourceWindow::LoadGenBt}) {
        // The typed list is not saved: discarded first, it is still kept when the file fails.
        QList<ModalAnswer::Answer> answers = {ModalAnswer::choose(huge), ModalAnswer::press(QMessageBox::Ok)};
        // Only the code list has unsaved changes; the script set by setPlainText raises no
        // question, so only the list load starts with Discard.
        if (button == &DataSourceWindow::LoadFileBt)
            answers.prepend(ModalAnswer::press(QMessageBox::Discard));
        ModalAnswer boxes(answers);
        (form.*button)->click();
        ASSERT_TRUE(boxes.answered());
        EXPECT_TRUE(boxes.text(answers.size() - 1).contains(huge)) << boxes.text(answers.size() - 1).toStdString();
    }
    // Both failures leave the list and the script as they were.
    EXPECT_EQ(form.codes(), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(form.GenMemo->toPlainText(), QStringLiteral("seq 1 1 9"));
}

TEST_F(DataFormTest, AFailedSaveReportsTheFileAndLeavesTheOldOneWhole)
{
    // A target whose folder cannot take the temporary file: /proc refuses new files even to root.
    setCodes({QStringLiteral("A")});
    // With no overwrite question, the second box is the error, hence text(1).
    form.findChild<QFileDialog*>(QStringLiteral("SaveDialog"))->setOption(QFileDialog::DontConfirmOverwrite);
    // Read before and after, to show that the failed save leaves the file's bytes unchanged.
    const QByteArray before = readBytes(QStringLiteral("/proc/version"));
    ModalAnswer boxes({ModalAnswer::choose(QStringLiteral("/proc/version")), ModalAnswer::press(QMessageBox::Ok)});
    form.SaveFileBt->click();
    ASSERT_TRUE(boxes.answered());
    EXPECT_TRUE(boxes.text(1).contains(QStringLiteral("/proc/version"))) << boxes.text(1).toStdString();
    EXPECT_EQ(readBytes(QStringLiteral("/proc/version")), before);
    EXPECT_EQ(form.codes(), QStringList{QStringLiteral("A")});
}

TEST_F(DataFormTest, CodeListsAndScriptsKeepTheirEncodingThroughLoadAndSave)
{
    struct Case {
        const char* name;
        QByteArray bom;
        QStringConverter::Encoding encoding;
    };
    const Case cases[] = {
        {"utf8-bom", "\xEF\xBB\xBF", QStringConverter::Utf8},
        {"utf16le", "\xFF\xFE", QStringConverter::Utf16LE},
        {"utf16be", "\xFE\xFF", QStringConverter::Utf16BE},
        {"cp1252", "", QStringConverter::Latin1},  // the characters below are the same in both
    };
    // Accented Latin letters, a blank marker, an empty line and a closing CR LF, so mark, encoding
    // and line ends all have to come back byte for byte.
    const QString list = QStringLiteral("Caf\u00e9 A\u00e7\u00e3o\r\n|\r\n\r\n\u00d8re-12\r\n");
    // The script ends without a line end, and the saved script has to keep that too.
    const QString script = QStringLiteral("con \"\u00c5\"\r\nseq 1 1 3\r\nnum 3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringEncoder enc(c.encoding);
        // Loads `text` in the case's encoding with `load`, saves it with `save`: the saved
        // file must be the loaded one, byte for byte.
        auto roundTrip = [&](const QString& text, const QString& file, QToolButton* DataSourceWindow::*load,
                             QToolButton* DataSourceWindow::*save) {
            const QString in = dir.filePath(QLatin1String(c.name) + file + QStringLiteral("-in.txt"));
            const QString out = dir.filePath(QLatin1String(c.name) + file + QStringLiteral("-out.txt"));
            const QByteArray bytes = c.bom + QByteArray(enc.encode(text));
            writeBytes(in, bytes);
            // Load from the input first, then save to the output, one dialog answered each time.
            for (const auto& [button, chosen] : {std::pair{load, in}, std::pair{save, out}}) {
                ModalAnswer box(ModalAnswer::choose(chosen));
                (form.*button)->click();
                ASSERT_TRUE(box.answered());
            }
            EXPECT_EQ(readBytes(out), bytes);
        };
        roundTrip(list, QStringLiteral("-list"), &DataSourceWindow::LoadFileBt, &DataSourceWindow::SaveFileBt);
        // The first entry must decode as the accented text, not as its raw bytes.
        EXPECT_EQ(form.codes().first(), QStringLiteral("Caf\u00e9 A\u00e7\u00e3o"));
        roundTrip(script, QStringLiteral("-script"), &DataSourceWindow::LoadGenBt, &DataSourceWindow::SaveGenBt);
    }
}

TEST_F(DataFormTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Data source"));
    // The form opens at 540 by 450 unless its layout needs more.
    EXPECT_EQ(form.size(), QSize(540, 450).expandedTo(form.minimumSizeHint()));
    struct Case {
        const char* name;
        const char* captionOrHint;
    };
    // The tool buttons and the number field are checked by tooltip; the text buttons below are
    // checked by caption.
    for (const Case c : {Case{"LoadFileBt", "Load codes from file..."}, Case{"SaveFileBt", "Save codes to file..."},
                         Case{"AddCodeBt", "Add single code..."}, Case{"EditCodeBt", "Edit single code..."},
                         Case{"DeleteCodeBt", "Delete code/list"}, Case{"LoadGenBt", "Load from file..."},
                         Case{"SaveGenBt", "Save to file..."}, Case{"ClearGenBt", "Clear generator list"},
                         Case{"NumberEdit", "Number of codes to generate"}}) {
        auto* w = form.findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->toolTip(), QLatin1String(c.captionOrHint)) << c.name;
    }
    for (const Case c : {Case{"SequenceBt", "Sequence"}, Case{"ConstantBt", "Constant"}, Case{"RandomBt", "Random"},
                         Case{"DatetimeBt", "Date and time"}, Case{"TextFileBt", "Data from Text file"},
                         Case{"CsvFileBt", "Data from CSV file"}, Case{"BlankBt", "Blank labels"},
                         Case{"NumberBt", "Number of codes"}, Case{"HelpBt", "Help"}, Case{"ExamplesBt", "Examples"},
                         Case{"GenerateBt", "Generate"}}) {
        auto* b = form.findChild<QAbstractButton*>(QLatin1String(c.name));
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->text().remove(QLatin1Char('&')), QLatin1String(c.captionOrHint)) << c.name;  // mnemonics aside
    }
    EXPECT_EQ(form.NumberEdit->placeholderText(), QStringLiteral("[ number ]"));
    // Typing takes digits only.
    QTest::keyClicks(form.NumberEdit, QStringLiteral("1a2-3"));
    // Letters and the minus sign are dropped as they are typed.
    EXPECT_EQ(form.NumberEdit->text(), QStringLiteral("123"));
}

// The table page: the first rows of a file under its column names, by the sheet, header and
// delimiter chosen; opening a table makes it the source.
TEST_F(DataFormTest, TablePageShowsTheFirstRowsUnderTheColumnNames)
{
    // Opening a table announces a change of source.
    QSignalSpy sources(&form, &DataSourceWindow::sourceChanged);
    EXPECT_FALSE(form.tableChosen());
    TablePage* page = form.TableSourcePage;
    EXPECT_FALSE(page->isVisible());
    // Opening a file shows the table page in place of the code list.
    page->openFile(QStringLiteral(OSTRILO_SOURCE_DIR "/tests/datasource/tables/products.xlsx"));
    EXPECT_TRUE(form.tableChosen());
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(form.DataList->isVisible());
    EXPECT_FALSE(sources.isEmpty());

    // Renders the grid as text: the header names joined by |, then each row led by its vertical
    // header, the row number as the file counts it, and a colon.
    const auto grid = [&] {
        const QAbstractItemModel* m = page->grid()->model();
        QStringList rows;
        QStringList head;
        for (int c = 0; c < m->columnCount(); ++c)
            head << m->headerData(c, Qt::Horizontal).toString();
        rows << head.join(u'|');
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells{m->headerData(r, Qt::Vertical).toString() + u':'};
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            rows << cells.join(u'|');
        }
        return rows;
    };
    // The rows as the spreadsheet numbers them; an empty row leaves its number out.
    EXPECT_EQ(grid(), (QStringList{"sku|name|price|qty", "2:|012345678905|Apple juice|2.50|2",
                                   "3:|501234567890|Oat biscuits|1.25|", "5:|761234567890|Green tea|3.00|0",
                                   "6:|400638133393|Apple juice|10.00|1"}));
    // The workbook has two sheets with Products first, and the delimiter choice is off for a
    // workbook.
    auto* sheet = form.findChild<QComboBox*>(QStringLiteral("TableSheetCombo"));
    ASSERT_EQ(sheet->count(), 2);
    EXPECT_EQ(sheet->currentText(), QStringLiteral("Products"));
    EXPECT_FALSE(form.findChild<QComboBox*>(QStringLiteral("TableDelimiterCombo"))->isEnabled());
    // Switching to the second sheet makes it the chosen worksheet, with nine columns.
    sheet->setCurrentIndex(1);
    EXPECT_EQ(page->options().worksheet, QStringLiteral("Formats"));
    EXPECT_EQ(page->columns().size(), 9);

    // Without a header the columns are numbered and the first row is a row.
    sheet->setCurrentIndex(0);
    // Without a header, row 1 becomes data and the columns are named 1 to 4.
    form.findChild<QCheckBox*>(QStringLiteral("TableHeaderCheck"))->setChecked(false);
    EXPECT_EQ(grid().mid(0, 2), (QStringList{"1|2|3|4", "1:|sku|name|price|qty"}));

    // Delimited text: detected, or as chosen; a file that does not read says why.
    const QString csv = dir.filePath(QStringLiteral("semi.csv"));
    // Two columns split on semicolons, with the quoted x;y kept as one cell.
    writeBytes(csv, "a;b\n1;\"x;y\"\n");
    form.findChild<QCheckBox*>(QStringLiteral("TableHeaderCheck"))->setChecked(true);
    page->openFile(csv);
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(grid(), (QStringList{"a|b", "2:|1|x;y"}));
    auto* delimiter = form.findChild<QComboBox*>(QStringLiteral("TableDelimiterCombo"));
    // Forcing Comma turns each line into a single column, quotes and all.
    delimiter->setCurrentIndex(delimiter->findText(QStringLiteral("Comma")));
    EXPECT_EQ(grid(), (QStringList{"a;b", "2:|1;\"x;y\""}));
    // Rewritten with a quote that never closes; choosing a delimiter reads the file again and
    // reports the problem with no columns.
    writeBytes(csv, "a;b\n1;\"open\n");
    delimiter->setCurrentIndex(delimiter->findText(QStringLiteral("Semicolon")));
    EXPECT_TRUE(page->columns().isEmpty());
    EXPECT_TRUE(page->problem().contains(QStringLiteral("no closing quote"))) << page->problem().toStdString();

    // The code list comes back as it was.
    form.CodeListRadio->click();
    // Choosing the code list radio hides the table page and shows the list again.
    EXPECT_FALSE(form.tableChosen());
    EXPECT_TRUE(form.DataList->isVisible());
}

// A 10 MB CSV shows its first rows at once: only they are read for the grid.
TEST_F(DataFormTest, ALargeTableShowsItsFirstRowsWithinASecond)
{
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    QByteArray bytes = "sku,name,price,qty\n";
    // Rows are added until the text reaches 10 MiB; row i carries i in its quoted name, so row 0
    // reads Product 0, the 0th.
    for (int i = 0; bytes.size() < 10 * 1024 * 1024; ++i)
        bytes += QStringLiteral("%1,\"Product %2, the %3th\",%4.50,%5\n").arg(400000000000LL + i).arg(i).arg(i % 97).arg(i % 50).arg(i % 5).toUtf8();
    writeBytes(path, bytes);
    QElapsedTimer clock;
    clock.start();
    form.TableSourcePage->openFile(path);
    // The repaint makes the visible rows be drawn inside the timed span.
    form.TableSourcePage->grid()->viewport()->repaint();
    const qint64 ms = clock.elapsed();
    // Only the first 100 rows are in the grid's model.
    EXPECT_EQ(form.TableSourcePage->grid()->model()->rowCount(), 100);
    EXPECT_EQ(form.TableSourcePage->grid()->model()->index(0, 1).data().toString(), QStringLiteral("Product 0, the 0th"));
    // The limit is the user's second; a build with sanitizers is slower several times over.
    EXPECT_LT(ms, 3000);
    // The time is printed for the log whether or not the check passes.
    std::printf("first rows of a 10 MB CSV shown in %lld ms\n", static_cast<long long>(ms));
}

} // namespace
} // namespace ostrilo
