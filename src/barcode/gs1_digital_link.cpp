/*
 * Checks that a text is a GS1 Digital Link web address and throws Error with a translated reason
 * at the first fault found. checkGs1DigitalLink strips the scheme, fragment and query, finds the
 * primary key in the path, then reads the path from there as identifier and value pairs. Query
 * pairs whose names are all digits are checked the same way. checkElement sends each pair to
 * helpers for digit lengths, check digits and GS1 characters; identifiers it does not list pass
 * unchecked.
 */
#include "barcode/gs1_digital_link.h"

#include "barcode/bcchksum.h"
#include "support/errors.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <set>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

// Every failing check ends here and never returns, so callers need no code after a call to it.
[[noreturn]] void refuse(const QString& why)
{
    throw Error(Say::tr("QR Code: the text is not a GS1 Digital Link address: %1").arg(why));
}

bool allDigits(const QString& s)
{
    // An empty string counts as not all digits, so an empty identifier or value fails wherever
    // this is asked.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The primary keys a Digital Link path may name.
const std::set<QString>& primaryKeys()
{
    static const std::set<QString> keys = {
        QStringLiteral("01"),   QStringLiteral("00"),   QStringLiteral("253"),  QStringLiteral("255"),
        QStringLiteral("401"),  QStringLiteral("402"),  QStringLiteral("414"),  QStringLiteral("417"),
        QStringLiteral("8003"), QStringLiteral("8004"), QStringLiteral("8006"), QStringLiteral("8010"),
        QStringLiteral("8013"), QStringLiteral("8017"), QStringLiteral("8018")};
    return keys;
}

// The characters GS1 allows in alphanumeric data (its set of 82).
bool gs1Character(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    return QStringLiteral("!\"%&'()*+,-./:;<=>?_").contains(c);
}

void checkDigit(const QString& ai, const QString& digits)
{
    // Callers first make sure digits is not empty. The body is every digit but the last;
    // appendMod10CheckDigit adds its check digit, and that must match the last digit given. For
    // 09501101530003, the final 3 is compared with the digit computed from the first 13.
    const QString body = digits.left(digits.size() - 1);
    const QChar expected = appendMod10CheckDigit(body).back();
    if (digits.back() != expected)
        refuse(Say::tr("the check digit of (%1) %2 is %3, it should be %4").arg(ai, digits, digits.back(), expected));
}

void digitsOfLength(const QString& ai, const QString& value, std::initializer_list<int> lengths)
{
    bool fits = false;
    // The value fits if its length equals any listed length; a 13-digit value fits {8, 12, 13,
    // 14}.
    for (int n : lengths)
        fits = fits || value.size() == n;
    if (!allDigits(value) || !fits) {
        QStringList ns;
        for (int n : lengths)
            ns << QString::number(n);
        refuse(Say::tr("(%1) takes %2 digits, not \"%3\"").arg(ai, ns.join(QStringLiteral(" or ")), value));
    }
}

void alphanumeric(const QString& ai, const QString& value, int most)
{
    // An empty value fails, as does one longer than most.
    if (value.isEmpty() || value.size() > most)
        refuse(Say::tr("(%1) takes 1 to %2 characters, not \"%3\"").arg(ai).arg(most).arg(value));
    for (QChar c : value)
        if (!gs1Character(c))
            refuse(Say::tr("(%1) cannot hold the character \"%2\" (in \"%3\")").arg(ai, QString(c), value));
}

// The data of application identifier `ai` (the ones a label carries most; others are left to
// their own systems).
void checkElement(const QString& ai, const QString& value)
{
    if (!allDigits(ai) || ai.size() < 2 || ai.size() > 4)
        refuse(Say::tr("\"%1\" is not an application identifier of 2 to 4 digits").arg(ai));
    if (ai == QLatin1String("01") || ai == QLatin1String("02")) {
        digitsOfLength(ai, value, {8, 12, 13, 14});
        checkDigit(ai, value);
    } else if (ai == QLatin1String("00") || ai == QLatin1String("8017") || ai == QLatin1String("8018")) {
        digitsOfLength(ai, value, {18});
        checkDigit(ai, value);
    } else if (ai.size() == 3 && ai.startsWith(QLatin1String("41"))) {  // GLN
        digitsOfLength(ai, value, {13});
        checkDigit(ai, value);
    } else if (ai == QLatin1String("253") || ai == QLatin1String("255")) {
        // 253 and 255 begin with 13 digits ending in a check digit, then may have an alphanumeric
        // tail. A 20-character value for 253 is 13 digits plus a 7-character tail, within the
        // limit of 17.
        if (value.size() < 13 || !allDigits(value.left(13)))
            refuse(Say::tr("(%1) begins with 13 digits, not \"%2\"").arg(ai, value));
        checkDigit(ai, value.left(13));
        if (value.size() > 13)
            alphanumeric(ai, value.mid(13), ai == QLatin1String("253") ? 17 : 12);
    } else if (ai.size() == 2 && ai >= QLatin1String("11") && ai <= QLatin1String("17")) {  // dates
        digitsOfLength(ai, value, {6});
        // Only the month (01 to 12) and an upper limit of 31 on the day are checked; 261231 gives
        // month 12 and day 31.
        const int month = value.mid(2, 2).toInt(), day = value.mid(4, 2).toInt();
        if (month < 1 || month > 12 || day > 31)
            refuse(Say::tr("(%1) %2 is not a date YYMMDD").arg(ai, value));
    } else if (ai == QLatin1String("20")) {
        digitsOfLength(ai, value, {2});
    } else if (ai.size() == 4 && ai >= QLatin1String("3100") && ai <= QLatin1String("3699")) {
        digitsOfLength(ai, value, {6});
    } else if (ai == QLatin1String("10") || ai == QLatin1String("21") || ai == QLatin1String("22") ||
               ai == QLatin1String("254")) {
        alphanumeric(ai, value, 20);
    } else if (ai == QLatin1String("235")) {
        alphanumeric(ai, value, 28);
    } else if (ai == QLatin1String("240") || ai == QLatin1String("241")) {
        alphanumeric(ai, value, 30);
    }
}

QString decoded(const QString& part)
{
    // Runs after the path is split on '/', so an encoded "%2F" stays inside its value as '/'.
    return QUrl::fromPercentEncoding(part.toUtf8());
}

} // namespace

