#pragma once
// Two small widgets of the main window: the colour swatches and the preview's paint box.
#include <QColor>
#include <QImage>
#include <QWidget>

class QLineEdit;

namespace ostrilo {

// Gives a usable edit field the window's edit colour (red, green and blue 251).
void setEditColour(QLineEdit* edit);

// A rounded-rectangle colour swatch; the only place the colour it shows is kept.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(const QString& name, QColor fill, QWidget* parent);
    QColor brushColor() const { return m_fill; }
    void setBrushColor(const QColor& c);

signals:
    // Any mouse button released over the swatch.
    void mouseUp();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor m_fill;
};

// Shows an image at its top-left corner (PrevPaintPaint); nothing while the image is null.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    TPaintBox(const QImage* image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QImage* m_image;
};

} // namespace ostrilo
