/*
 * Rounds, formats and reads numbers for the user. Lengths are read with either decimal mark under
 * the locale and shown with trailing zeros dropped. Rounding goes half to even and is clamped to
 * the int range.
 */
#include "support/numeric.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <QLocale>
#include <cfenv>
#include <cmath>
#include <limits>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};

} // namespace

int roundHalfEven(double value)
{
    // std::nearbyint honours the current rounding mode, which is to-nearest-even unless
    // somebody changed it; force it for the duration of the call.
    const int old = std::fegetround();
    if (old != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(value);
    if (old != FE_TONEAREST)
        std::fesetround(old);
    // The negated comparison makes a NaN, which fails every comparison, return int min too. Values
    // beyond the range clamp, so 3e9 gives 2147483647.
    if (!(r >= double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (r > double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(r);
}

int roundHalfEven(float value)
{
    return roundHalfEven(double(value));
}

QString normalizeDecimal(const QString& text)
{
    const QString sep = QLocale().decimalPoint();
    QString out = text;
    // With a dot locale a comma is read as the dot. Otherwise a dot becomes the locale's mark, so
    // "2.5" turns into "2,5" under a German locale.
    if (sep == QLatin1String("."))
        out.replace(QLatin1Char(','), QLatin1Char('.'));
    else
        out.replace(QLatin1String("."), sep);
    return out;
}

QString formatUnitValue(float value, bool inches)
{
    const int decimals = inches ? 3 : 2;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = locale.toString(double(value), 'f', decimals);
    const QString sep = locale.decimalPoint();
    const int dot = s.indexOf(sep);
    if (dot >= 0) {
        int end = s.size();
        // Drops the trailing zeros and then a bare mark, so 12.50 shows as 12.5 and 3.000 shows as
        // 3.
        while (end > dot + 1 && s[end - 1] == QLatin1Char('0'))
            --end;
        if (end == dot + 1)
            end = dot;
        s.truncate(end);
    }
    // A small negative value such as -0.001 formats as "-0" and is shown as 0.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

double readLength(const QString& text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(normalizeDecimal(text).trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        throw ConvertError(Say::tr("'%1' is not a valid floating point value").arg(text));
    return v;
}

int readCount(const QString& text, int fallback)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : fallback;
}

} // namespace ostrilo
