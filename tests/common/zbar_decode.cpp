/*
 * Turns any QImage into tightly packed 8-bit grey rows, hands them to a zbar scanner with every
 * symbology enabled, and returns one "TYPE:DATA" string per symbol found. The scanner and the
 * image are created and destroyed within the one call.
 */
#include "common/zbar_decode.h"

#include <zbar.h>

// zbar.h puts its C interface into namespace zbar when compiled as C++.
using namespace zbar;

namespace ostrilo::test {

QStringList zbarDecode(const QImage& image, bool code39FullAscii)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // zbar reads rows without padding.
    QByteArray dots;
    dots.reserve(qsizetype(grey.width()) * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        dots.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());

    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // ZBAR_NONE as the symbology applies the setting to all symbologies at once.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    if (code39FullAscii)
        zbar_image_scanner_set_config(scanner, ZBAR_CODE39, ZBAR_CFG_ASCII, 1);
    zbar_image_t* img = zbar_image_create();
    zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(img, unsigned(grey.width()), unsigned(grey.height()));
    // The null cleanup handler leaves the buffer owned by dots, which must stay alive until
    // zbar_image_destroy below.
    zbar_image_set_data(img, dots.constData(), unsigned(dots.size()), nullptr);
    QStringList found;
    // Only a positive count means symbols were found; zero, or a negative error, leaves found
    // empty.
    if (zbar_scan_image(scanner, img) > 0) {
        for (const zbar_symbol_t* sym = zbar_image_first_symbol(img); sym; sym = zbar_symbol_next(sym))
            found << QString::fromLatin1(zbar_get_symbol_name(zbar_symbol_get_type(sym))) + QLatin1Char(':') +
                         QString::fromUtf8(zbar_symbol_get_data(sym), int(zbar_symbol_get_data_length(sym)));
    }
    zbar_image_destroy(img);
    zbar_image_scanner_destroy(scanner);
    return found;
}

} // namespace ostrilo::test
