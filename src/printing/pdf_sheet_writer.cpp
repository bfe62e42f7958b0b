#include "printing/pdf_sheet_writer.h"

#include "printing/image_stencils.h"
#include "printing/page_drawing.h"
#include "printing/row_deflater.h"
#include "support/errors.h"

#include <QImage>
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostrilo {

namespace {

// Output is passed to the sink in pieces of about this size.
constexpr size_t kFlushBytes = size_t(1) << 20;
// Pictures up to this size go inline in the page's contents; larger ones get objects of their own.
constexpr size_t kInlineBytes = 4096;
// The page contents are compressed at this level (libdeflate: 1 fastest .. 12 smallest).
constexpr int kContentLevel = 6;

void appendInt(std::string& out, int64_t v)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    out.append(text, size_t(end - text));
}

// A literal without measuring it each time: a page has a line of them for every glyph it shows.
template <size_t N>
void appendLiteral(std::string& out, const char (&text)[N])
{
    out.append(text, N - 1);
}

// The page contents as a zlib stream.
class ContentCompressor {
public:
    ContentCompressor() : m_c(libdeflate_alloc_compressor(kContentLevel))
    {
        if (!m_c)
            throw Error(std::string("Not enough memory to compress the PDF pages."));
    }
    ~ContentCompressor() { libdeflate_free_compressor(m_c); }
    ContentCompressor(const ContentCompressor&) = delete;
    ContentCompressor& operator=(const ContentCompressor&) = delete;

    const std::string& compress(const std::string& in)
    {
        m_out.resize(libdeflate_zlib_compress_bound(m_c, in.size()));
        const size_t n = libdeflate_zlib_compress(m_c, in.data(), in.size(), m_out.data(), m_out.size());
        if (n == 0)
            throw std::logic_error("PdfSheetWriter: compressed contents exceed their bound");
        m_out.resize(n);
        return m_out;
    }

private:
    libdeflate_compressor* m_c;
    std::string m_out;
};


// The dictionary of a 1-bit stencil of w × h dots: its set bits are painted in the fill colour,
// its clear bits leave the page as it is.
std::string imageMaskDictionary(int w, int h)
{
    return "/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " + std::to_string(h) +
           " /ImageMask true /Decode [1 0] /BitsPerComponent 1";
}

// `num` / `den` in decimal with at most six decimals, rounded half away from zero.
std::string decimal(int64_t num, int64_t den)
{
    const bool negative = (num < 0) != (den < 0) && num != 0;
    uint64_t n = uint64_t(num < 0 ? -num : num) * 1000000u;
    const uint64_t dd = uint64_t(den < 0 ? -den : den);
    uint64_t q = n / dd;
    if ((n % dd) * 2 >= dd)
        ++q;
    char text[48];
    int len = std::snprintf(text, sizeof text, "%s%llu", negative && q ? "-" : "",
                            static_cast<unsigned long long>(q / 1000000u));
    if (const uint64_t frac = q % 1000000u) {
        len += std::snprintf(text + len, sizeof text - size_t(len), ".%06llu",
                             static_cast<unsigned long long>(frac));
        while (text[len - 1] == '0')
            --len;
    }
    return std::string(text, size_t(len));
}

// A colour component 0..255 as a PDF number 0..1.
std::string component(uint32_t c)
{
    return decimal(int64_t(c), 255);
}

std::string rgbOperands(uint32_t rgb)
{
    return component((rgb >> 16) & 0xFF) + ' ' + component((rgb >> 8) & 0xFF) + ' ' +
           component(rgb & 0xFF);
}

// A PDF text string: literal when plain ASCII, otherwise UTF-16BE with its byte-order mark.
std::string pdfText(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (ascii) {
        std::string s = "(";
        for (QChar c : text) {
            const char ch = char(c.unicode());
            if (ch == '(' || ch == ')' || ch == '\\')
                s += '\\';
            s += ch;
        }
        return s + ')';
    }
    static const char* hex = "0123456789ABCDEF";
    std::string s = "<FEFF";
    for (QChar c : text) {
        const uint16_t u = c.unicode();
        for (int shift = 12; shift >= 0; shift -= 4)
            s += hex[(u >> shift) & 0xF];
    }
    return s + '>';
}


} // namespace

