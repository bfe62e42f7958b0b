/*
 * A dialog for choosing a label product from a template catalog. ProductListModel keeps its own
 * copy of the catalog and the rows matching the current search. Each keystroke in the search box
 * refilters the rows, updates the count line and, when exactly one match can be printed, selects
 * it. The Use button follows the selection and is enabled only for a printable row. Accepting, by
 * the button or by activating a row, copies the chosen template into m_chosen before the dialog
 * closes.
 */
#include "ui/product_form.h"

#include <QCoreApplication>
#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace ostrilo {

// The products that match the search text, as rows of five columns.
class ProductListModel : public QAbstractTableModel {
public:
    explicit ProductListModel(const TemplateCatalog& catalog, QObject* parent) : QAbstractTableModel(parent), m_catalog(catalog)
    {
        // Starts with the rows for an empty search text.
        filter({});
    }

    void filter(const QString& text)
    {
        // Replacing the rows between begin and end of a reset makes attached views drop their old
        // indexes and selection.
        beginResetModel();
        m_rows = m_catalog.search(text);
        endResetModel();
    }
    const LabelTemplate* product(const QModelIndex& index) const
    {
        // Returns null for an invalid index or a row past the current rows; callers check for
        // null.
        return index.isValid() && size_t(index.row()) < m_rows.size() ? m_rows[size_t(index.row())] : nullptr;
    }
    int rowOf(const QString& name) const
    {
        // Compares names without regard to case and returns the first match. It searches only the
        // current filtered rows, so it gives -1 for a product hidden by the search.
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i]->name().compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    // A flat table: any valid parent has no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* const titles[] = {
            QT_TRANSLATE_NOOP("ostrilo::LabelProductWindow", "Product"), QT_TRANSLATE_NOOP("ostrilo::LabelProductWindow", "Label size"),
            QT_TRANSLATE_NOOP("ostrilo::LabelProductWindow", "Labels"), QT_TRANSLATE_NOOP("ostrilo::LabelProductWindow", "Paper"),
            QT_TRANSLATE_NOOP("ostrilo::LabelProductWindow", "Description")};
        // Only the five horizontal display titles exist; every other request gets an empty value.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 5)
            return QCoreApplication::translate("ostrilo::LabelProductWindow", titles[section]);
        return {};
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const LabelTemplate* t = product(index);
        if (!t)
            return {};
        // Only unprintable rows get a tooltip, giving the reason stored in unusable.
        if (role == Qt::ToolTipRole)
            return t->usable() ? QVariant() : QCoreApplication::translate("ostrilo::LabelProductWindow", "Cannot be printed: %1").arg(t->unusable);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return t->name();
        case 1:
            // Size and grid stay blank for an unprintable product; the last column shows the
            // reason instead of the description.
            return t->usable() ? t->labelSizeText() : QString();
        case 2:
            return t->usable() ? t->gridText() : QString();
        case 3:
            return t->paperName;
        default:
            return t->usable() ? t->description : QCoreApplication::translate("ostrilo::LabelProductWindow", "cannot be printed: %1").arg(t->unusable);
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const LabelTemplate* t = product(index);
        // Unprintable rows are neither enabled nor selectable, so a click cannot choose them.
        return t && t->usable() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    const TemplateCatalog m_catalog;  // a copy, so the list does not depend on the caller's
    std::vector<const LabelTemplate*> m_rows;
};

LabelProductWindow::LabelProductWindow(const TemplateCatalog& catalog, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProductForm"));
    setWindowTitle(QCoreApplication::translate("ostrilo::LabelProductWindow", "Label product"));
    // Columns 0 to 3 get fixed widths; the last column stretches to fill the rest.
    resize(680, 420);

    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setPlaceholderText(QCoreApplication::translate("ostrilo::LabelProductWindow", "Type a part number, a brand or a size, e.g. L7160 or 63.5"));
    SearchEdit->setClearButtonEnabled(true);
    SearchEdit->setAccessibleName(QCoreApplication::translate("ostrilo::LabelProductWindow", "Search"));

    m_model = new ProductListModel(catalog, this);
    ProductList = new QTreeView(this);
    ProductList->setObjectName(QStringLiteral("ProductList"));
    ProductList->setModel(m_model);
    ProductList->setAccessibleName(QCoreApplication::translate("ostrilo::LabelProductWindow", "Label products"));
    ProductList->setRootIsDecorated(false);
    ProductList->setUniformRowHeights(true);
    ProductList->setAllColumnsShowFocus(true);
    ProductList->setSelectionMode(QAbstractItemView::SingleSelection);
    ProductList->header()->setStretchLastSection(true);
    const int widths[] = {170, 110, 50, 90};
    for (int i = 0; i < 4; ++i)
        ProductList->setColumnWidth(i, widths[i]);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("ostrilo::LabelProductWindow", "&Use"));
    // Use starts disabled until selectionChanged finds a printable selected row.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SearchEdit);
    layout->addWidget(ProductList, 1);
    layout->addWidget(StatusLabel);
    layout->addWidget(Buttons);

    connect(SearchEdit, &QLineEdit::textChanged, this, &LabelProductWindow::searchEditChange);
    connect(ProductList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LabelProductWindow::selectionChanged);
    connect(ProductList, &QTreeView::activated, this, [this](const QModelIndex& index) {
        // Activating a row accepts only a printable product.
        if (const LabelTemplate* t = m_model->product(index); t && t->usable())
            accept();
    });
    // The button goes to the overridden accept, which checks the current row again.
    connect(Buttons, &QDialogButtonBox::accepted, this, &LabelProductWindow::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs the first count and selection for the initial, empty search.
    searchEditChange({});
}

LabelProductWindow::~LabelProductWindow() = default;

void LabelProductWindow::selectProduct(const QString& name)
{
    const int row = m_model->rowOf(name);
    // A name not among the current rows leaves the list as it is.
    if (row >= 0) {
        ProductList->setCurrentIndex(m_model->index(row, 0));
        ProductList->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
    }
}

void LabelProductWindow::searchEditChange(const QString& text)
{
    m_model->filter(text);
    int usable = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        usable += m_model->product(m_model->index(row, 0))->usable();
    const int shown = m_model->rowCount();
    // Example: three matches, one of them printable, give "3 label products, 1 of them can be
    // printed." and that one row becomes current.
    StatusLabel->setText(shown == 0 ? QCoreApplication::translate("ostrilo::LabelProductWindow", "No label product matches.")
                                    : QCoreApplication::translate("ostrilo::LabelProductWindow", "%1 label products, %2 of them can be printed.").arg(shown).arg(usable));
    // With one printable match, it is the one meant.
    if (usable == 1)
        for (int row = 0; row < shown; ++row)
            if (m_model->product(m_model->index(row, 0))->usable())
                ProductList->setCurrentIndex(m_model->index(row, 0));
    // Called directly so the Use button is worked out again after every refilter.
    selectionChanged();
}

void LabelProductWindow::selectionChanged()
{
    const LabelTemplate* t = m_model->product(ProductList->currentIndex());
    // The row must be current, printable and actually selected, since a current row can exist
    // without a selection.
    const bool selected = t && t->usable() && ProductList->selectionModel()->isSelected(ProductList->currentIndex());
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(selected);
}

void LabelProductWindow::accept()
{
    const LabelTemplate* t = m_model->product(ProductList->currentIndex());
    if (!t || !t->usable())
        return;
    // The template is copied by value because the pointer belongs to the model's rows.
    m_chosen = *t;
    QDialog::accept();
}

} // namespace ostrilo
