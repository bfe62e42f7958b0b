// Drawing of the barcode component: rotated geometry pixel by pixel, the size of the rotated
// box, short bars on the baseline, the human-readable line and the painter's state.
#include "barcode/barcode.h"
#include "support/errors.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

using namespace ostrilo;

namespace {

const QColor kUntouched(128, 128, 128);
const QColor kSpace(255, 255, 0);
const QColor kBar(0, 0, 255);

struct Symbol {
    Symbology type;
    const char* text;
    int modul;
    int height;
};

void configure(Barcode& bc, const Symbol& s, double angle, int left, int top)
{
    bc.setSymbology(s.type);
    bc.setText(QString::fromLatin1(s.text));
    bc.setModuleWidth(s.modul);
    bc.setHeight(s.height);
    bc.setAngle(angle);
    bc.setLeft(left);
    bc.setTop(top);
    bc.setColor(kSpace);
    bc.setColorBar(kBar);
}

// Shows the line as `show` asks at `pos`, in Arial `pixels` high.
void showText(Barcode& bc, TextShown show, TextPosition pos, int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    bc.setShowTextFont(font);
    bc.setShowText(show);
    bc.setShowTextPosition(pos);
}

QImage blankImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kUntouched);
    return img;
}

// An independent model of the drawn symbol: the element under a point of the symbol.
struct Model {
    std::vector<int> starts;  // x of each element, then the total width
    std::vector<int> shortTop;  // first row of each element (0, or where a short bar begins)
    std::vector<bool> bar;
    int height = 0;

    Model(const QString& pattern, int modul, int height) : height(height)
    {
        int x = 0;
        for (QChar c : pattern) {
            const char ch = c.toLatin1();
            int cls = 0;
            bool isBar = true, isShort = false;
            if (ch >= '0' && ch <= '3') {
                cls = ch - '0';
                isBar = false;
            } else if (ch >= '5' && ch <= '8') {
                cls = ch - '5';
            } else {
                cls = ch - 'A';
                isShort = true;
            }
            starts.push_back(x);
            shortTop.push_back(isShort ? height - height * 2 / 5 : 0);
            bar.push_back(isBar);
            x += modul * (cls + 1);  // ratio 2.0: 1, 2, 3, 4 modules
        }
        starts.push_back(x);
    }
    int width() const { return starts.back(); }

    // The colour at symbol point (u, v); `nearEdge` tells that the point is within a hair of an
    // element's edge, where rounding may fall either way.
    QColor at(double u, double v, bool& nearEdge) const
    {
        constexpr double eps = 1e-7;
        nearEdge = std::abs(v) < eps || std::abs(v - height) < eps;
        if (u < 0 || u >= width() || v < 0 || v >= height) {
            nearEdge = nearEdge || std::abs(u) < eps || std::abs(u - width()) < eps;
            return kUntouched;
        }
        const size_t i = size_t(std::upper_bound(starts.begin(), starts.end(), int(std::floor(u))) - starts.begin() - 1);
        nearEdge = nearEdge || std::abs(u - starts[i]) < eps || std::abs(u - starts[i + 1]) < eps
                   || std::abs(v - shortTop[i]) < eps;
        if (v < shortTop[i])
            return kUntouched;  // a short bar leaves the rest of its column as it was
        return bar[i] ? kBar : kSpace;
    }
};

// sin and cos, exact at the right angles.
void turn(double deg, double& s, double& c)
{
    const double r = std::fmod(std::fmod(deg, 360.0) + 360.0, 360.0);
    const double a = deg / 180.0 * M_PI;
    s = r == 0 || r == 180 ? 0 : r == 90 ? 1 : r == 270 ? -1 : std::sin(a);
    c = r == 90 || r == 270 ? 0 : r == 0 ? 1 : r == 180 ? -1 : std::cos(a);
}

} // namespace

