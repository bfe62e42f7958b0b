/*
 * Checks the number helpers. Exact halves round to the even neighbour for double and float alike.
 * Decimal text is read with either separator under any locale, and values are formatted with the
 * locale's separator. Text that is no number throws a ConvertError naming it, and counts fall back
 * to a given value.
 */
#include "common/test_util.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <gtest/gtest.h>

using namespace ostrilo;

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5001 lies
    // past the half and gives 3.
    const struct { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {1511.81, 1512}, {798.43, 798}, {2.4999, 2}, {2.5001, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
        EXPECT_EQ(roundHalfEven(float(c.in)), c.out) << c.in << " as float";
    }
}

TEST(DecimalInput, BothSeparatorsAcceptedInEitherLocale)
{
    {
        // Separate blocks end each ScopedLocale before the next one is made.
        test::ScopedLocale en(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(normalizeDecimal("0,33"), "0.33");
        EXPECT_DOUBLE_EQ(readLength("0,33"), 0.33);
        EXPECT_DOUBLE_EQ(readLength("0.33"), 0.33);
        EXPECT_EQ(formatUnitValue(0.33f, false), "0.33");
    }
    {
        test::ScopedLocale de(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(normalizeDecimal("0.33"), "0,33");
        EXPECT_DOUBLE_EQ(readLength("0.33"), 0.33);
        EXPECT_DOUBLE_EQ(readLength("0,33"), 0.33);
        EXPECT_EQ(formatUnitValue(0.33f, false), "0,33");
        EXPECT_EQ(formatUnitValue(0.013f, true), "0,013");
    }
}

TEST(DecimalInput, FormatKeepsAtMostTwoOrThreeDecimalsWithoutTrailingZeros)
{
    // With `in` true three decimals are kept, otherwise two: 0.7874016 becomes 0.787, and 0.001
    // rounds to 0.00, whose zeros fall away to 0.
    const struct { float v; bool in; const char* text; } cases[] = {
        {0.3333f, false, "0.33"}, {64.0f, false, "64"}, {33.8f, false, "33.8"}, {0.0f, false, "0"},
        {0.7874016f, true, "0.787"}, {2.52f, true, "2.52"}, {0.5f, true, "0.5"}, {0.001f, false, "0"},
        {19.9898f, false, "19.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatUnitValue(c.v, c.in), c.text) << c.v;
}

TEST(DecimalInput, TextThatIsNotANumberIsAnErrorNamingIt)
{
    for (const char* bad : {"", "abc", "1.2.3", "12mm", "inf", "nan"}) {
        try {
            readLength(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConvertError& e) {
            EXPECT_NE(QString(e.what()).indexOf(QStringLiteral("'%1'").arg(bad)), -1) << e.what();
        }
    }
}

TEST(CountInput, FallsBackWhenNotAWholeNumber)
{
    EXPECT_EQ(readCount("3", 0), 3);
    EXPECT_EQ(readCount("", 0), 0);
    EXPECT_EQ(readCount("x", 1), 1);
    EXPECT_EQ(readCount("2.5", 1), 1);
    // Eleven digits exceed the range of int, so the fallback comes back as it does for text that
    // is no number.
    EXPECT_EQ(readCount("99999999999", 1), 1);
}
