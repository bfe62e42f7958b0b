// The sheet preview: the paper fitted into the preview area and the schematic of one sheet.
#include "sheet/preview.h"
#include "support/errors.h"

#include <gtest/gtest.h>

using namespace ostrilo;

namespace {

// A paper at 600 dots per inch, with optional hard margins (left, top, right, bottom) in dots.
PaperGeometry paper600(int w, int h, QMargins hm = {})
{
    PaperGeometry p;
    p.PixelsPerInch = {600, 600};
    p.PhysPageSize = {w, h};
    p.OffsetStart = {hm.left(), hm.top()};
    p.PageSize = {w - hm.left() - hm.right(), h - hm.top() - hm.bottom()};
    p.HardMargins = hm;
    p.Loaded = true;
    return p;
}

// The A4 paper of the office test printer: margins 80/118/99/150 dots.
PaperGeometry officeA4() { return paper600(4960, 7016, {80, 118, 99, 150}); }

int countPixels(const QImage& img, QColor c, QRect area = {})
{
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

// Runs of consecutive rows holding yellow pixels (one per caption line at the foot).
int yellowBands(const QImage& img)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < img.height(); ++y) {
        const bool yellow = countPixels(img, Qt::yellow, QRect(0, y, img.width(), 1)) > 0;
        bands += yellow && !inBand;
        inBand = yellow;
    }
    return bands;
}

} // namespace

TEST(ScreenPage, FitsThePaperIntoThePreviewArea)
{
    struct Case {
        const char* what;
        int w, h;  // dots at 600 dpi
        int sw, sh;
    } cases[] = {
        {"A4 portrait", 4960, 7016, 420, 594},
        {"A4 landscape", 7016, 4960, 420, 297},
        {"Letter portrait", 5100, 6600, 420, 544},
        {"100 x 300 mm", 2362, 7087, 198, 594},  // the height rule applies
    };
    for (const Case& c : cases) {
        const ScreenPage page = computeScreenPage(paper600(c.w, c.h), Unit::Mm);
        EXPECT_EQ(page.ScreenInfo.PhysPageSize, (QSize{c.sw, c.sh})) << c.what;
    }
    EXPECT_NEAR(computeScreenPage(paper600(4960, 7016), Unit::Mm).ScrScale, 0.50002, 1e-5);
    EXPECT_NEAR(computeScreenPage(paper600(2362, 7087), Unit::Mm).ScrScale, 300.0 / 594, 1e-4);
}

TEST(ScreenPage, ScalesMarginsAndPrintableAreaAndFollowsTheUnit)
{
    const ScreenPage mm = computeScreenPage(officeA4(), Unit::Mm);
    EXPECT_EQ(mm.ScreenInfo.HardMargins, (QMargins{7, 10, 8, 13}));
    EXPECT_EQ(mm.ScreenInfo.OffsetStart, (QSize{7, 10}));
    EXPECT_EQ(mm.ScreenInfo.PageSize, (QSize{405, 571}));

    // In inches the scale converts inches to pixels; the page itself does not change.
    const ScreenPage in = computeScreenPage(officeA4(), Unit::In);
    EXPECT_FLOAT_EQ(in.ScrScale, mm.ScrScale / 25.4f);
    EXPECT_EQ(in.ScreenInfo.PhysPageSize, mm.ScreenInfo.PhysPageSize);
    EXPECT_EQ(in.ScreenInfo.HardMargins, mm.ScreenInfo.HardMargins);
}

TEST(PreviewGeometry, DefaultLabelsOnA4)
{
    const ScreenPage page = computeScreenPage(officeA4(), Unit::Mm);
    SheetSettings s;
    const PreviewGeometry g = computePreviewGeometry(s, page, 3, 8);
    EXPECT_EQ(g.p, 128);
    EXPECT_EQ(g.q, 68);
    EXPECT_EQ(g.sh, 4);
    EXPECT_EQ(g.sv, 4);
    EXPECT_EQ(g.b, 40);
    EXPECT_EQ(g.L, 103);
    EXPECT_EQ(g.bx, 12);
    EXPECT_EQ(g.by, 14);
    // Centred in the printable area: (405 − 392) ÷ 2 + 7 and (571 − 572) ÷ 2 + 10, truncated.
    EXPECT_EQ(g.x0, 13);
    EXPECT_EQ(g.y0, 10);

    // Explicit margins are measured from the page's corner.
    s.marginH = QStringLiteral("10");
    s.marginV = QStringLiteral("5");
    const PreviewGeometry m = computePreviewGeometry(s, page, 3, 8);
    EXPECT_EQ(m.x0, 20);
    EXPECT_EQ(m.y0, 10);

    // The same sheet in inches gives the same pixels up to the rounding of the fields.
    SheetSettings in;
    switchUnit(in, Unit::In);
    const PreviewGeometry gi = computePreviewGeometry(in, computeScreenPage(officeA4(), Unit::In), 3, 8);
    EXPECT_NEAR(gi.p, g.p, 1);
    EXPECT_NEAR(gi.q, g.q, 1);
    EXPECT_EQ(gi.b, g.b);
}

