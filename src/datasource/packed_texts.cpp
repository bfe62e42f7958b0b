/*
 * Stores entries of a fixed number of texts, closing each kPackedBlock entries into a block that
 * is serialised as length-prefixed UTF-16, compressed with qCompress and appended to one byte
 * array whose end offsets are recorded. Reads of the still-open block come straight from m_open,
 * while a closed block is inflated into a per-thread cache keyed by the object's id and the block
 * number. RowNumbers keeps runs of consecutive numbers and finds an entry's run by binary search.
 */
#include "datasource/packed_texts.h"

#include "support/errors.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

namespace ostrilo {

namespace {

// Ids start at 1, so an empty cache, whose id is 0, matches no object.
std::atomic<quint64> g_nextId{1};

// The last block a thread read, inflated into its texts.
struct BlockCache {
    quint64 id = 0;
    qsizetype block = -1;
    QStringList texts;
};
thread_local BlockCache t_cache;

// A block's texts as their lengths and UTF-16 units, one after the other: exact for any text.
QByteArray serialise(const QStringList& texts)
{
    QByteArray out;
    qsizetype chars = 0;
    for (const QString& t : texts)
        chars += t.size();
    // Four bytes for each length plus two bytes for each UTF-16 unit.
    out.reserve(texts.size() * 4 + chars * 2);
    for (const QString& t : texts) {
        const quint32 n = quint32(t.size());
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
        out.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    }
    return out;
}

QStringList deserialise(const QByteArray& bytes)
{
    QStringList out;
    qsizetype pos = 0;
    while (pos + qsizetype(sizeof(quint32)) <= bytes.size()) {
        quint32 n = 0;
        std::memcpy(&n, bytes.constData() + pos, sizeof n);
        pos += sizeof n;
        out << QString(reinterpret_cast<const QChar*>(bytes.constData() + pos), qsizetype(n));
        pos += qsizetype(n) * 2;
    }
    return out;
}

} // namespace

// At least one field, so every entry occupies at least one slot in a block.
PackedTexts::PackedTexts(int fields) : m_fields(std::max(fields, 1)), m_id(g_nextId++) {}

void PackedTexts::append(const QStringList& texts)
{
    for (int f = 0; f < m_fields; ++f)
        m_open << (f < texts.size() ? texts[f] : QString());
    ++m_size;
    // With 3 fields, the block closes once m_open holds 192 texts, that is 64 entries.
    if (m_open.size() >= qsizetype(kPackedBlock) * m_fields)
        closeBlock();
}

void PackedTexts::closeBlock()
{
    const QByteArray packed = qCompress(serialise(m_open), 1);
    // Block ends are kept as quint32, so the packed bytes must fit that range.
    if (qint64(m_packed.size()) + packed.size() > qint64(std::numeric_limits<quint32>::max()))
        throw Error(QStringLiteral("the table's texts take more than 4 GB"));
    m_packed.append(packed);
    m_blockEnds << quint32(m_packed.size());
    m_open.clear();
    m_id = g_nextId++;
}

void PackedTexts::squeeze()
{
    m_packed.squeeze();
    m_blockEnds.squeeze();
    m_open.squeeze();
}

const QStringList& PackedTexts::block(qsizetype b) const
{
    BlockCache& c = t_cache;
    if (c.id != m_id || c.block != b) {
        // Block b runs from the end of block b-1, or from 0 for the first block, to its own end.
        const qsizetype begin = b == 0 ? 0 : qsizetype(m_blockEnds[b - 1]);
        const qsizetype end = m_blockEnds[b];
        c.texts = deserialise(qUncompress(reinterpret_cast<const uchar*>(m_packed.constData() + begin), end - begin));
        c.id = m_id;
        c.block = b;
    }
    return c.texts;
}

QString PackedTexts::at(qsizetype i, int field) const
{
    // With 2 fields, entry 130 field 1 gives b = 2 and k = 2*2+1 = 5.
    const qsizetype b = i / kPackedBlock;
    const qsizetype k = (i % kPackedBlock) * m_fields + field;
    if (b >= m_blockEnds.size())
        return m_open.at(k);
    return block(b).at(k);
}

QStringList PackedTexts::entry(qsizetype i) const
{
    QStringList out;
    for (int f = 0; f < m_fields; ++f)
        out << at(i, f);
    return out;
}

QStringList PackedTexts::column(int field) const
{
    QStringList out;
    for (qsizetype i = 0; i < m_size; ++i)
        out << at(i, field);
    return out;
}

void RowNumbers::append(quint32 number)
{
    // Summed in 64 bits so that 0xFFFFFFFF + 1 cannot wrap; with runs {0,5} and size 3, appending
    // 8 extends the run, while appending 10 starts a new run {3,10}.
    if (m_runs.isEmpty() || quint64(m_runs.back().number) + quint64(m_size - m_runs.back().first) != number)
        m_runs.append({m_size, number});
    ++m_size;
}

quint32 RowNumbers::at(qsizetype i) const
{
    // The first run starting after i; the run before it holds i, which needs 0 <= i < size().
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), i, [](qsizetype k, const Run& r) { return k < r.first; });
    const Run& run = *(after - 1);
    return run.number + quint32(i - run.first);
}

} // namespace ostrilo
