// A table's labels: text lines that fit (shrunk to 6 pt, then cut with an ellipsis and a
// readiness warning naming the row), "Fit to label", a text line drawn as the text itself, and
// the print run's marks giving the rendered sheet dot for dot.
#include "common/decode.h"
#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "datasource/table.h"
#include "datasource/table_labels.h"
#include "printing/page_drawing.h"
#include "sheet/label_layout.h"
#include "sheet/label_parts.h"
#include "sheet/label_renderer.h"
#include "sheet/readiness.h"
#include "sheet/sheet_drawing.h"

#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace ostrilo;

namespace {

// The same loaded geometry as the sheet tests, with the resolution passed as a size so the two
// axes can differ.
PaperGeometry paperOf(QSize ppi, QSize size)
{
    PaperGeometry p;
    p.PixelsPerInch = ppi;
    p.PhysPageSize = size;
    p.PageSize = size;
    p.Loaded = true;
    return p;
}

// A 3 × 7 sheet of 63.5 × 38.1 mm labels with no gaps or margins, carrying EAN-13 symbols with the
// check digit added and showType off. Tests change only the fields they need.
SheetSettings priceLabel()
{
    SheetSettings s;
    s.labelW = QStringLiteral("63.5");
    s.labelH = QStringLiteral("38.1");
    s.height = QStringLiteral("15");
    s.modul = QStringLiteral("0.33");
    s.typ = int(Symbology::EAN13);
    s.checksum = true;
    s.showType = false;
    s.cols = QStringLiteral("3");
    s.rows = QStringLiteral("7");
    s.sepH = s.sepV = QStringLiteral("0");
    s.marginH = s.marginV = QStringLiteral("0");
    return s;
}

// The file name given to the parser is the one readiness warnings quote, as in "products.csv, row
// 3".
std::shared_ptr<const TableLabels> labelsOf(const char* csv, const TableFields& f)
{
    const Table t = parseDelimited(QString::fromUtf8(csv), {}, QStringLiteral("products.csv"));
    return std::make_shared<const TableLabels>(tableLabels(t, f));
}

// Builds the style on a page of 2480 × 3508 dots; only the resolution varies.
LabelStyle styleOf(SheetSettings s, QSize ppi)
{
    QFont canvas;
    return labelStyle(s, paperOf(ppi, {2480, 3508}), canvas);
}

// The ink of `image` (index or grey value 1, or black) inside `area`, cut to its bounds, as a
// 1-bit picture.
QImage inkOf(const QImage& image, QRect area)
{
    // The box starts empty, and r stays −1 while no dot is ink.
    int l = INT_MAX, t = INT_MAX, r = -1, b = -1;
    // A dot is ink when its grey level is below 128, so colour or grey marks count by darkness
    // alone.
    const auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(x, y)) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
    // No ink at all gives a null image.
    if (r < 0)
        return {};
    // Cutting to the ink's bounds drops where the ink lay, so two drawings compare by shape alone.
    // In the mono image, index 1 marks ink and 0 the rest.
    QImage out(r - l + 1, b - t + 1, QImage::Format_Mono);
    out.fill(0);
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            out.setPixel(x - l, y - t, ink(x, y) ? 1 : 0);
    return out;
}

} // namespace