struct PdfSheetWriter::Impl {
    Sink sink;
    std::string pending; // bytes not yet passed to the sink
    uint64_t flushed = 0;
    std::vector<uint64_t> offsets{0}; // by object number; object 0 is the free-list head
    std::vector<int> pageObjects;
    QString title;
    bool failed = false;
    bool finished = false;

    // The open page.
    bool inPage = false;
    QSize pageDots, dpi;
    int pageObject = 0;
    std::string content;
    std::string xobjects;
    int imageCount = 0;
    ContentCompressor compressor;

    // The page images' colours as stencils.
    StencilScanner stencils;

    static constexpr int kCatalog = 1, kPages = 2, kInfo = 3;

    uint64_t position() const { return flushed + pending.size(); }
    void write(std::string_view s)
    {
        pending.append(s);
        if (pending.size() >= kFlushBytes)
            flush();
    }
    void flush()
    {
        if (pending.empty())
            return;
        sink(pending.data(), pending.size());
        flushed += pending.size();
        pending.clear();
    }
    int newObject()
    {
        offsets.push_back(0);
        return int(offsets.size() - 1);
    }
    void beginObject(int n)
    {
        offsets[size_t(n)] = position();
        write(std::to_string(n) + " 0 obj\n");
    }
    static std::string ref(int n) { return std::to_string(n) + " 0 R"; }

    std::string pointsX(int64_t dots) const { return decimal(dots * 72, dpi.width()); }
    std::string pointsY(int64_t dots) const { return decimal(dots * 72, dpi.height()); }

    // Runs a public operation; any failure abandons the document.
    template <class F>
    void guarded(F&& f)
    {
        if (failed)
            throw Error(std::string("The PDF document was abandoned after an earlier error."));
        if (finished)
            throw std::logic_error("PdfSheetWriter: the document is already finished");
        try {
            f();
        } catch (...) {
            failed = true;
            throw;
        }
    }

    void start()
    {
        write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        for (int n : {kCatalog, kPages, kInfo})
            if (newObject() != n)
                throw std::logic_error("PdfSheetWriter: object numbering");
        beginObject(kCatalog);
        write("<< /Type /Catalog /Pages " + ref(kPages) + " >>\nendobj\n");
    }

    // Writes an image XObject whose rows come from `rowAt(y)`, compressed as they come; the
    // length follows in its own object so nothing waits in memory.
    template <class RowAt>
    void writeImage(int object, const std::string& dict, size_t rowBytes, size_t pixelBytes,
                    int rows, RowAt&& rowAt)
    {
        const int lengthObject = newObject();
        beginObject(object);
        write("<< " + dict + " /Filter /FlateDecode /Length " + ref(lengthObject) +
              " >>\nstream\n");
        const uint64_t start = position();
        RowDeflater z(rowBytes, pixelBytes);
        for (int y = 0; y < rows; ++y) {
            z.addRow(rowAt(y));
            if (z.output().size() >= kFlushBytes) {
                write(z.output());
                z.output().clear();
            }
        }
        z.finish();
        write(z.output());
        const uint64_t length = position() - start;
        write("\nendstream\nendobj\n");
        beginObject(lengthObject);
        write(std::to_string(length) + "\nendobj\n");
    }

    // Places an image of w × h dots with its top-left corner at page dot (x, y).
    std::string placement(int64_t x, int64_t y, int64_t w, int64_t h) const
    {
        return pointsX(w) + " 0 0 " + pointsY(h) + ' ' + pointsX(x) + ' ' +
               pointsY(int64_t(pageDots.height()) - y - h) + " cm";
    }
    std::string addXObject(int object)
    {
        const std::string name = "/Im" + std::to_string(++imageCount);
        xobjects += name + ' ' + ref(object) + ' ';
        return name;
    }

