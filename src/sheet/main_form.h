#pragma once
// The main window: every sheet setting, the printer controls, the preview and "Print all".
#include <QWidget>

namespace ostrilo {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};

} // namespace ostrilo
