#include "printing/pdf_sheet_writer.h"

#include "printing/page_drawing.h"

#include "common/raster.h"
#include "common/row_name.h"
#include "support/errors.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#define POINTERHOLDER_TRANSITION 4 // qpdf: use std::shared_ptr, no PointerHolder
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <random>

using ostrilo::DotMask;
using ostrilo::Error;
using ostrilo::PageDrawing;
using ostrilo::PdfSheetWriter;
using namespace ostrilo::test;

namespace {

constexpr QRgb kBlack = 0xFF000000, kRed = 0xFFC01020, kBlue = 0xFF2040A0, kCream = 0xFFFFF0C0;

// A page image as the sheet renderer makes them: white, with bars of 1 to 3 dots, single dots,
// lines along all four edges and a line of text without anti-aliasing, in the given colours;
// optionally a background colour over the middle of the sheet.
QImage makeSheet(QSize size, const std::vector<QRgb>& colours, uint32_t seed, QRgb background = 0)
{
    std::mt19937 rng(seed);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = size.width(), h = size.height();
    if (background)
        p.fillRect(w / 10, h / 10, w * 8 / 10, h * 8 / 10, QColor::fromRgb(background));
    auto colour = [&] { return QColor::fromRgb(colours[rng() % colours.size()]); };
    for (int i = 0; i < w / 6; ++i)
        p.fillRect(int(rng() % uint32_t(w)), int(rng() % uint32_t(h)), 1 + int(rng() % 3),
                   1 + int(rng() % uint32_t(std::max(1, h / 6))), colour());
    for (int i = 0; i < 500; ++i)
        img.setPixel(int(rng() % uint32_t(w)), int(rng() % uint32_t(h)), colour().rgb());
    p.fillRect(0, 0, w, 1, colour());
    p.fillRect(0, h - 1, w, 1, colour());
    p.fillRect(0, 0, 1, h, colour());
    p.fillRect(w - 1, 0, 1, h, colour());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(8, h / 20));
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(colour());
    p.drawText(w / 8, h / 2, QStringLiteral("Ostrilo 0123456789"));
    return img;
}

// The paper after the image is laid on it: white, with the image's visible non-white dots.
QImage expectedPage(QSize page, const QImage& image, QPoint source, QPoint dest)
{
    QImage paper(page.width(), page.height(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = std::max(0, source.y()); y < src.height(); ++y)
        for (int x = std::max(0, source.x()); x < src.width(); ++x) {
            const QPoint at(x - source.x() + dest.x(), y - source.y() + dest.y());
            const QRgb px = src.pixel(x, y);
            if (paper.rect().contains(at) && qAlpha(px) == 255)
                paper.setPixel(at, px);
        }
    return paper;
}

// A sheet described by marks as the sheet drawing makes them: a coloured background over all of
// it, bars stretched from one row (some of one row only, some cut by the sheet's edges), glyphs
// shared by many places, and pictures of their own small and large.
PageDrawing makeMarks(QSize size, uint32_t seed)
{
    std::mt19937 rng(seed);
    auto below = [&](int n) { return int(rng() % uint32_t(std::max(n, 1))); };
    auto randomMask = [&](int w, int h, int stored) {
        auto m = std::make_shared<DotMask>(DotMask::blank(w, h, stored));
        for (uint8_t& b : m->bits)
            b = uint8_t(rng());
        for (int y = 0; y < stored; ++y) // no ink past the last dot of a row
            if (w % 8)
                m->row(y)[m->rowBytes - 1] &= uint8_t(0xFF00u >> (w % 8));
        return m;
    };
    const QRgb colours[] = {0x000000, 0xC01020, 0x2040A0};
    PageDrawing d;
    d.size = size;
    auto all = std::make_shared<DotMask>(DotMask::blank(size.width(), size.height(), 1));
    all->setInk(all->row(0), 0, size.width());
    d.marks.push_back({{0, 0}, 0xFFF0C0, all});
    std::vector<std::shared_ptr<DotMask>> glyphs;
    for (int i = 0; i < 6; ++i) {
        const int w = 5 + below(30), h = 5 + below(40);
        auto g = randomMask(w, h, h);
        for (uint8_t& b : g->bits) // glyphs are sparser than noise
            b &= uint8_t(rng());
        g->shareId = 1000 + uint64_t(seed) * 100 + uint64_t(i);
        glyphs.push_back(g);
    }
    for (int i = 0; i < 60; ++i) {
        const QRgb c = colours[below(3)];
        const QPoint at(below(size.width() + 40) - 20, below(size.height() + 40) - 20);
        switch (i % 4) {
        case 0: // bars one to three dots wide, and wider ones
            d.marks.push_back({at, c, randomMask(1 + below(i % 8 == 0 ? 3 : size.width() / 2), 1 + below(size.height() / 3), 1)});
            break;
        case 1: d.marks.push_back({at, c, randomMask(1 + below(size.width() / 2), 1, 1)}); break;
        case 2: d.marks.push_back({at, c, glyphs[size_t(below(6))]}); break;
        default: {
            const int w = 1 + below(i % 8 == 3 ? 3 : 400), h = 1 + below(i % 8 == 3 ? 60 : 300);
            d.marks.push_back({at, c, randomMask(w, h, h)});
        }
        }
    }
    return d;
}

// Writes a document through `body` into `path`; returns what the sink received.
template <class Body>
QByteArray writePdf(const QString& path, Body&& body)
{
    QByteArray bytes;
    {
        PdfSheetWriter writer([&](const char* data, size_t size) { bytes.append(data, qsizetype(size)); });
        body(writer);
        writer.finish();
    }
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return bytes;
}

// A page image whose white is transparent, as some renderers leave it.
QImage transparentWhiteSheet()
{
    QImage argb = makeSheet({700, 500}, {kBlack, kRed}, 6).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) == 0xFFFFFFFF)
                argb.setPixel(x, y, 0x00000000);
    return argb;
}

