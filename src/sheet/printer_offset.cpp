#include "sheet/printer_offset.h"

#include "support/errors.h"
#include "support/settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <cmath>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(PrinterOffset)
};

// One key per printer; the name is encoded, as it may hold the settings' group separator "/".
QString keyOf(const QString& printer)
{
    return QStringLiteral("printer-offset/") + QString::fromLatin1(QUrl::toPercentEncoding(printer));
}

} // namespace

PrinterOffset loadPrinterOffset(const QString& printer)
{
    // A settings file that is not one to read holds no offset (the window says why at its start).
    if (!settingsFileProblem(applicationSettingsPath()).isEmpty())
        return {};
    return loadPrinterOffset(QSettings(), printer);
}

PrinterOffset loadPrinterOffset(const QSettings& store, const QString& printer)
{
    const QStringList parts = store.value(keyOf(printer)).toString().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return {};
    bool okX = false, okY = false;
    PrinterOffset o{parts[0].toDouble(&okX), parts[1].toDouble(&okY)};
    // A value edited by hand beyond the limits counts as none.
    if (!okX || !okY || !std::isfinite(o.x) || !std::isfinite(o.y) || std::abs(o.x) > kMaxOffsetMm
        || std::abs(o.y) > kMaxOffsetMm)
        return {};
    return o;
}

void savePrinterOffset(const QString& printer, PrinterOffset offset)
{
    if (const QString problem = settingsFileProblem(applicationSettingsPath()); !problem.isEmpty())
        throw Error(Say::tr("The offset of printer \"%1\" could not be remembered: the settings file %2 is not "
                                   "written: %3")
                        .arg(printer, applicationSettingsPath(), problem));
    QSettings store;
    savePrinterOffset(store, printer, offset);
}

void savePrinterOffset(QSettings& store, const QString& printer, PrinterOffset offset)
{
    const QString key = keyOf(printer);
    const QString value = offset.isNull() ? QString()
                                          : QString::number(offset.x, 'g', 10) + QLatin1Char(' ') + QString::number(offset.y, 'g', 10);
    if (value.isEmpty())
        store.remove(key);
    else
        store.setValue(key, value);
    store.sync();
    // Look at the file itself: QSettings' own status is not reliable on every system, and other
    // QSettings of this program see its unwritten values.
    QFile file(store.fileName());
    const bool written = value.isEmpty() ? !file.exists() || QFileInfo(file).isFile()
                                         : file.open(QIODevice::ReadOnly) && file.readAll().contains(value.toUtf8());
    if (!written)
        throw Error(Say::tr("The offset of printer \"%1\" could not be remembered: the settings file %2 cannot be "
                                   "written")
                        .arg(printer, store.fileName()));
}

} // namespace ostrilo
