// The types after the 23 are encoded by libzint: this file hands it the text and the type's
// options and turns its answer into rows of modules, or its refusal into our message.
#include "barcode/libzint_symbol.h"

#include "barcode/gs1_digital_link.h"
#include "barcode/libzint_types.h"
#include "support/errors.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <memory>

namespace ostrilo::libzint {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

using ZintPtr = std::unique_ptr<zint_symbol, void (*)(zint_symbol*)>;

constexpr int kEciUtf8 = 26;
// libzint's sizes of rectangular Data Matrix symbols, smallest first (8 × 18 to 16 × 48).
constexpr int kDataMatrixRectSizes[] = {25, 26, 27, 28, 29, 30};

QString typeName(const Row& row)
{
    return QString::fromLatin1(row.name);
}

// 1-based position of the character at UTF-16 index `index`, counted as the user sees them.
qsizetype positionOf(const QString& text, qsizetype index)
{
    return text.left(index).toUcs4().size() + 1;
}

[[noreturn]] void refuseCharacter(const Row& row, const QString& text, qsizetype index)
{
    QString shown = text.mid(index, 1);
    if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        shown = text.mid(index, 2);
    const uint code = shown.toUcs4().value(0);
    const bool printable = code > 32 && code != 127 && QChar::isPrint(code);
    throw Error((printable ? Say::tr("%1 cannot encode the character \"%2\" at position %3")
                           : Say::tr("%1 cannot encode the character with code %2 at position %3"))
                    .arg(typeName(row), printable ? shown : QString::number(code), QString::number(positionOf(text, index))));
}

// The first character the type cannot carry at all, or -1.
qsizetype firstUnencodable(const Row& row, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool bad = row.input == Input::Digits ? (c < u'0' || c > u'9')
                         : row.input == Input::Gs1  ? (c < 32 || c > 126)
                         : row.symbology == BARCODE_CODE128 ? c > 255
                                                              : false;
        if (bad)
            return i;
    }
    return -1;
}

[[noreturn]] void refuseAt(const Row& row, const QString& text, qsizetype index, const QString& reason)
{
    throw Error(Say::tr("%1 cannot encode the text at position %2: %3")
                    .arg(typeName(row))
                    .arg(positionOf(text, index))
                    .arg(reason));
}

// GS1 element strings in brackets: "(01)09501101530003(17)261231". Checks the brackets, the
// application identifiers and that every element has data, so that these faults are named
// with their position; libzint checks the elements' contents.
void checkGs1Syntax(const Row& row, const QString& text)
{
    if (const qsizetype bad = firstUnencodable(row, text); bad >= 0)
        refuseCharacter(row, text, bad);
    if (!text.startsWith(QLatin1Char('(')))
        refuseAt(row, text, 0, Say::tr("the text must begin with an application identifier in brackets, "
                                              "such as (01)"));
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype close = text.indexOf(QLatin1Char(')'), i);
        const qsizetype nextOpen = text.indexOf(QLatin1Char('('), i + 1);
        if (close < 0 || (nextOpen >= 0 && nextOpen < close))
            refuseAt(row, text, i, Say::tr("the bracket is not closed"));
        const QString ai = text.mid(i + 1, close - i - 1);
        static const QRegularExpression kAi(QStringLiteral("^[0-9]{2,4}$"));
        if (!kAi.match(ai).hasMatch())
            refuseAt(row, text, i, Say::tr("\"(%1)\" is not an application identifier of 2 to 4 digits").arg(ai));
        const qsizetype end = nextOpen < 0 ? text.size() : nextOpen;
        const QString data = text.mid(close + 1, end - close - 1);
        if (data.isEmpty())
            refuseAt(row, text, i, Say::tr("the element (%1) has no data").arg(ai));
        if (const qsizetype stray = data.indexOf(QLatin1Char(')')); stray >= 0)
            refuseAt(row, text, close + 1 + stray, Say::tr("the bracket has no opening bracket"));
        i = end;
    }
}

