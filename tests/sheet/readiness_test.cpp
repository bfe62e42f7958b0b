/*
 * Tests checkReadiness, which turns sheet settings, a paper and a code list into refusal lines,
 * which block the run, and warning lines, which the user is asked about. Also tests
 * SheetReadiness's per-label check used by the preview, and the renderer's own memory limits. The
 * table test builds fresh default settings for each case and applies one change. Each reported
 * line, in order, must contain its expected fragment, and the number of lines must match exactly.
 */
#include "barcode/barcode.h"
#include "sheet/label_renderer.h"
#include "sheet/readiness.h"

#include <gtest/gtest.h>
#include <functional>

using namespace ostrilo;

namespace {

// A paper of `w` × `h` mm at `dpi`, with a non-printable band of `band` mm on every side.
PaperGeometry paperMm(double w, double h, int dpi, double band = 4)
{
    // Rounds to the nearest dot: a 4 mm band at 600 dpi is 94.49 dots, so 94 (3.98 mm), and 210 mm
    // is 4960.6, so 4961.
    auto dots = [dpi](double mm) { return int32_t(mm * dpi / 25.4 + 0.5); };
    PaperGeometry p;
    p.PixelsPerInch = {dpi, dpi};
    p.PhysPageSize = {dots(w), dots(h)};
    p.OffsetStart = {dots(band), dots(band)};
    // Subtracts the band on both sides: 4961 − 2 × 94 = 4773 dots, about 202.1 mm, the printable
    // width quoted in the refusal text.
    p.PageSize = {dots(w) - 2 * dots(band), dots(h) - 2 * dots(band)};
    p.HardMargins = {dots(band), dots(band), dots(band), dots(band)};
    p.Loaded = true;
    return p;
}

struct Case {
    const char* name;
    // Applied to freshly built default settings, so a case sees only its own change.
    std::function<void(SheetSettings&)> set;   // changes to the main window's defaults
    PaperGeometry paper;
    QStringList codes;
    // Each entry needs only to be contained in its line, so the fragments can be shortened.
    std::vector<const char*> refusals;  // one text each refusal line holds, in order
    std::vector<const char*> warnings;  // the same for the warnings
};

const PaperGeometry kA4 = paperMm(210, 297, 600);

QString repeated(const char* text, int times)
{
    return QString::fromLatin1(text).repeated(times);
}

void expectLines(const QStringList& lines, const std::vector<const char*>& expected, const char* what)
{
    // An ASSERT inside this helper returns from the helper only: a count mismatch prints all the
    // lines and skips the per-line checks, and the test goes on to the next list and case.
    ASSERT_EQ(size_t(lines.size()), expected.size()) << what << ":\n" << lines.join(u'\n').toStdString();
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lines[qsizetype(i)].contains(QString::fromUtf8(expected[i])))
            << what << " " << i << ": " << lines[qsizetype(i)].toStdString() << "\n  expected to hold: " << expected[i];
}

} // namespace

