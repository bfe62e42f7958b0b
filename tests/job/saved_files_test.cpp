// Files saved by an earlier build of the program open unchanged: a job, a job in inches with a
// 2-D code, the remembered settings and a label product of the user's own. They were written by
// the program itself (tests/job/saved/), so a renamed field or value that files store shows here.
#include "job/job_file.h"
#include "job/remembered_settings.h"
#include "job/template_catalog.h"
#include "barcode/barcode.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace ostrilo;

namespace {

// Builds the path at compile time from OSTRILO_SOURCE_DIR, so the fixtures are read from the
// source tree's saved folder.
QString saved(const char* name) { return QStringLiteral(OSTRILO_SOURCE_DIR "/tests/job/saved/") + QLatin1String(name); }

// Shared by the job test and the remembered-settings test, so both formats must give the same
// sheet. Fields are compared as strings, so a reader that reformats numbers (for example "0.25" to
// ".25", or "0" to "0.0") fails here.
void expectShelfSheet(const SheetSettings& s)
{
    EXPECT_EQ(s.height, "15");
    EXPECT_EQ(s.modul, "0.25");
    EXPECT_EQ(s.labelW, "63.5");
    EXPECT_EQ(s.labelH, "38.1");
    EXPECT_EQ(s.sepH, "2.54");
    EXPECT_EQ(s.sepV, "0");
    EXPECT_EQ(s.marginH, "7.21");
    EXPECT_EQ(s.marginV, "15.15");
    EXPECT_EQ(s.cols, "3");
    EXPECT_EQ(s.rows, "7");
    // The symbology is stored as an int, so renumbering the Symbology enum would break files saved
    // earlier.
    EXPECT_EQ(s.typ, int(Symbology::EAN13));
    EXPECT_TRUE(s.checksum);
    EXPECT_TRUE(s.showText);
    EXPECT_FALSE(s.showType);
    EXPECT_TRUE(s.perimeter);
    EXPECT_EQ(s.background, QColor("#ffffe0"));
    EXPECT_EQ(s.bar, QColor("#000080"));
    EXPECT_EQ(s.font.family(), "DejaVu Sans");
    EXPECT_EQ(s.font.pixelSize(), 36);
    EXPECT_FALSE(s.autoFont);
    EXPECT_EQ(s.firstLabel, "4");
}

// The printer choice is checked as stored text, including the printer's display name and the
// "600x600" resolution form.
void expectPdfPrinter(const PrinterChoice& p)
{
    EXPECT_EQ(p.printer, "PDF file");
    EXPECT_EQ(p.paper, "A4");
    EXPECT_EQ(p.resolution, "600x600");
    EXPECT_EQ(p.copies, "2");
    EXPECT_EQ(p.orientation, "portrait");
}

} // namespace

TEST(SavedFiles, JobOpensWithEveryField)
{
    const JobReadResult r = readJobFile(saved("saved-job.ostrilo"), JobSettings{});
    // Joining the problems with newlines prints each one on its own line in the failure message.
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    EXPECT_EQ(r.job.sheet.unit, Unit::Mm);
    expectShelfSheet(r.job.sheet);
    expectPdfPrinter(r.job.printer);
    EXPECT_EQ(r.job.product, "Avery L7160");
    ASSERT_TRUE(r.job.codes.has_value());
    // The "|" entry and the empty entry must survive in place and in order; dropping blank codes
    // or separators on load would fail this.
    EXPECT_EQ(*r.job.codes, (QStringList{"400638133393", "|", "590123412345", "", "978020137962"}));
    ASSERT_TRUE(r.job.script.has_value());
    EXPECT_EQ(*r.job.script, (QStringList{"seq 1 1 999", "con \"ITEM\""}));
    EXPECT_EQ(r.job.number, "25");
}

TEST(SavedFiles, JobInInchesWithTypeOptionsOpens)
{
    const JobReadResult r = readJobFile(saved("saved-job-qr-inches.ostrilo"), JobSettings{});
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    const SheetSettings& s = r.job.sheet;
    EXPECT_EQ(s.unit, Unit::In);
    EXPECT_EQ(s.labelW, "2.5");
    EXPECT_EQ(s.labelH, "1.5");
    EXPECT_EQ(s.marginH, "0.284");
    EXPECT_EQ(s.typ, int(Symbology::QRCode));
    EXPECT_EQ(s.typeOptions.value("ecc"), "Q");
    // This file has no script, so the optional must stay empty rather than become an empty list.
    EXPECT_FALSE(r.job.script.has_value());
}

TEST(SavedFiles, RememberedSettingsOpen)
{
    // The store is rewritten when the window closes: work on a copy.
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    ASSERT_TRUE(QFile::copy(saved("saved-settings.ini"), path));
    // An empty optional fails at the next line, before any field is read.
    const std::optional<JobReadResult> r = RememberedSettings(path).load(JobSettings{});
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->problems.isEmpty()) << r->problems.join('\n').toStdString();
    expectShelfSheet(r->job.sheet);
    expectPdfPrinter(r->job.printer);
    // Remembered settings carry no codes, unlike a job file.
    EXPECT_FALSE(r->job.codes.has_value());
}

TEST(SavedFiles, OwnLabelProductOpens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(saved("own-product.xml"), dir.filePath("own-product.xml")));
    const TemplateCatalog c = TemplateCatalog::load({{dir.path()}, {}, false});
    // Any problem with the copied product file fails here, even if the lookup still succeeds.
    EXPECT_TRUE(c.problems().empty());
    const LabelTemplate* t = c.find("Own Shelf 3x7");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->usable());
    EXPECT_EQ(t->description, "Shelf labels");
    EXPECT_DOUBLE_EQ(t->labelWidth, 63.5);
    EXPECT_DOUBLE_EQ(t->labelHeight, 38.1);
    EXPECT_EQ(t->columns, 3);
    EXPECT_EQ(t->rows, 7);
    EXPECT_NEAR(t->x0, 7.21, 1e-9);
    EXPECT_NEAR(t->y0, 15.15, 1e-9);
    // The pitch across is the label width plus the horizontal gap of the shelf sheet: 63.5 + 2.54
    // = 66.04.
    EXPECT_NEAR(t->dx, 66.04, 1e-9);
    // With no vertical gap, the pitch down equals the label height of 38.1.
    EXPECT_NEAR(t->dy, 38.1, 1e-9);
}
