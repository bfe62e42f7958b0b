#pragma once
// Small widgets of the main window (the colour swatches, the preview's paint box, the line that
// sets a group of items apart in a list) and the one set of helpers that makes the controls of
// the main window and its panels: each control gets its object name, the window's look, and a
// width from its text rather than from pixel positions, so layouts place them.
#include <QColor>
#include <QImage>
#include <QStyledItemDelegate>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrilo {

// Gives a usable edit field the window's edit colour (red, green and blue 251).
void setEditColour(QLineEdit* edit);

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// An edit field for a length: the edit colour, as wide as five digits or `hint` needs.
QLineEdit* lengthEdit(const char* name, QWidget* parent, const QString& hint = QString());
// The same, taking digits only.
QLineEdit* digitsEdit(const char* name, QWidget* parent);
// A check box or radio button with the hand cursor.
template <class B>
B* choice(const char* name, const QString& text, QWidget* parent)
{
    auto* b = named(new B(text, parent), name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
QPushButton* button(const char* name, const QString& text, QWidget* parent);
// A fixed drop-down list showing `hint` while nothing is chosen.
QComboBox* pickList(const char* name, const QString& hint, QWidget* parent);
// A bold heading over a few fields.
QLabel* heading(const QString& text, QWidget* parent);
// The caption of `field`: what a screen reader says for it and where its mnemonic leads.
QLabel* caption(const QString& text, QWidget* field, QWidget* parent);
// A caption and an empty value label called `name` on row `row` of `grid`.
QLabel* valueRow(QGridLayout* grid, int row, const QString& text, const char* name);
// Layout spacing of the window: tight, as the window's small font.
constexpr int kSpacing = 4;

// A rounded-rectangle colour swatch; the only place the colour it shows is kept. It takes the
// keyboard focus: Space or Enter opens the colour dialog as a click does.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    ColorSwatch(const QString& name, QColor fill, QWidget* parent);
    QColor brushColor() const { return m_fill; }
    void setBrushColor(const QColor& c);
    QSize sizeHint() const override { return {23, 20}; }
    QSize minimumSizeHint() const override { return {23, 20}; }

signals:
    // Any mouse button released over the swatch, or Space or Enter.
    void mouseUp();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QColor m_fill;
};

// Shows an image at its top-left corner; nothing while the image is null.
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