TEST(Readiness, TableOfSheetsAndCodes)
{
    const auto none = [](SheetSettings&) {};
    const Case cases[] = {
        {"the defaults print clean", none, kA4, {"ABC123", "|", "X"}, {}, {}},
        {"label of zero width", [](SheetSettings& s) { s.labelW = "0"; }, kA4, {"A"},
         {"The label is 0 × 33.8 mm (0 × 798 dots at 600 dpi): a label of zero size prints nothing"}, {}},
        {"margins push every label off the paper", [](SheetSettings& s) { s.marginH = "300"; }, kA4, {"A"},
         {"None of the 24 labels of 64 × 33.8 mm lies on the printable area of the paper (210 × 297 mm, printable 202.1 "
          "× 289.1 mm from 3.98 mm, 3.98 mm); the first label's top left corner is at 300 mm, 6.39 mm: nothing would "
          "be printed"}, {}},
        {"the default grid on a 100 × 50 mm paper", none, paperMm(100, 50, 600), {"A"}, {"None of the 24 labels"}, {}},
        {"a grid without rows", [](SheetSettings& s) { s.rows = "0"; }, kA4, {"A"},
         {"A sheet needs at least one column and one row (columns: 3, rows: 0)"}, {}},
        {"the last columns run off the paper", [](SheetSettings& s) { s.marginH = "100"; }, kA4, {"A"}, {},
         {"16 of the 24 labels of a sheet lie partly or wholly outside the printable area of the paper, where they "
          "are cut or lost: #2, #3, #5, #6, #8, #9 and 10 more"}},
        {"first row in the top band", [](SheetSettings& s) { s.marginV = "2"; }, kA4, {"A"}, {}, {": #1, #2, #3"}},
        {"a whole page as one label over the bands", [](SheetSettings& s) {
             // A full-page label covers the 4 mm bands on every side but still overlaps the
             // printable area, so this is only a warning.
             s.labelW = "210"; s.labelH = "297"; s.cols = "1"; s.rows = "1"; }, kA4, {"A"}, {},
         {"1 of the 1 labels of a sheet lie partly or wholly outside the printable area"}},
        {"module wider than the drawing takes", [](SheetSettings& s) { s.modul = "2.5"; }, kA4, {"A"},
         {"Module thickness: 2.5 mm is 59 dots at 600 dpi, more than the 49 dots the barcode drawing takes; the "
          "largest thickness at this resolution is 2.07 mm"}, {}},
        {"module of nothing", [](SheetSettings& s) { s.modul = "0"; }, kA4, {"A"},
         {"Module thickness: 0 mm is not a thickness"}, {}},
        {"module below one dot", [](SheetSettings& s) { s.modul = "0.02"; }, kA4, {"ABC"}, {},
         {"Module thickness: 0.02 mm is less than one dot at 600 dpi (0.04 mm)"}},
        {"module below one dot that rounds to one", [](SheetSettings& s) { s.modul = "0.05"; }, paperMm(210, 297, 300),
         {"ABC"}, {}, {"Module thickness: 0.05 mm is less than one dot at 300 dpi"}},
        {"module printed more than 10 % wider than asked", [](SheetSettings& s) { s.modul = "0.3"; },
         paperMm(210, 297, 300), {"ABC"}, {},
         {"Module thickness: 0.3 mm prints as 4 dots at 300 dpi, that is 0.34 mm, 13 % wider than asked"}},
        {"a font so large the bars have no room", [](SheetSettings& s) {
             // With autoFont off, the fixed 500-pixel font is used as given, and its text line
             // takes the room the bars need.
             s.autoFont = false; s.font.setPixelSize(500); }, kA4, {"ABC"},
         {"Entry 1 of the list, \"ABC\", cannot be printed: its text line ("}, {}},
        {"a font beyond the largest is drawn at the largest", [](SheetSettings& s) {
             s.autoFont = false; s.font.setPixelSize(100000); }, kA4, {"ABC"},
         {"and its label (33.8 mm high) leave no room for the bars (20 mm): choose a smaller font or higher bars"}, {}},
        {"bars higher than their label are cut", [](SheetSettings& s) { s.height = "40"; }, kA4, {"ABC"}, {},
         {"Entry 1 of the list, \"ABC\": the bars (40 mm) are higher than its label leaves them (33.8 mm): they are cut"}},
        {"a code holding control characters is quoted safely", [](SheetSettings& s) { s.typ = int(Symbology::Code39); }, kA4,
         {QString::fromUtf8("a\0b\x1b", 4)}, {"Entry 1 of the list, \"a\\x00b\\x1b\", cannot be printed: "}, {}},
        {"low bars", [](SheetSettings& s) { s.height = "3"; }, kA4, {"A"}, {},
         {"Barcode height: 3 mm is lower than the 5 mm a scanner reads well"}},
        {"low bars in inches", [](SheetSettings& s) { s.unit = Unit::In; s.labelW = "2.52"; s.labelH = "1.331";
             // The bar height is checked in millimetres whatever the unit: 0.15 in is 3.81 mm,
             // under the 5 mm limit.
             s.sepH = "0.079"; s.sepV = "0.079"; s.modul = "0.013"; s.height = "0.15"; }, kA4, {"A"}, {},
         {"Barcode height: 0.15 in is lower than the 5 mm"}},
        {"symbol wider than its label", [](SheetSettings& s) { s.typ = int(Symbology::Code128B); }, kA4,
         {"short", repeated("x", 30)}, {},
         {"Entry 2 of the list, \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\": the symbol is 123.6 mm wide, wider than its "
          "label (64 mm): it is cut on both sides and will not scan"}},
        {"symbol far wider than its label", [](SheetSettings& s) { s.typ = int(Symbology::Code128B); }, kA4,
         {repeated("x", 40)}, {"far wider than its label (64 mm)"}, {}},
        {"a code of a megabyte is refused without drawing it", none, kA4, {repeated("A", 1 << 20)},
         {"Entry 1 of the list, \"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...\", cannot be printed: its 1048576 characters make a "
          "symbol of at least 8388608 dots, far wider than its label (1512 dots)"}, {}},
        {"EAN-13 with a thick module has no room for its quiet zones", [](SheetSettings& s) {
             // The 0.6 mm module triggers two warnings at once, and they are reported in this
             // order.
             s.typ = int(Symbology::EAN13); s.modul = "0.6"; s.height = "40"; }, kA4, {"5901234123457"}, {},
         {"the bars (40 mm) are higher than its label leaves them",
          "the quiet zones beside the bars are 6 and 6 modules wide inside the label; EAN-13 needs 11 and 7"}},
        {"bars lower than 15 % of the symbol", [](SheetSettings& s) {
             // 15 % of the 48.3 mm symbol is about 7.2 mm, more than the 6 mm bars.
             s.typ = int(Symbology::EAN13); s.modul = "0.5"; s.height = "6"; }, kA4,
         {"5901234123457"}, {}, {"the bars (6 mm) are lower than 15 % of the symbol's width (48.3 mm)"}},
        {"a code the symbology refuses is named", [](SheetSettings& s) { s.typ = int(Symbology::Code39); }, kA4, {"OK", "", "abc"},
         {"Entry 3 of the list, \"abc\", cannot be printed: "}, {}},
        {"the same problem in many entries is one line", [](SheetSettings& s) { s.typ = int(Symbology::Code39); }, kA4,
         {"a1", "a2", "A", "a3", "a4", "a5", "a6", "a7", "a8"},
         {"(the same for 8 entries: 1, 2, 4, 5, 6, 7 and 2 more)"}, {}},
        {"a long QR Code fits where a linear symbol of as many characters would not", [](SheetSettings& s) {
             // Four rows of 60 mm labels give each QR Code enough height; the case expects no
             // lines at all.
             s.typ = int(Symbology::QRCode); s.labelH = "60"; s.rows = "4"; }, kA4, {repeated("x", 600)}, {}, {}},
        {"a QR Code has no bar height to be low", [](SheetSettings& s) { s.typ = int(Symbology::QRCode); s.height = "3"; }, kA4,
         {"https://example.com"}, {}, {}},
        {"a QR Code higher than its label", [](SheetSettings& s) { s.typ = int(Symbology::QRCode); s.labelH = "10"; }, kA4,
         {"https://example.com"}, {},
         {"the symbol is 14.8 mm high with its quiet zones, higher than its label (9.99 mm): it is cut and will not scan"}},
        {"a QR Code without room for its quiet zones", [](SheetSettings& s) {
             // A 1 mm module in a 28 mm label leaves 3 modules on each side, one short of the 4
             // that QR Code needs.
             s.typ = int(Symbology::QRCode); s.modul = "1"; s.labelW = "28"; s.labelH = "50"; s.rows = "5"; }, kA4, {"x"}, {},
         {"the quiet zones beside the bars are 3 and 3 modules wide inside the label; QR Code needs 4 and 4"}},
        {"a page too large for memory", none, paperMm(210, 1700, 1200), {"A"},
         {"The paper of 210 × 1700 mm at 1200 dpi needs 761 MB of memory for each page, more than the 512 MB a "
          "page may take"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop so that no case's change leaks into the next.
        SheetSettings s;
        c.set(s);
        const ReadinessReport r = checkReadiness(s, c.paper, RunCodes(c.codes));
        expectLines(r.refusals, c.refusals, "refusals");
        expectLines(r.warnings, c.warnings, "warnings");
    }
}

TEST(Readiness, EntriesAreNamedByTheirPlaceInTheDataList)
{
    SheetSettings s;
    s.typ = int(Symbology::Code39);
    // The three empty entries still count in the numbering, so "b" is named as entry 5.
    const ReadinessReport r = checkReadiness(s, kA4, RunCodes({"A", "", "", "", "b"}));
    ASSERT_EQ(r.refusals.size(), 1);
    EXPECT_TRUE(r.refusals[0].startsWith(QStringLiteral("Entry 5 of the list, \"b\", cannot be printed: "))) << r.refusals[0].toStdString();
}

TEST(Readiness, PreviewMarksTheLabelsThatFail)
{
    SheetSettings s;
    // The 100 mm left margin pushes columns 2 and 3 off the paper, so cells 1 and 2 fail whatever
    // the code.
    s.marginH = QStringLiteral("100");  // columns 2 and 3 run off the paper
    s.typ = int(Symbology::Code128B);
    const SheetReadiness check(s, kA4);
    EXPECT_FALSE(check.labelFails(0, QStringLiteral("fits")));
    EXPECT_TRUE(check.labelFails(0, QString(30, u'x')));  // wider than the label
    EXPECT_TRUE(check.labelFails(1, QStringLiteral("fits")));
    EXPECT_TRUE(check.labelFails(2, QStringLiteral("fits")));
    // Cell 3 starts the second row in column 1, so the cells are numbered row by row.
    EXPECT_FALSE(check.labelFails(3, QStringLiteral("fits")));
    // "|" never fails on a label that lies on the paper.
    EXPECT_FALSE(check.labelFails(3, QStringLiteral("|")));
}

// The renderer itself refuses what would take memory without bound, also when no readiness
// check ran before it: a page beyond the limit, and a code far too long for its label.
TEST(Readiness, RendererRefusesPagesAndCodesBeyondMemory)
{
    SheetSettings s;
    QImage page;
    qsizetype index = 0;
    try {
        // index is passed by reference; the call below resets it to 0 inline, in the argument
        // list.
        renderSheet(page, s, paperMm(210, 1700, 1200), 8, 3, RunCodes({QStringLiteral("A")}), index);
        ADD_FAILURE() << "a page of 761 MB was drawn";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "A page of 9921 × 80315 dots needs 761 MB of memory, more than the 512 MB a page may take");
    }
    // The refused page is never allocated, so the output image stays null.
    EXPECT_TRUE(page.isNull());
    try {
        renderSheet(page, s, kA4, 8, 3, RunCodes({QStringLiteral("A"), QString(1 << 20, u'A')}), index = 0);
        ADD_FAILURE() << "a code of a megabyte was drawn";
    } catch (const LabelError& e) {
        // The renderer's index is zero-based, so the second code gives 1, whereas readiness
        // messages name entries from 1.
        EXPECT_EQ(e.index(), 1);
        EXPECT_STREQ(e.what(), "its 1048576 characters make a symbol far wider than its label (1512 dots)");
    }
}
