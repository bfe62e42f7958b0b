// Decodes a rendered barcode with zxing-cpp, as a check on what the program draws. The image is
// first drawn onto a grayscale canvas padded by the quiet zone. It is then read with try-harder
// and rotation on; the options choose linear or all formats, and set the Code 39 and add-on
// handling.
#define ZX_USE_UTF8 1
#include "common/decode.h"

#include <QPainter>
#include <ZXing/ReadBarcode.h>

namespace ostrilo::test {

Decoded decodeImage(const QImage& image, const DecodeOptions& options)
{
    const int q = options.quietZone;
    // On a Format_Grayscale8 canvas the bytes can be handed to zxing as luminance, and drawing
    // onto it converts colour to gray.
    QImage framed(image.width() + 2 * q, image.height() + 2 * q, QImage::Format_Grayscale8);
    framed.fill(options.background);
    {
        QPainter p(&framed);
        p.drawImage(q, q, image);
    }
    // bytesPerLine is passed as the row stride because QImage pads each row to a 4-byte boundary.
    const ZXing::ImageView view(framed.constBits(), framed.width(), framed.height(), ZXing::ImageFormat::Lum,
                                int(framed.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(options.allFormats ? ZXing::BarcodeFormat::Any : ZXing::BarcodeFormat::LinearCodes);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryCode39ExtendedMode(options.code39FullAscii);
    hints.setValidateCode39CheckSum(options.code39CheckDigit);
    hints.setEanAddOnSymbol(options.readAddOn ? ZXing::EanAddOnSymbol::Require : ZXing::EanAddOnSymbol::Ignore);
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    Decoded d;
    d.ok = r.isValid();
    // format stays empty when nothing was found.
    if (r.format() != ZXing::BarcodeFormat::None)
        d.format = QString::fromLatin1(ZXing::ToString(r.format()));
    d.text = QString::fromStdString(r.text());
    d.symbologyId = QString::fromStdString(r.symbologyIdentifier());
    return d;
}

} // namespace ostrilo::test
