/*
 * Checks the sheet arithmetic: converting millimetres or inches to printer dots and back through
 * PrinterManager, laying a grid of labels on a paper's geometry with layoutSheet, normalising and
 * unit-switching the text fields of SheetSettings, and counting codes per page and pages. The
 * paper helper builds a loaded geometry whose printable page is as large as the physical one, so
 * each layout is measured from the page's own edge. Length fields are text, so the tests set them
 * as strings, and the library reads them in the settings' unit, which is millimetres unless
 * switched.
 */
#include "common/test_util.h"
#include "printing/prn_man.h"
#include "sheet/sheet_settings.h"
#include "support/errors.h"

#include <gtest/gtest.h>

using namespace ostrilo;

namespace {
PaperGeometry paper(int ppiX, int ppiY, int w, int h)
{
    PaperGeometry p;
    p.PixelsPerInch = {ppiX, ppiY};
    p.PhysPageSize = {w, h};
    p.PageSize = {w, h};
    p.Loaded = true;
    return p;
}
} // namespace

TEST(Conversions, LengthsToDotsAndBack)
{
    PrinterManager man;
    const QSize dpi600{600, 600}, dpi1200x600{1200, 600};
    // 64 mm at 600 dpi is 64 / 25.4 × 600 = 1511.8, rounded to 1512; 33.8 mm gives 798.4, hence
    // 798. Each axis uses its own resolution, as the 1200 × 600 cases show.
    EXPECT_EQ(man.unitsToDotsX(dpi600, 64.0f), 1512);
    EXPECT_EQ(man.unitsToDotsY(dpi600, 33.8f), 798);
    EXPECT_EQ(man.unitsToDotsX(dpi600, 25.4f), 600);
    EXPECT_FLOAT_EQ(man.dotsToUnitsX(dpi600, 600), 25.4f);
    EXPECT_EQ(man.unitsToDotsX(dpi1200x600, 25.4f), 1200);
    EXPECT_EQ(man.unitsToDotsY(dpi1200x600, 25.4f), 600);
    EXPECT_EQ(man.unitsToDots(dpi1200x600, {25.4, 25.4}), (QSize{1200, 600}));

    // From here lengths are inches, so 600 dots at 600 dpi read back as 1.0.
    man.setMeasureUnit(Unit::In);
    EXPECT_FLOAT_EQ(man.dotsToUnitsY(dpi600, 600), 1.0f);
    const QSize one{1, 1};
    // At one dot per inch the ties show the rounding: 0.5 gives 0, and both 1.5 and 2.5 give 2, so
    // ties go to the even neighbour.
    EXPECT_EQ(man.unitsToDotsX(one, 0.5f), 0);
    EXPECT_EQ(man.unitsToDotsX(one, 1.5f), 2);
    EXPECT_EQ(man.unitsToDotsX(one, 2.5f), 2);
    // 1200 dots are 1 in at 1200 dpi across and 2 in at 600 dpi down.
    const QSizeF back = man.dotsToUnits(dpi1200x600, {1200, 1200});
    EXPECT_DOUBLE_EQ(back.width(), 1.0);
    EXPECT_DOUBLE_EQ(back.height(), 2.0);
}

TEST(SheetLayout, DefaultsOnA4At600DpiCentreOnThePhysicalPage)
{
    // Default settings are normalised first; with their empty margins the grid is centred on the
    // page.
    SheetSettings s;
    normalizeFields(s);
    const SheetLayout l = layoutSheet(s, paper(600, 600, 4960, 7016), 3, 8);
    // Cells are 64 × 33.8 mm, and the 47-dot gap is about 2 mm at 600 dpi.
    EXPECT_EQ(l.w, 1512);
    EXPECT_EQ(l.h, 798);
    EXPECT_EQ(l.s, 47);
    EXPECT_EQ(l.t, 47);
    // Across: 3 × 1512 + 2 × 47 = 4630 dots, so (4960 − 4630) / 2 = 165, and each next column lies
    // 1559 further. Down: 8 × 798 + 7 × 47 = 6713, so (7016 − 6713) / 2 = 151.5 gives 151, with a
    // step of 845.
    const int xs[] = {165, 1724, 3283};
    const int ys[] = {151, 996, 1841, 2686, 3531, 4376, 5221, 6066};
    // Cells are numbered row by row: k % 3 is the column and k / 3 the row.
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(l.cellX(k), xs[k % 3]) << k;
        EXPECT_EQ(l.cellY(k), ys[k / 3]) << k;
    }
}

