#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace ostrilo {

QIcon appIcon()
{
    QIcon icon;
    static const int kBars[][2] = {{0, 2}, {3, 1}, {5, 3}, {9, 1}, {11, 2}, {14, 1}, {16, 3}, {20, 2}, {23, 1}};
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        const qreal u = size / 32.0;
        p.setPen(QPen(QColor(0x2b, 0x4c, 0x7e), 1.5 * u));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1 * u, 5 * u, 30 * u, 22 * u), 3 * u, 3 * u);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const auto& b : kBars)
            p.drawRect(QRectF((4 + b[0]) * u, 9 * u, b[1] * u, 14 * u));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace ostrilo
