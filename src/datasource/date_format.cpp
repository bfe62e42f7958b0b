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

    void append(QStringView fmt)
    {
        const qsizetype n = fmt.size();
        char16_t lastToken = u' ';
        bool use12Hour = false;
        qsizetype i = 0;
        while (i < n) {
            const QChar starter = fmt[i++];
            char16_t token = upperAscii(starter);
            if (isAsciiLetter(token)) {
                // "mm" right after an hour means minutes, as in hh:mm.
                if (token == u'M' && lastToken == u'H')
                    token = u'N';
                lastToken = token;
            }
            // Letters repeated (in either case) make one specifier.
            auto count = [&] {
                int c = 1;
                while (i < n && upperAscii(fmt[i]) == upperAscii(starter)) {
                    ++i;
                    ++c;
                }
                return c;
            };
            const int hour = m_time.hour();
            switch (token) {
            case u'Y': {
                const int c = count();
                if (c <= 2)
                    number(m_date.year() % 100, 2);
                else
                    number(m_date.year(), 4);
                break;
            }
            case u'G':
                count();
                m_out += m_date.year() > 0 ? QStringLiteral("AD") : QStringLiteral("BC");
                break;
            case u'E':
                number(m_date.year() > 0 ? m_date.year() : 1 - m_date.year(), qMin(count(), 2));
                break;
            case u'M': {
                const int c = count();
                if (c <= 2)
                    number(m_date.month(), c);
                else
                    m_out += m_locale.monthName(m_date.month(), c == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            }
            case u'D': {
                const int c = count();
                if (c <= 2)
                    number(m_date.day(), c);
                else if (c == 3)
                    m_out += dayName(QLocale::ShortFormat);
                else if (c == 4)
                    m_out += dayName(QLocale::LongFormat);
                else
                    m_out += c == 5 ? shortDate() : longDate();
                break;
            }
            case u'H': {
                const int c = count();
                // A later am/pm, a/p or ampm (outside quotes, before another hour) selects
                // the 12-hour clock for this hour too.
                bool betweenQuotes = false;
                for (qsizetype p = i; p < n; ++p) {
                    const char16_t u = fmt[p].unicode();
                    if ((u == u'a' || u == u'A') && !betweenQuotes) {
                        if (matchesAt(fmt, p, u"AM/PM") || matchesAt(fmt, p, u"A/P") || matchesAt(fmt, p, u"AMPM"))
                            use12Hour = true;
                        break;
                    }
                    if (u == u'h' || u == u'H')
                        break;
                    if (u == u'\'' || u == u'"')
                        betweenQuotes = !betweenQuotes;
                }
                int h = hour;
                if (use12Hour)
                    h = h == 0 ? 12 : h > 12 ? h - 12 : h;
                number(h, qMin(c, 2));
                break;
            }
            case u'N':
                number(m_time.minute(), qMin(count(), 2));
                break;
            case u'S':
                number(m_time.second(), qMin(count(), 2));
                break;
            case u'Z':
                number(m_time.msec(), qMin(count(), 3));
                break;
            case u'T':
                m_out += timeIn(count() == 1 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            case u'C':
                count();
                m_out += shortDate();
                if (hour != 0 || m_time.minute() != 0 || m_time.second() != 0) {
                    m_out += u' ';
                    m_out += timeIn(QLocale::LongFormat);
                }
                break;
            case u'A': {
                const qsizetype at = i - 1;
                if (matchesAt(fmt, at, u"AM/PM")) {
                    // The letters are copied from the format, so their case is the writer's.
                    m_out += fmt.sliced(at + (hour >= 12 ? 3 : 0), 2);
                    i = at + 5;
                    use12Hour = true;
                } else if (matchesAt(fmt, at, u"A/P")) {
                    m_out += fmt[at + (hour >= 12 ? 2 : 0)];
                    i = at + 3;
                    use12Hour = true;
                } else if (matchesAt(fmt, at, u"AMPM")) {
                    m_out += hour < 12 ? m_locale.amText() : m_locale.pmText();
                    i = at + 4;
                    use12Hour = true;
                } else if (matchesAt(fmt, at, u"AAAA")) {
                    m_out += dayName(QLocale::LongFormat);
                    i = at + 4;
                } else if (matchesAt(fmt, at, u"AAA")) {
                    m_out += dayName(QLocale::ShortFormat);
                    i = at + 3;
                } else {
                    m_out += starter;
                }
                break;
            }
            case u'/':
                m_out += separatorOf(m_locale.dateFormat(QLocale::ShortFormat), u'/');
                break;
            case u':':
                m_out += separatorOf(m_locale.timeFormat(QLocale::ShortFormat), u':');
                break;
            case u'\'':
            case u'"': {
                const qsizetype start = i;
                while (i < n && fmt[i] != starter)
                    ++i;
                m_out += fmt.sliced(start, i - start);
                if (i < n)
                    ++i;
                break;
            }
            default:
                m_out += starter;
                break;
            }
        }
    }

    QDate m_date;
    QTime m_time;
    const QLocale& m_locale;
    QString m_out;
};

} // namespace

QString formatDateTime(QStringView format, const QDateTime& when, const QLocale& locale)
{
    return DateTimeFormatter(when, locale).format(format);
}

} // namespace ostrilo
