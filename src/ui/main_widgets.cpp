/*
 * Makes the main window's controls and implements three small widgets. The control helpers give
 * each widget its object name, and the length fields their edit colour and a width measured from
 * text in the field's own font. ColorSwatch keeps its colour and turns a mouse release over it, or
 * Space, Return or Enter, into one mouseUp signal. ImageBox paints an image it does not own.
 * LineAboveDelegate adds a band with a line above one chosen row of a list.
 */
#include "ui/main_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOption>

namespace ostrilo {

void setEditColour(QLineEdit* edit)
{
    // Only while usable: a disabled field keeps the style's disabled look.
    QPalette pal = edit->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        pal.setColor(g, QPalette::Base, QColor(251, 251, 251));  // 16514043
    edit->setPalette(pal);
}

QLineEdit* lengthEdit(const char* name, QWidget* parent, const QString& hint)
{
    auto* e = named(new QLineEdit(parent), name);
    const QFontMetrics fm(e->font());
    // The width is taken from whichever is wider, five zeros or the hint, plus 14 pixels for the
    // frame and inner margins, and is never below 50: text measuring 30 pixels gives 30 + 14 = 44,
    // so the field is 50 wide.
    const int text = std::max(fm.horizontalAdvance(QStringLiteral("00000")), fm.horizontalAdvance(hint));
    e->setFixedWidth(std::max(50, text + 14));
    setEditColour(e);
    return e;
}

QLineEdit* digitsEdit(const char* name, QWidget* parent)
{
    QLineEdit* e = lengthEdit(name, parent);
    // The pattern allows an empty field as well as any run of digits, so the user can clear the
    // field; any other character is refused as it is typed.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    return named(new QPushButton(text, parent), name);
}

QComboBox* pickList(const char* name, const QString& hint, QWidget* parent)
{
    auto* c = named(new QComboBox(parent), name);
    c->setPlaceholderText(hint);
    // The width follows a minimum of 8 characters rather than the longest item, so long items do
    // not widen the list.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    return c;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* caption(const QString& text, QWidget* field, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(field);
    return l;
}

QLabel* valueRow(QGridLayout* grid, int row, const QString& text, const char* name)
{
    QWidget* parent = grid->parentWidget();
    auto* v = named(new QLabel(parent), name);
    // The value can be selected and copied with the mouse but not edited.
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(new QLabel(text, parent), row, 0);
    grid->addWidget(v, row, 1);
    return v;
}

ColorSwatch::ColorSwatch(const QString& name, QColor fill, QWidget* parent) : QWidget(parent), m_fill(fill)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorSwatch::keyPressEvent(QKeyEvent* e)
{
    // Space, Return and Enter act as a click; every other key goes to QWidget's default handling.
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit mouseUp();
        break;
    default:
        QWidget::keyPressEvent(e);
    }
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
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the outline is not clipped at
    // the widget's edges.
    g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is drawn 2 pixels inside the outline, so it stays within the swatch.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &g, this);
    }
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a release inside the swatch counts, so a press dragged off the swatch and released
    // outside emits nothing.
    if (rect().contains(e->position().toPoint()))
        emit mouseUp();
}

ImageBox::ImageBox(const QImage* image, QWidget* parent) : QWidget(parent), m_image(image)
{
    setObjectName(QStringLiteral("PrevPaint"));
}

void ImageBox::paintEvent(QPaintEvent*)
{
    // The image is read through the pointer at each paint, so after the owner changes it, update()
    // shows the new picture.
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
    // The item itself is drawn below the band, so the line never crosses its text.
    item.rect.setTop(item.rect.top() + kLineBand);
    QStyledItemDelegate::paint(painter, item, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    // The line runs through the middle of the band: with a band of 7 it lies 3 pixels below the
    // row's top, 2 pixels in from each side.
    const int y = option.rect.top() + kLineBand / 2;
    painter->drawLine(option.rect.left() + 2, y, option.rect.right() - 2, y);
    painter->restore();
}

QSize LineAboveDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the marked row grows, by the band's height, so all other rows keep their normal size.
    if (index.row() == m_row)
        size.rheight() += kLineBand;
    return size;
}

} // namespace ostrilo