TEST(TableLabel, TextLinesShrinkThenAreCut)
{
    SheetSettings s = priceLabel();
    s.textLines = {TextLineStyle{}};
    const LabelStyle st = styleOf(s, {300, 300});
    const int w = 750, h = 450;  // 63.5 × 38.1 mm at 300 dpi
    // These are the pixel sizes of 10 pt and 6 pt at 300 dpi: 10 × 300 / 72 = 41.7 gives 42, and 6
    // × 300 / 72 = 25.
    const int nominal = int(std::lround(10 * 300 / 72.0)), least = int(std::lround(6 * 300 / 72.0));
    const struct {
        const char* text;
        bool shrunk, cut;
    } cases[] = {
        {"Apple juice", false, false},
        {"Organic cold-pressed apple juice, 1 litre", true, false},
        {"Organic cold-pressed apple juice from orchards of the Lake Constance region, 1 litre glass bottle", true, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // There is one text style, so each case lays out exactly one line under the same 12-digit
        // code.
        const LabelLayout lay = layoutLabel(st, w, h, QStringLiteral("501234567890"), {QString::fromUtf8(c.text)});
        ASSERT_EQ(lay.lines.size(), 1u);
        const PlacedTextLine& line = lay.lines[0];
        EXPECT_EQ(line.shrunk, c.shrunk);
        EXPECT_EQ(line.cut, c.cut);
        // A line that is shrunk but not cut may land on any size between the two. So only a cut
        // line is held to the 6 pt floor exactly, and an unshrunk one to 10 pt.
        EXPECT_EQ(line.font.pixelSize(), c.shrunk ? (c.cut ? least : line.font.pixelSize()) : nominal);
        EXPECT_GE(line.font.pixelSize(), least);
        // A cut line ends in the horizontal ellipsis, U+2026. Any other line keeps its text
        // unchanged, the empty one included.
        if (c.cut)
            EXPECT_TRUE(line.text.endsWith(QChar(0x2026))) << line.text.toStdString();
        else
            EXPECT_EQ(line.text, QString::fromUtf8(c.text));
        // Inside the label's padding on both sides, below the symbol's room.
        const QFontMetrics fm(line.font);
        EXPECT_GE(line.baseline.x(), textPadding(300));
        EXPECT_LE(line.baseline.x() + fm.horizontalAdvance(line.text), w - textPadding(300));
        // The baseline is compared with the symbol's rectangle, so the line sits below the symbol
        // and above the label's bottom edge.
        EXPECT_GT(line.baseline.y(), lay.symbolArea.bottom());
        EXPECT_LT(line.baseline.y(), h);
    }
}

// The sheet's marks keep each line's glyphs from the shaping that measured it: the layout
// must be the one the readiness check and the page image work out, and the kept glyphs those
// the painter would shape anew, for lines that fit, shrink, are cut, carry kerning pairs, blanks
// at their ends or text drawn as a picture; a line met again (a column's repeated price) too.
TEST(TableLabel, KeptGlyphsGiveTheMeasuredLayout)
{
    SheetSettings s = priceLabel();
    TextLineStyle bold;
    bold.bold = true;
    bold.pointSize = 12;
    TextLineStyle right;
    right.align = TextLineStyle::Right;
    // Three styles make every case place three lines: a bold 12 pt line, a default one and a
    // right-aligned one.
    s.textLines = {bold, TextLineStyle{}, right};
    const LabelStyle st = styleOf(s, {600, 600});
    const int w = 1500, h = 900;
    // The cases cover kerning pairs and the fi and fl ligatures, blanks at both ends, a line long
    // enough to be cut, non-ASCII text with a dash, and an empty line. The third set repeats the
    // first.
    const QStringList lines[] = {
        {QStringLiteral("AV To Wa Ty fi fl"), QStringLiteral(" 12.50 EUR  "), QStringLiteral("Best before 2027-01")},
        {QStringLiteral("Organic cold-pressed apple juice from orchards of the Lake Constance region"),
         QString::fromUtf8("Äpfel – 1 l"), QString()},
        {QStringLiteral("AV To Wa Ty fi fl"), QStringLiteral(" 12.50 EUR  "), QStringLiteral("Best before 2027-01")},
    };
    for (const QStringList& texts : lines) {
        SCOPED_TRACE(texts.join(u'|').toStdString());
        // The same inputs are laid out twice: Measure keeps no glyphs, while Keep stores the runs
        // it shaped. Every placed value must agree between the two.
        const LabelLayout measured = layoutLabel(st, w, h, QStringLiteral("501234567890"), texts, LineGlyphs::Measure);
        const LabelLayout kept = layoutLabel(st, w, h, QStringLiteral("501234567890"), texts, LineGlyphs::Keep);
        ASSERT_EQ(measured.lines.size(), kept.lines.size());
        for (size_t k = 0; k < kept.lines.size(); ++k) {
            const PlacedTextLine& a = measured.lines[k];
            const PlacedTextLine& b = kept.lines[k];
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.font, b.font);
            EXPECT_EQ(a.baseline, b.baseline) << k;
            EXPECT_EQ(a.cut, b.cut);
            EXPECT_EQ(a.shrunk, b.shrunk);
            EXPECT_TRUE(a.glyphs.isEmpty());
            // Glyphs are expected only for a line that was neither shrunk nor empty and whose text
            // isPlainText accepts; every other line must have none.
            const bool keeps = !b.shrunk && !b.text.isEmpty() && isPlainText(b.text);
            EXPECT_EQ(!b.glyphs.isEmpty(), keeps) << k;
            if (!keeps)
                continue;
            // The glyphs a fresh layout of the line gives, as the painter draws it.
            QTextLayout fresh(b.text, b.font, const_cast<QImage*>(&textMeasureDevice()));
            fresh.beginLayout();
            QTextLine line = fresh.createLine();
            line.setLineWidth(1e6);
            fresh.endLayout();
            const QList<QGlyphRun> runs = fresh.glyphRuns();
            ASSERT_EQ(runs.size(), 1);  // one font: the glyphs in the line's order
            QList<quint32> indexes;
            QList<QPointF> positions;
            // The kept glyphs may come in several runs. Joined in order, their indexes and
            // positions must match the single fresh run, and each run's font must be that run's
            // font.
            for (const QGlyphRun& run : b.glyphs) {
                EXPECT_EQ(run.rawFont(), runs[0].rawFont());
                indexes += run.glyphIndexes();
                positions += run.positions();
            }
            EXPECT_EQ(indexes, runs[0].glyphIndexes());
            EXPECT_EQ(positions, runs[0].positions());
            // The fresh line's ascent must match the kept one, so a baseline drawn from the glyphs
            // lands where it was measured.
            EXPECT_EQ(line.ascent(), b.glyphAscent);
        }
    }
}

