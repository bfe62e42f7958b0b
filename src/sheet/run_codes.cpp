/*
 * Maps each label of a print run to an entry of a code list or a table. The first m_skipped labels
 * are free, and the rest follow the entries in order. Entries map directly when each entry gives
 * exactly one label, and through m_kept otherwise. position() is the one lookup behind at(),
 * lines() and entryName().
 */
#include "sheet/run_codes.h"

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(RunCodes)
};

} // namespace

RunCodes::RunCodes(CodeList dataList, int skipped) : m_data(std::move(dataList))
{
    // Stops at the first empty entry, so m_kept is built only for lists that need it.
    for (qsizetype i = 0; i < m_data.size() && m_dense; ++i)
        m_dense = !m_data.isEmptyAt(i);
    if (!m_dense) {
        for (qsizetype i = 0; i < m_data.size(); ++i)
            if (!m_data.isEmptyAt(i))
                m_kept.append(quint32(i));
    }
    // Set after m_kept because codeCount() reads it; a negative count becomes 0.
    m_skipped = codeCount() > 0 ? std::max(skipped, 0) : 0;
}

RunCodes::RunCodes(std::shared_ptr<const TableLabels> table, int skipped)
    : m_table(std::move(table))
{
    for (qsizetype i = 0; i < m_table->size() && m_dense; ++i)
        m_dense = m_table->copiesOf(i) == 1;
    if (!m_dense) {
        m_kept.reserve(qsizetype(m_table->labelCount));
        // A row repeats here once per copy, so copies 2, 0, 1 give [0, 0, 2] and a row with no
        // copies gets no label.
        for (qsizetype i = 0; i < m_table->size(); ++i)
            for (quint32 k = 0; k < m_table->copiesOf(i); ++k)
                m_kept.append(quint32(i));
    }
    m_skipped = codeCount() > 0 ? std::max(skipped, 0) : 0;
}

QStringList RunCodes::lines(qsizetype i) const
{
    QStringList out;
    const qsizetype entry = position(i);
    if (!m_table || entry < 0)
        return out;
    return m_table->lines(entry);
}

QString RunCodes::entryName(qsizetype i) const
{
    const qsizetype entry = position(i);
    if (m_table)
        return m_table->place(entry);
    return Say::tr("Entry %1 of the list").arg(entry + 1);
}

QString RunCodes::at(qsizetype i) const
{
    const qsizetype entry = position(i);
    if (entry < 0)
        return blankLabelMarker();
    return m_table ? m_table->barcode(entry) : m_data.at(entry);
}

qsizetype RunCodes::position(qsizetype i) const
{
    if (i < m_skipped)
        return -1;
    // With 2 skipped and entries "a", "", "b", m_kept is [0, 2]: label 3 becomes 1 and maps to
    // entry 2.
    i -= m_skipped;
    return m_dense ? i : qsizetype(m_kept[i]);
}

RunCodes RunCodes::withSkipped(int skipped) const
{
    RunCodes r = *this;
    r.m_skipped = codeCount() > 0 ? std::max(skipped, 0) : 0;
    return r;
}

} // namespace ostrilo
