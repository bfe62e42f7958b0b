// `ostrilo printers [--json]`: every printer in the manager's order with its description, papers,
// trays, resolutions, copies and the geometry of its default paper; a printer that cannot be read
// is reported in its place.
#include "cli/commands.h"
#include "common/fake_printers.h"
#include "common/test_util.h"
#include "common/testbed.h"
#include "printing/prn_man.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace ostrilo {
namespace {

// Two fake printers: the office printer, and a copy of it named Broken that is marked unreachable.
// printersReport gives either JSON or text, and sets failures to the number of printers it could
// not read.
TEST(PrintersCommand, ReportsEveryPrinterAndTheOnesThatFailInTheirPlace)
{
    test::FakePrinter broken = test::fakeOfficePrinter(QStringLiteral("Broken"));
    broken.unreachable = QStringLiteral("The printer \"Broken\" cannot be reached: it is switched off");
    auto fake = std::make_shared<test::FakePrinters>(std::vector<test::FakePrinter>{test::fakeOfficePrinter(), broken});
    PrinterManager man(fake->printers());
    int failures = 0;
    const QString json = cli::printersReport(man, true, failures);
    // Only Broken fails, so the count is 1.
    EXPECT_EQ(failures, 1);
    // The JSON is an object whose "printers" array keeps the manager's order: Office first, then
    // Broken.
    const QJsonArray printers = QJsonDocument::fromJson(json.toUtf8()).object().value("printers").toArray();
    ASSERT_EQ(printers.size(), 2);
    const QJsonObject office = printers[0].toObject();
    EXPECT_EQ(office["name"].toString(), "Office");
    EXPECT_EQ(office["papers"].toArray()[1].toObject(),
              (QJsonObject{{"name", "A4"}, {"id", PaperCode::A4}, {"width", 2100}, {"length", 2970}}));
    EXPECT_EQ(office["bins"].toArray()[1].toObject(), (QJsonObject{{"name", "Manual feed"}, {"id", SourceCode::Manual}}));
    EXPECT_EQ(office["resolutions"].toArray(), (QJsonArray{QJsonArray{600, 600}, QJsonArray{1200, 600}}));
    EXPECT_EQ(office["max_copies"].toInt(), 999);
    const QJsonObject pi = office["paper_info"].toObject();
    EXPECT_EQ(pi["dpi"].toArray(), (QJsonArray{600, 600}));
    // The geometry is in dots at 600 dpi. 210 mm / 25.4 × 600 ≈ 4960.6 rounds to 4961, and 297 mm
    // gives 7016. The offset is the left and top hard margin.
    EXPECT_EQ(pi["physical"].toArray(), (QJsonArray{4961, 7016}));
    EXPECT_EQ(pi["offset"].toArray(), (QJsonArray{100, 120}));
    // The printable area is the physical size minus the margins: 4961 − 100 − 90 = 4771 and 7016 −
    // 120 − 150 = 6746.
    EXPECT_EQ(pi["printable"].toArray(), (QJsonArray{4771, 6746}));
    // Hard margins are in the order left, top, right and bottom, as the text form below spells
    // out.
    EXPECT_EQ(pi["hard_margins"].toArray(), (QJsonArray{100, 120, 90, 150}));
    // A printer that cannot be read keeps its place in the list, with only its error.
    EXPECT_EQ(printers[1].toObject()["error"].toString(), "The printer \"Broken\" cannot be reached: it is switched off");

    // The text form of the same manager shows the same data as the JSON, with indented paper rows
    // and the error under the printer's name.
    const QString text = cli::printersReport(man, false, failures);
    EXPECT_TRUE(text.contains("Office\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("    A4  9  2100 x 2970\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("hard margins left 100, top 120, right 90, bottom 150")) << text.toStdString();
    EXPECT_TRUE(text.contains("Broken\n  Error: The printer \"Broken\" cannot be reached")) << text.toStdString();
}

// Runs the real command against the printer testbed. The "PDF file" printer comes after every
// queue and has zero hard margins, and the testbed-office queue must show its known margins, four
// bins and a single resolution.
TEST(PrintersCommand, ListsTheTestbedQueuesAndThePdfPrinterLast)
{
    OSTRILO_REQUIRE_TESTBED();
    const test::ProcessResult r = test::runOstrilo({"printers", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray printers = QJsonDocument::fromJson(r.out.toUtf8()).object().value("printers").toArray();
    // At least five printers in all, counting the "PDF file" printer.
    ASSERT_GE(printers.size(), 5);
    EXPECT_EQ(printers.last().toObject()["name"].toString(), "PDF file");
    EXPECT_EQ(printers.last().toObject()["paper_info"].toObject()["hard_margins"].toArray(), (QJsonArray{0, 0, 0, 0}));
    bool seen = false;
    for (const QJsonValue& v : printers) {
        const QJsonObject p = v.toObject();
        if (p["name"].toString() != "testbed-office")
            continue;
        seen = true;
        EXPECT_EQ(p["paper_info"].toObject()["hard_margins"].toArray(), (QJsonArray{80, 118, 99, 150}));
        EXPECT_EQ(p["bins"].toArray().size(), 4);
        EXPECT_EQ(p["resolutions"].toArray(), (QJsonArray{QJsonArray{600, 600}}));
    }
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace ostrilo
