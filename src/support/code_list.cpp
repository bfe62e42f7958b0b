/*
 * Stores the codes of a list end to end in one buffer and records where each one ends, so entry i
 * spans from the end of the entry before it to its own. The buffer holds one byte per character
 * until a code carries a character above 0xFF. From then on it is a QString, and it never goes
 * back.
 */
#include "support/code_list.h"

#include "support/errors.h"

#include <limits>

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};

bool isLatin1(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

CodeList::CodeList(const QStringList& codes)
{
    qsizetype chars = 0;
    for (const QString& c : codes)
        chars += c.size();
    // Summing the lengths first lets one reserve size both the buffer and the ends before any
    // append.
    reserve(codes.size(), chars);
    for (const QString& c : codes)
        append(c);
}

QString CodeList::at(qsizetype i) const
{
    // Ends {3,3,7} give entry 1 as empty and entry 2 as characters 3 to 6 of the buffer.
    const qsizetype b = begin(i), n = qsizetype(m_ends[i]) - b;
    if (m_wide)
        return m_wideText.sliced(b, n);
    return QString::fromLatin1(m_latin1.constData() + b, n);
}

void CodeList::append(QStringView code)
{
    const qsizetype used = m_wide ? m_wideText.size() : m_latin1.size();
    // Ends are 32-bit. Comparing against the maximum minus used keeps the check itself from
    // overflowing.
    if (code.size() > qsizetype(std::numeric_limits<quint32>::max()) - used)
        throw Error(Say::tr("The list holds more than %1 characters in all.").arg(std::numeric_limits<quint32>::max()));
    // Converting before the append keeps the earlier offsets valid, since a byte and a QChar both
    // count as one character.
    if (!m_wide && !isLatin1(code)) {
        // The first character beyond Latin-1: the whole list goes to two bytes a character.
        m_wideText = QString::fromLatin1(m_latin1);
        m_latin1 = QByteArray();
        m_wide = true;
    }
    if (m_wide) {
        m_wideText.append(code);
    } else {
        const qsizetype at = m_latin1.size();
        m_latin1.resize(at + code.size());
        char* d = m_latin1.data() + at;
        for (qsizetype k = 0; k < code.size(); ++k)
            d[k] = char(code[k].unicode());
    }
    m_ends.append(quint32(used + code.size()));
}

void CodeList::reserve(qsizetype codes, qsizetype chars)
{
    m_ends.reserve(codes);
    if (m_wide)
        m_wideText.reserve(chars);
    else
        m_latin1.reserve(chars);
}

void CodeList::squeeze()
{
    m_ends.squeeze();
    m_wideText.squeeze();
    m_latin1.squeeze();
}

QStringList CodeList::toStringList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

bool operator==(const CodeList& a, const CodeList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i))
            return false;
    return true;
}

} // namespace ostrilo
