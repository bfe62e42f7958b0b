// Feeds random texts and settings to the barcode component: building the pattern, measuring
// and drawing must end either normally or with the component's own error (ostrilo::Error),
// never with a crash, another exception or a sanitizer report.
#include "barcode/barcode.h"
#include "support/errors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

namespace {

QGuiApplication* app = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    return 0;
}

// Layout of an input: type, flags, module, ratio, angle, then the text as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    using namespace ostrilo;
    Barcode b;
    b.setSymbology(Symbology(data[0] % (kBarcodeTypeCount + 1)));  // one past the last, too
    b.setChecksum(data[1] & 1);
    b.setChecksumMethod(data[1] & 2 ? ChecksumMethod::None : ChecksumMethod::Modulo10);
    b.setShowText(TextShown((data[1] >> 2) & 3));
    b.setShowTextPosition(TextPosition(((data[1] >> 4) & 7) % 6));
    b.setModuleWidth(data[2] % 52);  // 0, 50 and 51 are refused
    static const double kRatios[] = {2.0, 2.25, 2.5, 3.0, 1.5, 0.1, 3.7, -1.0, 1e9};
    b.setRatio(kRatios[data[3] % std::size(kRatios)]);
    b.setAngle(double(data[4]) * 15.0 / 4.0 - 90.0);
    b.setHeight(24);
    b.setText(QString::fromUtf8(reinterpret_cast<const char*>(data + 5), qsizetype(size - 5)));
    try {
        const QString first = b.buildPattern();
        const QString text = b.text();
        // A second build finds the text as the first left it.
        if (b.buildPattern() != first || b.text() != text)
            std::abort();
        b.width();
        b.canvasWidth();
        b.canvasHeight();
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        b.drawBarcode(p);
    } catch (const Error&) {
        // the component's documented errors
    }
    return 0;
}