// Every pixel is painted by the element under its centre once the symbol is turned
// counter-clockwise and its bounding box put at (Left, Top); nothing outside
// canvasWidth × canvasHeight is touched, at right angles and at any other.
TEST(BarcodeDrawing, PaintsEveryPixelByTheElementUnderItsCentreWithinTheCanvasBox)
{
    const Symbol symbols[] = {
        {Symbology::Interleaved2of5, "1234", 2, 30},
        {Symbology::Interleaved2of5, "", 1, 7},
        {Symbology::PostNet, "1907", 1, 12},
    };
    const double angles[] = {0, 90, 180, 270, 45, 30, 135, 222.5, -60, 400, -90, 1e-9, 89.999999};
    const int left = 7, top = 5;
    for (const Symbol& sym : symbols) {
        for (double angle : angles) {
            SCOPED_TRACE(testing::Message() << sym.text << " type " << int(sym.type) << " at " << angle << "°");
            Barcode bc;
            configure(bc, sym, angle, left, top);
            const QString pattern = bc.buildPattern();
            const Model model(pattern, sym.modul, sym.height);
            ASSERT_EQ(bc.width(), model.width());
            const int cw = bc.canvasWidth(), ch = bc.canvasHeight();
            QImage img = blankImage(left + cw + 8, top + ch + 8);
            {
                QPainter p(&img);
                bc.drawBarcode(p);
            }
            double s, c;
            turn(angle, s, c);
            const double w = model.width(), h = sym.height;
            // The symbol's origin: the box's top-left corner minus the turned box's extent.
            const double ox = -std::min({0.0, w * c, h * s, w * c + h * s});
            const double oy = -std::min({0.0, -w * s, h * c, -w * s + h * c});
            int wrong = 0;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    const QColor got = img.pixelColor(x, y);
                    const bool inBox = x >= left && x < left + cw && y >= top && y < top + ch;
                    if (!inBox) {
                        EXPECT_EQ(got, kUntouched) << "outside the box at " << x << "," << y;
                        continue;
                    }
                    const double dx = x + 0.5 - left - ox, dy = y + 0.5 - top - oy;
                    bool nearEdge = false;
                    const QColor want = model.at(dx * c - dy * s, dx * s + dy * c, nearEdge);
                    if (got != want && !nearEdge && ++wrong <= 5)
                        ADD_FAILURE() << "pixel " << x << "," << y << " is " << got.name().toStdString()
                                      << ", expected " << want.name().toStdString();
                }
            }
        }
    }
}

// The worked positions: at 0° the first element starts at (Left, Top); at 90° the left end
// is at the bottom; at 180° the first element is at the right end; PostNet's short bars stand
// on the baseline at every angle.
TEST(BarcodeDrawing, PlacesTheStartAndTheShortBarsAsTurned)
{
    Barcode bc;
    configure(bc, {Symbology::PostNet, "0", 1, 12}, 0, 10, 20);
    // "51" + "5151A1A1A1" + "5": a tall start bar, the tall bars of 0, then short ones.
    ASSERT_EQ(bc.buildPattern(), QStringLiteral("51") + "5151A1A1A1" + "5");
    struct Case {
        double angle;
        QPoint startBar;      // a pixel of the start bar's column near its top end
        QPoint shortBarTop;   // the first pixel of the first short bar, counted from its top end
        QPoint aboveShortBar; // the pixel just above it (left as it was)
    };
    // W = 1+2 + 3·(1+2) + 1+2+1+2 ... computed below; H = 12, short bars 4 high (24 / 5).
    const int w = bc.width(), h = 12;
    ASSERT_EQ(w, 19);
    const int firstShortX = 9;  // "5","1","5","1","5","1" = 1+2+1+2+1+2
    const Case cases[] = {
        {0, {10, 20}, {10 + firstShortX, 20 + 8}, {10 + firstShortX, 20 + 7}},
        {90, {10, 20 + w - 1}, {10 + 8, 20 + w - 1 - firstShortX}, {10 + 7, 20 + w - 1 - firstShortX}},
        {180, {10 + w - 1, 20 + h - 1}, {10 + w - 1 - firstShortX, 20 + 3}, {10 + w - 1 - firstShortX, 20 + 4}},
        {270, {10 + h - 1, 20}, {10 + 3, 20 + firstShortX}, {10 + 4, 20 + firstShortX}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        bc.setAngle(k.angle);
        QImage img = blankImage(60, 60);
        QPainter p(&img);
        bc.drawBarcode(p);
        p.end();
        EXPECT_EQ(img.pixelColor(k.startBar), kBar);
        EXPECT_EQ(img.pixelColor(k.shortBarTop), kBar);
        EXPECT_EQ(img.pixelColor(k.aboveShortBar), kUntouched);
    }
}

// Short bars stand on the baseline, so the human-readable line of a bottom position would
// hide them: a PostNet symbol keeps its line over the top end of the bars, and its baseline
// row shows every bar.
TEST(BarcodeDrawing, PostNetKeepsItsBaselineFreeOfText)
{
    for (TextPosition pos : {TextPosition::BottomCenter, TextPosition::BottomLeft, TextPosition::TopRight}) {
        SCOPED_TRACE(int(pos));
        Barcode bc;
        configure(bc, {Symbology::PostNet, "12345", 2, 30}, 0, 0, 0);
        showText(bc, TextShown::Code, pos, 12);
        const Model model(bc.buildPattern(), 2, 30);
        QImage img = blankImage(bc.canvasWidth(), bc.canvasHeight());
        QPainter p(&img);
        bc.drawBarcode(p);
        p.end();
        for (size_t i = 0; i + 1 < model.starts.size(); ++i)
            EXPECT_EQ(img.pixelColor(model.starts[i], 29), model.bar[i] ? kBar : kSpace) << "element " << i;
        // The top row of the text's cell lies over the bars' top end.
        int covered = 0;
        for (int x = 0; x < model.width(); ++x)
            covered += img.pixelColor(x, 0) == kSpace && img.pixelColor(x, 29) == kBar;
        EXPECT_GT(covered, 0);
    }
}

// canvasWidth and canvasHeight: round(|cos|·W + |sin|·H + 0.5) and round(|sin|·W + |cos|·H + 0.5)
// with halves to even, so W at 0° when W is even and W + 1 when it is odd.
TEST(BarcodeDrawing, CanvasSizeOfTheTurnedBoxRoundsHalvesToEven)
{
    struct Case {
        Symbology type;
        const char* text;
        double ratio;
        int height;
        double angle;
        int width, canvasW, canvasH;
    };
    const Case cases[] = {
        {Symbology::Interleaved2of5, "", 2.0, 10, 0, 8, 8, 10},
        {Symbology::Interleaved2of5, "", 3.0, 11, 0, 9, 10, 12},
        {Symbology::Interleaved2of5, "", 3.0, 11, 90, 9, 12, 10},
        {Symbology::Interleaved2of5, "", 3.0, 11, 180, 9, 10, 12},
        {Symbology::Interleaved2of5, "", 3.0, 11, 270, 9, 12, 10},
        {Symbology::Interleaved2of5, "", 3.0, 11, -90, 9, 12, 10},
        {Symbology::Interleaved2of5, "", 2.0, 10, 450, 8, 10, 8},
        {Symbology::Industrial2of5, "1234567", 2.0, 50, 45, 100, 107, 107},
        {Symbology::Industrial2of5, "1234567", 2.0, 50, 30, 100, 112, 94},  // 86.6+25.0+.5, 50+43.3+.5
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.text << " at " << k.angle);
        Barcode bc;
        bc.setSymbology(k.type);
        bc.setText(k.text);
        bc.setRatio(k.ratio);
        bc.setHeight(k.height);
        bc.setAngle(k.angle);
        ASSERT_EQ(bc.width(), k.width);
        EXPECT_EQ(bc.canvasWidth(), k.canvasW);
        EXPECT_EQ(bc.canvasHeight(), k.canvasH);
    }
}

