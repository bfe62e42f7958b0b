// Sheets described by their marks (drawSheet) against the page images the label renderer draws
// (renderSheet): the same dots, in the same colours, for every kind of label.
#include "barcode/barcode.h"
#include "printing/page_drawing.h"
#include "sheet/label_renderer.h"
#include "sheet/sheet_drawing.h"

#include <QFont>
#include <gtest/gtest.h>

#include <functional>

using namespace ostrilo;

namespace {

// Gives a page whose printable size equals the physical size, with no hard margins or start
// offset, so both drawing paths place labels from the same origin.
PaperGeometry paperOf(QSize ppi, QSize size)
{
    PaperGeometry p;
    p.PixelsPerInch = ppi;
    p.PhysPageSize = size;
    p.PageSize = size;
    p.Loaded = true;
    return p;
}

// The first dot where two images give different colours on white paper, or "".
std::string firstDifference(const QImage& expected, const QImage& actual)
{
    // Sizes are checked first so the pixel loop never reads past the smaller image.
    if (expected.size() != actual.size())
        return "sizes differ";
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Masking with 0xFFFFFF drops the alpha byte, so only the RGB colour is compared. A
            // dot that differs only in alpha counts as equal.
            const QRgb e = expected.pixel(x, y) & 0xFFFFFF, a = actual.pixel(x, y) & 0xFFFFFF;
            if (e != a)
                return QStringLiteral("(%1, %2): expected #%3, got #%4")
                    .arg(x)
                    .arg(y)
                    .arg(e, 6, 16, QLatin1Char('0'))
                    .arg(a, 6, 16, QLatin1Char('0'))
                    .toStdString();
        }
    // An empty string means the images agree; each test compares the result against "".
    return "";
}

// One scenario: set edits the base settings, and the defaults give a 300 dpi page of 1300 × 800
// dots with 2 × 2 labels. The four codes include "|", which the print run treats as a blank
// marker.
struct Case {
    const char* name;
    std::function<void(SheetSettings&)> set;
    QSize ppi{300, 300};
    QSize page{1300, 800};
    QStringList codes{QStringLiteral("ABC-123"), QStringLiteral("X"), QStringLiteral("|"), QStringLiteral("Ostrilo 42")};
    int rows = 2, cols = 2;
};

// Holds the settings every case starts from: Code 128B, with sizes given as text as the fields
// hold them. Each case changes only what it names.
SheetSettings baseSettings()
{
    SheetSettings s;
    s.labelW = QStringLiteral("50");
    s.labelH = QStringLiteral("25");
    s.height = QStringLiteral("12");
    s.modul = QStringLiteral("0.25");
    s.typ = int(Symbology::Code128B);
    return s;
}

} // namespace

