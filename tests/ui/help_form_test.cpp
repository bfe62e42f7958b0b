// The generator help window: one window at most, its place on the screen, its pages, the
// specifier list and the examples it runs in the data source window.
#include "datasource/code_list_model.h"
#include "ui/data_form.h"
#include "ui/help_form.h"
#include "datasource/help_texts.h"
#include "ui/modal_answer.h"
#include "ui/click_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace ostrilo {
namespace {

using test::ModalAnswer;

// Lets a window closed with deferred deletion go.
void processDeletions()
{
    // Deferred deletions from closed windows are not run by processEvents alone, so they are sent
    // first; processEvents then handles whatever those deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The help window's expected top-left: 5 pixels in from the right and top edges of the screen's
// available area. For example, an area at 0,0 of width 1920 and a frame 360 wide gives (1555, 5).
QPoint topRightPlace(const QWidget* w)
{
    const QRect screen = w->screen()->availableGeometry();
    return QPoint(screen.x() + screen.width() - w->frameGeometry().width() - 5, screen.y() + 5);
}

// Each test gets a new data source window, shown before it starts so that visibility and geometry
// checks mean something.
class HelpFormTest : public ::testing::Test {
protected:
    void SetUp() override { form.show(); }
    DataSourceWindow form;
};

TEST_F(HelpFormTest, OneWindowAtMostShowingTheAskedPage)
{
    form.ExamplesBt->click();
    GeneratorHelpWindow* help = form.helpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentPage(), int(ExamplePage));
    EXPECT_EQ(help->PageControl->currentWidget(), help->ExampleTab);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Data generator, quick overview of commands"));
    EXPECT_EQ(help->size(), QSize(350, 430));

    // With the window already open, the help button only switches its page; the child count checks
    // that no second window was made.
    form.HelpBt->click();
    EXPECT_EQ(form.helpForm(), help);
    EXPECT_EQ(help->currentPage(), int(SeqPage));
    EXPECT_EQ(form.findChildren<GeneratorHelpWindow*>().size(), 1);

    // Closing the data source window closes the help window, which frees itself.
    form.close();
    // The help window is deleted later, so the form reports no help window only after the deferred
    // deletion has run.
    processDeletions();
    EXPECT_EQ(form.helpForm(), nullptr);
    EXPECT_TRUE(form.findChildren<GeneratorHelpWindow*>().isEmpty());
}

TEST_F(HelpFormTest, OpensAtTheTopRightCornerOfTheScreenEveryTime)
{
    form.HelpBt->click();
    GeneratorHelpWindow* help = form.helpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->frameGeometry().topLeft(), topRightPlace(help));
    // Moving it before closing checks that the next opening goes back to the corner and does not
    // keep the moved place.
    help->move(40, 60);
    help->close();
    processDeletions();
    ASSERT_EQ(form.helpForm(), nullptr);

    form.HelpBt->click();
    ASSERT_NE(form.helpForm(), nullptr);
    EXPECT_EQ(form.helpForm()->frameGeometry().topLeft(), topRightPlace(form.helpForm()));
}

TEST_F(HelpFormTest, PagesShowTheirTextsAsWritten)
{
    form.HelpBt->click();
    GeneratorHelpWindow* help = form.helpForm();
    ASSERT_NE(help, nullptr);
    const QLabel* labels[] = {help->SeqLabel, help->ConLabel, help->RanLabel, help->DatLabel,
                              help->TxtLabel, help->CsvLabel, help->BnkLabel, help->NumLabel};
    // Indexes labels by page number, so the pages must run from SeqPage at 0 to NumPage in the
    // array's order. The help texts use "\r\n" line ends, and the labels use "\n".
    for (int page = SeqPage; page <= NumPage; ++page)
        EXPECT_EQ(labels[page]->text().split(u'\n'), helpPageText(page).split(QStringLiteral("\r\n"))) << page;
    // Lines with quotes, backslashes and leading spaces, as the user reads them.
    struct Case {
        int page;
        int line;  // from 1
        const char* text;
    };
    for (const Case c : {Case{SeqPage, 4, " seq <repeat> <from> <to> (+step|-step)"},
                         Case{ConPage, 12, "   The datum \" 1 2 \" is inserted preserving blank spaces"},
                         Case{TxtPage, 9, "  txt 2 \"data.txt\""},
                         Case{CsvPage, 13, "              0;\"A\";\"00DAW001\";"}, Case{BnkPage, 15, "                |"},
                         Case{NumPage, 5, " This command overrides any value in the text box (Number)."}}) {
        const QStringList lines = labels[c.page]->text().split(u'\n');
        // The line numbers are counted from 1, so this guard keeps the index at 106 in range.
        ASSERT_GE(lines.size(), c.line);
        EXPECT_EQ(lines[c.line - 1], QString::fromUtf8(c.text));
    }
    EXPECT_EQ(help->SeqLabel->text().split(u'\n').size(), 27);
    // The leading newline makes the first split element empty, and that element is one of the 27
    // lines.
    EXPECT_TRUE(help->SeqLabel->text().startsWith(u'\n'));
    EXPECT_EQ(help->ExampleLabels.size(), 5);
    EXPECT_EQ(help->ExampleLabels[2]->text(), QStringLiteral("EXAMPLE 3"));
    EXPECT_EQ(help->ExampleLabels[2]->property("Tag").toInt(), 3);
}

