#pragma once
// "Label product": a searchable list of the label products (templates) to choose the sheet from.
// Typing filters the list by brand, part, description, label size and paper; each row shows the
// label size, the grid and the paper. Products the sheet cannot print are shown greyed with
// their reason and cannot be chosen.
#include "job/template_catalog.h"

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTreeView;

namespace ostrilo {

class ProductListModel;

class LabelProductWindow : public QDialog {
    Q_OBJECT
public:
    // Offers the products of `catalog` (copied).
    LabelProductWindow(const TemplateCatalog& catalog, QWidget* parent = nullptr);
    ~LabelProductWindow() override;

    // The product chosen with "Use" (or a double click); nothing before.
    std::optional<LabelTemplate> chosen() const { return m_chosen; }
    // Selects the product of that name, if it is listed (the one the fields came from).
    void selectProduct(const QString& name);

    QLineEdit* SearchEdit;
    QTreeView* ProductList;
    QLabel* StatusLabel;
    QDialogButtonBox* Buttons;

private:
    void searchEditChange(const QString& text);
    void selectionChanged();
    void accept() override;

    ProductListModel* m_model;
    std::optional<LabelTemplate> m_chosen;
};

} // namespace ostrilo
