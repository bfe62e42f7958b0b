#include "sheet/run_codes.h"

namespace ostrilo {

RunCodes::RunCodes(CodeList dataList, int skipped) : m_data(std::move(dataList))
{
    for (qsizetype i = 0; i < m_data.size() && m_dense; ++i)
        m_dense = !m_data.isEmptyAt(i);
    if (!m_dense) {
        for (qsizetype i = 0; i < m_data.size(); ++i)
            if (!m_data.isEmptyAt(i))
                m_kept.append(quint32(i));
    }
    m_skipped = codeCount() > 0 ? std::max(skipped, 0) : 0;
}

QString RunCodes::at(qsizetype i) const
{
    const qsizetype entry = position(i);
    return entry < 0 ? blankLabelMarker() : m_data.at(entry);
}

qsizetype RunCodes::position(qsizetype i) const
{
    if (i < m_skipped)
        return -1;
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
