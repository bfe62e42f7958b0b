/*
 * Draws one Barcode into an image of its own. renderBarcodeImage sets Top and the text font before
 * it asks for the canvas size, because the canvas height counts text lines in that font. It then
 * checks the size, fills the background and has the component paint itself.
 */
#include "barcode/barcode_image.h"

#include "support/errors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace ostrilo {

QFont labelFont(int modul)
{
    QFont font(QStringLiteral("Arial"));
    // For example, module 1 gives max(8, 6) = 8 pixels and module 3 gives 18.
    font.setPixelSize(std::max(8, 6 * modul));
    return font;
}

QImage renderBarcodeImage(Barcode& barcode, const QFont& font)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    const bool showType = barcode.showText() == TextShown::Type || barcode.showText() == TextShown::Both;
    barcode.setTop(showType ? QFontMetrics(font, &probe).height() : 0);
    barcode.setShowTextFont(font);

    const int w = barcode.canvasWidth();
    const int h = barcode.canvasHeight();
    // The Top rows above the canvas hold the symbology name, which is drawn at Top minus its line
    // height.
    const qint64 fullHeight = qint64(h) + barcode.top();
    constexpr qint64 kMaxDots = qint64(1) << 28;  // 1 GiB of 32-bit pixels
    // The size is checked before allocating: 16384 × 16384 is exactly 2^28 dots and passes, but
    // one more row fails.
    if (w <= 0 || fullHeight <= 0 || fullHeight > INT_MAX || qint64(w) * fullHeight > kMaxDots)
        throw Error(QStringLiteral("the barcode image would be %1 × %2 dots, which cannot be drawn")
                        .arg(w)
                        .arg(fullHeight));
    QImage image(w, int(fullHeight), QImage::Format_RGB32);
    if (image.isNull())
        throw Error(QStringLiteral("not enough memory for a barcode image of %1 × %2 dots").arg(w).arg(fullHeight));
    image.fill(barcode.color());
    QPainter painter(&image);
    painter.setFont(font);
    barcode.drawBarcode(painter);
    return image;
}

} // namespace ostrilo
