// Verification before printing: good jobs are graded A and read the same by zbar from the
// printed sheet; each deliberately broken job is caught with the grade it deserves.
#include "barcode/barcode.h"
#include "common/fake_printers.h"
#include "common/zbar_decode.h"
#include "sheet/label_renderer.h"
#include "sheet/run_codes.h"
#include "sheet/verify.h"
#include "support/errors.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ostrilo;
using ostrilo::test::FakePrinter;
using ostrilo::test::FakePrinters;

namespace {

std::shared_ptr<FakePrinters> printerAt(int dpi)
{
    FakePrinter p = test::fakeOfficePrinter();
    p.defaults.printQuality = int16_t(dpi);
    p.defaults.yResolution = int16_t(dpi);
    p.dpi = {dpi, dpi};
    p.resolutions = {{dpi, dpi}};
    return std::make_shared<FakePrinters>(std::vector<FakePrinter>{p});
}

// A job: the sheet's settings that differ from the default sheet (3 × 8 labels of 64 × 33.8 mm).
struct Job {
    const char* name;
    Symbology type;
    QStringList codes;
    int dpi = 600;
    const char* modul = "0.33";
    const char* labelW = "64";
    const char* bar = "#000000";
    const char* background = "#FFFFFF";
    bool checksum = false;
    const char* options = "";  // "name=value"
    const char* labelH = "33.8";
};

SheetSettings settingsOf(const Job& j)
{
    SheetSettings s;
    s.typ = int(j.type);
    s.modul = QLatin1String(j.modul);
    s.labelW = QLatin1String(j.labelW);
    s.labelH = QLatin1String(j.labelH);
    s.height = QStringLiteral("15");
    s.bar = QColor(QLatin1String(j.bar));
    s.background = QColor(QLatin1String(j.background));
    s.checksum = j.checksum;
    if (*j.options) {
        const QStringList kv = QString::fromLatin1(j.options).split(QLatin1Char('='));
        s.typeOptions.insert(kv[0], kv[1]);
    }
    return s;
}

struct Verified {
    VerifyReport report;
    QImage page;  // the first sheet as the print run draws it
    SheetLayout layout;
};

Verified verify(const Job& j)
{
    auto platform = printerAt(j.dpi);
    PrinterManager man(platform->printers());
    man.setActivePrinter(0);
    SheetSettings s = settingsOf(j);
    Verified v;
    v.report = verifyJob(CodeList(j.codes), s, man);
    qsizetype index = 0;
    try {
        renderSheet(v.page, s, man.PaperInfo, 8, 3, RunCodes(CodeList(j.codes)), index);
    } catch (const Error&) {
        v.page = QImage();  // a code the symbology refuses: nothing to print
    }
    v.layout = layoutSheet(s, man.PaperInfo, 3, 8);
    if (qEnvironmentVariableIsSet("VERIFY_DEBUG"))
        std::fprintf(stderr, "%s: %d dpi, module %d dots, cell %d x %d at %d,%d\n", j.name, man.PaperInfo.PixelsPerInch.width(),
                     man.unitsToDotsX(man.PaperInfo.PixelsPerInch, float(readLengthField(s, &SheetSettings::modul))),
                     v.layout.w, v.layout.h, v.layout.x0, v.layout.y0);
    return v;
}

QString joined(const VerifyReport& r)
{
    QStringList out;
    for (const LabelVerdict& v : r.labels)
        out << QStringLiteral("%1 %2 %3").arg(v.entry + 1).arg(gradeName(v.grade), v.reason);
    return out.join(u'\n');
}

} // namespace

