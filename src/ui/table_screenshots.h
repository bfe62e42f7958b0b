#pragma once
// The documentation's pictures of tables: fields.png (the main window's real preview of an
// Avery L7160 sheet of price labels: name, price and EAN-13 from a table) and data-table.png
// (the data source window's table page with its first rows), taken after takeScreenshots, whose
// last picture leaves the Avery L7160 sheet chosen.
#include <QString>

namespace ostrilo {

class MainWindow;
class DataSourceWindow;

bool takeTableScreenshots(MainWindow& form, DataSourceWindow& data, const QString& dir);

} // namespace ostrilo