TEST_F(HelpFormTest, SpecifierLinkListsTheDateAndTimeSpecifiers)
{
    form.HelpBt->click();
    GeneratorHelpWindow* help = form.helpForm();
    ASSERT_NE(help, nullptr);
    help->selectPage(DatPage);
    // The answer is set up before the click, because the click opens a modal box that would
    // otherwise wait for the user.
    ModalAnswer box(ModalAnswer::press(QMessageBox::Ok));
    QTest::mouseClick(help->SpecifiersLabel, Qt::LeftButton);
    ASSERT_TRUE(box.answered());
    const QStringList lines = box.text().split(u'\n');
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines.first(), QStringLiteral("d: Displays the day (1-31)."));
    EXPECT_EQ(lines.last(), QStringLiteral("ampm: Uses the 12-hour format, and displays the default AM/PM indicator."));
}

TEST_F(HelpFormTest, Example3ReplacesTheListWithTwoHundredCodes)
{
    // An existing list and number give example 3 something to overwrite, so it asks first.
    form.codeModel()->setCodes({QStringLiteral("old"), QStringLiteral("older")});
    form.NumberEdit->setText(QStringLiteral("7"));
    form.ExamplesBt->click();
    ASSERT_NE(form.helpForm(), nullptr);
    {
        // The typed list is not replaced without a question.
        test::ModalAnswer discard(test::ModalAnswer::press(QMessageBox::Discard));
        QTest::mouseClick(form.helpForm()->ExampleLabels[2], Qt::LeftButton);
        EXPECT_TRUE(discard.answered());
    }

    EXPECT_EQ(form.GenMemo->toPlainText(),
              QStringLiteral("; EXAMPLE 3\nseq 4 AAA ZZZ\nseq 4 1 999 +4\nnum 200\n"));
    EXPECT_EQ(form.NumberEdit->text(), QStringLiteral("200"));
    const QStringList& codes = form.codes();
    ASSERT_EQ(codes.size(), 200);
    // "seq 4 AAA ZZZ" repeats each letter triple four times, and "seq 4 1 999 +4" steps the number
    // by 4 every four codes. Code 199 is in block 49: AAA moved on 49 letters (1*26+23) is ABX,
    // and 1+49*4 is 197.
    EXPECT_EQ(codes.mid(0, 4), QStringList(4, QStringLiteral("AAA001")));
    EXPECT_EQ(codes.mid(4, 4), QStringList(4, QStringLiteral("AAB005")));
    EXPECT_EQ(codes.last(), QStringLiteral("ABX197"));
    EXPECT_EQ(form.codesPanelTag(), 200);
    // The help window stays open beside the list.
    EXPECT_NE(form.helpForm(), nullptr);
}

TEST_F(HelpFormTest, Example5AddsTwoBlankMarkersAfterEveryFifthCode)
{
    // A clock that moves one second each time it is read.
    auto reads = std::make_shared<int>(0);
    const QDateTime start(QDate(2011, 8, 17), QTime(16, 1, 7, 914));
    GeneratorOptions options;
    options.clock = [reads, start] { return start.addSecs((*reads)++); };
    form.setGeneratorOptions(options);

    form.ExamplesBt->click();
    ASSERT_NE(form.helpForm(), nullptr);
    QTest::mouseClick(form.helpForm()->ExampleLabels[4], Qt::LeftButton);

    const QStringList& codes = form.codes();
    ASSERT_EQ(codes.size(), 280);
    EXPECT_EQ(codes.count(QStringLiteral("|")), 80);
    // Each block is five codes and two "|" markers, 7 entries in all. There are 40 blocks, so 280
    // entries and 80 markers. The clock is read once per block, so block 0 carries 160107 and
    // block 1 carries 160108.
    for (int block = 0; block < 40; ++block) {
        const QString time = start.addSecs(block).toString(QStringLiteral("HHmmss"));
        for (int k = 0; k < 5; ++k)
            ASSERT_EQ(codes[block * 7 + k], QStringLiteral("PART00%1-%2").arg(k + 1).arg(time)) << block;
        ASSERT_EQ(codes[block * 7 + 5], QStringLiteral("|"));
        ASSERT_EQ(codes[block * 7 + 6], QStringLiteral("|"));
    }
    // One read per block, 40 in all: a clock read per code would have given 200.
    EXPECT_EQ(*reads, 40);
}

} // namespace
} // namespace ostrilo
