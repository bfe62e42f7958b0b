/*
 * A QLabel that shows its text as plain text and emits clicked when a left-button press and its
 * release both happen inside it, or, once it can take focus, when Space, Return or Enter is
 * pressed. setLinkStyle turns on that focus along with the hand cursor and the blue underline, and
 * paintEvent draws the style's focus frame while the label has the focus.
 */
#include "ui/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace ostrilo {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // The text is shown as it stands: "&" is no accelerator marker, "<" starts no markup.
    setTextFormat(Qt::PlainText);
}

void ClickLabel::setLinkStyle()
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    // A label whose focus policy is NoFocus passes these keys on to QLabel.
    if (focusPolicy() != Qt::NoFocus
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press outside the label, or a release after dragging off it, gives no click, and m_pressed
    // is reset on every release.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // clicked is emitted only after QLabel has handled the release.
    if (click)
        emit clicked();
}

} // namespace ostrilo
