// The dat format language, with a fixed clock and fixed regional settings.
#include "datasource/generator.h"

#include <gtest/gtest.h>

using namespace ostrilo;

namespace {

QString fmt(const char* format, const QDateTime& when, const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
{
    return formatDateTime(QString::fromUtf8(format), when, locale);
}

const QDateTime kAug17(QDate(2011, 8, 17), QTime(16, 1, 7, 914));

} // namespace

TEST(DateFormat, Specifiers)
{
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"hhnnss yymmdd", "160107 110817"},
        {"hns yymd", "1617 11817"},
        {"hhnnssz am/pm ddd dd mmm yyyy", "040107914 pm Wed 17 Aug 2011"},
        {"HHNNSS YYMMDD", "160107 110817"},  // letters in either case
        {"hh:mm", "16:01"},                 // mm after an hour means minutes
        {"hh:nn:ss mm", "16:01:07 08"},     // ... only right after it
        {"h'x'mm", "16x01"},
        {"d/m/yy", "17/8/11"},
        {"dddd mmmm", "Wednesday August"},
        {"aaa aaaa", "Wed Wednesday"},
        {"yyy y", "2011 11"},
        {"z zz zzz zzzz", "914 914 914 914"},
        {"hhh nnn sss", "16 01 07"},
        {"'hh' \"nn\" 'open", "hh nn open"},  // quoted text is copied
        {"x-#_", "x-#_"},
        {"e g", "2011 AD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fmt(c.format, kAug17), QString::fromUtf8(c.expected)) << c.format;
    const QDateTime early(QDate(2011, 8, 7), QTime(9, 5, 3, 7));
    EXPECT_EQ(fmt("d dd m mm h hh n nn s ss z zz zzz", early), "7 07 8 08 9 09 5 05 3 03 7 07 007");
}

TEST(DateFormat, TwelveHourRule)
{
    struct Case {
        const char* format;
        QTime time;
        const char* expected;
    };
    const Case cases[] = {
        {"h am/pm", QTime(16, 0), "4 pm"},
        {"hh AM/PM", QTime(16, 0), "04 PM"},   // the letters are copied from the format
        {"h Am/pM", QTime(9, 0), "9 Am"},
        {"h a/p", QTime(0, 30), "12 a"},       // midnight is 12
        {"h A/P", QTime(12, 0), "12 P"},       // noon stays 12
        {"h ampm", QTime(13, 0), "1 PM"},      // the regional text
        {"am/pm h", QTime(23, 0), "pm 11"},    // an earlier marker counts too
        {"hh 'am/pm'", QTime(16, 0), "16 am/pm"},      // quoted text is skipped when looking ahead
        {"hh hh am/pm", QTime(16, 0), "16 04 pm"},    // another hour ends the look-ahead
        {"hh ax am/pm", QTime(16, 0), "16 ax pm"},    // the first a decides
        {"hh a", QTime(16, 0), "16 a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fmt(c.format, QDateTime(QDate(2011, 8, 17), c.time)), QString::fromUtf8(c.expected)) << c.format;
}

TEST(DateFormat, RegionalFormatsAndSeparators)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QDate date = kAug17.date();
    EXPECT_EQ(fmt("ddddd", kAug17, us), us.toString(date, QLocale::ShortFormat));
    EXPECT_EQ(fmt("dddddd", kAug17, de), de.toString(date, QLocale::LongFormat));
    EXPECT_EQ(fmt("yyyy/mm/dd", kAug17, de), "2011.08.17");
    EXPECT_EQ(fmt("ddd mmm", kAug17, de), de.dayName(3, QLocale::ShortFormat) + " " + de.monthName(8, QLocale::ShortFormat));
    EXPECT_EQ(fmt("hh:nn", kAug17, de), "16:01");
    EXPECT_EQ(fmt("h ampm", kAug17, de), "4 " + de.pmText());

    // c (and the empty format): the short date, then the long time unless it is midnight.
    const QString c = fmt("c", kAug17, de);
    EXPECT_TRUE(c.startsWith(de.toString(date, QLocale::ShortFormat) + " ")) << c.toStdString();
    EXPECT_TRUE(c.contains("16:01:07")) << c.toStdString();
    EXPECT_EQ(fmt("", kAug17, de), c);
    EXPECT_EQ(fmt("c", QDateTime(date, QTime(0, 0, 0, 500)), de), de.toString(date, QLocale::ShortFormat));
    // t and tt: short and long time, without a time zone.
    EXPECT_EQ(fmt("t", kAug17, de), "16:01");
    EXPECT_EQ(fmt("tt", kAug17, de), "16:01:07");
}
