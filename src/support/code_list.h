#pragma once
// A list of codes held compactly, for runs of hundreds of thousands of labels: every text one
// after the other in one buffer, and where each ends. While every character of the list is
// Latin-1 (as codes nearly always are) the buffer holds one byte per character, otherwise two.
// A code costs its characters and four bytes, where a string list costs some eighty bytes more
// per code; copies share the buffer until one of them changes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace ostrilo {

// The entry of a code list that leaves its label blank: the label is skipped, not printed.
inline QString blankLabelMarker() { return QStringLiteral("|"); }

class CodeList {
public:
    CodeList() = default;
    // A string list converts, its texts copied once.
    CodeList(const QStringList& codes);  // NOLINT(google-explicit-constructor)
    CodeList(std::initializer_list<QString> codes) : CodeList(QStringList(codes)) {}

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    // Entry `i` (from 0; 0 <= i < size()).
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    // Whether entry `i` is empty, without making its text.
    bool isEmptyAt(qsizetype i) const { return begin(i) == m_ends[i]; }

    // Adds an entry at the end. Raises ostrilo::Error when the list would hold more than
    // 4,294,967,295 characters in all.
    void append(QStringView code);
    // Room for `codes` entries of `chars` characters in all, for a list whose size is known.
    void reserve(qsizetype codes, qsizetype chars);
    // Gives back the room that was reserved or grown but is not used.
    void squeeze();

    QStringList toStringList() const;

    friend bool operator==(const CodeList& a, const CodeList& b);

private:
    qsizetype begin(qsizetype i) const { return i == 0 ? 0 : qsizetype(m_ends[i - 1]); }

    bool m_wide = false;  // m_wideText holds the list; otherwise m_latin1 does
    QByteArray m_latin1;
    QString m_wideText;
    QList<quint32> m_ends;  // where each entry ends in the buffer, in characters
};

} // namespace ostrilo