// libzint's reason without its "Error 123: " and the like.
QString zintReason(const char* errtxt)
{
    QString reason = QString::fromUtf8(errtxt);
    static const QRegularExpression kPrefix(QStringLiteral("^(Error|Warning) \\d+: "));
    reason.remove(kPrefix);
    return reason;
}

// `s` beginning in lower case, to follow a colon of ours ("invalid month", not "AI").
QString continued(QString s)
{
    if (s.size() > 1 && s[0].isUpper() && s[1].isLower())
        s[0] = s[0].toLower();
    return s;
}

// Turns libzint's refusal into our message: the position where it can be named, the reason.
[[noreturn]] void refuse(const Row& row, const QString& text, int rc, const char* errtxt)
{
    QString reason = zintReason(errtxt);
    const QString name = typeName(row);
    // A character the type cannot carry at all.
    static const QRegularExpression kBadCharacter(
        QStringLiteral("invalid character|not supported by GS1|digits only|ISO/IEC 8859-1"),
        QRegularExpression::CaseInsensitiveOption);
    if (kBadCharacter.match(reason).hasMatch())
        if (const qsizetype bad = firstUnencodable(row, text); bad >= 0)
            refuseCharacter(row, text, bad);
    // A fault inside a GS1 element: "AI (17) position 3: invalid month '13'".
    static const QRegularExpression kAiFault(QStringLiteral("AI \\((\\d+)\\)(?: position (\\d+))?:? ?"));
    if (const auto m = kAiFault.match(reason); m.hasMatch()) {
        const QString element = QLatin1Char('(') + m.captured(1) + QLatin1Char(')');
        const qsizetype at = text.indexOf(element);
        if (at >= 0) {
            const qsizetype offset = m.captured(2).isEmpty() ? 0 : element.size() + m.captured(2).toLongLong() - 1;
            QString rest = reason;
            rest.remove(m.capturedStart(0), m.capturedLength(0));
            rest = rest.trimmed();
            if (rest.endsWith(QLatin1String(" for")))  // "Invalid data length for AI (01)"
                rest.chop(4);
            refuseAt(row, text, std::min(at + offset, text.size() - 1),
                     Say::tr("%1 in the element %2").arg(continued(rest), element));
        }
    }
    // A wrong check digit at the end of a GTIN.
    static const QRegularExpression kCheckDigit(QStringLiteral("invalid check digit '(\\d)', expecting '(\\d)'"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (const auto m = kCheckDigit.match(reason); m.hasMatch())
        refuseAt(row, text, text.size() - 1,
                 Say::tr("the check digit is %1, it should be %2").arg(m.captured(1), m.captured(2)));
    if (rc == ZINT_ERROR_TOO_LONG) {
        const qsizetype count = text.toUcs4().size();
        static const QRegularExpression kMaximum(QStringLiteral("(\\d+) character maximum"));
        if (const auto m = kMaximum.match(reason); m.hasMatch())
            throw Error(Say::tr("%1 takes at most %2 characters; the text has %3")
                            .arg(name, m.captured(1))
                            .arg(count));
        throw Error(Say::tr("%1: the text is too long for the largest symbol (%2 characters)")
                        .arg(name)
                        .arg(count));
    }
    throw Error(Say::tr("%1 cannot encode the text: %2").arg(name, continued(reason)));
}

// The libzint value of each option of the row, the default where `options` has none.
struct Settings {
    int option1 = 0, option2 = 0, option3 = 0;
    bool rectangle = false;  // Data Matrix in one of its rectangular sizes
    bool checkDigitalLink = false;  // the text must be a GS1 Digital Link address
};

Settings settingsFor(const Row& row, const OptionValues& options)
{
    Settings s;
    for (const OptionRow& o : row.options) {
        const QString value = options.value(QLatin1String(o.option.name), o.option.defaultValue());
        size_t k = size_t(o.option.defaultIndex);
        for (size_t i = 0; i < o.option.values.size(); ++i)
            if (value.compare(QLatin1String(o.option.values[i].value), Qt::CaseInsensitive) == 0)
                k = i;
        const int z = o.zintValues[k];
        switch (o.field) {
        case Field::Option1: s.option1 = z; break;
        case Field::Option2: s.option2 = z; break;
        case Field::Option3: s.option3 = z; break;
        case Field::DataMatrixShape:
            s.option3 = z;
            s.rectangle = QLatin1String(o.option.values[k].value) == QLatin1String("rectangle");
            break;
        case Field::Check: s.checkDigitalLink = s.checkDigitalLink || z != 0; break;
        }
    }
    return s;
}

bool hasNonAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 127)
            return true;
    return false;
}