TEST(TableLabel, CutLineIsAReadinessWarningNamingTheRow)
{
    TableFields f;
    f.barcode = QStringLiteral("{sku}");
    f.textLines = {QStringLiteral("{name}")};
    // The header is row 1, so the juice is row 3. The short "Tea" on row 2 fits and gives no
    // warning.
    const auto labels = labelsOf("sku,name\n501234567890,Tea\n400638133393,"
                                 "Organic cold-pressed apple juice from orchards of the Lake Constance region in a glass bottle\n",
                                 f);
    SheetSettings s = priceLabel();
    s.textLines = {TextLineStyle{}};
    // RunCodes walks the table's labels for the check. A cut line warns but does not refuse the
    // job.
    const ReadinessReport r = checkReadiness(s, paperOf({300, 300}, {2480, 3508}), RunCodes(labels));
    EXPECT_FALSE(r.refused());
    ASSERT_EQ(r.warnings.size(), 1) << r.warnings.join('\n').toStdString();
    // The warning names the file, the row, the barcode's column and value, then the text line by
    // number and the start of its text.
    EXPECT_TRUE(r.warnings[0].startsWith(QStringLiteral("products.csv, row 3, column sku, \"400638133393\": text line 1, "
                                                        "\"Organic cold-pressed")))
        << r.warnings[0].toStdString();
}

