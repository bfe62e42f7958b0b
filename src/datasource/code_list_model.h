#pragma once
// The code list behind the data source window's list view: an ordered list of texts, one per
// label. Built for long lists: a generator run or a loaded file arrives in one batch, and
// removing many scattered entries rebuilds the list once instead of shifting it per entry.
#include <QAbstractListModel>
#include <QStringList>

#include <utility>
#include <vector>

namespace ostrilo {

class CodeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& codes() const { return m_codes; }
    int count() const { return int(m_codes.size()); }

    void setCodes(QStringList codes);
    void append(QStringList codes);  // one batch at the end
    void setCode(int row, const QString& code);
    void clear();
    // Removes the rows of the given inclusive ranges [first, last], which may come in any
    // order and overlap.
    void removeRanges(std::vector<std::pair<int, int>> ranges);

private:
    QStringList m_codes;
};

} // namespace ostrilo