TEST(SheetDrawing, MarksGiveTheRenderedSheetDotForDot)
{
    // Cases vary symbology, resolution, colours, fonts, text lines and labels cut by their cell or
    // by the page. The last case gives a single code for a 3 × 2 sheet, so most cells stay empty.
    const Case cases[] = {
        {"Code 128B with text and type", [](SheetSettings&) {}},
        {"EAN-13: digits between the guard bars", [](SheetSettings& s) { s.typ = int(Symbology::EAN13); }, {600, 600}, {2600, 1500},
         {QStringLiteral("5901234123457"), QStringLiteral("4006381333931"), QStringLiteral("|"), QStringLiteral("9780201379624")}},
        {"UPC-E and POSTNET: short bars, text on top",
         [](SheetSettings& s) { s.typ = int(Symbology::PostNet); }, {300, 300}, {1300, 800},
         {QStringLiteral("12345"), QStringLiteral("987654321"), QStringLiteral("|")}},
        {"UPC-E0", [](SheetSettings& s) { s.typ = int(Symbology::UPCE0); s.checksum = true; }, {300, 300}, {1300, 800},
         {QStringLiteral("0123456"), QStringLiteral("0654321")}},
        {"frame, colours and a coloured background",
         [](SheetSettings& s) {
             s.perimeter = true;
             s.bar = QColor(0xC0, 0x10, 0x20);
             s.background = QColor(0xFF, 0xF0, 0xC0);
         }},
        {"barcode wider and taller than its label: cut on every side",
         [](SheetSettings& s) {
             s.labelW = QStringLiteral("20");
             s.labelH = QStringLiteral("8");
             s.perimeter = true;
         }},
        {"chosen font instead of the automatic one",
         [](SheetSettings& s) {
             s.autoFont = false;
             s.font = QFont(QStringLiteral("DejaVu Serif"), 20);
         }},
        {"symbology name only", [](SheetSettings& s) { s.showText = false; }},
        {"no text at all", [](SheetSettings& s) { s.showText = s.showType = false; }},
        {"code line only, 1200 x 600 dpi", [](SheetSettings& s) { s.showType = false; }, {1200, 600}, {5000, 1500}},
        {"203 dpi, labels reaching past the page", [](SheetSettings& s) { s.marginH = QStringLiteral("-5"); },
         {203, 203}, {700, 500}},
        {"control characters in Code 128A",
         [](SheetSettings& s) { s.typ = int(Symbology::Code128A); }, {300, 300}, {1300, 800},
         {QStringLiteral("AB\tC"), QStringLiteral("X\x01Y")}},
        {"Code 39 with its wide bars and a check digit",
         [](SheetSettings& s) {
             s.typ = int(Symbology::Code39);
             s.checksum = true;
         },
         {300, 300}, {1300, 800}, {QStringLiteral("ABC-123"), QStringLiteral("OSTRILO 42")}},
        {"QR Code and Data Matrix: rows of modules", [](SheetSettings& s) { s.typ = int(Symbology::QRCode); }, {600, 600}, {2600, 1500},
         {QStringLiteral("https://example.org/ITEM000001"), QStringLiteral("Grüße 42")}},
        {"Data Matrix", [](SheetSettings& s) { s.typ = int(Symbology::DataMatrix); }, {203, 203}, {900, 500},
         {QStringLiteral("ITEM000001"), QStringLiteral("|"), QStringLiteral("X")}},
        {"a list shorter than the sheet", [](SheetSettings&) {}, {300, 300}, {1300, 800}, {QStringLiteral("ONLY")}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two copies are kept because both calls rewrite fields of the settings they get. Each
        // must start from the same input, and the rewritten fields are compared after the loop.
        SheetSettings rendered = baseSettings(), drawn = baseSettings();
        c.set(rendered);
        c.set(drawn);
        const PaperGeometry paper = paperOf(c.ppi, c.page);
        QImage page;
        PageDrawing drawing;
        GlyphStamps glyphs;
        // Each call moves its own index past the codes it placed. The loop repeats sheets until
        // the renderer has used every code: the four default codes fill one 2 × 2 sheet in one
        // pass.
        qsizetype renderedIndex = 0, drawnIndex = 0;
        while (renderedIndex < c.codes.size()) {
            renderSheet(page, rendered, paper, c.rows, c.cols, RunCodes(c.codes), renderedIndex);
            // The assertion stops the case when drawSheet declines a sheet; the image comparison
            // below would then mean nothing.
            ASSERT_TRUE(drawSheet(drawing, drawn, paper, c.rows, c.cols, RunCodes(c.codes), drawnIndex, glyphs));
            // Both paths must use the same number of codes on each sheet, or the next sheets would
            // start at different codes.
            EXPECT_EQ(drawnIndex, renderedIndex);
            EXPECT_EQ(drawing.size, c.page);
            // The mark list is rasterised into an image and compared dot for dot with the
            // renderer's page.
            EXPECT_EQ(firstDifference(page, rasterise(drawing)), "");
        }
        // The fields are rewritten alike (normalisation, automatic font).
        EXPECT_EQ(drawn.labelW, rendered.labelW);
        // The font is compared because the automatic font choice writes the font it picked into
        // the settings.
        EXPECT_EQ(drawn.font, rendered.font);
    }
}

// A later label covering an earlier one, or bars in white, need the page image: drawSheet says so
// and leaves the code index alone.
TEST(SheetDrawing, SheetsOnlyAnImageRendersAreLeftToIt)
{
    // A 1300 × 800 page at 300 dpi holds the 1 × 2 sheet used by each case below.
    const PaperGeometry paper = paperOf({300, 300}, {1300, 800});
    const QStringList codes{QStringLiteral("A1"), QStringLiteral("B2")};
    struct {
        const char* name;
        std::function<void(SheetSettings&)> set;
    } cases[] = {
        {"overlapping cells", [](SheetSettings& s) { s.sepH = QStringLiteral("-10"); }},
        {"white bars", [](SheetSettings& s) { s.bar = Qt::white; s.background = Qt::black; }},
        {"translucent bars", [](SheetSettings& s) { s.bar = QColor(0, 0, 0, 128); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetSettings s = baseSettings();
        c.set(s);
        PageDrawing drawing;
        GlyphStamps glyphs;
        qsizetype index = 0;
        // The index stays 0 because a declined sheet must use no codes, so the renderer can draw
        // that sheet from the same place.
        EXPECT_FALSE(drawSheet(drawing, s, paper, 1, 2, RunCodes(codes), index, glyphs));
        EXPECT_EQ(index, 0);
    }
}

// A code the symbology refuses stops the sheet with the error naming its position, as renderSheet.
TEST(SheetDrawing, RefusedCodeNamesItsPosition)
{
    // A 2 × 2 sheet holds all four codes, so the error comes from the third code and not from the
    // end of the sheet.
    const PaperGeometry paper = paperOf({300, 300}, {1300, 800});
    SheetSettings s = baseSettings();
    s.typ = int(Symbology::EAN13);
    // "12AB" at position 2 is the first code EAN-13 refuses. The "|" at position 1 is a blank
    // marker and is not checked, and "ZZ" is never reached.
    const QStringList codes{QStringLiteral("5901234123457"), QStringLiteral("|"), QStringLiteral("12AB"),
                            QStringLiteral("ZZ")};
    PageDrawing drawing;
    GlyphStamps glyphs;
    qsizetype index = 0;
    try {
        drawSheet(drawing, s, paper, 2, 2, RunCodes(codes), index, glyphs);
        FAIL() << "no error";
    } catch (const LabelError& e) {
        // The error names the code's place in the list, and the caller's index is left at that
        // code.
        EXPECT_EQ(e.index(), 2);
        EXPECT_EQ(index, 2);
        SheetSettings r = baseSettings();
        r.typ = int(Symbology::EAN13);
        QImage page;
        qsizetype renderedIndex = 0;
        // The renderer is given the same input. When it throws, its message must match drawSheet's
        // word for word.
        try {
            renderSheet(page, r, paper, 2, 2, RunCodes(codes), renderedIndex);
        } catch (const LabelError& re) {
            EXPECT_STREQ(e.what(), re.what());
        }
    }
}