TEST(PreviewDrawing, EmptyPageAndSchematic)
{
    const ScreenPage page = computeScreenPage(officeA4(), Unit::Mm);
    QImage bmp;
    drawEmptyPage(bmp, page, Qt::white);
    ASSERT_EQ(bmp.size(), QSize(420, 594));
    EXPECT_EQ(bmp.pixelColor(0, 0), QColor(Qt::black));       // outline
    EXPECT_EQ(bmp.pixelColor(200, 300), QColor(Qt::white));   // background
    EXPECT_EQ(countPixels(bmp, Qt::red), 0);

    SheetSettings s;
    s.labelW = QStringLiteral("64.004");  // rewritten by the normalisation pass
    drawPreview(bmp, page, s);
    EXPECT_EQ(s.labelW, QStringLiteral("64"));
    EXPECT_EQ(bmp.size(), QSize(420, 594));
    // The non-printable bands on all four sides.
    EXPECT_EQ(bmp.pixelColor(200, 5), QColor(Qt::red));
    EXPECT_EQ(bmp.pixelColor(3, 300), QColor(Qt::red));
    EXPECT_EQ(bmp.pixelColor(416, 300), QColor(Qt::red));
    EXPECT_EQ(bmp.pixelColor(200, 588), QColor(Qt::red));
    EXPECT_EQ(bmp.pixelColor(200, 300), QColor(Qt::white));
    // Label frames are dotted blue; the first one's top edge runs from (13, 10).
    EXPECT_GT(countPixels(bmp, Qt::blue, QRect(13, 10, 128, 1)), 40);
    EXPECT_EQ(yellowBands(bmp), 2);  // both captions

    // With the perimeter on, the frame is solid in the bar colour.
    s.perimeter = true;
    s.bar = QColor(0, 128, 0);
    drawPreview(bmp, page, s);
    EXPECT_EQ(countPixels(bmp, QColor(0, 128, 0), QRect(13, 10, 128, 1)), 128);
}

TEST(PreviewDrawing, PaperWithoutZonesAndEmptyGrid)
{
    const ScreenPage page = computeScreenPage(paper600(4960, 7016), Unit::Mm);
    SheetSettings s;
    s.rows = QStringLiteral("0");
    QImage bmp;
    drawPreview(bmp, page, s);
    EXPECT_EQ(countPixels(bmp, Qt::red), 0);
    EXPECT_EQ(countPixels(bmp, Qt::blue), 0);  // no labels
    EXPECT_EQ(yellowBands(bmp), 1);            // only "(gray drawings may not reflect reality)"
}

TEST(PreviewDrawing, BadFieldStopsAfterTheZones)
{
    const ScreenPage page = computeScreenPage(officeA4(), Unit::Mm);
    SheetSettings s;
    s.modul = QStringLiteral("0,3333");
    s.labelH = QStringLiteral("abc");
    QImage bmp;
    EXPECT_THROW(drawPreview(bmp, page, s), ConvertError);
    EXPECT_EQ(s.modul, QStringLiteral("0.33"));  // rewritten before the bad field
    EXPECT_EQ(s.labelH, QStringLiteral("abc"));
    EXPECT_EQ(bmp.pixelColor(200, 5), QColor(Qt::red));
    EXPECT_EQ(countPixels(bmp, Qt::blue), 0);
}

TEST(PreviewDrawing, HugeGridDrawsOnlyWhatShows)
{
    const ScreenPage page = computeScreenPage(officeA4(), Unit::Mm);
    SheetSettings s;
    s.cols = QStringLiteral("200000");
    s.rows = QStringLiteral("200000");
    s.labelW = s.labelH = QStringLiteral("1");
    QImage bmp;
    drawPreview(bmp, page, s);  // a grid drawn cell by cell would not end within the test's timeout
    EXPECT_GT(countPixels(bmp, Qt::blue), 0);
}
