#include "barcode/bcchksum.h"

#include "support/errors.h"

namespace ostrilo {

namespace {

// One character as a decimal digit; anything else fails as a number conversion would.
int digitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
}

// The sum of the digits of `text` modulo 10, the last digit weighing `lastWeight` and the
// weights alternating with `otherWeight` towards the left.
int weightedSum(const QString& text, int lastWeight, int otherWeight)
{
    int sum = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        sum = (sum + digitValue(text[i]) * ((n - i) % 2 == 1 ? lastWeight : otherWeight)) % 10;
    return sum;
}

} // namespace

QString appendMod10CheckDigit(const QString& text)
{
    const int sum = weightedSum(text, 3, 1);
    return text + QChar(u'0' + (sum == 0 ? 0 : 10 - sum));
}

QString appendAddOnCheckDigit(const QString& text)
{
    return text + QChar(u'0' + weightedSum(text, 3, 9));
}

} // namespace ostrilo