TEST(TableLabel, FitToLabelTakesTheLargestWholeModule)
{
    const struct {
        Symbology typ;
        const char* code;
        QSize area;
    } cases[] = {
        {Symbology::EAN13, "501234567890", QSize(750, 300)},
        {Symbology::Code128B, "ITEM-000042", QSize(600, 200)},
        {Symbology::QRCode, "https://o.example.com/item/42", QSize(400, 300)},
        {Symbology::DataMatrix, "ITEM42", QSize(120, 400)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SheetSettings s = priceLabel();
        s.typ = int(c.typ);
        s.moduleFit = true;
        const LabelStyle st = styleOf(s, {600, 600});
        // This is the module in dots that the fitting picks for this code in the given area.
        const int m = fittedModule(st, QString::fromUtf8(c.code), c.area);
        // The symbol with its quiet zones.
        const auto size = [&](int modul) {
            LabelStyle one = st;
            one.modul = modul;
            Barcode bc;
            setUpBarcode(bc, one, QString::fromUtf8(c.code));
            const QuietZone qz = quietZoneMinimum(int(c.typ));
            const int side = std::max(qz.left + qz.right, 2 * quietZoneModules(c.typ));
            return QSize(bc.canvasWidth() + side * modul,
                         bc.canvasHeight() + (usesBarHeight(c.typ) ? 0 : 2 * quietZoneModules(c.typ)) * modul);
        };
        // Every case expects a module of at least 2 dots.
        EXPECT_GE(m, 2);
        EXPECT_LE(size(m).width(), c.area.width());
        // Linear symbols keep their bar height; only matrices are fitted in height too.
        const bool matrix = !usesBarHeight(c.typ);
        EXPECT_TRUE(!matrix || size(m).height() <= c.area.height());
        const QSize bigger = size(m + 1);
        // The module must be the largest whole one: one dot more must overflow the width, overflow
        // the height of a matrix, or pass kMaxModuleDots.
        EXPECT_TRUE(bigger.width() > c.area.width() || (matrix && bigger.height() > c.area.height()) || m + 1 > kMaxModuleDots);
    }
}

// The text line on the printed label is the expected string in its font: the same dots as the
// string drawn alone, centred across the label; the symbol above it still scans.
TEST(TableLabel, TextLineIsTheStringAndTheSymbolScans)
{
    TableFields f;
    f.barcode = QStringLiteral("{sku}");
    // Text templates fill from the row's columns, so "{price} €" becomes "3.00 €".
    f.textLines = {QStringLiteral("{name}"), QStringLiteral("{price} €")};
    const auto labels = labelsOf("sku,name,price\n501234567890,Green tea,3.00\n", f);
    SheetSettings s = priceLabel();
    s.textLines = {TextLineStyle{12, true}, TextLineStyle{}};
    // The paper is a single label, 750 × 450 dots at 300 dpi, so a 1 × 1 sheet fills it and the
    // label's coordinates are the page's.
    const PaperGeometry paper = paperOf({300, 300}, {750, 450});
    QImage page;
    qsizetype index = 0;
    renderSheet(page, s, paper, 1, 1, RunCodes(labels), index);

    const LabelStyle st = styleOf(priceLabel(), {300, 300});
    SheetSettings withLines = priceLabel();
    withLines.textLines = s.textLines;
    // The same layout, worked out apart from rendering, gives each line's font and baseline so the
    // line can be found on the page.
    const LabelLayout lay = layoutLabel(styleOf(withLines, {300, 300}), 750, 450, QStringLiteral("501234567890"),
                                        {QStringLiteral("Green tea"), QStringLiteral("3.00 €")});
    ASSERT_EQ(lay.lines.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const PlacedTextLine& line = lay.lines[k];
        const QFontMetrics fm(line.font);
        // The band spans the whole label width at the line's height, starting at its ascent above
        // the baseline.
        const QRect band(0, line.baseline.y() - fm.ascent(), 750, fm.height());
        // The reference: the expected string alone, black on white, without anti-aliasing.
        QImage ref(900, fm.height() + 20, QImage::Format_RGB32);
        ref.setDotsPerMeterX(3780);
        ref.setDotsPerMeterY(3780);
        ref.fill(Qt::white);
        {
            QPainter p(&ref);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(line.font);
            p.setPen(Qt::black);
            p.drawText(QPoint(10, 10 + fm.ascent()), k == 0 ? QStringLiteral("Green tea") : QStringLiteral("3.00 €"));
        }
        // Both pictures are cut to their ink, so the printed line matches when its glyphs do,
        // wherever they lie in the band.
        const QImage expected = inkOf(ref, ref.rect());
        const QImage printed = inkOf(page.convertToFormat(QImage::Format_RGB32), band);
        EXPECT_EQ(printed, expected);
        // Centred: as much room on each side, within a dot or two of rounding.
        const int left = line.baseline.x();
        const int right = 750 - left - fm.horizontalAdvance(line.text);
        EXPECT_LE(std::abs(left - right), 2);
    }
    (void)st;
    // The symbol's area, cut from the page, must decode: the twelve digits with the check digit
    // added read as 5012345678900.
    const QImage symbol = page.copy(lay.symbolArea).convertToFormat(QImage::Format_RGB32);
    const test::Decoded d = test::decodeImage(symbol);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.text, QStringLiteral("5012345678900"));
}

