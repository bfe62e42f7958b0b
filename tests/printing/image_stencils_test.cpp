#include "printing/image_stencils.h"

#include <QColor>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>

using namespace ostrilo;

namespace {

// White with bars, single dots and runs of a few colours, as sheet images hold them; `w` is
// chosen by the tests to leave a part of a byte at the end of each row.
QImage sheetImage(int w, int h, const std::vector<QRgb>& colours, uint32_t seed)
{
    std::mt19937 rng(seed);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    auto colour = [&] { return QColor::fromRgb(colours[rng() % colours.size()]); };
    for (int i = 0; i < w / 4; ++i)
        p.fillRect(int(rng() % uint32_t(w)), int(rng() % uint32_t(h)), 1 + int(rng() % 3), 1 + int(rng() % 20), colour());
    p.end();
    for (int i = 0; i < 200; ++i)
        img.setPixel(int(rng() % uint32_t(w)), int(rng() % uint32_t(h)), colour().rgb());
    return img;
}

// The paper after the stencils of the image scanned last are painted on it, region-sized.
QImage paintedPaper(const StencilScanner& scanner, const std::vector<Stencil>& stencils, QSize size)
{
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    for (const Stencil& s : stencils)
        for (int y = 0; y < s.height; ++y) {
            const uint8_t* row = scanner.row(s, y);
            for (int x = 0; x < s.width; ++x)
                if (row[x / 8] & (0x80 >> (x % 8)))
                    paper.setPixel(s.left + x, s.top + y, 0xFF000000 | s.rgb);
        }
    return paper;
}

// The region as it lies on white paper.
QImage regionOnPaper(const ImageRegion& r)
{
    QImage paper(r.w, r.h, QImage::Format_RGB32);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            paper.setPixel(x, y, 0xFF000000 | r.paperAt(y, x));
    return paper;
}

} // namespace

// Painted in their colours, the stencils give back the image dot for dot, in every format the
// sheet images come in and for a part of the image; every stencil is one colour's band, cut
// to the bytes its dots use, with no empty first or last row and no dot past its width.
TEST(ImageStencils, PaintedStencilsGiveBackTheImage)
{
    const std::vector<QRgb> colours = {0xFF000000, 0xFFC01020, 0xFF2040A0, 0xFFFFF0C0};
    const QImage rgb = sheetImage(203, 170, colours, 7);
    const struct {
        const char* name;
        QImage image;
        QRect part;
    } cases[] = {
        {"RGB32", rgb, rgb.rect()},
        {"part of it", rgb, QRect(13, 21, 150, 90)},
        {"indexed", rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), rgb.rect()},
        {"ARGB32", rgb.convertToFormat(QImage::Format_ARGB32), rgb.rect()},
        {"premultiplied", rgb.convertToFormat(QImage::Format_ARGB32_Premultiplied), rgb.rect()},
        {"grey", rgb.convertToFormat(QImage::Format_Grayscale8), rgb.rect()},
        {"converted (RGB888)", rgb.convertToFormat(QImage::Format_RGB888), QRect(5, 5, 190, 160)},
    };
    StencilScanner scanner;  // one scanner for all, as a run of sheets uses it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage converted;
        const ImageRegion r = imageRegion(c.image, c.part, converted);
        ASSERT_TRUE(scanner.scan(r));
        const std::vector<Stencil> stencils = scanner.stencils();
        EXPECT_EQ(paintedPaper(scanner, stencils, c.part.size()), regionOnPaper(r));
        for (const Stencil& s : stencils) {
            EXPECT_NE(s.rgb, kPaperWhite);
            EXPECT_EQ(s.left % 8, 0);
            EXPECT_EQ(s.rowBytes, size_t(s.width + 7) / 8);
            const auto rowEmpty = [&](int y) {
                const uint8_t* row = scanner.row(s, y);
                return std::all_of(row, row + s.rowBytes, [](uint8_t b) { return b == 0; });
            };
            EXPECT_FALSE(rowEmpty(0));
            EXPECT_FALSE(rowEmpty(s.height - 1));
        }
        scanner.clear();
    }
}