// Every label of a good job is graded A, and zbar, a decoder independent of the one the
// verification uses, reads each printed label's cell as the data it should carry.
TEST(Verify, GoodJobsAreGradedA)
{
    const Job jobs[] = {
        {"Code 128B at 600 dpi", Symbology::Code128B, {"ITEM000001", "ITEM000002", "ITEM009999"}},
        // Labels drawn one after the other on one thread: nothing of a longer one stays behind.
        {"Code 128B, long then short", Symbology::Code128B, {"LONG-CODE-1", "A1", "B"}},
        // Every bar edge moved by one dot of 300 dpi takes a module of 5 dots (0.43 mm) to read.
        {"Code 128B at 300 dpi", Symbology::Code128B, {"ITEM1"}, 300, "0.43"},
        {"Code 39", Symbology::Code39, {"CODE39", "A-1 $/+%."}},
        {"Code 39 Extended", Symbology::Code39Extended, {"Hello"}},
        {"EAN-13 with checksum", Symbology::EAN13, {"590123412345", "400638133393"}, 600, "0.33", "64", "#000000",
         "#FFFFFF", true},
        {"UPC-A", Symbology::UPCA, {"036000291452"}},
        {"Interleaved 2 of 5", Symbology::Interleaved2of5, {"12345678"}},
        {"EAN-128C with its GTIN", Symbology::EAN128C, {"0109501101530003"}},
        {"Codabar", Symbology::Codabar, {"A40156B"}},
        {"Code 93", Symbology::Code93, {"CODE 93"}},
        {"dark blue bars", Symbology::Code128B, {"BLUE"}, 600, "0.33", "64", "#000080"},
        {"QR Code", Symbology::QRCode, {"https://example.com/labels?id=0042", "Grüße"}, 600, "0.5"},
        {"Data Matrix", Symbology::DataMatrix, {"Hello, Data Matrix"}, 600, "0.5"},
        {"GS1-128", Symbology::GS1_128, {"(01)09501101530003(10)AB12"}, 600, "0.25"},
        {"PDF417", Symbology::PDF417, {"Shipping 12345"}, 600, "0.33", "64", "#000000", "#FFFFFF", false, "columns=3"},
    };
    for (const Job& j : jobs) {
        SCOPED_TRACE(j.name);
        const Verified v = verify(j);
        EXPECT_EQ(v.report.count(Grade::A), j.codes.size()) << joined(v.report).toStdString();
        ASSERT_EQ(v.report.labels.size(), size_t(j.codes.size()));
        // zbar reads neither Data Matrix nor PDF417.
        if (j.type == Symbology::DataMatrix || j.type == Symbology::PDF417)
            continue;
        for (qsizetype k = 0; k < j.codes.size(); ++k) {
            const QImage cell = v.page.copy(QRect(v.layout.cellX(int(k)), v.layout.cellY(int(k)), v.layout.w, v.layout.h));
            const QStringList read = test::zbarDecode(cell, j.type == Symbology::Code39Extended);
            ASSERT_EQ(read.size(), 1) << read.join(u' ').toStdString();
            QString data = read.front().mid(read.front().indexOf(u':') + 1);
            QString expected = expectedScan(j.type, j.codes[k], j.checksum, settingsOf(j).typeOptions);
            data.remove(QChar(0x1D));
            expected.remove(QChar(0x1D));
            if (j.type == Symbology::Code39Extended) {  // zbar leaves the full-ASCII pairs: "+E" is "e"
                static const QRegularExpression lower(QStringLiteral("\\+([A-Z])"));
                for (auto m = lower.match(data); m.hasMatch(); m = lower.match(data))
                    data.replace(m.capturedStart(), 2, m.captured(1).toLower());
            }
            if (j.type == Symbology::Codabar)  // zbar keeps the start and stop characters
                data = data.mid(1, data.size() - 2);
            if (read.front().startsWith(QLatin1String("EAN-13:")) && expected.size() == 12)
                expected.prepend(QLatin1Char('0'));  // UPC-A as zbar reports it
            EXPECT_EQ(data, expected) << read.front().toStdString();
        }
    }
}

// Each broken job is caught: the grade it gets, and what the reason names.
TEST(Verify, BrokenJobsAreCaught)
{
    struct Broken {
        Job job;
        Grade grade;
        const char* reason;
    };
    // Code 128B "ITEM000001" takes 145 modules: 580 dots at 300 dpi with a module of 4 dots.
    const Broken cases[] = {
        {{"quiet zone cut by the label's edge", Symbology::Code128B, {"ITEM000001"}, 300, "0.34", "52"}, Grade::F,
         "quiet zones beside the bars are 4 and 4 modules"},
        {{"symbol wider than its label", Symbology::Code128B, {"ITEM000001"}, 300, "0.34", "45"}, Grade::F, "wider than its label"},
        {{"bars 1 dot wide at 300 dpi", Symbology::Code128B, {"ITEM000001"}, 300, "0.085"}, Grade::C,
         "not with the bar edges moved one dot outward, nor inward"},
        {{"EAN-128 with a wrong GTIN check digit", Symbology::EAN128C, {"0109501101530004"}}, Grade::F,
         "check digit of the element (01) 09501101530004 is wrong"},
        {{"light bars on a light background", Symbology::Code128B, {"ITEM000001"}, 600, "0.33", "64", "#E0E0E0"}, Grade::F,
         "the symbol contrast is 12 %"},
        {{"red bars", Symbology::Code128B, {"ITEM000001"}, 600, "0.33", "64", "#FF0000"}, Grade::F, "the symbol contrast is 0 %"},
        {{"grey bars of low contrast", Symbology::Code128B, {"ITEM000001"}, 600, "0.33", "64", "#A0A0A0"}, Grade::C,
         "the symbol contrast is 37 % on the red channel"},
        {{"bars lighter than the background", Symbology::Code128B, {"ITEM000001"}, 600, "0.33", "64", "#FFFFFF", "#000000"},
         Grade::F, "does not read as printed"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.job.name);
        const Verified v = verify(c.job);
        ASSERT_EQ(v.report.labels.size(), 1u);
        const LabelVerdict& l = v.report.labels.front();
        EXPECT_EQ(gradeName(l.grade), gradeName(c.grade)) << l.reason.toStdString();
        EXPECT_TRUE(l.reason.contains(QLatin1String(c.reason))) << l.reason.toStdString();
        EXPECT_EQ(v.report.below(Grade::A), 1);
    }
}

