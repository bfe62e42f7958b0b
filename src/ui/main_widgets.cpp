#include "ui/main_widgets.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace ostrilo {

void setEditColour(QLineEdit* edit)
{
    // Only while usable: a disabled field keeps the style's disabled look.
    QPalette pal = edit->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        pal.setColor(g, QPalette::Base, QColor(251, 251, 251));  // 16514043
    edit->setPalette(pal);
}

ColorSwatch::ColorSwatch(const QString& name, QColor fill, QWidget* parent) : QWidget(parent), m_fill(fill)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::setBrushColor(const QColor& c)
{
    m_fill = c;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(128, 128, 192), 1));  // outline colour 12615808
    g.setBrush(m_fill);
    g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* e)
{
    if (rect().contains(e->position().toPoint()))
        emit mouseUp();
}

ImageBox::ImageBox(const QImage* image, QWidget* parent) : QWidget(parent), m_image(image)
{
    setObjectName(QStringLiteral("PrevPaint"));
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (m_image->isNull())
        return;
    QPainter g(this);
    g.drawImage(0, 0, *m_image);
}

namespace {

constexpr int kLineBand = 7;  // dots above the item: the line in its middle

} // namespace

void LineAboveDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.row() != m_row) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    item.rect.setTop(item.rect.top() + kLineBand);
    QStyledItemDelegate::paint(painter, item, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    const int y = option.rect.top() + kLineBand / 2;
    painter->drawLine(option.rect.left() + 2, y, option.rect.right() - 2, y);
    painter->restore();
}

QSize LineAboveDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.row() == m_row)
        size.rheight() += kLineBand;
    return size;
}

} // namespace ostrilo
