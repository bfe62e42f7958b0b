// The date and time format language of the dat command.
#include "datasource/generator.h"

namespace ostrilo {

namespace {

char16_t upperAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
}

bool isAsciiLetter(char16_t u)
{
    return u >= u'A' && u <= u'Z';
}

// The locale's time format without its time-zone part: a label carries the time of day.
QString timeFormatWithoutZone(const QLocale& locale, QLocale::FormatType type)
{
    const QString format = locale.timeFormat(type);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.trimmed();
}

// The first character between two fields of a locale format ("M/d/yy" gives "/").
QChar separatorOf(const QString& format, QChar fallback)
{
    bool seenField = false;
    for (const QChar c : format) {
        if (c.isLetter()) {
            seenField = true;
        } else if (seenField && c != u'\'' && !c.isSpace()) {
            return c;
        }
    }
    return fallback;
}

class DateTimeFormatter {
public:
    DateTimeFormatter(const QDateTime& when, const QLocale& locale)
        : m_date(when.date()), m_time(when.time()), m_locale(locale)
    {
    }

    QString format(QStringView fmt)
    {
        append(fmt.isEmpty() ? QStringView(u"c") : fmt);
        return m_out;
    }

private:
    void number(int value, int digits)
    {
        QString s = QString::number(value);
        if (s.size() < digits)
            s.prepend(QString(digits - s.size(), u'0'));
        m_out += s;
    }

    QString shortDate() const { return m_locale.toString(m_date, QLocale::ShortFormat); }
    QString longDate() const { return m_locale.toString(m_date, QLocale::LongFormat); }
    QString timeIn(QLocale::FormatType type) const
    {
        return m_locale.toString(m_time, timeFormatWithoutZone(m_locale, type));
    }
    QString dayName(QLocale::FormatType type) const { return m_locale.dayName(m_date.dayOfWeek(), type); }

    static bool matchesAt(QStringView fmt, qsizetype at, QStringView word)
    {
        return fmt.size() - at >= word.size()
            && fmt.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
    }

    // Reads the format from the start, copying what is not a specifier.
    void append(QStringView fmt)
    {
        m_fmt = fmt;
        m_i = 0;
        m_use12Hour = false;
        char16_t lastToken = u' ';
        while (m_i < m_fmt.size()) {
            const QChar starter = m_fmt[m_i++];
            char16_t token = upperAscii(starter);
            if (isAsciiLetter(token)) {
                // "mm" right after an hour means minutes, as in hh:mm.
                if (token == u'M' && lastToken == u'H')
                    token = u'N';
                lastToken = token;
            }
            if (!appendDatePart(token) && !appendTimePart(token, starter) && !appendSeparatorOrQuoted(token, starter))
                m_out += starter;
        }
    }

    // Letters repeated (in either case) make one specifier: skips the repeats of `starter`
    // and returns how many letters the specifier has.
    int repeats(QChar starter)
    {
        int c = 1;
        while (m_i < m_fmt.size() && upperAscii(m_fmt[m_i]) == upperAscii(starter)) {
            ++m_i;
            ++c;
        }
        return c;
    }
    int repeats() { return repeats(m_fmt[m_i - 1]); }

