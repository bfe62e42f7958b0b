/*
 * Turns what printers receive back into images and compares them with what the program drew.
 * rasterisePdf runs Ghostscript into a temporary folder of PPM files and reads them with readPpm.
 * readPwgRaster decodes PWG raster through the CUPS raster library. Both produce RGB888 pages.
 * firstDifference and inkBounds read dots through rgbAt, which treats packed 24-bit and 32-bit
 * images alike. qpdfCheckFaults reports what qpdf finds wrong with a PDF.
 */
#include "common/raster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cups/raster.h>
#include <fcntl.h>
#include <unistd.h>

namespace ostrilo::test {

namespace {

// `error` is optional for callers: a null pointer drops the message.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// A binary PPM (P6) as Ghostscript's ppmraw device writes it.
QImage readPpm(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    qsizetype pos = 0;
    // Skips white space and '#' comment lines, then returns the next run of non-space bytes. At
    // the end of the data it returns an empty array, which toInt reads as 0 and the checks below
    // reject.
    auto token = [&]() -> QByteArray {
        for (;;) {
            while (pos < data.size() && isspace(uchar(data[pos])))
                ++pos;
            if (pos < data.size() && data[pos] == '#') {
                while (pos < data.size() && data[pos] != '\n')
                    ++pos;
                continue;
            }
            break;
        }
        const qsizetype start = pos;
        while (pos < data.size() && !isspace(uchar(data[pos])))
            ++pos;
        return data.mid(start, pos - start);
    };
    if (token() != "P6")
        return {};
    const int w = token().toInt(), h = token().toInt(), max = token().toInt();
    ++pos; // the single white space before the samples
    // Only 8-bit samples (maxval 255) are accepted, and enough bytes must follow the header. For
    // example, a 4 x 2 page needs 24.
    if (w <= 0 || h <= 0 || max != 255 || data.size() - pos < qsizetype(w) * h * 3)
        return {};
    QImage img(w, h, QImage::Format_RGB888);
    // Copied row by row because QImage scan lines are padded to 4-byte boundaries while PPM rows
    // are packed at 3*w bytes.
    for (int y = 0; y < h; ++y)
        memcpy(img.scanLine(y), data.constData() + pos + qsizetype(y) * w * 3, size_t(w) * 3);
    return img;
}

// Returns 0xRRGGBB with alpha dropped. The 32-bit formats store 0xAARRGGBB words, so masking keeps
// the colour. Other formats go through the slower pixel().
uint32_t rgbAt(const QImage& img, int x, int y)
{
    const uchar* line = img.constScanLine(y);
    switch (img.format()) {
    case QImage::Format_RGB888:
        return uint32_t(line[3 * x]) << 16 | uint32_t(line[3 * x + 1]) << 8 | line[3 * x + 2];
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return reinterpret_cast<const uint32_t*>(line)[x] & 0xFFFFFF;
    default:
        return img.pixel(x, y) & 0xFFFFFF;
    }
}

} // namespace

// Ghostscript writes page-0001.ppm, page-0002.ppm and so on. Reading them in name order gives page
// order up to 9999 pages. Anti-aliasing and interpolation are off so dots match exactly.
// Ghostscript gets ten minutes.
std::vector<QImage> rasterisePdf(const QString& path, int xdpi, int ydpi, QString* error)
{
    QTemporaryDir dir;
    QProcess gs;
    gs.start(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
              QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=ppmraw"),
              QStringLiteral("-r%1x%2").arg(xdpi).arg(ydpi), QStringLiteral("-dGraphicsAlphaBits=1"),
              QStringLiteral("-dTextAlphaBits=1"), QStringLiteral("-dNOINTERPOLATE"),
              QStringLiteral("-sOutputFile=%1/page-%04d.ppm").arg(dir.path()), path});
    if (!gs.waitForFinished(600000) || gs.exitStatus() != QProcess::NormalExit || gs.exitCode() != 0) {
        setError(error, QStringLiteral("gs failed on %1: %2")
                            .arg(path, QString::fromLocal8Bit(gs.readAllStandardError())));
        return {};
    }
    std::vector<QImage> pages;
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.ppm")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QImage page = readPpm(dir.filePath(name));
        // One unreadable page discards every page already read.
        if (page.isNull()) {
            setError(error, QStringLiteral("unreadable Ghostscript output %1").arg(name));
            return {};
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

// Reads page headers until the stream ends. Grey pages are spread to three equal channels. K is
// inverted so that full ink reads as black, for example K 255 -> 0.
std::vector<RasterPage> readPwgRaster(const QString& path, QString* error)
{
    std::vector<RasterPage> pages;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) {
        setError(error, QStringLiteral("cannot open %1").arg(path));
        return {};
    }
    cups_raster_t* ras = cupsRasterOpen(fd, CUPS_RASTER_READ);
    cups_page_header2_t header;
    while (ras && cupsRasterReadHeader2(ras, &header)) {
        const int w = int(header.cupsWidth), h = int(header.cupsHeight);
        const bool gray = header.cupsColorSpace == CUPS_CSPACE_SW || header.cupsColorSpace == CUPS_CSPACE_W ||
                          header.cupsColorSpace == CUPS_CSPACE_K;
        const bool rgb = header.cupsColorSpace == CUPS_CSPACE_SRGB || header.cupsColorSpace == CUPS_CSPACE_RGB ||
                         header.cupsColorSpace == CUPS_CSPACE_ADOBERGB;
        // Comparing bytes per line with the width keeps each row exactly the size of `line`. An
        // unsupported page discards any pages already read.
        if (header.cupsBitsPerColor != 8 || header.cupsColorOrder != CUPS_ORDER_CHUNKED || !(gray || rgb) ||
            header.cupsBytesPerLine != unsigned(w) * (gray ? 1u : 3u)) {
            setError(error, QStringLiteral("unsupported PWG raster in %1 (colour space %2, %3 bits)")
                                .arg(path)
                                .arg(header.cupsColorSpace)
                                .arg(header.cupsBitsPerColor));
            pages.clear();
            break;
        }
        RasterPage page;
        page.xdpi = int(header.HWResolution[0]);
        page.ydpi = int(header.HWResolution[1]);
        page.image = QImage(w, h, QImage::Format_RGB888);
        std::vector<uchar> line(header.cupsBytesPerLine);
        for (int y = 0; y < h; ++y) {
            // A short row means a truncated file. The raster and the descriptor are closed here
            // because this path returns before the shared cleanup below.
            if (cupsRasterReadPixels(ras, line.data(), header.cupsBytesPerLine) != header.cupsBytesPerLine) {
                setError(error, QStringLiteral("truncated PWG raster in %1").arg(path));
                cupsRasterClose(ras);
                ::close(fd);
                return {};
            }
            uchar* out = page.image.scanLine(y);
            for (int x = 0; x < w; ++x) {
                if (gray) {
                    const uchar v = header.cupsColorSpace == CUPS_CSPACE_K ? uchar(255 - line[size_t(x)]) : line[size_t(x)];
                    out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = v;
                } else {
                    memcpy(out + 3 * x, line.data() + 3 * size_t(x), 3);
                }
            }
        }
        pages.push_back(std::move(page));
    }
    if (ras)
        cupsRasterClose(ras);
    ::close(fd);
    // The generic message is set only when no more specific one was set, so an unsupported-page
    // error is kept.
    if (pages.empty() && error && error->isEmpty())
        *error = QStringLiteral("no PWG raster pages in %1").arg(path);
    return pages;
}

QString qpdfCheckFaults(const QString& path)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    if (!qpdf.waitForFinished(120000) || qpdf.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("qpdf --check did not finish");
    // Any non-zero exit counts as a fault, and both output streams are joined into the message.
    if (qpdf.exitCode() == 0)
        return {};
    return QString::fromLocal8Bit(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
}

// The area is clipped to `expected` and to `actual` shifted back by `offset`, so every compared
// dot exists in both. For example, offset (10, 0) with `actual` 100 dots wide limits x to 0..89.
// Every differing dot is counted, but only the first in row order is described.
QString firstDifference(const QImage& expected, const QImage& actual, QRect area, QPoint offset)
{
    area &= expected.rect();
    area &= actual.rect().translated(-offset);
    QString first;
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const uint32_t e = rgbAt(expected, x, y), a = rgbAt(actual, x + offset.x(), y + offset.y());
            if (e == a)
                continue;
            if (!count++)
                first = QStringLiteral("(%1, %2): expected #%3, got #%4")
                            .arg(x)
                            .arg(y)
                            .arg(e, 6, 16, QLatin1Char('0'))
                            .arg(a, 6, 16, QLatin1Char('0'));
        }
    if (!count)
        return {};
    return first + QStringLiteral(" (%1 dots differ)").arg(count);
}

// Only exact 0xFFFFFF counts as white. Rows are scanned top to bottom, so the last inked row seen
// is the bottom. If `bottom` is still -1, there was no ink and a null rectangle is returned.
QRect inkBounds(const QImage& image, QRect area)
{
    area &= image.rect();
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgbAt(image, x, y) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace ostrilo::test
