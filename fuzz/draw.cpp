// Feeds random symbols, angles and positions to the drawing of the barcode component: it must
// end normally or with the component's own error, and paint nothing outside the box of
// canvasWidth × canvasHeight at (Left, Top), whatever the angle (NaN and infinities included).
//   cmake --build build-fuzz --target fuzz_draw
//   cp -r fuzz/corpus/draw /tmp/corpus && build-fuzz/fuzz/fuzz_draw -detect_leaks=0 -max_total_time=60 /tmp/corpus
#include "barcode/barcode.h"
#include "support/errors.h"
#include "fuzz_common.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <cstring>

OSTRILO_FUZZ_WITH_OFFSCREEN_APPLICATION

// Layout of an input: type, module, height, left, top, the angle's eight bytes, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 13)
        return 0;
    using namespace ostrilo;
    Barcode b;
    b.setSymbology(Symbology(data[0] % kBarcodeTypeCount));
    b.setModuleWidth(1 + data[1] % 4);
    b.setHeight(int(data[2]) - 16);  // a few heights below 1, too
    b.setLeft(int(data[3] % 32) - 8);
    b.setTop(int(data[4] % 32) - 8);
    double angle;
    std::memcpy(&angle, data + 5, sizeof angle);
    b.setAngle(angle);
    b.setText(QString::fromUtf8(reinterpret_cast<const char*>(data + 13), qsizetype(size - 13)));
    b.setColor(Qt::white);
    b.setColorBar(Qt::black);
    try {
        const int cw = b.canvasWidth(), ch = b.canvasHeight();
        if (cw < 0 || ch < 0 || cw > 3000 || ch > 3000)
            return 0;
        const QRgb untouched = qRgb(128, 128, 128);
        QImage image(cw + 40, ch + 40, QImage::Format_RGB32);
        image.fill(untouched);
        {
            QPainter p(&image);
            b.drawBarcode(p);
        }
        const QRect box(b.left(), b.top(), cw, ch);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!box.contains(x, y) && image.pixel(x, y) != untouched)
                    std::abort();
    } catch (const Error&) {
        // the component's documented errors
    }
    return 0;
}
