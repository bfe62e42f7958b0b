#pragma once
// A second decoding oracle beside zxing-cpp: zbar, written by other people from other
// readings of the standards, reads what we draw.
#include <QImage>
#include <QString>
#include <QStringList>

namespace ostrilo::test {

// The data of every symbol zbar finds in `image` (any format, turned into 8-bit grey), each as
// "TYPE:DATA" with zbar's type name ("CODE-128", "EAN-13", "QR-Code", ...); Code 39 in its
// full-ASCII form with `code39FullAscii`.
QStringList zbarDecode(const QImage& image, bool code39FullAscii = false);

} // namespace ostrilo::test