    // Year, era, month, day and the locale's date ("c" with the time when not midnight).
    bool appendDatePart(char16_t token)
    {
        switch (token) {
        case u'Y':
            if (repeats() <= 2)
                number(m_date.year() % 100, 2);
            else
                number(m_date.year(), 4);
            return true;
        case u'G':
            repeats();
            m_out += m_date.year() > 0 ? QStringLiteral("AD") : QStringLiteral("BC");
            return true;
        case u'E':
            number(m_date.year() > 0 ? m_date.year() : 1 - m_date.year(), qMin(repeats(), 2));
            return true;
        case u'M': {
            const int c = repeats();
            if (c <= 2)
                number(m_date.month(), c);
            else
                m_out += m_locale.monthName(m_date.month(), c == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            return true;
        }
        case u'D': {
            const int c = repeats();
            if (c <= 2)
                number(m_date.day(), c);
            else if (c == 3)
                m_out += dayName(QLocale::ShortFormat);
            else if (c == 4)
                m_out += dayName(QLocale::LongFormat);
            else
                m_out += c == 5 ? shortDate() : longDate();
            return true;
        }
        case u'C':
            repeats();
            m_out += shortDate();
            if (m_time.hour() != 0 || m_time.minute() != 0 || m_time.second() != 0) {
                m_out += u' ';
                m_out += timeIn(QLocale::LongFormat);
            }
            return true;
        default:
            return false;
        }
    }

    // Hour, minute, second, millisecond, the locale's time, and the am/pm markers.
    bool appendTimePart(char16_t token, QChar starter)
    {
        switch (token) {
        case u'H': {
            const int c = repeats();
            noteLaterAmPm();
            int h = m_time.hour();
            if (m_use12Hour)
                h = h == 0 ? 12 : h > 12 ? h - 12 : h;
            number(h, qMin(c, 2));
            return true;
        }
        case u'N':
            number(m_time.minute(), qMin(repeats(), 2));
            return true;
        case u'S':
            number(m_time.second(), qMin(repeats(), 2));
            return true;
        case u'Z':
            number(m_time.msec(), qMin(repeats(), 3));
            return true;
        case u'T':
            m_out += timeIn(repeats() == 1 ? QLocale::ShortFormat : QLocale::LongFormat);
            return true;
        case u'A':
            appendAmPmOrDayName(starter);
            return true;
        default:
            return false;
        }
    }

    // A later am/pm, a/p or ampm (outside quotes, before another hour) selects the 12-hour
    // clock for this hour too.
    void noteLaterAmPm()
    {
        bool betweenQuotes = false;
        for (qsizetype p = m_i; p < m_fmt.size(); ++p) {
            const char16_t u = m_fmt[p].unicode();
            if ((u == u'a' || u == u'A') && !betweenQuotes) {
                if (matchesAt(m_fmt, p, u"AM/PM") || matchesAt(m_fmt, p, u"A/P") || matchesAt(m_fmt, p, u"AMPM"))
                    m_use12Hour = true;
                break;
            }
            if (u == u'h' || u == u'H')
                break;
            if (u == u'\'' || u == u'"')
                betweenQuotes = !betweenQuotes;
        }
    }

    // "am/pm", "a/p" and "ampm" (the 12-hour clock), "aaa" and "aaaa" (the day's name); any
    // other "a" as written.
    void appendAmPmOrDayName(QChar starter)
    {
        const int hour = m_time.hour();
        const qsizetype at = m_i - 1;
        if (matchesAt(m_fmt, at, u"AM/PM")) {
            // The letters are copied from the format, so their case is the writer's.
            m_out += m_fmt.sliced(at + (hour >= 12 ? 3 : 0), 2);
            m_i = at + 5;
            m_use12Hour = true;
        } else if (matchesAt(m_fmt, at, u"A/P")) {
            m_out += m_fmt[at + (hour >= 12 ? 2 : 0)];
            m_i = at + 3;
            m_use12Hour = true;
        } else if (matchesAt(m_fmt, at, u"AMPM")) {
            m_out += hour < 12 ? m_locale.amText() : m_locale.pmText();
            m_i = at + 4;
            m_use12Hour = true;
        } else if (matchesAt(m_fmt, at, u"AAAA")) {
            m_out += dayName(QLocale::LongFormat);
            m_i = at + 4;
        } else if (matchesAt(m_fmt, at, u"AAA")) {
            m_out += dayName(QLocale::ShortFormat);
            m_i = at + 3;
        } else {
            m_out += starter;
        }
    }

    // The locale's date and time separators, and text between quotes copied as it is.
    bool appendSeparatorOrQuoted(char16_t token, QChar starter)
    {
        switch (token) {
        case u'/':
            m_out += separatorOf(m_locale.dateFormat(QLocale::ShortFormat), u'/');
            return true;
        case u':':
            m_out += separatorOf(m_locale.timeFormat(QLocale::ShortFormat), u':');
            return true;
        case u'\'':
        case u'"': {
            const qsizetype start = m_i;
            while (m_i < m_fmt.size() && m_fmt[m_i] != starter)
                ++m_i;
            m_out += m_fmt.sliced(start, m_i - start);
            if (m_i < m_fmt.size())
                ++m_i;
            return true;
        }
        default:
            return false;
        }
    }

    QDate m_date;
    QTime m_time;
    const QLocale& m_locale;
    QString m_out;
    // The format being read, the place in it, and whether an am/pm marker chose the 12-hour clock.
    QStringView m_fmt;
    qsizetype m_i = 0;
    bool m_use12Hour = false;
};

} // namespace

QString formatDateTime(QStringView format, const QDateTime& when, const QLocale& locale)
{
    return DateTimeFormatter(when, locale).format(format);
}

} // namespace ostrilo
