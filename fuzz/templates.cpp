// Fuzzes the readers of files that come from outside: the input is read both as a template file
// (gLabels' XML) and as a job file (JSON). Checks that nothing crashes or hangs, that every
// product the reader offers as printable has a sound grid, and that a job read back writes and
// reads again to the same settings.
#include "job/job_file.h"
#include "job/label_template.h"
#include "support/errors.h"
#include "fuzz_common.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>

namespace {

using ostrilo::fuzz::check;

void checkTemplates(const QByteArray& bytes)
{
    const ostrilo::TemplateFile f = ostrilo::parseTemplateXml(bytes, QStringLiteral("fuzz.xml"), ostrilo::builtInPapers());
    for (const ostrilo::LabelTemplate& t : f.templates) {
        if (!t.usable() || !t.equiv.isEmpty())
            continue;
        check(t.columns >= 1 && t.columns <= ostrilo::kMaxTemplateCount);
        check(t.rows >= 1 && t.rows <= ostrilo::kMaxTemplateCount);
        for (double v : {t.labelWidth, t.labelHeight, t.pageWidth, t.pageHeight})
            check(std::isfinite(v) && v > 0 && v <= ostrilo::kMaxTemplateLength);
        check(t.separationH() >= -1e-6 && t.separationV() >= -1e-6);
        check(t.x0 + (t.columns - 1) * t.dx + t.labelWidth <= t.pageWidth + ostrilo::kPaperTolerance + 1e-6);
    }
}

void checkJob(const QByteArray& bytes)
{
    ostrilo::JobReadResult first;
    try {
        first = ostrilo::parseJob(bytes, QStringLiteral("fuzz.ostrilo"), ostrilo::JobSettings{});
    } catch (const ostrilo::Error&) {
        return;  // not a job at all
    }
    // What was taken survives a round trip unchanged.
    const QByteArray written = ostrilo::jobJson(first.job);
    const ostrilo::JobReadResult second = ostrilo::parseJob(written, QStringLiteral("again"), ostrilo::JobSettings{});
    check(ostrilo::jobJson(second.job) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_templates";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);  // fonts of the barcode settings need it
    }();
    (void)app;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkTemplates(bytes);
    checkJob(bytes);
    return 0;
}
