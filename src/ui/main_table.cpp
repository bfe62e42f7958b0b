// The main window and the table window: the Job menu opens it, its changes redraw the real
// preview, and while it is on its labels are what the preview shows and "Print all" prints.
#include "ui/main_form.h"

#include "ui/table_form.h"

#include <QMenu>

namespace ostrilo {

void MainWindow::setTableSource(TableWindow* table)
{
    m_table = table;
    if (auto* menu = findChild<QMenu*>(QStringLiteral("JobMenu"))) {
        menu->addSeparator();
        menu->addAction(tr("Table and fields..."), this, [this] {
            m_table->show();
            m_table->raise();
        });
    }
    connect(table, &TableWindow::changed, this, &MainWindow::scheduleRealPreview);
}

std::shared_ptr<const TableLabels> MainWindow::tableLabels(SheetSettings& s) const
{
    if (!m_table || !m_table->active())
        return nullptr;
    m_table->applyStyles(s);
    return m_table->labels();
}

} // namespace ostrilo
