#pragma once
// Texts held compressed, for tables and runs of hundreds of thousands of rows: each entry is a
// fixed number of texts (a table's row of cells; a label's barcode data and its text lines), and
// entries are kept in blocks of kPackedBlock, every block deflated on its own. Reading an entry
// inflates its block once per thread and keeps it while the next entries come from the same
// block, as a run's labels and a table read row by row do; a block costs a few bytes an entry
// where the texts themselves cost their characters and their offsets.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ostrilo {

class PackedTexts {
public:
    static constexpr int kPackedBlock = 64;

    explicit PackedTexts(int fields = 1);

    int fields() const { return m_fields; }
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // Adds an entry of fields() texts; missing ones are empty, more are ignored.
    void append(const QStringList& texts);
    // Text `field` of entry `i` (both from 0; 0 <= i < size()).
    QString at(qsizetype i, int field) const;
    // Every text of entry `i`.
    QStringList entry(qsizetype i) const;

    // Gives back the room kept for more entries.
    void squeeze();

    // One field of every entry, in order (for tests and small tables).
    QStringList column(int field) const;

private:
    void closeBlock();
    const QStringList& block(qsizetype b) const;

    int m_fields = 1;
    qsizetype m_size = 0;
    quint64 m_id = 0;            // changes with every change of the texts: names them in the cache
    QByteArray m_packed;         // the closed blocks, deflated, one after the other
    QList<quint32> m_blockEnds;  // where each closed block ends in m_packed
    QStringList m_open;          // the entries of the block not yet closed, their texts in a row
};

// The row numbers of a table's entries, which mostly follow one another: held as runs of
// consecutive numbers, a few bytes for a whole table without gaps.
class RowNumbers {
public:
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    void append(quint32 number);
    // The number of entry `i` (0 <= i < size()).
    quint32 at(qsizetype i) const;
    void squeeze() { m_runs.squeeze(); }

private:
    struct Run {
        qsizetype first;  // the entry that starts the run
        quint32 number;   // its number; the run's next entries have the next numbers
    };
    QList<Run> m_runs;
    qsizetype m_size = 0;
};

} // namespace ostrilo
