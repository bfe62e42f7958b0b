/*
 * A flat list model over m_codes that sends the matching Qt signals for each change. setCodes and
 * clear reset the whole model, append inserts one block of rows at the end, and setCode changes
 * one row. removeRanges drops invalid ranges, sorts, clips and merges the rest into runs. It then
 * removes up to 64 runs one by one, or copies the kept rows and resets once.
 */
#include "datasource/code_list_model.h"

#include <algorithm>

namespace ostrilo {
namespace {

// Beyond this many separate runs of rows, one rebuild beats shifting the list once per run.
constexpr size_t kMaxShiftedRuns = 64;

} // namespace

int CodeListModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows; items have no children.
    return parent.isValid() ? 0 : int(m_codes.size());
}

QVariant CodeListModel::data(const QModelIndex& index, int role) const
{
    // Rows past the list and any role other than display or edit give an empty variant.
    if (!index.isValid() || index.row() >= m_codes.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_codes.at(index.row());
    return {};
}

void CodeListModel::setCodes(QStringList codes)
{
    beginResetModel();
    m_codes = std::move(codes);
    endResetModel();
}

void CodeListModel::append(QStringList codes)
{
    // An empty batch would give a last row below the first in beginInsertRows.
    if (codes.isEmpty())
        return;
    const int first = int(m_codes.size());
    beginInsertRows({}, first, first + int(codes.size()) - 1);
    m_codes.append(std::move(codes));
    endInsertRows();
}

void CodeListModel::setCode(int row, const QString& code)
{
    if (row < 0 || row >= m_codes.size())
        return;
    m_codes[row] = code;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

void CodeListModel::clear()
{
    setCodes({});
}

void CodeListModel::removeRanges(std::vector<std::pair<int, int>> ranges)
{
    const int n = int(m_codes.size());
    // With 10 rows, (3,1), (-5,-1) and (12,15) are dropped. (8,20) is kept and clipped to (8,9)
    // below.
    std::erase_if(ranges, [n](const auto& r) { return r.first > r.second || r.second < 0 || r.first >= n; });
    if (ranges.empty())
        return;
    std::sort(ranges.begin(), ranges.end());
    // Merge overlapping and touching runs, clipped to the list.
    std::vector<std::pair<int, int>> runs;
    for (auto [first, last] : ranges) {
        first = std::max(first, 0);
        last = std::min(last, n - 1);
        // Sorted runs merge when they overlap or touch: (2,4) and (5,7) become (2,7).
        if (!runs.empty() && first <= runs.back().second + 1)
            runs.back().second = std::max(runs.back().second, last);
        else
            runs.emplace_back(first, last);
    }
    if (runs.size() <= kMaxShiftedRuns) {
        // Removing from the last run backwards keeps the row numbers of earlier runs valid.
        for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
            beginRemoveRows({}, it->first, it->second);
            m_codes.remove(it->first, it->second - it->first + 1);
            endRemoveRows();
        }
        return;
    }
    // Rows before each run are copied and the run is skipped, so views get one reset instead of
    // one removal per run.
    QStringList kept;
    kept.reserve(n);
    int next = 0;
    for (const auto& [first, last] : runs) {
        for (int i = next; i < first; ++i)
            kept.append(m_codes.at(i));
        next = last + 1;
    }
    for (int i = next; i < n; ++i)
        kept.append(m_codes.at(i));
    setCodes(std::move(kept));
}

} // namespace ostrilo
