#pragma once
// The codes of a print run in the order they go on the labels: first the labels a partly used
// first sheet leaves free, then every entry of the data list that is not empty. It keeps the
// data list itself (shared, not copied) and, only when the list has empty entries, where the
// others stand, so that a run of a million codes holds the list once.
#include "datasource/table_labels.h"
#include "support/code_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace ostrilo {

class RunCodes {
public:
    RunCodes() = default;
    // The run of `dataList` with `skipped` free labels first; nothing to print leaves nothing to
    // skip (no sheet of used labels alone).
    explicit RunCodes(CodeList dataList, int skipped = 0);
    // The labels of a table: each row's barcode as many times as its copies, with its text lines.
    explicit RunCodes(std::shared_ptr<const TableLabels> table, int skipped = 0);

    // Labels of the run, the free ones included.
    qsizetype size() const { return m_skipped + codeCount(); }
    bool isEmpty() const { return size() == 0; }
    // Entries of the data list on the run: the labels left free are none of them.
    qsizetype codeCount() const { return m_dense ? (m_table ? m_table->size() : m_data.size()) : m_kept.size(); }
    qsizetype skipped() const { return m_skipped; }

    // Label `i` (from 0): blankLabelMarker() for a free label, otherwise its entry's text.
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    // Where label `i`'s entry stands in the data list (from 0); -1 for a free label.
    qsizetype position(qsizetype i) const;

    // The table the labels come from; null for a code list.
    const TableLabels* table() const { return m_table.get(); }
    // The text lines of label `i`: empty for a code list and a free label.
    QStringList lines(qsizetype i) const;
    // How label `i`'s entry is named in messages: "Entry N of the list" or the table's
    // "products.csv, row 7, column sku".
    QString entryName(qsizetype i) const;

    // The same codes with `skipped` free labels first instead.
    RunCodes withSkipped(int skipped) const;

private:
    CodeList m_data;  // a code list's entries; a table's are in m_table
    QList<quint32> m_kept;  // the positions of the non-empty entries, when some are empty
    bool m_dense = true;    // no entry is empty: label i - skipped is entry i - skipped
    qsizetype m_skipped = 0;
    std::shared_ptr<const TableLabels> m_table;
};

} // namespace ostrilo
