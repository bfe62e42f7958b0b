#pragma once
// A label that acts as a link or a small hot spot: it reports a click of the left button
// released over it. Used for the web-address and help-page links of the small windows.
#include <QLabel>

namespace ostrilo {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    // Shows the text blue and underlined with a hand cursor, as a link. A link takes the
    // keyboard focus (Tab), and Space or Enter follows it as a click does.
    void setLinkStyle();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace ostrilo
