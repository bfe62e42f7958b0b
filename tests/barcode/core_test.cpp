// The barcode component's properties, change notification, element widths, digit check and
// width computation.
#include "barcode/barcode.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace ostrilo {

struct BarcodeProbe {
    // Runs computeElementWidths and returns the four widths it stored, for ElementWidths to
    // compare.
    static std::array<int32_t, 4> widths(Barcode& b)
    {
        b.computeElementWidths();
        return b.m_elementWidths;
    }
};

namespace {

struct Counted : Barcode {
    // Counts only notifications whose sender is this object.
    Counted() { OnChange = [this](Barcode* sender) { if (sender == this) ++changes; }; }
    int changes = 0;
};

TEST(BarcodeCore, DefaultsAndTables)
{
    Barcode b;
    EXPECT_EQ(b.moduleWidth(), 1);
    EXPECT_EQ(b.ratio(), 2.0);
    EXPECT_EQ(b.symbology(), Symbology::EAN13);
    EXPECT_FALSE(b.checksum());
    EXPECT_EQ(b.checksumMethod(), ChecksumMethod::Modulo10);
    EXPECT_EQ(b.showText(), TextShown::None);
    EXPECT_EQ(b.showTextPosition(), TextPosition::TopLeft);
    EXPECT_EQ(b.color(), QColor(255, 255, 255));
    EXPECT_EQ(b.colorBar(), QColor(0, 0, 0));
    EXPECT_EQ(b.height(), 0);
    EXPECT_TRUE(b.text().isEmpty());
    EXPECT_EQ(b.symbologyName(), "EAN13");

    EXPECT_STREQ(SymbologyTable[Symbology::Codabar].Name, "Codebar");
    EXPECT_STREQ(SymbologyTable[Symbology::UPCA].Name, "UPC_A");
    EXPECT_STREQ(SymbologyTable[Symbology::UPCSupp2].Name, "UPC Supp2");
    EXPECT_STREQ(SymbologyListItems[0], "Interleaved 2 of 5");
    EXPECT_STREQ(SymbologyListItems[22], "EAN-128C");
    int numeric = 0;
    // Sums the `num` flag over the first kOwnEncoderTypeCount types; the trailing comment lists
    // the 14 it expects.
    for (int t = 0; t < kOwnEncoderTypeCount; ++t)
        numeric += SymbologyTable[size_t(t)].num;
    EXPECT_EQ(numeric, 14);  // 2 of 5 x3, 128C, MSI, PostNet, EAN x2, UPC x3, add-ons x2, EAN-128C
}

TEST(BarcodeCore, ChangeNotification)
{
    Counted b;
    // Out-of-range widths 0, 50 and -3 are dropped: the width stays 1 and nothing is notified. The
    // later lines show that 1 and 49 are accepted.
    b.setModuleWidth(0);
    b.setModuleWidth(50);
    b.setModuleWidth(-3);
    EXPECT_EQ(b.moduleWidth(), 1);
    EXPECT_EQ(b.changes, 0);
    b.setModuleWidth(1);  // equal, still notifies
    EXPECT_EQ(b.changes, 1);
    b.setModuleWidth(49);
    EXPECT_EQ(b.moduleWidth(), 49);
    EXPECT_EQ(b.changes, 2);

    // Colour, bar colour and checksum method setters send no notification; the count stays at 2.
    b.setColor(Qt::red);
    b.setColorBar(Qt::blue);
    b.setChecksumMethod(ChecksumMethod::None);
    EXPECT_EQ(b.changes, 2);

    b.setText("abc");
    b.setText("abc");
    EXPECT_EQ(b.changes, 3);
    b.setText("ABC");  // case-sensitive
    EXPECT_EQ(b.changes, 4);

    // Each of these nine setters changes its value, giving 4 + 9 = 13; repeating them with the
    // same values adds nothing, unlike setModuleWidth.
    b.setHeight(10), b.setTop(1), b.setLeft(2), b.setRatio(2.5), b.setSymbology(Symbology::Code39);
    b.setChecksum(true), b.setAngle(90), b.setShowText(TextShown::Both), b.setShowTextPosition(TextPosition::BottomCenter);
    EXPECT_EQ(b.changes, 13);
    b.setHeight(10), b.setTop(1), b.setLeft(2), b.setRatio(2.5), b.setSymbology(Symbology::Code39);
    b.setChecksum(true), b.setAngle(90), b.setShowText(TextShown::Both), b.setShowTextPosition(TextPosition::BottomCenter);
    EXPECT_EQ(b.changes, 13);
    b.setShowTextFont(b.showTextFont());  // always notifies
    EXPECT_EQ(b.changes, 14);
}

TEST(BarcodeCore, RatioIsHeldByType)
{
    struct Case {
        Symbology typ;
        double ratio;
        double held;
        bool notifies;
    };
    const Case cases[] = {
        {Symbology::Code39, 1.5, 2.0, true},          {Symbology::Code128B, 1.5, 1.5, false},
        {Symbology::Matrix2of5, 3.7, 3.0, true}, {Symbology::Matrix2of5, 2.0, 2.25, true},
        {Symbology::EAN13, 2.0, 2.0, false},      {Symbology::MSI, 4.0, 4.0, false},
    };
    // buildPattern may adjust the ratio for the type. For example, Code39 raises 1.5 to 2.0, and
    // Matrix2of5 takes 3.7 to 3.0 and 2.0 to 2.25. It notifies only when the ratio changes; the
    // counter is zeroed after setup so only that notification counts.
    for (const Case& c : cases) {
        Counted b;
        b.setSymbology(c.typ);
        b.setRatio(c.ratio);
        b.changes = 0;
        b.buildPattern();
        EXPECT_EQ(b.ratio(), c.held) << SymbologyTable[c.typ].Name << " " << c.ratio;
        EXPECT_EQ(b.changes, c.notifies ? 1 : 0) << SymbologyTable[c.typ].Name;
    }
}

TEST(BarcodeCore, ElementWidths)
{
    struct Case {
        int modul;
        double ratio;
        std::array<int32_t, 4> widths;
    };
    // Examples for Interleaved 2 of 5: module 3 with ratio 2.0 gives 3, 6, 9, 12; module 1 with
    // 2.5 gives 1, 2, 3, 4; module 3 with 2.5 gives 3, 8, 12, 16.
    const Case cases[] = {
        {3, 2.0, {3, 6, 9, 12}},     {1, 2.5, {1, 2, 3, 4}},  {3, 2.5, {3, 8, 12, 16}},
        {1, 2.25, {1, 2, 3, 4}},     {2, 2.25, {2, 4, 6, 8}}, {1, 3.0, {1, 3, 4, 6}},
        {49, 3.0, {49, 147, 220, 294}},  // beyond a signed byte: kept whole
    };
    for (const Case& c : cases) {
        Barcode b;
        b.setSymbology(Symbology::Interleaved2of5);
        b.setModuleWidth(c.modul);
        b.setRatio(c.ratio);
        EXPECT_EQ(BarcodeProbe::widths(b), c.widths) << c.modul << " " << c.ratio;
    }
}

TEST(BarcodeCore, RatioThatGivesNoElementIsAnError)
{
    // Ratios that are too small, negative, NaN or huge all make width() throw Error.
    for (double r : {0.1, -2.0, std::nan(""), 1e12}) {
        Barcode b;
        b.setSymbology(Symbology::Code128B);
        b.setRatio(r);
        EXPECT_THROW(b.width(), Error) << r;
    }
}

TEST(BarcodeCore, NumericTypesTrimAndRejectNonDigits)
{
    Barcode b;
    b.setSymbology(Symbology::Industrial2of5);
    // Numeric types strip surrounding spaces and control characters from the text when the pattern
    // is built.
    b.setText(" 123 ");
    b.buildPattern();
    EXPECT_EQ(b.text(), "123");
    b.setText("\t\x01" "42\r\n");
    b.buildPattern();
    EXPECT_EQ(b.text(), "42");

    b.setSymbology(Symbology::EAN13);
    b.setText("12a4");
    try {
        b.width();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Barcode must be numeric");
    }
    // Empty text builds without error even for the numeric EAN13.
    b.setText("");
    EXPECT_NO_THROW(b.buildPattern());
    // One past the last symbology must throw, not index past the table.
    b.setSymbology(Symbology(kBarcodeTypeCount));
    try {
        b.buildPattern();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Barcode: wrong BarcodeType");
    }
}

TEST(BarcodeCore, WidthReadAndWrite)
{
    Barcode b;
    b.setSymbology(Symbology::Interleaved2of5);
    // Empty Interleaved 2 of 5 at module 1 is 8 wide; at module 2 it is 16, so the width scales
    // with the module.
    EXPECT_EQ(b.width(), 8);
    b.setModuleWidth(2);
    EXPECT_EQ(b.width(), 16);

    b.setModuleWidth(3);
    b.setText("1234");
    const int w = b.width();
    // setWidth picks the module that gives the width: twice the width at module 3 gives module 6.
    // A width needing module 60, or width 0, leaves the module at 6.
    b.setWidth(2 * w);
    EXPECT_EQ(b.moduleWidth(), 6);
    b.setWidth(20 * w);  // would need Modul 60
    EXPECT_EQ(b.moduleWidth(), 6);
    b.setWidth(0);
    EXPECT_EQ(b.moduleWidth(), 6);
}

TEST(BarcodeCore, AssignCopiesAllButTheFont)
{
    Barcode src;
    src.setHeight(40), src.setText("123"), src.setTop(3), src.setLeft(4), src.setModuleWidth(5);
    src.setRatio(2.5), src.setSymbology(Symbology::Code39), src.setChecksum(true), src.setShowText(TextShown::Both);
    src.setShowTextPosition(TextPosition::BottomRight), src.setAngle(45), src.setColor(Qt::yellow);
    src.setColorBar(Qt::blue), src.setChecksumMethod(ChecksumMethod::None);
    int fired = 0;
    src.OnChange = [&](Barcode*) { ++fired; };
    QFont f("DejaVu Sans", 31);
    src.setShowTextFont(f);
    fired = 0;

    Barcode dst;
    const QFont before = dst.showTextFont();
    // assign copies every property checked below but not the font, sends no notification, and
    // carries src's OnChange handler over, so dst.setHeight bumps src's counter.
    dst.assign(src);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(dst.height(), 40);
    EXPECT_EQ(dst.text(), "123");
    EXPECT_EQ(dst.top(), 3);
    EXPECT_EQ(dst.left(), 4);
    EXPECT_EQ(dst.moduleWidth(), 5);
    EXPECT_EQ(dst.ratio(), 2.5);
    EXPECT_EQ(dst.symbology(), Symbology::Code39);
    EXPECT_TRUE(dst.checksum());
    EXPECT_EQ(dst.showText(), TextShown::Both);
    EXPECT_EQ(dst.showTextPosition(), TextPosition::BottomRight);
    EXPECT_EQ(dst.angle(), 45);
    EXPECT_EQ(dst.color(), QColor(Qt::yellow));
    EXPECT_EQ(dst.colorBar(), QColor(Qt::blue));
    EXPECT_EQ(dst.checksumMethod(), ChecksumMethod::None);
    EXPECT_EQ(dst.showTextFont(), before);
    dst.setHeight(41);
    EXPECT_EQ(fired, 1);  // the event came along
}

} // namespace
} // namespace ostrilo