// One call of libzint; returns its code.
int encodeOnce(zint_symbol* s, const Row& row, const Settings& st, int option2, const QByteArray& data,
               bool utf8Eci)
{
    ZBarcode_Clear(s);
    s->symbology = row.symbology;
    s->input_mode = row.input == Input::Gs1 ? GS1_MODE | GS1PARENS_MODE : UNICODE_MODE;
    s->option_1 = st.option1;
    s->option_2 = option2;
    s->option_3 = st.option3;
    s->eci = utf8Eci ? kEciUtf8 : 0;
    s->show_hrt = 1;
    return ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
}

// The rows of the encoded symbol and their heights in modules: rows libzint leaves at 0 share
// what its total height leaves over.
Symbol symbolOf(const zint_symbol* s, const Row& row, const QString& text)
{
    Symbol out;
    out.width = s->width;
    for (int r = 0; r < s->rows; ++r) {
        std::string line(size_t(s->width), '0');
        for (int c = 0; c < s->width; ++c)
            if ((s->encoded_data[r][c >> 3] >> (c & 7)) & 1)
                line[size_t(c)] = '1';
        out.rows.push_back(std::move(line));
    }
    if (!(row.shape == Shape::Linear && s->rows == 1)) {
        double fixed = 0;
        int shared = 0;
        for (int r = 0; r < s->rows; ++r) {
            fixed += s->row_height[r];
            shared += s->row_height[r] == 0.0f;
        }
        const double each = shared > 0 ? std::max(1.0, (double(s->height) - fixed) / shared) : 0.0;
        for (int r = 0; r < s->rows; ++r)
            out.rowHeights.push_back(s->row_height[r] == 0.0f ? each : double(s->row_height[r]));
    }
    const QString hrt = QString::fromUtf8(reinterpret_cast<const char*>(s->text));
    out.humanReadable = row.shape == Shape::Matrix || hrt.isEmpty() ? text : hrt;
    return out;
}

} // namespace

Symbol encode(Symbology t, const QString& text, const OptionValues& options)
{
    const Row& row = rowOf(t);
    checkTypeOptions(t, options, false);
    if (text.isEmpty())
        throw Error(Say::tr("%1 cannot encode an empty text").arg(typeName(row)));
    if (row.input == Input::Gs1)
        checkGs1Syntax(row, text);
    else if (const qsizetype bad = firstUnencodable(row, text); bad >= 0)
        refuseCharacter(row, text, bad);

    const Settings st = settingsFor(row, options);
    if (st.checkDigitalLink)
        checkGs1DigitalLink(text);
    const QByteArray data = text.toUtf8();
    const bool utf8Eci = row.eci && hasNonAscii(text);
    ZintPtr s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s)
        throw Error(Say::tr("not enough memory to encode a %1 symbol").arg(typeName(row)));

    int rc = 0;
    if (st.rectangle) {
        for (int size : kDataMatrixRectSizes)
            if ((rc = encodeOnce(s.get(), row, st, size, data, utf8Eci)) != ZINT_ERROR_TOO_LONG)
                break;
    } else {
        rc = encodeOnce(s.get(), row, st, st.option2, data, utf8Eci);
    }
    // GS1 data that breaks its standard (a check digit, a date) is refused too: the receiving
    // system would reject the label.
    if (rc >= ZINT_ERROR || rc == ZINT_WARN_INVALID_OPTION || (rc == ZINT_WARN_NONCOMPLIANT && row.input == Input::Gs1))
        refuse(row, text, rc, s->errtxt);
    if (s->rows <= 0 || s->width <= 0)
        throw Error(Say::tr("%1 cannot encode the text").arg(typeName(row)));
    return symbolOf(s.get(), row, text);
}

} // namespace ostrilo::libzint
