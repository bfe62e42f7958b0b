#pragma once
// The small pictures the windows draw themselves (button glyphs, the About window's pictures):
// `draw` paints on a transparent pixmap of width × height pixels with anti-aliasing on.
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace ostrilo {

template <class Draw>
QPixmap drawnPicture(int width, int height, Draw&& draw)
{
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    std::forward<Draw>(draw)(p);
    p.end();
    return pm;
}

} // namespace ostrilo
