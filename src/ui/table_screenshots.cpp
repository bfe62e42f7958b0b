#include "ui/table_screenshots.h"

#include "ui/main_form.h"
#include "ui/real_preview.h"
#include "ui/table_form.h"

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

void settle(int ms = 300)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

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
    return w.findChild<W*>(QLatin1String(name));
}

} // namespace

bool takeTableScreenshots(MainWindow& form, TableWindow& table, const QString& dir)
{
    QTemporaryDir data;
    const QString csv = data.filePath(QStringLiteral("products.csv"));
    QFile f(csv);
    if (!f.open(QIODevice::WriteOnly))
        return false;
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

    table.openFile(csv);
    child<QLineEdit>(table, "BarcodeTemplateEdit")->setText(QStringLiteral("{sku}"));
    child<QLineEdit>(table, "TextLineEdit1")->setText(QStringLiteral("{name}"));
    child<QLineEdit>(table, "TextLineEdit2")->setText(QStringLiteral("{price}"));
    for (QCheckBox* b : table.findChildren<QCheckBox*>())
        if (b->text() == TableWindow::tr("Bold")) {
            b->setChecked(true);  // the name
            break;
        }
    auto* quantity = child<QComboBox>(table, "QuantityCombo");
    quantity->setCurrentIndex(quantity->findText(QStringLiteral("qty")));
    table.show();
    if (!save(table, dir, "data-table.png"))
        return false;
    table.hide();

    if (auto* b = child<QPushButton>(form, "RealPreviewBt"))
        b->click();
    QElapsedTimer t;
    t.start();
    settle(500);
    RealPreviewWindow* preview = form.realPreview();
    while (preview && !preview->pageReady() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return save(form, dir, "fields.png");
}

} // namespace ostrilo