namespace {

// The pixels of `img` that are not kUntouched.
std::set<std::pair<int, int>> touched(const QImage& img)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != kUntouched)
                out.insert({x, y});
    return out;
}

std::set<std::pair<int, int>> cells(const std::vector<QRect>& rects, const QRect& clip)
{
    std::set<std::pair<int, int>> out;
    for (const QRect& r : rects) {
        const QRect c = r & clip;
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                out.insert({x, y});
    }
    return out;
}

} // namespace

// The human-readable line " text " sits on a background cell at the top or bottom end of the
// bars (left, right or centred on the symbol's width, unrotated), and the symbology name on its
// own cell just above the symbol at Left; nothing else is touched by drawText.
TEST(BarcodeDrawing, PlacesTheTextAndTheNameCells)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    QFont noAa = font;
    noAa.setStyleStrategy(QFont::NoAntialias);
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics fm(noAa, &probe);
    const int th = fm.height();

    struct Case {
        TextPosition pos;
        TextShown show;
        const char* text;
        int left, top;
    };
    const Case cases[] = {
        {TextPosition::TopLeft, TextShown::Code, "1234", 30, 40},
        {TextPosition::TopRight, TextShown::Code, "1234", 30, 40},
        {TextPosition::TopCenter, TextShown::Code, "1234", 30, 40},
        {TextPosition::BottomLeft, TextShown::Code, "1234", 30, 40},
        {TextPosition::BottomRight, TextShown::Both, "1234", 30, 40},
        {TextPosition::BottomCenter, TextShown::Both, "1234", 0, 15},
        {TextPosition::BottomCenter, TextShown::Type, "1234", 0, 15},
        {TextPosition::BottomCenter, TextShown::Code, "12345678901234567890", 0, 15},  // wider than its symbol: X < 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "position " << int(k.pos) << " show " << int(k.show) << " " << k.text);
        Barcode bc;
        bc.setSymbology(Symbology::Interleaved2of5);
        bc.setText(k.text);
        bc.setModuleWidth(std::strlen(k.text) > 10 ? 1 : 3);
        bc.setHeight(60);
        bc.setLeft(k.left);
        bc.setTop(k.top);
        bc.setColor(kSpace);
        bc.setColorBar(kBar);
        bc.setShowText(k.show);
        bc.setShowTextPosition(k.pos);
        bc.setShowTextFont(font);
        const int w = bc.width();
        const QString s = QLatin1Char(' ') + bc.text() + QLatin1Char(' ');
        const int tw = fm.horizontalAdvance(s);
        int x = k.left;
        if (k.pos == TextPosition::TopRight || k.pos == TextPosition::BottomRight)
            x = k.left + w - tw;
        if (k.pos == TextPosition::TopCenter || k.pos == TextPosition::BottomCenter)
            x = k.left + (w - tw) / 2;
        const bool atTop = k.pos <= TextPosition::TopCenter;
        const int y = atTop ? k.top : k.top + 60 - th;
        std::vector<QRect> want;
        if (k.show != TextShown::Type)
            want.push_back(QRect(x, y, tw, th));
        if (k.show != TextShown::Code)
            want.push_back(QRect(k.left, k.top - th, fm.horizontalAdvance(bc.symbologyName()), th));

        QImage img = blankImage(300, 120);
        QPainter p(&img);
        bc.drawText(p);
        p.end();
        EXPECT_EQ(touched(img), cells(want, img.rect()));
        if (std::strlen(k.text) > 10) {
            EXPECT_LT(x, 0);
        }
    }
}