// A colour table with white twice, a colour twice and a transparent entry.
QImage repeatedEntriesSheet()
{
    QImage indexed(333, 222, QImage::Format_Indexed8);
    indexed.setColorTable({0xFFFFFFFF, kBlack, kRed, 0xFFFFFFFF, kBlack, 0x00102030, kBlue});
    std::mt19937 rng(8);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            indexed.setPixel(x, y, rng() % 3 ? (y / 20 % 2 ? 3u : 0u) : rng() % 7);
    return indexed;
}

// Far more colours than stencils.
QImage gradientSheet()
{
    QImage gradient(640, 480, QImage::Format_RGB32);
    gradient.fill(Qt::white);
    for (int y = 40; y < 440; ++y)
        for (int x = 30; x < 600; ++x)
            if ((x * 7 + y * 3) % 11)
                gradient.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 200));
    return gradient;
}

struct ImagePage {
    const char* name;
    QSize page;
    QSize dpi;
    QImage (*image)();  // made when the row runs
    QPoint source;
    QPoint dest;
};

const ImagePage kImagePages[] = {
    {"A4 at 600 dpi, one colour", {4961, 7016}, {600, 600},
     [] { return makeSheet({4961, 7016}, {kBlack}, 1); }, {0, 0}, {0, 0}},
    {"A4 at 1200 x 600 dpi, three colours", {9921, 7016}, {1200, 600},
     [] { return makeSheet({9921, 7016}, {kBlack, kRed, kBlue}, 2); }, {0, 0}, {0, 0}},
    {"A4 landscape at 600 dpi, background and printable offset", {7016, 4961}, {600, 600},
     [] { return makeSheet({7016, 4961}, {kBlack, kBlue}, 3, kCream); }, {118, 80}, {118, 80}},
    {"4 x 6 in at 203 dpi, cut on every side", {812, 1218}, {203, 203},
     [] { return makeSheet({900, 1300}, {kBlack, kRed}, 4, kCream); }, {30, 50}, {-7, 11}},
    {"odd size at 300 dpi with source past the margins", {1001, 333}, {300, 300},
     [] { return makeSheet({1111, 555}, {kBlue}, 5); }, {100, 120}, {0, 0}},
    {"ARGB32 with transparent white", {800, 600}, {300, 300}, transparentWhiteSheet, {0, 0}, {50, 40}},
    {"indexed colours, as the sheet renderer draws", {4961, 7016}, {600, 600},
     [] { return makeSheet({4961, 7016}, {kBlack, kRed}, 7).convertToFormat(QImage::Format_Indexed8); },
     {80, 118}, {80, 118}},
    {"indexed colours with repeated and transparent entries", {400, 300}, {300, 300}, repeatedEntriesSheet,
     {3, 2}, {1, 5}},
    {"grey levels", {700, 500}, {300, 300},
     [] { return makeSheet({700, 500}, {kBlack, 0xFF808080}, 10).convertToFormat(QImage::Format_Grayscale8); },
     {0, 0}, {0, 0}},
    {"many colours", {700, 500}, {300, 300}, gradientSheet, {0, 0}, {20, 10}},
};

