#include "datasource/gen_script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Generator)
};

} // namespace

const QString Alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Removes characters of code 32 or less (spaces, tabs, controls) from both ends.
QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

// Case changes touch the ASCII letters only.
QString asciiUpper(QStringView s)
{
    QString out = s.toString();
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QString asciiLower(QStringView s)
{
    QString out = s.toString();
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

// Position of the quote closing the one at `open`, a doubled quote inside counting as an
// escaped quote; -1 when the quote is never closed.
qsizetype closingQuote(QStringView s, qsizetype open)
{
    for (qsizetype i = open + 1; i < s.size(); ++i) {
        if (s[i] != u'"')
            continue;
        if (i + 1 < s.size() && s[i + 1] == u'"') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// A trimmed argument that starts with a quote and has its closing quote: the text between,
// doubled quotes made single, anything after the closing quote dropped. Otherwise unchanged.
QString unquote(QStringView arg)
{
    if (arg.isEmpty() || arg[0] != u'"')
        return arg.toString();
    const qsizetype close = closingQuote(arg, 0);
    if (close < 0)
        return arg.toString();
    QString out;
    out.reserve(close - 1);
    for (qsizetype i = 1; i < close; ++i) {
        out += arg[i];
        if (arg[i] == u'"')
            ++i;  // the second half of a doubled quote
    }
    return out;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Lexical order of 16-bit units; a prefix orders first.
bool ordersBefore(const QString& a, const QString& b)
{
    return QStringView(a).compare(QStringView(b), Qt::CaseSensitive) < 0;
}

qint32 alphabetPosition(const QString& bound)
{
    return bound.isEmpty() ? 0 : qint32(Alphabet.indexOf(bound[0]) + 1);
}

bool converts(QStringView text)
{
    return toInt32(text).has_value();
}

// Letter mode: both bounds given and at least one of them not a number.
bool letterMode(const QString& from, const QString& to)
{
    return !from.isEmpty() && !to.isEmpty() && (!converts(from) || !converts(to));
}

std::optional<qint32> parseInt32(QStringView text, bool* outOfRange);

// Why a txt or csv line is dropped, as a warning: empty when its file is there to read.
QString missingDataFile(const QString& name, const QString& baseDir)
{
    if (name.isEmpty())
        return Say::tr("it names no file; the line is left out");
    const QFileInfo info(baseDir.isEmpty() ? QDir::current() : QDir(baseDir), name);
    if (info.isSymLink() && !info.exists())
        return Say::tr("the file \"%1\" is a link to nothing; the line is left out").arg(name);
    if (!info.exists())
        return Say::tr("the file \"%1\" does not exist; the line is left out").arg(name);
    if (info.isDir())
        return Say::tr("\"%1\" is a folder, not a file; the line is left out").arg(name);
    return {};
}

// A bound written as a whole number that does not fit 32 bits (such a bound is not a number to
// the parser, and makes seq and ran run over letters).
bool outOfRangeNumber(const QString& bound)
{
    bool outOfRange = false;
    return !parseInt32(bound, &outOfRange) && outOfRange;
}

} // namespace

QStringView cutArg(QChar separator, QStringView& text)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0) {
        const QStringView arg = text;
        text = {};
        return arg;
    }
    const QStringView arg = trimBlanks(text.first(at));
    text = text.sliced(at + 1);
    return arg;
}

namespace {

// The cut of cutQuotedArg before the quotes are taken off: the trimmed argument.
QStringView cutQuotedRaw(QChar separator, QStringView& text)
{
    qsizetype b = text.indexOf(separator);
    QStringView arg;
    if (b < 0) {
        arg = text;
        text = {};
    } else {
        const qsizetype c = text.first(b).indexOf(u'"');  // only a quote before the separator matters
        if (c >= 0 && c < b) {
            const qsizetype d = closingQuote(text, c);
            if (d > b) {
                const qsizetype next = text.indexOf(separator, d + 1);
                b = next >= 0 ? next : d + 1;
            }
        }
        arg = text.first(qMin(b, text.size()));
        text = b + 1 < text.size() ? text.sliced(b + 1) : QStringView();
    }
    return trimBlanks(arg);
}

} // namespace

QString cutQuotedArg(QChar separator, QStringView& text)
{
    return unquote(cutQuotedRaw(separator, text));
}

QString csvField(QStringView line, QChar delimiter, qint32 column)
{
    QStringView field;
    for (qint32 k = 1; k <= column; ++k) {
        if (k > 1 && line.isEmpty())
            return {};  // no more fields: every later column is empty
        field = cutQuotedRaw(delimiter, line);
    }
    return unquote(field);
}

QString cutArg(QChar separator, QString& text)
{
    QStringView rest(text);
    const QString arg = cutArg(separator, rest).toString();
    text = rest.toString();
    return arg;
}

QString cutQuotedArg(QChar separator, QString& text)
{
    QStringView rest(text);
    QString arg = cutQuotedArg(separator, rest);
    text = rest.toString();
    return arg;
}

namespace {

// toInt32's reading; `outOfRange` tells a number too large from a text that is not one.
std::optional<qint32> parseInt32(QStringView text, bool* outOfRange)
{
    if (outOfRange)
        *outOfRange = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return std::nullopt;
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 value = 0;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        const int digit = base == 16 ? hexValue(text[i]) : (u >= u'0' && u <= u'9') ? u - u'0' : -1;
        if (digit < 0)
            return std::nullopt;
        if (value > limit)
            continue;  // keep reading: a later character may still make it no number at all
        value = value * base + digit;
    }
    if (value > limit) {
        if (outOfRange)
            *outOfRange = true;
        return std::nullopt;
    }
    if (base == 16) {
        // A 32-bit pattern: the highest bit set makes it negative.
        const auto pattern = static_cast<quint32>(value);
        return static_cast<qint32>(negative ? 0u - pattern : pattern);
    }
    return static_cast<qint32>(negative ? -static_cast<qint64>(value) : static_cast<qint64>(value));
}

} // namespace

std::optional<qint32> toInt32(QStringView text)
{
    return parseInt32(text, nullptr);
}

qint32 intOrDefault(QStringView text, qint32 fallback)
{
    return toInt32(text).value_or(fallback);
}

namespace {

// One line of a script being read: its arguments one after the other, and the warnings that
// name the line.
class ScriptLine {
public:
    ScriptLine(GeneratorScript& script, qsizetype lineNumber, QStringView whole, QStringView rest,
               const QString& baseDir)
        : m_script(script), m_lineNumber(lineNumber), m_whole(whole), m_rest(rest), m_baseDir(baseDir)
    {
    }

    // Reads the command `word` into the script: a record, or a setting of the whole script.
    void read(const QString& word)
    {
        ScriptCommand com;
        com._repeat = 1;
        if (word == u"seq") {
            readSeq(com);
        } else if (word == u"con") {
            com.Kind = CommandKind::Con;
            com._repeat = 0;
            com.Str1 = quoted();
        } else if (word == u"ran") {
            readRan(com);
        } else if (word == u"dat") {
            com.Kind = CommandKind::Dat;
            com.Rept = number(plain(), 1);
            com.Str1 = quoted();
        } else if (word == u"txt") {
            com.Kind = CommandKind::Txt;
            com.Rept = number(plain(), 1);
            com.Str1 = quoted();
            if (!dataFileFound(com.Str1))
                return;
        } else if (word == u"csv") {
            readCsv(com);
            if (!dataFileFound(com.Str1))
                return;
        } else if (word == u"bnk") {
            m_script.blankCount = number(plain(), 1);
            m_script.blankInterval = number(plain(), 0);
            return;
        } else if (word == u"num") {
            m_script.numberText = plain().toString();
            return;
        } else {
            warn(Say::tr("\"%1\" is not a command; the line is left out").arg(word));
            return;
        }
        m_script.records.push_back(std::move(com));
    }

private:
    QStringView plain() { return cutArg(u' ', m_rest); }
    QString quoted() { return cutQuotedArg(u' ', m_rest); }

    void warn(const QString& what)
    {
        m_script.warnings << Say::tr("line %1, \"%2\": %3").arg(QString::number(m_lineNumber), m_whole, what);
    }

    // A bound too large for a number makes the command run over letters; `what` says so with
    // the bound as %1.
    void warnLetters(const QString& from, const QString& to, const char* what)
    {
        for (const QString& bound : {from, to})
            if (outOfRangeNumber(bound)) {
                warn(Say::tr(what).arg(bound));
                break;
            }
    }

    // A number written that does not convert takes its default; the headless commands say so.
    qint32 number(QStringView text, qint32 fallback)
    {
        const std::optional<qint32> v = toInt32(text);
        if (!v && !text.isEmpty())
            m_script.unconverted << Say::tr("line %1, \"%2\": \"%3\" is not a whole number from -2147483648 "
                                            "to 2147483647; %4 is taken")
                                        .arg(QString::number(m_lineNumber), m_whole, text, QString::number(fallback));
        return v.value_or(fallback);
    }

    // A data file the script names that cannot be read leaves its line out.
    bool dataFileFound(const QString& name)
    {
        if (const QString why = missingDataFile(name, m_baseDir); !why.isEmpty()) {
            warn(why);
            return false;
        }
        return true;
    }

    // seq: a run of numbers, or of letters when a bound is no number.
    void readSeq(ScriptCommand& com)
    {
        com.Kind = CommandKind::Seq;
        com.Rept = number(plain(), 1);
        const QString from = asciiUpper(plain());
        const QString to = asciiUpper(plain());
        const QStringView step = plain();
        if (letterMode(from, to)) {
            warnLetters(from, to,
                        QT_TRANSLATE_NOOP("Generator", "%1 is outside the whole numbers from -2147483648 to "
                                                       "2147483647, so the sequence runs over letters"));
            com.Stp = number(step, ordersBefore(to, from) ? -1 : 1);
            com.Str1 = from;
            com.Str2 = to;
            com._digits = qint32(from.size());
            com._string = from;
            com._alpha = true;
        } else {
            com.Num1 = number(from, 0);
            com.Num2 = number(to, 0);
            com.Stp = number(step, com.Num2 > com.Num1 ? 1 : -1);
            com._digits = qint32(com.Stp > 0 ? to.size() : from.size());
            com._number = com.Num1;
        }
    }

    // ran: random numbers, or letters when a bound is no number.
    void readRan(ScriptCommand& com)
    {
        com.Kind = CommandKind::Ran;
        com.Rept = number(plain(), 1);
        const QString from = asciiUpper(plain());
        const QString to = asciiUpper(plain());
        com._alpha = letterMode(from, to);
        if (com._alpha) {
            warnLetters(from, to,
                        QT_TRANSLATE_NOOP("Generator", "%1 is outside the whole numbers from -2147483648 to "
                                                       "2147483647, so the random values are letters"));
            com.Num1 = alphabetPosition(from);
            com.Num2 = alphabetPosition(to);
        } else {
            com.Num1 = number(from, 0);
            com.Num2 = number(to, 0);
        }
        com._digits = qint32(to.size());
    }

    // csv: a column of a delimited file.
    void readCsv(ScriptCommand& com)
    {
        com.Kind = CommandKind::Csv;
        com.Rept = number(quoted(), 1);
        com.Str1 = quoted();
        // Columns are held whole; 0 and below mean the first column.
        com._digits = qMax<qint32>(1, number(quoted(), 1));
        const QString delimiter = asciiLower(quoted());
        com.Str2 = delimiter == u"semicolon" ? QStringLiteral(";")
                 : delimiter == u"coma"      ? QStringLiteral(",")
                                             : QStringLiteral("\t");
    }

    GeneratorScript& m_script;
    qsizetype m_lineNumber;
    QStringView m_whole;
    QStringView m_rest;
    const QString& m_baseDir;
};

} // namespace

GeneratorScript parseScript(const QStringList& lines, const QString& baseDir)
{
    GeneratorScript script;
    qsizetype lineNumber = 0;
    for (const QString& raw : lines) {
        ++lineNumber;
        QStringView line = trimBlanks(raw);
        if (line.isEmpty() || line[0] == u';')
            continue;
        const QStringView whole = line;
        const QString word = asciiLower(cutArg(u' ', line));
        ScriptLine(script, lineNumber, whole, trimBlanks(line), baseDir).read(word);
    }
    return script;
}

} // namespace ostrilo