// Symbologies the decoder cannot read are "not verifiable": graded –, they pass every minimum.
TEST(Verify, UnreadableSymbologiesAreNotVerifiable)
{
    const Job jobs[] = {
        {"MSI", Symbology::MSI, {"1234567"}},
        {"PostNet", Symbology::PostNet, {"12345"}},
        {"Industrial 2 of 5", Symbology::Industrial2of5, {"1234"}},
        {"Interleaved 2 of 5 of four digits", Symbology::Interleaved2of5, {"1234"}},
        {"Micro QR", Symbology::MicroQRCode, {"12345"}, 600, "0.5"},
    };
    for (const Job& j : jobs) {
        SCOPED_TRACE(j.name);
        const Verified v = verify(j);
        EXPECT_EQ(v.report.count(Grade::NotVerifiable), 1) << joined(v.report).toStdString();
        EXPECT_EQ(v.report.below(Grade::A), 0);
        EXPECT_TRUE(gradePasses(Grade::NotVerifiable, Grade::A));
    }
}

// The run is the print run's: blank markers and empty entries are no labels, the labels a used
// sheet leaves free are skipped, and each verdict names its entry in the list.
TEST(Verify, LabelsAreNamedByTheirEntry)
{
    auto platform = printerAt(300);
    PrinterManager man(platform->printers());
    man.setActivePrinter(0);
    SheetSettings s;
    s.typ = int(Symbology::Code128B);
    s.modul = QStringLiteral("0.43");
    s.firstLabel = QStringLiteral("5");
    const VerifyReport r = verifyJob(CodeList(QStringList{"A1", "", "|", "A4"}), s, man);
    ASSERT_EQ(r.labels.size(), 2u);
    EXPECT_EQ(r.labels[0].entry, 0);
    EXPECT_EQ(r.labels[0].label, 4);
    EXPECT_EQ(r.labels[1].entry, 3);
    EXPECT_EQ(r.labels[1].label, 6);
    EXPECT_EQ(r.summary(), QStringLiteral("Verified 2 labels: A 2, B 0, C 0, F 0, \u2013 0"));
}

// Cancelling stops the verification; the report says so and counts only what was verified.
TEST(Verify, CancelStopsIt)
{
    auto platform = printerAt(300);
    PrinterManager man(platform->printers());
    man.setActivePrinter(0);
    SheetSettings s;
    s.typ = int(Symbology::Code128B);
    s.modul = QStringLiteral("0.43");
    QStringList codes;
    for (int i = 0; i < 400; ++i)
        codes << QStringLiteral("C%1").arg(i);
    int calls = 0;
    VerifyHooks hooks;
    hooks.progress = [&](qint64 done, qint64 total) {
        EXPECT_LE(done, total);
        ++calls;
    };
    hooks.cancelRequested = [&] { return calls >= 2; };
    const VerifyReport r = verifyJob(CodeList(codes), s, man, hooks);
    EXPECT_TRUE(r.cancelled);
    EXPECT_LT(r.labels.size(), 400u);
    EXPECT_EQ(qsizetype(r.count(Grade::A)), qsizetype(r.labels.size()));
    EXPECT_TRUE(r.summary().startsWith(QStringLiteral("Verification cancelled after ")));
}

TEST(Verify, Gs1ElementStringsAndGradeNames)
{
    EXPECT_EQ(gs1ElementString(QStringLiteral("(01)09501101530003(10)AB12(17)261231")),
              QStringLiteral("0109501101530003" "10AB12\x1D" "17261231"));
    EXPECT_EQ(gs1ElementString(QStringLiteral("[00]095011015300000001[21]X")), QStringLiteral("00095011015300000001" "21X"));
    EXPECT_EQ(expectedScan(Symbology::DataBar, QStringLiteral("0950110153000"), false, {}), QStringLiteral("09501101530003"));
    EXPECT_EQ(expectedScan(Symbology::UPCE0, QStringLiteral("1234565"), false, {}), QStringLiteral("01234565"));
    EXPECT_EQ(gradeFromName(QStringLiteral("b")), Grade::B);
    EXPECT_FALSE(gradeFromName(QStringLiteral("F")));
    EXPECT_FALSE(gradeFromName(QStringLiteral("D")));
    EXPECT_TRUE(gradePasses(Grade::B, Grade::C));
    EXPECT_FALSE(gradePasses(Grade::C, Grade::B));
}