    // Writes each colour's dots as stencils painted in that colour, one per band of rows, the
    // region's first pixel at page dot `at`.
    void paintStencils(QPoint at)
    {
        for (const Stencil& st : stencils.stencils()) {
            const int object = newObject();
            writeImage(object, imageMaskDictionary(st.width, st.height), st.rowBytes, 1, st.height,
                       [&](int row) { return stencils.row(st, row); });
            const std::string name = addXObject(object);
            content += "q " + rgbOperands(st.rgb) + " rg " +
                       placement(int64_t(at.x()) + st.left, int64_t(at.y()) + st.top, st.width, st.height) + ' ' +
                       name + " Do Q\n";
        }
    }

    // For images of many colours: the non-white box once in full colour, painted through a
    // stencil of its non-white dots.
    void paintMasked(const ImageRegion& r, QPoint at)
    {
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x)
                if (r.paperAt(y, x) != kPaperWhite) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
        }
        if (bottom < 0)
            return;
        const int w = right - left + 1, h = bottom - top + 1;
        std::vector<uint8_t> line(size_t(w) * 3);
        const int mask = newObject();
        writeImage(mask,
                   imageMaskDictionary(w, h),
                   (size_t(w) + 7) / 8, 1, h, [&](int y) {
                       std::fill(line.begin(), line.end(), 0);
                       for (int x = 0; x < w; ++x)
                           if (r.paperAt(top + y, left + x) != kPaperWhite)
                               line[size_t(x) / 8] |= uint8_t(0x80u >> (x % 8));
                       return line.data();
                   });
        const int object = newObject();
        writeImage(object,
                   "/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " +
                       std::to_string(h) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Mask " +
                       ref(mask),
                   size_t(w) * 3, 3, h, [&](int y) {
                       for (int x = 0; x < w; ++x) {
                           const uint32_t rgb = r.paperAt(top + y, left + x);
                           line[size_t(x) * 3] = uint8_t(rgb >> 16);
                           line[size_t(x) * 3 + 1] = uint8_t(rgb >> 8);
                           line[size_t(x) * 3 + 2] = uint8_t(rgb);
                       }
                       return line.data();
                   });
        const std::string name = addXObject(object);
        content += "q " + placement(int64_t(at.x()) + left, int64_t(at.y()) + top, w, h) + ' ' +
                   name + " Do Q\n";
    }

    void drawImage(const QImage& image, QPoint source, QPoint dest)
    {
        if (!inPage)
            throw std::logic_error("PdfSheetWriter: drawImage outside a page");
        if (image.isNull())
            return;
        // Image pixel (x, y) lands on page dot (x + dx, y + dy).
        const int64_t dx = int64_t(dest.x()) - source.x(), dy = int64_t(dest.y()) - source.y();
        const int64_t x0 = std::max<int64_t>({source.x(), 0, -dx});
        const int64_t y0 = std::max<int64_t>({source.y(), 0, -dy});
        const int64_t x1 = std::min<int64_t>(image.width(), pageDots.width() - dx);
        const int64_t y1 = std::min<int64_t>(image.height(), pageDots.height() - dy);
        if (x0 >= x1 || y0 >= y1)
            return;
        QImage converted;
        const ImageRegion r = imageRegion(image, QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0)), converted);
        const QPoint at(int(x0 + dx), int(y0 + dy));
        if (!stencils.scan(r)) {
            paintMasked(r, at);
            return;
        }
        try {
            paintStencils(at);
        } catch (...) {
            stencils.clear();
            throw;
        }
        stencils.clear();
    }

    // Shared pictures (glyphs) already written, by share id: the object, its name, and the page
    // that last named it in its resources.
    struct SharedObject {
        int object = 0;
        int namedOnPage = -1;
        std::string name;
    };
    std::unordered_map<uint64_t, SharedObject> sharedObjects;

    // The name of a shared picture's object, written the first time it is met, named in the
    // page's resources the first time the page uses it.
    const std::string& sharedXObject(const DotMask& mask)
    {
        auto [it, added] = sharedObjects.try_emplace(mask.shareId);
        SharedObject& shared = it->second;
        if (added) {
            shared.object = newObject();
            writeMask(shared.object, mask);
            shared.name = "/G" + std::to_string(shared.object);
        }
        if (shared.namedOnPage != pageObject) {
            shared.namedOnPage = pageObject;
            xobjects += shared.name + ' ' + ref(shared.object) + ' ';
        }
        return shared.name;
    }

    // A picture of stored rows as an image mask object (a single stored row stands for itself).
    void writeMask(int object, const DotMask& mask)
    {
        writeImage(object,
                   imageMaskDictionary(mask.width, mask.storedRows),
                   mask.rowBytes, 1, mask.storedRows, [&](int y) { return mask.row(y); });
    }

    // Appends "a b c d e f cm" for a picture of w × h dots with its top-left dot at (x, y), in the
    // dot space of drawMarks (y downwards), shrunk by a quarter dot on every side. Ghostscript
    // paints narrow and stretched images by the dots they touch rather than by the dots whose
    // centres they hold, so a picture exactly on the dot grid (which 72/dpi points cannot always
    // state, and which CUPS's PDF filter moves by a fifth of a dot) may gain a row or a column;
    // shrunk, it covers exactly its own dots under either rule, even moved by less than a quarter.
    void placeDots(int64_t x, int64_t y, int64_t w, int64_t h)
    {
        appendInt(content, w - 1);
        appendLiteral(content, ".5 0 0 -");
        appendInt(content, h - 1);
        appendLiteral(content, ".5 ");
        appendInt(content, x);
        appendLiteral(content, ".25 ");
        appendInt(content, y + h - 1);
        appendLiteral(content, ".75 cm ");
    }

    // The picture inline in the content stream, its rows in hexadecimal.
    void inlineMask(const DotMask& mask)
    {
        static const char* hex = "0123456789abcdef";
        content += "BI /W ";
        appendInt(content, mask.width);
        content += " /H ";
        appendInt(content, mask.storedRows);
        content += " /IM true /D [1 0] /F /AHx ID ";
        for (int y = 0; y < mask.storedRows; ++y)
            for (const uint8_t* b = mask.row(y), *e = b + mask.rowBytes; b != e; ++b) {
                content += hex[*b >> 4];
                content += hex[*b & 15];
            }
        content += "> EI";
    }

    void drawMarks(const PageDrawing& drawing, QPoint source, QPoint dest)
    {
        if (!inPage)
            throw std::logic_error("PdfSheetWriter: drawMarks outside a page");
        // Sheet dot (x, y) lands on page dot (x + dx, y + dy).
        const int64_t dx = int64_t(dest.x()) - source.x(), dy = int64_t(dest.y()) - source.y();
        const int64_t x0 = std::max<int64_t>({source.x(), 0, -dx});
        const int64_t y0 = std::max<int64_t>({source.y(), 0, -dy});
        const int64_t x1 = std::min<int64_t>(drawing.size.width(), pageDots.width() - dx);
        const int64_t y1 = std::min<int64_t>(drawing.size.height(), pageDots.height() - dy);
        if (x0 >= x1 || y0 >= y1 || drawing.marks.empty())
            return;
        const QRect visible(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
        // From here on one unit is one dot and y runs downwards from the page's top edge.
        content += "q " + decimal(72, dpi.width()) + " 0 0 -" + decimal(72, dpi.height()) + " 0 " + pointsY(pageDots.height()) +
                   " cm\n";
        bool haveColour = false;
        QRgb colour = 0;
        for (const PageDrawing::Mark& m : drawing.marks) {
            const QRect whole = m.rect();
            const QRect shown = whole.intersected(visible);
            if (shown.isEmpty())
                continue;
            if (!haveColour || m.colour != colour) {
                content += rgbOperands(m.colour) + " rg\n";
                colour = m.colour;
                haveColour = true;
            }
            const DotMask* mask = m.mask.get();
            DotMask part;
            if (shown != whole) {
                part = mask->cut(shown.x() - whole.x(), shown.y() - whole.y(), shown.width(), shown.height());
                mask = &part;
            }
            const int64_t px = shown.x() + dx, py = shown.y() + dy;
            appendLiteral(content, "q ");
            placeDots(px, py, mask->width, mask->height);
            if (mask->shareId) {
                content += sharedXObject(*mask);
                appendLiteral(content, " Do");
            } else if (mask->rowBytes * size_t(mask->storedRows) <= kInlineBytes) {
                inlineMask(*mask);
            } else {
                const int object = newObject();
                writeMask(object, *mask);
                content += addXObject(object) + " Do";
            }
            appendLiteral(content, " Q\n");
        }
        content += "Q\n";
    }

    void beginPage(QSize dots, QSize resolution)
    {
        if (dots.width() < 1 || dots.height() < 1)
            throw Error("The page size " + std::to_string(dots.width()) + " x " +
                        std::to_string(dots.height()) + " dots is not a paper size.");
        if (resolution.width() < 1 || resolution.height() < 1)
            throw Error("The resolution " + std::to_string(resolution.width()) + " x " +
                        std::to_string(resolution.height()) + " dpi is not a printer resolution.");
        if (inPage)
            endPage();
        inPage = true;
        pageDots = dots;
        dpi = resolution;
        pageObject = newObject();
        content.clear();
        xobjects.clear();
        imageCount = 0;
    }

    void endPage()
    {
        if (!inPage)
            throw std::logic_error("PdfSheetWriter: endPage outside a page");
        const int contents = newObject();
        beginObject(contents);
        const std::string& packed = compressor.compress(content);
        write("<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n");
        write(packed);
        write("\nendstream\nendobj\n");
        beginObject(pageObject);
        write("<< /Type /Page /Parent " + ref(kPages) + " /MediaBox [0 0 " +
              pointsX(pageDots.width()) + ' ' + pointsY(pageDots.height()) + "] /Resources << " +
              (xobjects.empty() ? std::string() : "/XObject << " + xobjects + ">> ") +
              ">> /Contents " + ref(contents) + " >>\nendobj\n");
        pageObjects.push_back(pageObject);
        inPage = false;
        content.clear();
        xobjects.clear();
        flush(); // each page reaches the sink when it is done
    }

    void finish()
    {
        if (inPage)
            endPage();
        beginObject(kPages);
        std::string kids;
        for (int p : pageObjects)
            kids += ref(p) + ' ';
        write("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageObjects.size()) +
              " >>\nendobj\n");
        beginObject(kInfo);
        write("<< /Title " + pdfText(title) + " /Producer (Ostrilo) >>\nendobj\n");
        const uint64_t xref = position();
        std::string table = "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
        char entry[32];
        for (size_t n = 1; n < offsets.size(); ++n) {
            std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                          static_cast<unsigned long long>(offsets[n]));
            table += entry;
        }
        write(table);
        write("trailer\n<< /Size " + std::to_string(offsets.size()) + " /Root " + ref(kCatalog) +
              " /Info " + ref(kInfo) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
        flush();
        finished = true;
    }
};

PdfSheetWriter::PdfSheetWriter(Sink sink) : d(std::make_unique<Impl>())
{
    d->sink = std::move(sink);
    d->start();
}

PdfSheetWriter::~PdfSheetWriter() = default;

void PdfSheetWriter::setTitle(const QString& title)
{
    d->title = title;
}

void PdfSheetWriter::beginPage(QSize pageDots, QSize dpi)
{
    d->guarded([&] { d->beginPage(pageDots, dpi); });
}

void PdfSheetWriter::drawImage(const QImage& image, QPoint source, QPoint dest)
{
    d->guarded([&] { d->drawImage(image, source, dest); });
}

void PdfSheetWriter::drawMarks(const PageDrawing& drawing, QPoint source, QPoint dest)
{
    d->guarded([&] { d->drawMarks(drawing, source, dest); });
}

void PdfSheetWriter::endPage()
{
    d->guarded([&] { d->endPage(); });
}

void PdfSheetWriter::finish()
{
    d->guarded([&] { d->finish(); });
}

int PdfSheetWriter::pageCount() const
{
    return int(d->pageObjects.size());
}

uint64_t PdfSheetWriter::bytesWritten() const
{
    return d->flushed;
}

} // namespace ostrilo
