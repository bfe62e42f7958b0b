#pragma once
// The main window: every sheet setting, the printer controls and their floating panels, the
// preview and "Print all". The window is thin: its handlers read the controls into a
// SheetSettings, call the window-free logic (sheet settings, preview drawing, printer
// manager, print run) and write the results back into the controls.
#include "datasource/table.h"
#include "datasource/table_labels.h"
#include "job/job_file.h"
#include "job/remembered_settings.h"
#include "job/template_catalog.h"
#include "ui/about_form.h"
#include "printing/prn_man.h"
#include "sheet/preview.h"
#include "sheet/sheet_settings.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

template <typename T>
class QFutureWatcher;
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedLayout;
class QStatusBar;
class QTimer;
class QVBoxLayout;

namespace ostrilo {

class FieldsSection;

class DataSourceWindow;
class PrinterInfoPanel;
class MoreOptionsPanel;
class NoticesCheck;
class ImageBox;
class RealPreviewWindow;
class ColorSwatch;
class VerifyAction;
struct PrintRunHooks;
struct PrintRunInput;
struct PrintRunResult;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Makes the printer manager when the window is first shown; by default the one over the
    // system's printers and the built-in "PDF file" printer.
    using ManagerFactory = std::function<std::unique_ptr<PrinterManager>()>;

