#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace ostrilo {
namespace {

// The design on a square of 32 units: the label with rounded corners and its frame, and the
// bars inside it (left edge from kBarsLeft, width), all of one height.
constexpr QRectF kLabel(1, 5, 30, 22);
constexpr qreal kCorner = 3;
constexpr qreal kFrameWidth = 1.5;
constexpr QColor kFrameColor(0x2b, 0x4c, 0x7e);
constexpr qreal kBarsLeft = 4;
constexpr qreal kBarsTop = 9;
constexpr qreal kBarHeight = 14;
constexpr int kBars[][2] = {{0, 2}, {3, 1}, {5, 3}, {9, 1}, {11, 2}, {14, 1}, {16, 3}, {20, 2}, {23, 1}};
constexpr qreal kUnits = 32;

} // namespace

QImage appIconImage(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The small sizes keep crisp bars; the large ones get smooth corners.
    p.setRenderHint(QPainter::Antialiasing, size > 64);
    const qreal u = size / kUnits;
    p.setPen(QPen(kFrameColor, kFrameWidth * u));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(kLabel.x() * u, kLabel.y() * u, kLabel.width() * u, kLabel.height() * u), kCorner * u,
                      kCorner * u);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const auto& b : kBars)
        p.drawRect(QRectF((kBarsLeft + b[0]) * u, kBarsTop * u, b[1] * u, kBarHeight * u));
    return img;
}

QByteArray appIconSvg()
{
    const auto n = [](qreal v) { return QByteArray::number(v); };
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(kUnits) + "\" height=\"" + n(kUnits)
        + "\" viewBox=\"0 0 " + n(kUnits) + " " + n(kUnits) + "\">\n";
    svg += "  <rect x=\"" + n(kLabel.x()) + "\" y=\"" + n(kLabel.y()) + "\" width=\"" + n(kLabel.width())
        + "\" height=\"" + n(kLabel.height()) + "\" rx=\"" + n(kCorner) + "\" fill=\"#ffffff\" stroke=\""
        + kFrameColor.name().toLatin1() + "\" stroke-width=\"" + n(kFrameWidth) + "\"/>\n";
    for (const auto& b : kBars)
        svg += "  <rect x=\"" + n(kBarsLeft + b[0]) + "\" y=\"" + n(kBarsTop) + "\" width=\"" + n(b[1])
            + "\" height=\"" + n(kBarHeight) + "\" fill=\"#000000\"/>\n";
    return svg + "</svg>\n";
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}

} // namespace ostrilo
