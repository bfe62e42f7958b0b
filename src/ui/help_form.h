#pragma once
// The generator help window: one page per script command, the date and time specifiers, and
// five example scripts that it writes into the data source window and runs at once.
#include <QWidget>

class QButtonGroup;
class QLabel;
class QStackedWidget;

namespace ostrilo {

class ClickLabel;
class DataSourceWindow;

class GeneratorHelpWindow : public QWidget {
    Q_OBJECT
public:
    // A tool window beside `dataForm`, which owns it; it frees itself when closed.
    explicit GeneratorHelpWindow(DataSourceWindow* dataForm);

    void selectPage(int page);  // a HelpPage
    int currentPage() const;

    QStackedWidget* PageControl;
    QWidget* SeqTab;
    QWidget* ConTab;
    QWidget* RanTab;
    QWidget* DatTab;
    QWidget* TxtTab;
    QWidget* CsvTab;
    QWidget* BnkTab;
    QWidget* NumTab;
    QWidget* ExampleTab;
    QLabel* SeqLabel;
    QLabel* ConLabel;
    QLabel* RanLabel;
    QLabel* DatLabel;
    QLabel* TxtLabel;
    QLabel* CsvLabel;
    QLabel* BnkLabel;
    QLabel* NumLabel;
    ClickLabel* SpecifiersLabel;
    QList<ClickLabel*> ExampleLabels;  // EXAMPLE 1 to EXAMPLE 5, Tag 1 to 5

protected:
    void showEvent(QShowEvent* event) override;

private:
    void formShow();
    // At the screen's top right, wholly on its free area, title bar included.
    void placeAtTopRight();
    void specifiersLabelClick();
    void exampleLabelClick(int tag);

    DataSourceWindow* m_dataForm;
    QButtonGroup* m_tabs;
};

} // namespace ostrilo