class PagesEqualTheirImages : public ::testing::TestWithParam<ImagePage> {};

} // namespace

// Rendered at the page's resolution, every page equals its image dot for dot: bars of one dot
// stay one dot, colours stay, white stays paper, and nothing moves, whatever the size,
// resolution, orientation, clipping or image format. One test per row, each a page of its own.
TEST_P(PagesEqualTheirImages, DotForDot)
{
    const ImagePage& c = GetParam();
    SCOPED_TRACE(c.name);
    const QImage image = c.image();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    writePdf(path, [&](PdfSheetWriter& w) {
        w.beginPage(c.page, c.dpi);
        w.drawImage(image, c.source, c.dest);
    });
    EXPECT_EQ(qpdfCheckFaults(path).toStdString(), "");
    QString error;
    const auto pages = rasterisePdf(path, c.dpi.width(), c.dpi.height(), &error);
    ASSERT_EQ(pages.size(), 1u) << error.toStdString();
    ASSERT_EQ(pages[0].size(), QSize(c.page.width(), c.page.height()));
    const QImage expected = expectedPage(c.page, image, c.source, c.dest);
    EXPECT_EQ(firstDifference(expected, pages[0], expected.rect()).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(PdfSheetWriter, PagesEqualTheirImages, ::testing::ValuesIn(kImagePages),
                         [](const ::testing::TestParamInfo<ImagePage>& row) {
                             return ostrilo::test::rowName(row.param.name, row.index);
                         });

// A sheet given by its marks comes out as the image of those marks, dot for dot, at any
// resolution, cut to the page and to the hard-margin offset like an image.
TEST(PdfSheetWriter, MarksPaintTheirDotsExactly)
{
    struct Case {
        const char* name;
        QSize page, dpi;
        QPoint source, dest;
    } cases[] = {
        {"600 dpi", {1800, 1400}, {600, 600}, {0, 0}, {0, 0}},
        {"1200 x 600 dpi with a printable offset", {2400, 1100}, {1200, 600}, {118, 80}, {118, 80}},
        {"203 dpi, cut on every side", {812, 1218}, {203, 203}, {30, 50}, {-7, 11}},
        {"300 dpi with the source past the margins", {1001, 733}, {300, 300}, {100, 120}, {0, 0}},
        {"96 dpi", {700, 500}, {96, 96}, {0, 0}, {3, 2}},
    };
    QTemporaryDir dir;
    uint32_t seed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageDrawing drawing = makeMarks({c.page.width() + 40, c.page.height() + 30}, ++seed);
        const QString path = dir.filePath(QStringLiteral("marks.pdf"));
        writePdf(path, [&](PdfSheetWriter& w) {
            w.beginPage(c.page, c.dpi);
            w.drawMarks(drawing, c.source, c.dest);
            w.endPage();
            w.beginPage(c.page, c.dpi); // the glyphs written with the first page serve the second
            w.drawMarks(drawing, c.source, c.dest);
        });
        EXPECT_EQ(qpdfCheckFaults(path).toStdString(), "");
        QString error;
        const auto pages = rasterisePdf(path, c.dpi.width(), c.dpi.height(), &error);
        ASSERT_EQ(pages.size(), 2u) << error.toStdString();
        const QImage expected = expectedPage(c.page, ostrilo::rasterise(drawing), c.source, c.dest);
        for (const QImage& page : pages) {
            ASSERT_EQ(page.size(), QSize(c.page.width(), c.page.height()));
            EXPECT_EQ(firstDifference(expected, page, expected.rect()).toStdString(), "");
        }
    }
}

// The document holds the pages in order at their exact paper sizes, with its title, a sound
// structure, and only lossless 1-bit stencils; each page reaches the sink when it ends.
TEST(PdfSheetWriter, DocumentHasExactPagesTitleAndStencilsOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.pdf"));
    std::vector<uint64_t> sentAfterPage;
    const QImage sheet = makeSheet({4961, 7016}, {kBlack, kRed}, 9);
    const QByteArray bytes = writePdf(path, [&](PdfSheetWriter& w) {
        w.setTitle(QStringLiteral("page 1"));
        w.beginPage({4961, 7016}, {600, 600});
        w.drawImage(sheet, {0, 0}, {0, 0});
        w.endPage();
        sentAfterPage.push_back(w.bytesWritten());
        w.setTitle(QStringLiteral("Étiquettes (page 2) \\ ñ")); // the last title set wins
        w.beginPage({9921, 7016}, {1200, 600});
        w.endPage(); // a blank sheet
        sentAfterPage.push_back(w.bytesWritten());
        w.beginPage({812, 1218}, {203, 203});
        w.drawImage(sheet, {0, 0}, {0, 0});
        w.endPage();
        sentAfterPage.push_back(w.bytesWritten());
        EXPECT_EQ(w.pageCount(), 3);
    });
    ASSERT_EQ(sentAfterPage.size(), 3u);
    EXPECT_GT(sentAfterPage[0], 0u);
    EXPECT_LT(sentAfterPage[0], sentAfterPage[1]);
    EXPECT_LT(sentAfterPage[2], uint64_t(bytes.size()));
    EXPECT_EQ(qpdfCheckFaults(path).toStdString(), "");

    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    EXPECT_EQ(pdf.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(),
              "Étiquettes (page 2) \\ ñ");
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    ASSERT_EQ(pages.size(), 3u);
    // dots × 72 / dpi, exact: A4 at 600 dpi is 595.32 × 841.92 points, not 595 × 842.
    const char* boxes[3][2] = {{"595.32", "841.92"}, {"595.26", "841.92"}, {"288", "432"}};
    for (size_t i = 0; i < pages.size(); ++i) {
        auto box = pages[i].getObjectHandle().getKey("/MediaBox");
        ASSERT_TRUE(box.isArray());
        EXPECT_EQ(box.getArrayItem(0).getNumericValue(), 0);
        EXPECT_EQ(box.getArrayItem(1).getNumericValue(), 0);
        EXPECT_EQ(box.getArrayItem(2).unparse(), boxes[i][0]) << "page " << i + 1;
        EXPECT_EQ(box.getArrayItem(3).unparse(), boxes[i][1]) << "page " << i + 1;
        size_t images = 0;
        auto xobjects = pages[i].getObjectHandle().getKey("/Resources").getKey("/XObject");
        for (const auto& name : xobjects.isDictionary() ? xobjects.getKeys() : std::set<std::string>{}) {
            ++images;
            auto dict = xobjects.getKey(name).getDict();
            EXPECT_TRUE(dict.getKey("/ImageMask").isBool() && dict.getKey("/ImageMask").getBoolValue()) << name;
            EXPECT_EQ(dict.getKey("/Filter").unparse(), "/FlateDecode") << name;
        }
        EXPECT_EQ(images > 0, i != 1) << "page " << i + 1;
    }
}

// A sink that fails abandons the document: the failure reaches the caller as it was raised,
// every later call raises Error, and nothing crashes or leaks.
TEST(PdfSheetWriter, FailingSinkAbandonsTheDocument)
{
    const QImage sheet = makeSheet({600, 400}, {kBlack}, 11);
    for (int failAt : {1, 2}) {
        SCOPED_TRACE(failAt);
        int calls = 0;
        PdfSheetWriter w([&](const char*, size_t) {
            if (++calls == failAt)
                throw Error(std::string("disk full"));
        });
        bool raised = false;
        for (int page = 0; page < 3 && !raised; ++page) {
            try {
                w.beginPage({600, 400}, {300, 300});
                w.drawImage(sheet, {0, 0}, {0, 0});
                w.endPage();
            } catch (const Error& e) {
                EXPECT_STREQ(e.what(), "disk full");
                raised = true;
            }
        }
        EXPECT_TRUE(raised);
        EXPECT_THROW(w.beginPage({600, 400}, {300, 300}), Error);
        EXPECT_THROW(w.finish(), Error);
    }
    PdfSheetWriter w([](const char*, size_t) {});
    EXPECT_THROW(w.beginPage({0, 400}, {300, 300}), Error);
}
