#pragma once
// The documentation's pictures of tables: fields.png (the main window's real preview of an
// Avery L7160 sheet of price labels: name, price and EAN-13 from a table) and data-table.png
// (the table window with its first rows and the fields), taken after takeScreenshots.
#include <QString>

namespace ostrilo {

class MainWindow;
class TableWindow;

bool takeTableScreenshots(MainWindow& form, TableWindow& table, const QString& dir);

} // namespace ostrilo