    explicit MainWindow(ManagerFactory makeManager = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The data source window: "Data source" shows it modally, "Print all" takes its list, and
    // every change of its list sets the codes counter.
    void setDataSource(DataSourceWindow* dataForm);
    // The same three links one by one (tests).
    void setOpenDataSource(std::function<void()> open) { m_openDataSource = std::move(open); }
    void setCodeListSource(std::function<QStringList()> codes) { m_codeList = std::move(codes); }
    // Whether the labels come from the data source window's table rather than its code list.
    bool tableChosen() const;
    // The table's labels, every row's copies counted, with the look of their text lines and
    // "Fit to label" given to `s`; null without a table. Raises ostrilo::Error naming the file,
    // row and column when the table or a field does not read. The whole table is read once
    // and kept until the file or its reading changes.
    std::shared_ptr<const TableLabels> tableLabels(SheetSettings& s) const;
    // The table and its fields as a job holds them.
    JobTable jobTable() const;
    // The Fields section: the barcode's template, text lines and quantity of a table's labels.
    FieldsSection* fieldsSection() const { return FieldsGroup; }
    // The data source's list as it stands.
    QStringList codeList() const { return m_codeList ? m_codeList() : QStringList(); }
    // "Verify", "Verify before printing" and its grades, for the Printer menu.
    VerifyAction* verifyAction() const { return m_verify; }

    // The codes counter, written by the data source window with the number of entries of its
    // list; the counters are recomputed at once.
    void setCodeCount(int count);
    int codeCount() const { return m_codes; }

    // The sheet as the controls hold it now.
    SheetSettings settings() const;
    Unit curUnit() const { return m_curUnit; }
    QString curUnitStr() const { return QLatin1String(unitName(m_curUnit)); }

    // The printer manager; null until the window has been shown.
    PrinterManager* printerManager() const { return m_man.get(); }

    // Where the window remembers its settings between runs: they are put back when it is first
    // shown and kept when it closes. None (the default) remembers nothing.
    void setRememberedSettings(std::optional<RememberedSettings> store);
    // The label products the chooser offers (the standard places unless set).
    void setTemplateSources(TemplateSources sources);
    // How a job reads and writes the code list and the generator script (setDataSource sets it).
    void setJobCodesSource(std::function<void(JobSettings&)> read, std::function<void(const JobSettings&)> write);
    // Everything a saved job holds, as the window shows it now; and the reverse, which returns a
    // message for each setting it could not apply (that one keeps its value).
    JobSettings jobSettings() const;
    QStringList applyJobSettings(const JobSettings& job);
    // What "Open job" and "Save job" do once the file is chosen; raise Error naming the file.
    void openJobFile(const QString& path);
    void saveJobFile(const QString& path);
    // Fills the Distribution fields from a label product and chooses its paper.
    void applyProduct(const LabelTemplate& t);

    // The preview image and the active paper at screen scale.
    const QImage& previewImage() const { return m_previewImage; }
    const ScreenPage& screenPage() const { return m_screen; }
    // The real preview of the pages (shown in place of the schematic by "Real sheet").
    RealPreviewWindow* realPreview() const { return RealPreview; }

    // The menus of the menu bar; features add their actions to them.
    QMenuBar* menuBar() const { return m_menuBar; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* editMenu() const { return m_editMenu; }
    QMenu* viewMenu() const { return m_viewMenu; }
    QMenu* printerMenu() const { return m_printerMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }
    // The column of settings left of the preview; a feature adds its section with addSection
    // (before the buttons at the bottom).
    void addSection(QWidget* section);
    // The status line under the window: what the window has to say without a box.
    void showStatus(const QString& text);
    QString statusText() const;

    // What Edit > Paste codes and Ctrl+V in the code list do: the lines of `text` go at the end
    // of the code list.
    void pasteCodes(const QString& text);
    // A file dropped on the window: a code list, a job or a label product file, told apart by
    // its contents. Raises Error naming the file when it is none of them.
    void openDroppedFile(const QString& path);

signals:
    // A text shown in the message panel during "Print all".
    void progressShown(const QString& text);

public slots:
    void colsEditChange();
    void updateScreenPage();  // what a posted page change runs
    void previewBtClick();
    void realPreviewBtClick();  // the real pages in place of the schematic
    void updateRealPreview();   // the job as the controls hold it now, when the real preview shows

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildPrinterControls(QVBoxLayout* column);
    void buildBarcodeGroup(QVBoxLayout* column);
    void buildDistributionGroup(QVBoxLayout* column);
    void buildBottom(QVBoxLayout* column);
    void buildPreviewArea();
    void buildMenuBar();
    void buildFloatingPanels();
    void setReadingTabOrder();
    // Keeps the settings column as wide as its controls need.
    void fitControlsColumn();
    // Places a floating panel next to `anchor` the first time it shows, wholly in the window.
    void placePanel(QWidget* panel, QWidget* anchor);
    // The recent jobs of File > Open recent.
    void rememberRecentJob(const QString& path);
    void fillRecentMenu();
    // The menu items that need a printer are enabled as their buttons are.
    void syncMenuActions();
    void openCodesClick();
    void clearCodesClick();
    void choosePrinterClick();
    void writeDefaults();
    // The hint "[ mm ]" or "[ in ]" of the six dimension fields, in the current unit.
    void showDimensionHints();

    // Runs a handler's body; an error is shown in the standard error box and the window
    // stays usable.
    void guarded(const std::function<void()>& body);
    // Posts the page change: updateScreenPage runs once the current event has finished.
    void postPageChanged();
    void writeBack(const SheetSettings& s);
    bool paperLoaded() const;
    void refreshPanels();
    // Selects and shows in the panels the settings the printer manager has in force, and
    // posts the page change.
    void showPrinterSettings();

    // Handlers.
    void unitsRadioClick();
    void fontBtClick();
    void autoFontCheckClick();
    // The controls that depend on the type: its option in place of "Add checksum", and the
    // height field or the note that the type has no bar height.
    void typComboChange();
    void optionComboChange();
    void pickColour(ColorSwatch* swatch);
    void openDataBtClick();
    void aboutBtClick();
    void printersComboChange(int index);
    void activatePrinter(int printer);
    void papersComboChange(int index);
    void qualityComboChange(int index);
    void binsComboChange(int index);
    void resolComboChange(int index);
    void orientationRadioClick(int tag);
    void moreBtClick();
    void showInfoBtClick();
    void refreshLabelClick();
    void printAll();
    // The parts of "Print all" (main_print.cpp).
    bool prepareRun(PrintRunInput& input, SheetSettings& s, bool& warningsAnswered);
    void showRunPanel();
    PrintRunHooks runHooks(bool warningsAnswered);
    void endRun(const SheetSettings& s);
    void showRunResult(const PrintRunResult& result);
    // A setting that the real preview shows has changed: redraw it soon.
    void scheduleRealPreview();
    void watchSettings();
    // The preview panel fills the window right of the controls; the schematic grows with it.
    void layoutPreviewPanel();
    void showSchematic();
    PreviewCaptions previewCaptions() const;
    // Fits the paper into the preview panel as it is now and draws the empty page.
    void drawScreenPage();
    // The offset remembered for the active printer, in the current unit, into its fields.
    void showPrinterOffset();
    void offsetEditDone();
    void calibrationBtClick();
    QString activePrinterName() const;
    void setRunControlsEnabled(bool enabled);

    // Label products, jobs and remembered settings (main_jobs.cpp).
    void buildJobControls();
    void restoreRememberedSettings();
    void keepRememberedSettings();
    const TemplateCatalog& catalog();
    void rememberProduct(const QString& name);
    // On a printer chosen after the product: the product's paper, while the fields still match it.
    void chooseProductPaper();
    void showProduct();
    void productBtClick();
    void openJobClick();
    void saveJobClick();
    void saveTemplateClick();
    void resetDefaultsClick();
    void saveJobAsClick();
    bool saveJobTo(const QString& path);
    void showProgress(const QString& text);
    QString runText(const QString& text) const;

    ManagerFactory m_makeManager;
    std::unique_ptr<PrinterManager> m_man;
    std::function<void()> m_openDataSource;
    AboutSettings m_about;  // the web addresses behind the About window's buttons
    NoticesCheck* m_notices;  // the online notices and their bar
    std::function<QStringList()> m_codeList;
    // The table's labels (main_table.cpp): the whole table as last read, with what it was
    // read from, and the labels last made of it.
    struct TableCache {
        QString file;
        TableOptions options;
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<const Table> table;
        TableFields fields;
        std::shared_ptr<const TableLabels> labels;
        QString error;  // why the table or its labels could not be made
    };
    mutable TableCache m_tableCache;
    qint64 m_tableLabelCount = 0;  // the labels the table makes, 0 when it does not read
    bool m_tableCounting = false;  // the table is being read in the background
    bool m_printWhenRead = false;  // Print was asked for during that read: it follows the read
    QTimer* m_tableCountTimer = nullptr;
    QFutureWatcher<TableCache>* m_tableRead = nullptr;  // the background read of the whole table
    // What the labels are made from now: the file with its date and size, how it is read, the fields.
    TableCache tableKey() const;
    // The cache holds the labels of `key`, or why they cannot be made.
    bool tableCacheFits(const TableCache& key) const;
    static TableCache readTableLabels(TableCache key, std::shared_ptr<const Table> known);
    static bool sameFile(const TableCache& a, const TableCache& b);  // the same file, read the same way
    bool tableLabelsReady() const;  // no table, or its labels made for the fields now
    void startTableRead(const TableCache& key);
    void tableReadFinished();
    void showTableCount(const TableCache& read);
    void buildFieldsSection(QVBoxLayout* column);
    void linkTableSource(DataSourceWindow* dataForm);
    // Shows the Fields section while the source is a table and recounts its labels soon.
    void tableSourceChanged();
    void countTableLabels();
    void applyJobTable(const JobSettings& job);
    std::function<QString()> m_codeListFile;  // the file the list holds, for the job's title

    bool m_initialized = false;
    Unit m_curUnit = SheetSettings().unit;
    int m_codes = 0;
    QFont m_font = SheetSettings::defaultFont();  // the FontDialog's font
    int m_chosenPrinter = -1;        // item of PrintersCombo made active last
    bool m_running = false;          // "Print all" in progress
    bool m_cancelRequested = false;  // its Cancel button was pressed
    bool m_closeWhenIdle = false;    // the window was closed during the run

    std::optional<RememberedSettings> m_remembered;
    std::optional<TemplateSources> m_templateSources;
    std::unique_ptr<TemplateCatalog> m_catalog;  // read when first needed
    std::optional<LabelTemplate> m_product;      // the label product chosen last
    std::function<void(JobSettings&)> m_readJobCodes;
    std::function<void(const JobSettings&)> m_writeJobCodes;
    QString m_lastJobFile;
    bool m_jobSaved = false;  // "Save job" has written m_lastJobFile in this session

    QImage m_previewImage;
    ScreenPage m_screen;
    bool m_schematicShown = false;    // "Preview" has drawn the schematic since the last page change
    QTimer* m_realPreviewTimer;       // gathers the changes of a moment into one redraw
    // The option values picked so far, by option name; a type shows and takes its own.
    QMap<QString, QString> m_typeOptions;

    DataSourceWindow* m_dataForm = nullptr;
    QMenuBar* m_menuBar;
    QMenu* m_fileMenu;
    QMenu* m_recentMenu;
    QMenu* m_editMenu;
    QMenu* m_viewMenu;
    QMenu* m_printerMenu;
    QMenu* m_helpMenu;
    QAction* m_openJobAction;
    QAction* m_saveJobAction;
    QAction* m_saveJobAsAction;
    QAction* m_saveTemplateAction;
    QAction* m_resetAction;
    std::vector<std::pair<QAction*, QPushButton*>> m_followers;
    QStatusBar* m_statusBar;
    QScrollArea* ControlsScroll = nullptr;
    QWidget* ControlsColumn = nullptr;
    QVBoxLayout* m_columnLayout;
    int m_sectionsAt = 0;  // where addSection puts a section in the column
    QStackedLayout* m_previewStack;
    QWidget* SchematicPage = nullptr;

    // Printer controls.
    QComboBox* PrintersCombo;
    QComboBox* PapersCombo;
    QPushButton* MoreBt;
    QPushButton* ShowInfoBt;
    MoreOptionsPanel* MorePanel;
    PrinterInfoPanel* InfoPanel;
    QRadioButton* MmRadio;
    QRadioButton* InRadio;
    // Barcode.
    QGroupBox* BarcodeGroup;
    QComboBox* TypCombo;
    QLineEdit* HeightEdit;
    QLineEdit* ModulEdit;
    QPushButton* FontBt;
    QCheckBox* AutoFontCheck;
    ColorSwatch* BackColorShape;
    ColorSwatch* BarColorShape;
    QCheckBox* ShowTextCheck;
    QCheckBox* ShowTypeCheck;
    QCheckBox* ChecksumBox;
    QComboBox* OptionCombo;  // the option of a libzint type (error correction, shape, columns)
    QLabel* HeightNoteLabel;  // in place of the height field for a type without bar height
    QCheckBox* PerimeterCheck;
    // Distribution.
    QGroupBox* DistributionGroup;
    QLineEdit* LabelWEdit;
    QLineEdit* LabelHEdit;
    QLineEdit* ColsEdit;
    QLineEdit* RowsEdit;
    QLineEdit* SeparationHEdit;
    QLineEdit* SeparationVEdit;
    QLineEdit* MarginHEdit;
    QLineEdit* MarginVEdit;
    QLineEdit* FirstLabelEdit;
    QPushButton* ProductBt = nullptr;
    QPushButton* JobBt = nullptr;
    // Bottom.
    QPushButton* OpenDataBt;
    QPushButton* PreviewBt;
    QPushButton* RealPreviewBt;
    QPushButton* PrintBt;
    QPushButton* AboutBt;
    QLabel* CodesCaption;  // "Codes:", or "Labels:" while the source is a table
    QLabel* CppCaption;    // "Codes per page:", or "Labels per page:"
    QLabel* CodesLabel;
    FieldsSection* FieldsGroup = nullptr;
    QLabel* PagesLabel;
    QLabel* CppLabel;
    QFrame* MsgPanel;
    QLabel* MsgLabel;
    QProgressBar* MsgProgress;
    QPushButton* MsgCancelBt;
    // Preview.
    QFrame* PrevPanel = nullptr;
    QFrame* PrevBevel;
    ImageBox* PrevPaint;
    RealPreviewWindow* RealPreview = nullptr;
    VerifyAction* m_verify = nullptr;
    void setUpVerify();  // main_verify.cpp
};

} // namespace ostrilo
