#include "barcode/barcode.h"
#include "common/decode.h"
#include "sheet/label_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

using namespace ostrilo;

namespace {

PaperGeometry paperOf(int ppi, int w, int h)
{
    PaperGeometry p;
    p.PixelsPerInch = {ppi, ppi};
    p.PhysPageSize = {w, h};
    p.PageSize = {w, h};
    p.Loaded = true;
    return p;
}

// A small sheet at 300 dpi: labels of 50 × 25 mm (591 × 295 dots), Code 128B, 3-dot modules.
struct SmallSheet : ::testing::Test {
    SheetSettings s;
    PaperGeometry paper = paperOf(300, 1300, 800);

    SmallSheet()
    {
        s.labelW = QStringLiteral("50");
        s.labelH = QStringLiteral("25");
        s.height = QStringLiteral("12");
        s.modul = QStringLiteral("0.25");
        s.typ = int(Symbology::Code128B);
    }

    QImage sheet(const QStringList& codes, int rows, int cols, qsizetype* indexOut = nullptr)
    {
        QImage page;
        qsizetype index = 0;
        renderSheet(page, s, paper, rows, cols, RunCodes(codes), index);
        if (indexOut)
            *indexOut = index;
        return page;
    }
    SheetLayout layout(int rows, int cols) const { return layoutSheet(s, paper, cols, rows); }
    QImage label(const QString& code, int w, int h)
    {
        LabelCanvas c;
        renderLabel(c, w, h, code, s, paper);
        return c.image;
    }
};

QImage cell(const QImage& page, const SheetLayout& l, int k)
{
    return page.copy(l.cellX(k), l.cellY(k), l.w, l.h);
}

// Pixels that are not colour index `index`.
int countOther(const QImage& img, uchar index)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.constScanLine(y)[x] != index;
    return n;
}

std::string decode(const QImage& img)
{
    return test::decodeImage(img).text.toStdString();
}

bool sameImage(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(SmallSheet, BlankMarkerAndCellsPastTheListStayBackground)
{
    s.perimeter = true;  // a blank label gets no frame either
    qsizetype index = 0;
    const QImage page = sheet({QStringLiteral("A1"), QStringLiteral("|"), QStringLiteral("B2")}, 2, 2, &index);
    EXPECT_EQ(index, 4);
    ASSERT_EQ(page.size(), QSize(1300, 800));
    ASSERT_EQ(page.format(), QImage::Format_Indexed8);
    EXPECT_EQ(page.color(0), qRgb(255, 255, 255));
    EXPECT_EQ(page.color(1), qRgb(0, 0, 0));

    const SheetLayout l = layout(2, 2);
    // (inside the frame: the decoder pads with the corner's colour)
    EXPECT_EQ(decode(cell(page, l, 0).copy(1, 1, l.w - 2, l.h - 2)), "A1");
    EXPECT_EQ(decode(cell(page, l, 2).copy(1, 1, l.w - 2, l.h - 2)), "B2");
    EXPECT_EQ(countOther(cell(page, l, 1), 0), 0);
    EXPECT_EQ(countOther(cell(page, l, 3), 0), 0);
    // The cells are the labels renderLabel makes, copied whole; nothing else is drawn.
    EXPECT_TRUE(sameImage(cell(page, l, 0), label(QStringLiteral("A1"), l.w, l.h)));
    EXPECT_TRUE(sameImage(cell(page, l, 2), label(QStringLiteral("B2"), l.w, l.h)));
    EXPECT_EQ(countOther(page, 0), countOther(cell(page, l, 0), 0) + countOther(cell(page, l, 2), 0));
}

// The label as the renderer's steps describe it, drawn here independently: the barcode on an
// RGB32 image of its own size filled with the background, copied centred onto a label filled
// with the background, then the frame.
QImage referenceLabel(const SheetSettings& s, int dpi, int w, int h, const QString& code)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);
    probe.setDotsPerMeterY(3780);
    Barcode bc;
    bc.setHeight(qRound(s.height.toDouble() * dpi / 25.4));
    bc.setColor(s.background);
    bc.setColorBar(s.bar);
    bc.setTop(s.showType ? QFontMetrics(s.font, &probe).height() : 0);
    bc.setModuleWidth(std::max(1, qRound(s.modul.toDouble() * dpi / 25.4)));
    bc.setSymbology(Symbology(s.typ));
    bc.setShowTextFont(s.font);
    bc.setShowText(s.showText ? (s.showType ? TextShown::Both : TextShown::Code) : (s.showType ? TextShown::Type : TextShown::None));
    bc.setShowTextPosition(TextPosition::BottomCenter);
    bc.setText(code);
    QImage scratch(bc.canvasWidth(), bc.canvasHeight() + bc.top(), QImage::Format_RGB32);
    scratch.setDotsPerMeterX(3780);
    scratch.setDotsPerMeterY(3780);
    scratch.fill(s.background);
    {
        QPainter p(&scratch);
        bc.drawBarcode(p);
    }
    QImage label(w, h, QImage::Format_RGB32);
    label.fill(s.background);
    QPainter p(&label);
    p.drawImage((w - scratch.width()) / 2, (h - scratch.height()) / 2, scratch);
    if (s.perimeter) {
        p.setPen(QPen(s.bar, 0));
        p.drawRect(0, 0, w - 1, h - 1);
    }
    return label;
}

