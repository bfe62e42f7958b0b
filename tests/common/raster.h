#pragma once
// Reading back what printers receive: PDF pages rasterised with Ghostscript dot for dot (the
// interpreter CUPS's own filters use; it maps 1:1 images exactly), PWG raster as a raster-only
// printer gets it, and comparisons against the page images the program drew.
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace ostrilo::test {

// Every page of the PDF `path` rendered at xdpi × ydpi without anti-aliasing or interpolation,
// in Format_RGB888. Empty, with `error` set, when Ghostscript fails.
std::vector<QImage> rasterisePdf(const QString& path, int xdpi, int ydpi, QString* error = nullptr);

// One page of a PWG raster stream, in Format_RGB888, with its resolution.
struct RasterPage {
    QImage image;
    int xdpi = 0;
    int ydpi = 0;
};
// Every page of the PWG raster file `path`. Empty, with `error` set, when it cannot be read.
std::vector<RasterPage> readPwgRaster(const QString& path, QString* error = nullptr);

// What `qpdf --check` says about `path` when it finds a fault; empty when the file is sound.
QString qpdfCheckFaults(const QString& path);

// The first dot of `area` where the colours of `expected` and `actual` differ, described as
// "(x, y): expected #rrggbb, got #rrggbb (n dots differ)"; empty when they agree everywhere.
// Dot (x, y) of `expected` is compared with dot (x, y) + `offset` of `actual`; alpha is ignored.
QString firstDifference(const QImage& expected, const QImage& actual, QRect area, QPoint offset = {});

// The smallest rectangle of `area` holding every non-white dot of `image`; empty when none.
QRect inkBounds(const QImage& image, QRect area);

} // namespace ostrilo::test
