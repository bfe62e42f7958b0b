#pragma once
// A barcode decoder as an independent oracle: zxing-cpp reads what we draw.
#include <QColor>
#include <QImage>
#include <QString>

namespace ostrilo::test {

struct DecodeOptions {
    int quietZone = 40;               // background pixels added on every side
    QColor background = Qt::white;    // colour of the quiet zone
    bool code39FullAscii = false;     // read Code 39 in its full-ASCII form
    bool code39CheckDigit = false;    // verify and strip a Code 39 check character
    bool readAddOn = false;           // read an EAN/UPC two- or five-digit add-on
    bool allFormats = false;          // read 2-D symbols (QR Code, Data Matrix, PDF417 ...) too
};

struct Decoded {
    bool ok = false;
    QString format;  // zxing's name: "Code39", "Code128", "EAN-13", "UPC-E", ...
    QString text;
    QString symbologyId;  // "]C1" for GS1-128, ...
};

// Decodes the one barcode of `image` (any rotation), after adding a quiet zone: a linear one,
// or any kind with `allFormats`.
Decoded decodeImage(const QImage& image, const DecodeOptions& options = {});

} // namespace ostrilo::test
