#pragma once
// The data source window: owns the code list that the main window prints. Codes are typed one
// at a time, loaded from a text file, or made by a generator script, which the window also
// edits, loads and saves; its Help and Examples buttons open the generator help window. Its
// other page holds a table (CSV, ODS, XLSX) instead: the labels then come from the table's rows,
// filled in by the main window's Fields.
//
// The window knows nothing of the main window: after every change of the list it emits
// countChanged(n) with the number of entries (blank markers and empty entries included), and
// the print run reads the list through codes() or printableCodes().
#include "datasource/generator.h"
#include "support/text_file.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace ostrilo {

class CodeListModel;
struct JobSettings;
class GeneratorHelpWindow;
class TablePage;

class DataSourceWindow : public QDialog {
    Q_OBJECT
public:
    explicit DataSourceWindow(QWidget* parent = nullptr);
    ~DataSourceWindow() override;

    // Every entry of the list, in order: codes, blank markers "|" and empty entries.
    const QStringList& codes() const;
    // The code-list file the list was last loaded from or saved to, while the list is unchanged
    // since; empty otherwise.
    QString listFile() const { return m_listFile; }
    // The entries a print run takes: every non-empty one, in order.
    QStringList printableCodes() const;
    int codeCount() const;
    CodeListModel* codeModel() const { return m_model; }
    // Empties the list (without refreshing the list state).
    void clearCodes();

    // The number of entries the count panel stands for (its Tag).
    int codesPanelTag() const { return m_codesPanelTag; }
    // The open help window, if any.
    GeneratorHelpWindow* helpForm() const;
    // Clock and regional settings for the generator's dat command (tests fix them).
    void setGeneratorOptions(const GeneratorOptions& options) { m_genOptions = options; }

    // What the file buttons do once a file is chosen. Loading replaces the list or the script
    // only when the whole file was read; saving writes through a temporary file, so a failure
    // leaves the old file as it was. Failures raise ostrilo::Error naming the file.
    void loadCodeListFile(const QString& path);
    void saveCodeListFile(const QString& path);
    void loadScriptFile(const QString& path);
    void saveScriptFile(const QString& path);

    // A saved job's codes: the list as it stands, and the generator script with its number when
    // the editor holds one; writing replaces each of them the job holds.
    void readJobCodes(JobSettings& job) const;
    void writeJobCodes(const JobSettings& job);
    // Before something replaces or drops the list (or the script): when it is not empty and was
    // changed since it was loaded or saved, asks Save / Discard / Cancel. True when the caller
    // may go on: nothing to lose, saved, or discarded; false after Cancel or a save not made.
    bool keepCodeListSafe();
    bool keepScriptSafe();
    // Both, as the program closes.
    bool mayClose() { return keepCodeListSafe() && keepScriptSafe(); }
    bool codeListChanged() const { return m_listChanged; }

    // The main window's menu: choose a code list file to load (asking first about a changed
    // list), the lines of `text` added at the end of the list, the whole list cleared after a
    // question, and the generator help window.
    void chooseCodeListFile();
    void pasteCodes(const QString& text);
    void clearCodeListAsking();
    void showGeneratorHelp();
    // A saved job holds the list and the script: neither needs saving on its own any more.
    void markSavedInJob();

    // Whether the labels come from a table (the table page) rather than from the code list.
    bool tableChosen() const;
    // Chooses the source: the table page or the code list.
    void chooseTable(bool table);

    // Refreshes the list buttons and the count panel and reports the number of entries.
    void refreshListState();
    // The caret of the script editor: column (of the end of the selection within its line) and
    // line (of the start of the selection), both from 1.
    QPoint getGenCaret() const;

    QToolButton* LoadFileBt;
    QToolButton* SaveFileBt;
    QToolButton* AddCodeBt;
    QToolButton* EditCodeBt;
    QToolButton* DeleteCodeBt;
    QListView* DataList;
    QLabel* CodesPanel;
    QGroupBox* DataGenGroup;
    QPushButton* SequenceBt;
    QPushButton* ConstantBt;
    QPushButton* RandomBt;
    QPushButton* DatetimeBt;
    QPushButton* TextFileBt;
    QPushButton* CsvFileBt;
    QPushButton* BlankBt;
    QPushButton* NumberBt;
    QToolButton* LoadGenBt;
    QToolButton* SaveGenBt;
    QPushButton* HelpBt;
    QPushButton* ExamplesBt;
    QToolButton* ClearGenBt;
    QPlainTextEdit* GenMemo;
    QPushButton* GenerateBt;
    QLineEdit* NumberEdit;
    // Under the script: the generator's warnings of the last run (lines left out...), until
    // the script changes. Not modal: the codes were made regardless.
    QLabel* GenMsgLabel;
    // The source: the code list (with its generator) or a table, each on its page.
    QRadioButton* CodeListRadio;
    QRadioButton* TableRadio;
    TablePage* TableSourcePage;

signals:
    // The number of entries after every change of the list.
    void countChanged(int count);
    // The source was switched between code list and table, or the table or its reading changed.
    void sourceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void formCreate();
    void formShow();
    void formCloseQuery();
    void loadFileBtClick();
    void saveFileBtClick();
    void addCodeBtClick();
    void editCodeBtClick();
    void deleteCodeBtClick();
    void dataListKeyDown();
    void dataListMouseEnter();
    void dataListMouseLeave();
    void insertTemplate(const QString& text);
    void loadGenBtClick();
    void saveGenBtClick();
    void clearGenBtClick();
    void genMemoChange();
    void numberEditChange();
    void helpBtClick();
    void examplesBtClick();
    void generateBtClick();
    // Shows the warnings of a run in GenMsgLabel (none: hides it).
    void showGeneratorWarnings(const QStringList& warnings);

    void openHelp(int page);
    // The Save / Discard / Cancel question about `what`; `save` saves it (false: not saved).
    bool askToSave(const QString& what, const std::function<bool()>& save);
    // Runs a handler; a failure is shown in the standard error box and changes nothing more.
    void guarded(const std::function<void()>& body);
    // Shows the open or save dialog offering `lastFile`; returns the chosen file, which also
    // becomes `lastFile`, or nothing.
    QString chooseFile(QFileDialog* dialog, QString& lastFile);

    CodeListModel* m_model;
    QStackedWidget* m_pages;
    QFileDialog* m_openDialog;
    QFileDialog* m_saveDialog;
    QPointer<GeneratorHelpWindow> m_helpForm;
    QString m_lastDatFile;
    QString m_listFile;  // see listFile()
    QString m_lastGenFile;
    QString m_lastDir;  // folder of the last file chosen; relative txt/csv names start there
    // Encoding of the last file loaded into the list or the editor; saves use it.
    TextEncoding m_encoding = TextEncoding::Utf8;
    int m_codesPanelTag = 0;
    bool m_listChanged = false;  // since the list was loaded or saved (or the window made)
    RandomSource m_random;
    GeneratorOptions m_genOptions;
};

// The txt and csv files `script` reads (relative names taken in `folder`) that lie outside
// `folder`, by their full paths (data_form_job.cpp).
QStringList filesOutsideFolder(const QStringList& script, const QString& folder);

} // namespace ostrilo