TEST_F(SmallSheet, LabelIsTheBarcodeOnItsOwnImageCentredAndCut)
{
    s.background = QColor(255, 255, 0);
    s.bar = QColor(0, 0, 160);
    s.perimeter = true;
    const struct {
        const char* name;
        const char* code;
        int w, h;
        const char* modul;
        Symbology typ;
    } cases[] = {
        {"inside the label", "A1", 600, 300, "0.25", Symbology::Code128B},
        {"wider and taller than the label", "A1", 100, 120, "0.25", Symbology::Code128B},
        {"text wider than the bars", "12345678901234", 600, 300, "0.08", Symbology::Code128C},
        {"symbology name wider than the bars", "12", 300, 300, "0.08", Symbology::Code128C},
    };
    for (const auto& c : cases) {
        s.modul = QString::fromLatin1(c.modul);
        s.typ = int(c.typ);
        const QImage mine = label(QString::fromLatin1(c.code), c.w, c.h);  // sets the automatic font
        ASSERT_EQ(mine.colorCount(), 2) << c.name;
        EXPECT_TRUE(sameImage(mine, referenceLabel(s, 300, c.w, c.h, QString::fromLatin1(c.code)))) << c.name;
    }
}

TEST_F(SmallSheet, PerimeterFramesTheOutermostDotsOfTheLabel)
{
    s.perimeter = true;
    const QImage img = label(QStringLiteral("A1"), 200, 300);  // narrower than the barcode: cut
    const int w = img.width(), h = img.height();
    for (int x = 0; x < w; ++x)
        ASSERT_TRUE(img.pixelIndex(x, 0) == 1 && img.pixelIndex(x, h - 1) == 1) << x;
    for (int y = 0; y < h; ++y)
        ASSERT_TRUE(img.pixelIndex(0, y) == 1 && img.pixelIndex(w - 1, y) == 1) << y;
}

TEST_F(SmallSheet, SheetRewritesTheFieldsAndFillsEverythingWithTheBackground)
{
    s.background = QColor(255, 255, 0);
    s.labelW = QStringLiteral("50,004");
    const QImage page = sheet({QStringLiteral("A1")}, 2, 2);
    EXPECT_EQ(s.labelW, QStringLiteral("50"));
    EXPECT_EQ(page.color(0), qRgb(255, 255, 0));
    const SheetLayout l = layout(2, 2);
    // Margins, gaps and the label's own background are all the background colour.
    for (QPoint p : {QPoint(0, 0), QPoint(1299, 799), QPoint(l.cellX(0) + l.w, l.cellY(0) + 5),
                     QPoint(l.cellX(0) + 2, l.cellY(0) + 2)})
        EXPECT_EQ(page.pixel(p), qRgb(255, 255, 0)) << p.x() << "," << p.y();
    EXPECT_EQ(decode(cell(page, l, 0)), "A1");
}

TEST_F(SmallSheet, LaterOverlappingLabelCoversTheEarlierOne)
{
    s.sepH = QStringLiteral("-20");
    s.perimeter = true;
    const QImage page = sheet({QStringLiteral("A1"), QStringLiteral("B2")}, 1, 2);
    const SheetLayout l = layout(1, 2);
    EXPECT_TRUE(sameImage(cell(page, l, 1), label(QStringLiteral("B2"), l.w, l.h)));
}

// The band above the bars for the symbology name is the height of "X" in the label canvas's
// font: the automatic font when it is on, the canvas's default font when it is off.
TEST_F(SmallSheet, TypeBandIsMeasuredInTheLabelCanvasFont)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QFont autoFont(QStringLiteral("Arial"));
    autoFont.setPointSize(18);
    const int autoTop = QFontMetrics(autoFont, &device).height();
    const int defaultTop = QFontMetrics(QFont(), &device).height();
    ASSERT_EQ(autoTop, 27);  // 18 pt at 96 dpi is 24 px; Liberation Sans: ascent 22, descent 5

    struct Case {
        bool text, type, autoFont;
        int top;
    } cases[] = {{false, false, true, 0}, {true, false, true, 0}, {false, true, true, autoTop},
                 {true, true, false, defaultTop}};
    const int h = 400;
    const int barHeight = 142;        // 12 mm at 300 dpi
    const int canvasHeight = 142;     // canvasHeight: an even bar height stays as it is
    for (const Case& c : cases) {
        s.showText = c.text;
        s.showType = c.type;
        s.autoFont = c.autoFont;
        const QImage img = label(QStringLiteral("A1"), 600, h);
        const int barTop = (h - (canvasHeight + c.top)) / 2 + c.top;
        // The first bar column: the leftmost bar dot in the middle of the bars.
        int x = 0;
        while (x < img.width() && img.pixelIndex(x, barTop + barHeight / 2) != 1)
            ++x;
        ASSERT_LT(x, img.width());
        EXPECT_EQ(img.pixelIndex(x, barTop), 1) << c.text << c.type << c.autoFont;
        EXPECT_EQ(img.pixelIndex(x, barTop - 1), 0) << c.text << c.type << c.autoFont;
    }
}