void checkGs1DigitalLink(const QString& uri)
{
    QString rest = uri.trimmed();
    if (rest.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        rest = rest.mid(8);
    else if (rest.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        rest = rest.mid(7);
    else
        refuse(Say::tr("it does not begin with https:// or http://"));
    // The fragment is cut first, so a '?' inside it is never taken as the start of the query.
    if (const qsizetype hash = rest.indexOf(QLatin1Char('#')); hash >= 0)
        rest.truncate(hash);
    QString query;
    if (const qsizetype q = rest.indexOf(QLatin1Char('?')); q >= 0) {
        query = rest.mid(q + 1);
        rest.truncate(q);
    }
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    // A slash at index 0 means an empty domain; -1 means there is no path.
    if (slash <= 0)
        refuse(Say::tr("it names no domain and path"));
    const QStringList path = rest.mid(slash + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);

    // The primary key: the first identifier of the list followed by a value; what comes before
    // it is the domain's own path.
    qsizetype key = -1;
    // A segment counts only if another segment follows it, and the first match wins. In
    // "id.gs1.org/dl/01/09501101530003", key is 1 and "dl" is left as the domain's own path.
    for (qsizetype i = 0; i + 1 < path.size() && key < 0; ++i)
        if (primaryKeys().count(path[i]))
            key = i;
    if (key < 0)
        refuse(Say::tr("its path names no primary key such as /01/ and a GTIN"));
    for (qsizetype i = key; i < path.size(); i += 2) {
        // An odd number of segments from the key on leaves the last one without a value.
        if (i + 1 >= path.size())
            refuse(Say::tr("the path ends with \"%1\" without its value").arg(path[i]));
        checkElement(path[i], decoded(path[i + 1]));
    }
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString name = decoded(eq < 0 ? pair : pair.left(eq));
        // Parameters whose names are not all digits are ignored. A digit name without '=' is
        // checked with an empty value.
        if (allDigits(name))
            checkElement(name, eq < 0 ? QString() : decoded(pair.mid(eq + 1)));
    }
}

} // namespace ostrilo
