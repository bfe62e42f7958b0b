#pragma once
// Sheets described by their marks (printing/page_drawing.h) for the print run: the same labels
// renderSheet draws, dot for dot, at a cost that follows what is printed rather than the page's
// dots. Bars become one row of dots repeated down their height; each glyph of the human-readable
// lines is drawn once per run (GlyphStamps) and placed wherever it appears. A label whose shape
// cannot be described that way (text cut by the label's edge, a symbol drawn by other means) is
// drawn dot by dot into a picture of its own size.
#include "printing/page_drawing.h"
#include "printing/printer_driver.h"
#include "support/units.h"
#include "sheet/run_codes.h"
#include "sheet/sheet_settings.h"

#include <QRawFont>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ostrilo {

class LineFonts;

// The glyphs met during a run, each drawn once in its font and placed by the dot. Shared by the
// threads that describe labels.
class GlyphStamps {
public:
    struct Stamp {
        QPoint offset;                         // of the picture's top-left dot from the glyph's origin
        std::shared_ptr<const DotMask> mask;  // null: the glyph has no ink (a space)
    };

    // The number of `font` in the run: fonts of the same family, style, size and weight share
    // it, whatever thread made them. Taken once for a run of glyphs.
    int fontId(const QRawFont& font);
    // The glyph `glyph` of `font` (numbered `fontId`) whose origin lies `fraction` (in 1/64
    // dot, 0..63 each way) past a whole dot.
    Stamp stamp(const QRawFont& font, int fontId, quint32 glyph, QPoint fraction);
    Stamp stamp(const QRawFont& font, quint32 glyph, QPoint fraction) { return stamp(font, fontId(font), glyph, fraction); }
    // What tells the fonts of a run apart: family, style, size and weight.
    static QString fontName(const QRawFont& font);

    // The text lines' fonts in `family`, kept through the run with the lines they measured
    // lately, so that a line repeated on later sheets is not shaped again.
    std::shared_ptr<LineFonts> lineFonts(const QString& family);

private:
    struct Key {
        int font;
        quint32 glyph;
        int fx, fy;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };
    std::mutex m_mutex;
    std::unordered_map<Key, Stamp, KeyHash> m_stamps;
    std::vector<std::pair<QRawFont, int>> m_fonts;  // each thread's fonts, with their numbers
    std::map<QString, int> m_fontIds;              // by fontName
    std::map<QString, std::shared_ptr<LineFonts>> m_lineFonts;
};

// Describes one sheet into `drawing` exactly as renderSheet draws it (same normalisation, layout,
// code index and errors), spreading its labels over the machine's cores. Returns false, with
// nothing drawn and `codeIndex` unchanged, for sheets that only a page image renders faithfully:
// overlapping cells (a later label covers an earlier one, background included) and bar or
// background colours that are not opaque or bars in white.
bool drawSheet(PageDrawing& drawing, SheetSettings& s, const PaperGeometry& paper, int rows,
               int cols, const RunCodes& codes, qsizetype& codeIndex, GlyphStamps& glyphs);

} // namespace ostrilo