TEST(AutomaticFont, SixPercentOfTheVerticalResolutionAtLeastFivePoints)
{
    const std::pair<int, int> cases[] = {{600, 36}, {300, 18}, {72, 5}, {1200, 72}, {175, 10}, {125, 8}, {0, 5}};
    for (auto [ppi, points] : cases)
        EXPECT_EQ(autoFontPointSize(ppi), points) << ppi;

    SheetSettings s;
    LabelCanvas c;
    PaperGeometry paper = paperOf(600, 100, 100);
    paper.PixelsPerInch = {300, 600};  // the vertical resolution counts
    renderLabel(c, 1600, 800, QStringLiteral("AB"), s, paper);
    EXPECT_EQ(s.font.family(), QStringLiteral("Arial"));  // the chosen font is overwritten
    EXPECT_EQ(s.font.pointSize(), 36);
    EXPECT_EQ(c.font, s.font);

    SheetSettings manual;
    manual.autoFont = false;
    renderLabel(c, 1600, 800, QStringLiteral("AB"), manual, paper);
    EXPECT_EQ(manual.font, SheetSettings::defaultFont());
}

TEST_F(SmallSheet, ModuleBelowOneDotIsDrawnWithOneDot)
{
    s.modul = QStringLiteral("0.01");  // 0.12 dots at 300 dpi
    const QImage thin = label(QStringLiteral("A1"), 500, 300);
    s.modul = QStringLiteral("0.08");  // 0.94 dots: 1
    EXPECT_TRUE(sameImage(thin, label(QStringLiteral("A1"), 500, 300)));
    EXPECT_EQ(decode(thin), "A1");
}

TEST_F(SmallSheet, BarcodeWiderThanItsLabelIsCentredAndCutOnBothSides)
{
    // Inches at 100 dpi, so a label width in the field is exact in dots.
    s.unit = Unit::In;
    paper = paperOf(100, 2000, 600);
    s.modul = QStringLiteral("0.03");
    s.height = QStringLiteral("1.42");
    s.labelH = QStringLiteral("3");
    s.sepH = QStringLiteral("0");
    Barcode bc;
    bc.setSymbology(Symbology::Code128B);
    bc.setModuleWidth(3);
    bc.setHeight(142);
    bc.setText(QStringLiteral("A1"));
    const int sw = bc.canvasWidth();
    const QImage whole = label(QStringLiteral("A1"), sw, 300);

    // Two labels side by side without a gap, the second blank; the first is 10 dots too narrow.
    s.labelW = QString::number((sw - 10) / 100.0, 'f', 2);
    const QImage page = sheet({QStringLiteral("A1"), QStringLiteral("|")}, 1, 2);
    const SheetLayout l = layout(1, 2);
    ASSERT_EQ(l.w, sw - 10);
    EXPECT_TRUE(sameImage(cell(page, l, 0), whole.copy(5, 0, sw - 10, 300)));
    EXPECT_EQ(countOther(cell(page, l, 1), 0), 0);  // nothing reaches the neighbour
}

TEST_F(SmallSheet, CodeTheSymbologyRefusesNamesItsPositionInTheList)
{
    s.typ = int(Symbology::EAN13);
    const QStringList codes = {QStringLiteral("5901234123457"), QStringLiteral("12AB")};
    QImage page;
    qsizetype index = 0;
    try {
        renderSheet(page, s, paper, 2, 2, RunCodes(codes), index);
        FAIL() << "no error";
    } catch (const LabelError& e) {
        EXPECT_EQ(e.index(), 1);
        EXPECT_EQ(index, 1);
    }
}

// A type's options reach the symbol on the sheet: a rectangular Data Matrix is wider than high,
// a square one is not; both read back at their cells.
TEST_F(SmallSheet, TypeOptionsReachTheSymbolOnTheSheet)
{
    s.typ = int(Symbology::DataMatrix);
    s.showText = false;
    s.showType = false;
    const SheetLayout l = layout(1, 2);
    for (const char* shape : {"square", "rectangle"}) {
        SCOPED_TRACE(shape);
        s.typeOptions = {{QStringLiteral("shape"), QLatin1String(shape)}};
        const QImage page = sheet({QStringLiteral("Label 12"), QStringLiteral("Label 34")}, 1, 2);
        const QImage first = cell(page, l, 0).convertToFormat(QImage::Format_RGB32);
        QRect ink;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (first.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        if (QLatin1String(shape) == QLatin1String("square")) {
            EXPECT_EQ(ink.width(), ink.height());
        } else {
            EXPECT_GT(ink.width(), 2 * ink.height());
        }
        test::DecodeOptions o;
        o.allFormats = true;
        EXPECT_EQ(test::decodeImage(first, o).text.toStdString(), "Label 12");
        EXPECT_EQ(test::decodeImage(cell(page, l, 1), o).text.toStdString(), "Label 34");
    }
}