TEST(TableLabel, MarksGiveTheRenderedSheetDotForDot)
{
    TableFields f;
    f.barcode = QStringLiteral("{sku}");
    // qty asks for two labels of the first row and one of each other, so the 2 × 2 sheet holds 2 +
    // 1 + 1 = 4 labels. Row two's long name is cut, and its empty date leaves "Best before "
    // alone.
    f.textLines = {QStringLiteral("{name}"), QStringLiteral("{price} €"), QStringLiteral("Best before {date}")};
    f.quantity = QStringLiteral("qty");
    const auto labels = labelsOf("sku,name,price,date,qty\n501234567890,Green tea,3.00,2027-01-31,2\n"
                                 "400638133393,Oat biscuits with a name far too long for a label of this width,1.25,,1\n"
                                 "012345678905,Crème brûlée,4.10,2026-12-24,1\n",
                                 f);
    const struct {
        const char* name;
        Symbology typ;
        bool fit;
        QList<TextLineStyle> styles;
    } cases[] = {
        {"EAN-13, lines below and above", Symbology::EAN13, false,
         {TextLineStyle{11, true, TextLineStyle::Left, TextLineStyle::Above}, TextLineStyle{},
          TextLineStyle{8, false, TextLineStyle::Right, TextLineStyle::Below}}},
        {"QR Code fitted, lines beside", Symbology::QRCode, true,
         {TextLineStyle{10, true, TextLineStyle::Left, TextLineStyle::Beside},
          TextLineStyle{10, false, TextLineStyle::Left, TextLineStyle::Beside}, TextLineStyle{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the symbology, the module fitting and the text line styles on the same
        // label; the QR case fits its module to the label.
        SheetSettings rendered = priceLabel();
        rendered.typ = int(c.typ);
        rendered.moduleFit = c.fit;
        rendered.textLines = c.styles;
        SheetSettings drawn = rendered;
        const PaperGeometry paper = paperOf({300, 300}, {1500, 900});
        QImage page;
        PageDrawing drawing;
        GlyphStamps glyphs;
        const RunCodes codes(labels);
        qsizetype renderedIndex = 0, drawnIndex = 0;
        // The same sheet is made two ways: renderSheet paints the image, and drawSheet records
        // marks with glyph stamps. Both must end at the same position in the run.
        renderSheet(page, rendered, paper, 2, 2, codes, renderedIndex);
        ASSERT_TRUE(drawSheet(drawing, drawn, paper, 2, 2, codes, drawnIndex, glyphs));
        EXPECT_EQ(drawnIndex, renderedIndex);
        // The rasterised marks must be the same size as the page image before the dot-by-dot
        // comparison.
        const QImage marks = rasterise(drawing);
        ASSERT_EQ(marks.size(), page.size());
        const QImage a = page.convertToFormat(QImage::Format_RGB32), b = marks.convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differ, 0);
    }
}
