// Feeds random texts and options to the types encoded by libzint (QR Code, Data Matrix, PDF417,
// Aztec, GS1 DataBar, Code 128, GS1-128): encoding, measuring and drawing must end normally or
// with our own error (ostrilo::Error) whose message carries no libzint prefix, never with a
// crash, a hang, another exception or a sanitizer report; a second build gives the same rows.
//   cmake --build build-fuzz --target fuzz_libzint
//   cp -r fuzz/corpus/libzint /tmp/corpus && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
//     build-fuzz/fuzz/fuzz_libzint -max_total_time=600 -max_len=512 -timeout=10 /tmp/corpus
#include "barcode/barcode.h"
#include "barcode/symbology.h"
#include "support/errors.h"
#include "fuzz_common.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <cstring>

OSTRILO_FUZZ_WITH_OFFSCREEN_APPLICATION

// Layout of an input: type, option value, angle and text line, then the text as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    using namespace ostrilo;
    const auto t = Symbology(kOwnEncoderTypeCount + data[0] % (kBarcodeTypeCount - kOwnEncoderTypeCount));
    Barcode b;
    b.setSymbology(t);
    OptionValues options;
    for (const TypeOption& o : symbologyOptions(t))
        options.insert(QLatin1String(o.name), QLatin1String(o.values[data[1] % o.values.size()].value));
    if (data[1] == 255)
        options.insert(QStringLiteral("ecc"), QStringLiteral("nonsense"));  // refused with our message
    b.setOptions(options);
    b.setModuleWidth(1 + data[2] % 3);
    b.setAngle(90.0 * (data[2] >> 6));
    b.setHeight(20);
    b.setShowText(TextShown(data[3] & 3));
    b.setShowTextPosition(TextPosition((data[3] >> 2) % 6));
    b.setText(QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4)));
    try {
        const QString rows = b.buildPattern();
        if (b.buildPattern() != rows)
            std::abort();
        const int cw = b.canvasWidth(), ch = b.canvasHeight();
        if (cw <= 0 || ch <= 0)
            std::abort();
        if (cw > 2000 || ch > 2000)
            return 0;
        QImage image(cw, ch + 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        b.setTop(30);
        b.drawBarcode(p);
    } catch (const Error& e) {
        // Our messages only: libzint's numbered prefixes never reach the user.
        if (std::strstr(e.what(), "Error ") == e.what() || std::strstr(e.what(), "Warning "))
            std::abort();
    }
    return 0;
}
