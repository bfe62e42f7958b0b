#pragma once
// Small widgets of the main window: the colour swatches, the preview's paint box and the line
// that sets a group of items apart in a list.
#include <QColor>
#include <QImage>
#include <QStyledItemDelegate>
#include <QWidget>

class QLineEdit;

namespace ostrilo {

// Gives a usable edit field the window's edit colour (red, green and blue 251).
void setEditColour(QLineEdit* edit);

// A rounded-rectangle colour swatch; the only place the colour it shows is kept.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    ColorSwatch(const QString& name, QColor fill, QWidget* parent);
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
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(const QImage* image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QImage* m_image;
};

// Draws a line above the item of row `row` of a list (a combo box's popup), so that the items
// from there on stand apart, without an item of its own: the item index stays the value.
class LineAboveDelegate : public QStyledItemDelegate {
public:
    LineAboveDelegate(int row, QObject* parent) : QStyledItemDelegate(parent), m_row(row) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_row;
};

} // namespace ostrilo