TEST(SheetLayout, OversizedGridIsCutEquallyAndMarginsAreExplicit)
{
    SheetSettings s;
    s.labelW = "25.4";  // 600 dots
    s.sepH = "0";
    // Two labels of 600 dots on a 1193-dot page: 7 dots too wide, origin -3 (toward zero).
    EXPECT_EQ(layoutSheet(s, paper(600, 600, 1193, 7016), 2, 1).x0, -3);
    // Set margins become the origin even when the grid overflows: 10 mm is 236.2 dots, hence 236.
    // A zero vertical margin puts the first row at the top edge.
    s.marginH = "10";
    s.marginV = "0";
    const SheetLayout l = layoutSheet(s, paper(600, 600, 1193, 7016), 2, 1);
    EXPECT_EQ(l.x0, 236);
    EXPECT_EQ(l.y0, 0);
}

// Absurd grids are refused with the program's error, naming the field where one length is at
// fault, before any cell position could overflow; a long grid of a real size still lays out.
TEST(SheetLayout, GridsBeyondWhatASheetCanSpanAreRefused)
{
    struct Case {
        QString SheetSettings::*field;
        const char* value;
        int cols, rows;
        const char* says;
    };
    // 1e9 mm at 1200 dpi is 1e9 / 25.4 × 1200 = 47244094488 dots, beyond an int, so the length
    // alone is refused. The last three cases are refused by their counts: one grid is too long,
    // and two have a count below one, the lowest int among them.
    const Case cases[] = {
        {&SheetSettings::labelW, "1e9", 3, 8, "Label width: 1e9 mm is 47244094488 dots at 1200 dpi"},
        {&SheetSettings::sepV, "-1e9", 3, 8, "Vertical separation: -1e9 mm is -47244094488 dots"},
        {&SheetSettings::marginH, "1e12", 3, 8, "Horizontal margin: 1e12 mm"},
        {&SheetSettings::labelW, "64", 2147483647, 1, "The labels of the sheet reach"},
        {&SheetSettings::labelW, "64", 0, 8, "at least one column and one row (columns: 0, rows: 8)"},
        {&SheetSettings::labelW, "64", 3, -2147483647 - 1, "at least one column and one row"},
    };
    for (const Case& c : cases) {
        SheetSettings s;
        // A pointer to member lets each case set a different field of fresh default settings.
        s.*c.field = QString::fromLatin1(c.value);
        try {
            layoutSheet(s, paper(1200, 1200, 9921, 14032), c.cols, c.rows);
            ADD_FAILURE() << c.says;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    SheetSettings s;
    // A default cell and gap step by roughly 3100 dots at 1200 dpi, so 9999 steps stay near 31
    // million dots, inside an int.
    const SheetLayout l = layoutSheet(s, paper(1200, 1200, 9921, 14032), 10000, 1);  // 660 m of labels
    EXPECT_EQ(l.cellX(9999) - l.cellX(0), 9999 * (l.w + l.s));
}

TEST(SheetFields, NormalisationRewritesFieldsAndStopsAtTheFirstBadOne)
{
    SheetSettings s;
    // Lengths are rewritten to two decimals, and a comma is read as the decimal point: 0.3333
    // becomes 0.33 and 5,556 becomes 5.56. An empty margin stays empty.
    s.modul = "0.3333";
    s.marginV = "5,556";
    normalizeFields(s);
    EXPECT_EQ(s.modul, "0.33");
    EXPECT_EQ(s.marginV, "5.56");
    EXPECT_EQ(s.marginH, "");

    // An empty label height is not a number, unlike an empty margin. Fields before it are already
    // rewritten when the throw comes.
    s.modul = "0.3333";
    s.labelH = "";
    EXPECT_THROW(normalizeFields(s), ConvertError);
    EXPECT_EQ(s.modul, "0.33");  // rewritten before the bad field
    EXPECT_EQ(s.labelH, "");
}

// A length that is not a number is named by its field and unit.
TEST(SheetFields, ABadLengthNamesItsFieldAndUnit)
{
    struct Case {
        QString SheetSettings::*field;
        Unit unit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&SheetSettings::labelW, Unit::Mm, "abc", "Label width: 'abc' is not a number of millimetres"},
        {&SheetSettings::labelH, Unit::Mm, "", "Label height: '' is not a number of millimetres"},
        {&SheetSettings::modul, Unit::In, "0,0,1", "Module thickness: '0,0,1' is not a number of inches"},
        {&SheetSettings::marginV, Unit::Mm, "x", "Vertical margin: 'x' is not a number of millimetres"},
    };
    for (const Case& c : cases) {
        SheetSettings s;
        // The message names the settings' unit, so the inch case says inches.
        s.unit = c.unit;
        s.*c.field = QString::fromUtf8(c.text);
        try {
            normalizeFields(s);
            ADD_FAILURE() << c.message;
        } catch (const ConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    SheetSettings s;
    // A unit suffix makes the field unreadable, and the error names the unit the field is read in,
    // still millimetres.
    s.sepH = QStringLiteral("2 mm");
    try {
        switchUnit(s, Unit::In);
        ADD_FAILURE() << "switched with a bad field";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "Horizontal separation: '2 mm' is not a number of millimetres");
    }
}

TEST(SheetFields, UnitSwitchRoundTripIsNotExact)
{
    SheetSettings s;
    switchUnit(s, Unit::In);
    EXPECT_EQ(s.unit, Unit::In);
    const QStringList inches = {s.height, s.modul, s.labelW, s.labelH, s.sepH, s.sepV};
    // Inches keep three decimals and millimetres two, so the round trip drifts: 64 mm / 25.4 =
    // 2.5197 is written 2.52, and 2.52 × 25.4 = 64.008 comes back as 64.01.
    EXPECT_EQ(inches, QStringList({"0.787", "0.013", "2.52", "1.331", "0.079", "0.079"}));
    EXPECT_EQ(s.marginH, "");
    switchUnit(s, Unit::Mm);
    const QStringList mm = {s.height, s.modul, s.labelW, s.labelH, s.sepH, s.sepV};
    EXPECT_EQ(mm, QStringList({"19.99", "0.33", "64.01", "33.81", "2.01", "2.01"}));
    EXPECT_EQ(s.marginH, "");
    EXPECT_EQ(s.marginV, "");
    EXPECT_EQ(dimensionHint(Unit::In), "[ in ]");
}

TEST(SheetFields, UnitSwitchWithABadFieldChangesNothing)
{
    SheetSettings s;
    s.marginV = "abc";
    // The copy shows that a failed switch leaves the unit and the other fields as they were.
    const SheetSettings before = s;
    try {
        switchUnit(s, Unit::In);
        FAIL() << "switched with a bad field";
    } catch (const ConvertError& e) {
        EXPECT_NE(QString(e.what()).indexOf("'abc'"), -1);
    }
    EXPECT_EQ(s.unit, Unit::Mm);
    EXPECT_EQ(s.height, before.height);
    EXPECT_EQ(s.labelW, before.labelW);
}

TEST(SheetCounters, CodesPerPageAndPages)
{
    // Codes per page is columns × rows, and pages round up: 25 codes on 24 labels need 2 pages. No
    // codes, or a count that is 0, empty or not a number, shows "?" where the value cannot be
    // formed.
    const struct { int codes; const char* cols; const char* rows; const char* cpp; const char* pages; } cases[] = {
        {25, "3", "8", "24", "2"}, {24, "3", "8", "24", "1"}, {0, "3", "8", "24", "?"},
        {25, "0", "8", "?", "?"}, {25, "", "8", "?", "?"}, {25, "3", "x", "?", "?"}, {1, "1", "1", "1", "1"},
    };
    for (const auto& c : cases) {
        const Counters r = computeCounters(c.codes, c.cols, c.rows);
        EXPECT_EQ(Counters::show(r.codesPerPage), c.cpp) << c.codes << " " << c.cols << "x" << c.rows;
        EXPECT_EQ(Counters::show(r.pages), c.pages) << c.codes << " " << c.cols << "x" << c.rows;
    }
    // The count of codes itself shows "?" when it is zero.
    EXPECT_EQ(Counters::show(computeCounters(0, "3", "8").codes), "?");
}