// Whole pixels in the two colours only, text included, also on a turned symbol.
TEST(BarcodeDrawing, PaintsWholePixelsWithoutAntialiasing)
{
    Barcode bc;
    configure(bc, {Symbology::Interleaved2of5, "90817263", 2, 80}, 33, 0, 30);
    showText(bc, TextShown::Both, TextPosition::BottomCenter, 20);
    QImage img = blankImage(bc.canvasWidth(), bc.canvasHeight() + 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    bc.drawBarcode(p);
    p.end();
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    EXPECT_EQ(colours, (std::set<QRgb>{kUntouched.rgb(), kSpace.rgb(), kBar.rgb()}));
}

// drawBarcode and drawText leave pen, brush, font and hints as they found them, after an
// error too; an error of the pattern build paints nothing.
TEST(BarcodeDrawing, LeavesThePainterAsItFoundIt)
{
    QImage img = blankImage(200, 100);
    QPainter p(&img);
    const QPen pen(QColor(200, 10, 10), 3, Qt::DashLine);
    const QBrush brush(QColor(10, 200, 10), Qt::Dense4Pattern);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(17);
    p.setPen(pen);
    p.setBrush(brush);
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing);

    Barcode bc;
    configure(bc, {Symbology::Interleaved2of5, "1234", 1, 40}, 0, 0, 20);
    bc.setShowText(TextShown::Both);
    bc.setShowTextPosition(TextPosition::BottomRight);
    auto expectUnchanged = [&] {
        EXPECT_EQ(p.pen(), pen);
        EXPECT_EQ(p.brush(), brush);
        EXPECT_EQ(p.font(), font);
        EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing));
    };
    bc.drawBarcode(p);
    expectUnchanged();
    bc.drawText(p);
    expectUnchanged();

    QImage clean = blankImage(200, 100);
    QPainter q(&clean);
    bc.setText(QStringLiteral("12a4"));
    try {
        bc.drawBarcode(q);
        ADD_FAILURE() << "no error for a letter in a digit-only symbology";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Barcode must be numeric");
    }
    EXPECT_TRUE(touched(clean).empty());
    EXPECT_THROW(bc.canvasWidth(), Error);
}

// The painting model this drawing replaces filled a polygon (x,0) (x,h) (x+w−1,h) (x+w−1,0)
// with a one-pixel outline in the fill colour. On a QImage without anti-aliasing, Qt's
// drawPolygon with a cosmetic pen and a solid brush covers the same pixels (columns x..x+w−1,
// rows 0..h), but for a single point, and without the pen a bar one pixel wide disappears.
TEST(BarcodeDrawing, QtPolygonWithCosmeticPenCoversTheOutlinedPixels)
{
    for (int w : {1, 2, 5}) {
        for (int h : {0, 1, 7}) {
            SCOPED_TRACE(testing::Message() << "w " << w << " h " << h);
            QImage img = blankImage(20, 12);
            QPainter p(&img);
            p.setPen(QPen(kBar, 0));
            p.setBrush(kBar);
            const int x = 3;
            const QPoint pts[4] = {{x, 0}, {x, h}, {x + w - 1, h}, {x + w - 1, 0}};
            p.drawPolygon(pts, 4);
            p.end();
            if (w == 1 && h == 0)
                EXPECT_TRUE(touched(img).empty()) << "a polygon of one point now paints";
            else
                EXPECT_EQ(touched(img), cells({QRect(x, 0, w, h + 1)}, img.rect()));
        }
    }
    QImage img = blankImage(10, 10);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(kBar);
    const QPoint pts[4] = {{3, 0}, {3, 7}, {3, 7}, {3, 0}};
    p.drawPolygon(pts, 4);
    p.end();
    EXPECT_TRUE(touched(img).empty());
}