// A colour's dots are one stencil while the rows between them are few; past kStencilBandGap
// empty rows they are two, each cut to its own dots.
TEST(ImageStencils, DistantRowsOfAColourAreSeparateStencils)
{
    QImage img(100, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(20, 10, 0xFF000000);  // band 1: rows 10..(10 + gap + 1)
    img.setPixel(40, 10 + kStencilBandGap + 1, 0xFF000000);
    img.setPixel(70, 200, 0xFF000000);  // band 2, after more than the gap
    img.setPixel(75, 205, 0xFF000000);
    img.setPixel(3, 50, 0xFFC01020);    // another colour: its own stencil
    QImage converted;
    StencilScanner scanner;
    ASSERT_TRUE(scanner.scan(imageRegion(img, img.rect(), converted)));
    const std::vector<Stencil> s = scanner.stencils();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].rgb, 0x000000u);
    EXPECT_EQ(s[0].top, 10);
    EXPECT_EQ(s[0].height, kStencilBandGap + 2);
    EXPECT_EQ(s[0].left, 16);   // the byte of dot 20
    EXPECT_EQ(s[0].width, 25);  // to dot 40
    EXPECT_EQ(s[1].top, 200);
    EXPECT_EQ(s[1].height, 6);
    EXPECT_EQ(s[1].left, 64);
    EXPECT_EQ(s[1].width, 12);
    EXPECT_EQ(s[1].rowBytes, 2u);
    EXPECT_EQ(s[2].rgb, 0xC01020u);
    EXPECT_EQ(s[2].top, 50);
    EXPECT_EQ(s[2].height, 1);
    EXPECT_EQ(s[2].width, 4);
}

// An image of more colours than a sheet has is not made into stencils; the scanner is clean
// afterwards, and nothing of one image shows in the next.
TEST(ImageStencils, TooManyColoursAreRefusedAndNothingCarriesOver)
{
    std::vector<QRgb> many;
    for (size_t i = 0; i <= kMaxStencilColours; ++i)
        many.push_back(0xFF000000 | uint32_t(i * 20));
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (size_t i = 0; i < many.size(); ++i)
        img.setPixel(int(i) * 3, int(i) * 5, many[i]);
    QImage converted;
    StencilScanner scanner;
    EXPECT_FALSE(scanner.scan(imageRegion(img, img.rect(), converted)));
    EXPECT_TRUE(scanner.stencils().empty());

    img.fill(Qt::white);
    img.setPixel(60, 60, many[1]);
    ASSERT_TRUE(scanner.scan(imageRegion(img, img.rect(), converted)));
    const std::vector<Stencil> s = scanner.stencils();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(paintedPaper(scanner, s, img.size()), img);
}

// A pixel counts by the colour it gives on white paper: transparent is paper, half-covered
// dots are lighter, an opaque image's alpha is not read.
TEST(ImageStencils, PixelsAreTheColourTheyGiveOnWhitePaper)
{
    EXPECT_EQ(paperColour(0x00000000, PixelMode::Alpha), kPaperWhite);
    EXPECT_EQ(paperColour(0x00000000, PixelMode::Premultiplied), kPaperWhite);
    EXPECT_EQ(paperColour(0x00123456, PixelMode::Opaque), 0x123456u);
    EXPECT_EQ(paperColour(0xFF123456, PixelMode::Alpha), 0x123456u);
    EXPECT_EQ(paperColour(0x80000000, PixelMode::Alpha), 0x7F7F7Fu);
    EXPECT_EQ(paperColour(0x80000000, PixelMode::Premultiplied), 0x7F7F7Fu);
    EXPECT_EQ(paperColour(0x80800000, PixelMode::Premultiplied), 0xFF7F7Fu);
}
