/*
 * Takes the documentation's two table pictures. It writes a small semicolon-separated product list
 * into a temporary folder and sets the main window's barcode to EAN-13 with its check digit. It
 * then opens the list on the data source window's table page and saves that window. Next it maps
 * the columns into the fields, opens the real preview, and saves the main window once the page is
 * ready or a minute has passed. settle pumps the event loop before each grab so layout and
 * painting have finished.
 */
#include "ui/table_screenshots.h"

#include "ui/main_form.h"
#include "ui/real_preview.h"
#include "ui/data_form.h"
#include "ui/table_fields.h"
#include "ui/table_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>

namespace ostrilo {

namespace {

// Processes events for `ms` milliseconds, in slices of at most 50 ms, instead of sleeping, so
// pending layouts, repaints and queued signals run before a picture is taken.
void settle(int ms = 300)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Grabs `w` as it is drawn now and writes it as a PNG into `dir`. On failure it prints the path to
// stderr and returns false, which ends the whole run.
bool save(QWidget& w, const QString& dir, const char* name)
{
    settle();
    const QString path = QDir(dir).filePath(QLatin1String(name));
    if (w.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "ostrilo: could not write %s\n", qPrintable(path));
    return false;
}

template <class W>
W* child(QWidget& w, const char* name)
{
    // Returns null when no child has that object name, which is why every use below is guarded by
    // an if.
    return w.findChild<W*>(QLatin1String(name));
}

} // namespace

bool takeTableScreenshots(MainWindow& form, DataSourceWindow& data, const QString& dir)
{
    // The folder and the CSV inside it are removed when `folder` goes out of scope at the
    // function's return, after both pictures are saved.
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("products.csv"));
    QFile f(csv);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Semicolon-separated rows with decimal commas; one row has an empty qty field.
    f.write("sku;name;price;qty\n"
            "400638133393;Sea salt, coarse;0,99 \xE2\x82\xAC;3\n"
            "501234567890;Oat biscuits;1,25 \xE2\x82\xAC;2\n"
            "761234567890;Green tea, 20 bags;3,40 \xE2\x82\xAC;4\n"
            "012345678905;Apple juice 1 l;2,50 \xE2\x82\xAC;\n"
            "590123412345;Dark chocolate 70 %;2,10 \xE2\x82\xAC;5\n"
            "978020137962;Olive oil, extra virgin 0.5 l;6,90 \xE2\x82\xAC;3\n"
            "871234567890;Honey;4,80 \xE2\x82\xAC;2\n");
    f.close();

    // The sheet of price labels: EAN-13 with its check digit, no symbology name.
    if (auto* type = child<QComboBox>(form, "TypCombo"))
        type->setCurrentIndex(type->findText(QStringLiteral("EAN-13")));
    if (auto* c = child<QCheckBox>(form, "ChecksumBox"))
        c->setChecked(true);
    if (auto* c = child<QCheckBox>(form, "ShowTypeCheck"))
        c->setChecked(false);
    if (auto* e = child<QLineEdit>(form, "HeightEdit"))
        e->setText(QStringLiteral("15"));

    // The table page as a new user sees it after opening the file; the window is shown modeless
    // here, as the picture cannot be taken while it waits for its user.
    data.TableSourcePage->openFile(csv);
    data.resize(720, 460);
    data.show();
    if (!save(data, dir, "data-table.png"))
        return false;
    data.hide();

    FieldsSection* fields = form.fieldsSection();
    fields->barcodeEdit()->setText(QStringLiteral("{sku}"));
    fields->lineEdit(0)->setText(QStringLiteral("{name}"));
    fields->boldCheck(0)->setChecked(true);
    fields->lineEdit(1)->setText(QStringLiteral("{price}"));
    QComboBox* quantity = fields->quantityCombo();
    quantity->setCurrentIndex(quantity->findText(QStringLiteral("qty")));

    if (auto* b = child<QPushButton>(form, "RealPreviewBt"))
        b->click();
    QElapsedTimer t;
    t.start();
    settle(500);
    RealPreviewWindow* preview = form.realPreview();
    // Waits up to 60 seconds for the preview page. When there is no preview window, the loop is
    // skipped; the picture is saved either way.
    while (preview && !preview->pageReady() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return save(form, dir, "fields.png");
}

} // namespace ostrilo
