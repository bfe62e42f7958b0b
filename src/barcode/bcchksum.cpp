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

} // namespace

QString AppendMod10CheckDigit(const QString& text)
{
    int sum = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const bool oddFromRight = (n - i) % 2 == 1;
        sum = (sum + digitValue(text[i]) * (oddFromRight ? 3 : 1)) % 10;
    }
    const int digit = sum == 0 ? 0 : 10 - sum;
    return text + QChar(u'0' + digit);
}

QString AppendAddOnCheckDigit(const QString& text)
{
    int sum = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const bool oddFromRight = (n - i) % 2 == 1;
        sum = (sum + digitValue(text[i]) * (oddFromRight ? 3 : 9)) % 10;
    }
    return text + QChar(u'0' + sum);
}

} // namespace ostrilo
