// Fuzzes the settings files: the input is written as the window's remembered settings file and
// as the application's store, and read as the window reads them at its start. Checks that
// nothing crashes or hangs, that a remembered job that was taken writes and reads back to the
// same settings, and that a printer offset read from the store is a finite length within the
// offset's limits (or none).
//   cmake --build build-fuzz --target fuzz_settings_file
//   cp -r fuzz/corpus/settings_file /tmp/settings-corpus
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_settings_file -max_total_time=600 /tmp/settings-corpus
#include "job/job_file.h"
#include "job/remembered_settings.h"
#include "sheet/printer_offset.h"
#include "sheet/sheet_settings.h"
#include "support/settings_file.h"
#include "fuzz_common.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>

OSTRILO_FUZZ_WITH_OFFSCREEN_APPLICATION

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using ostrilo::fuzz::check;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const ostrilo::RememberedSettings store(path);
    if (const std::optional<ostrilo::JobReadResult> r = store.load(ostrilo::JobSettings{})) {
        const QByteArray written = ostrilo::jobJson(r->job, false);
        const ostrilo::JobReadResult again = ostrilo::parseJob(written, QStringLiteral("again"), ostrilo::JobSettings{});
        check(ostrilo::jobJson(again.job, false) == written);
    }
    if (ostrilo::settingsFileProblem(path).isEmpty()) {
        const QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys().mid(0, 16)) {
            const QString printer = QUrl::fromPercentEncoding(key.section(QLatin1Char('/'), 1).toUtf8());
            const ostrilo::PrinterOffset o = ostrilo::loadPrinterOffset(settings, printer);
            check(std::isfinite(o.x) && std::isfinite(o.y));
            check(std::abs(o.x) <= ostrilo::kMaxOffsetMm && std::abs(o.y) <= ostrilo::kMaxOffsetMm);
        }
    }
    return 0;
}
