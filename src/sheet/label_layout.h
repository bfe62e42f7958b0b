#pragma once
// Where the parts of a table's label go: the text lines above, below or beside the symbol,
// each shrunk to fit the label's width down to 6 points and then cut with an ellipsis, and the
// room left for the symbol, whose module "Fit to label" chooses. A label without text lines
// and without "Fit to label" has its symbol centred in the whole cell, as a code list's label.
#include "sheet/label_parts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ostrilo {

inline constexpr double kMinTextPoints = 6;

// A line of text as measured in one font, and as shaped for placing its glyphs when it was.
struct ShapedLine {
    double width = 0;
    bool measured = false;
    bool shaped = false;
    QList<QGlyphRun> glyphs;  // when shaped: positioned from the top-left corner of the line,
    qreal ascent = 0;         // whose baseline lies this far below
};

// The lines met lately in one font on one thread, by their text: the columns of a table repeat
// (prices, dates, units, "Best before"), and a line met again is neither measured nor shaped
// again. Holds the lines of the last two generations of kGeneration new lines.
class RecentLines {
public:
    static constexpr qsizetype kGeneration = 256;
    // The line of `text`, made empty (width 0, not shaped) when it is not among the recent ones.
    ShapedLine& of(const QString& text);

private:
    QHash<QString, ShapedLine> m_new, m_old;
};

// The fonts of a sheet's text lines, each with its metrics, made once per size and thread
// (a font is not shared between threads) and kept as long as the sheet's style (or the print
// run, which keeps them from sheet to sheet): every label measures its lines in the same few
// sizes, and often the same lines.
class LineFonts {
public:
    struct Sized {
        QFont font;
        QFontMetricsF metrics;
        qreal ascent = 0, descent = 0;  // the metrics', taken once
        RecentLines recent;             // measured at this size on this thread
    };
    // The text lines' font of `family` at `pixels` dots, bold or not, for the calling thread.
    Sized& at(const QString& family, int pixels, bool bold);

private:
    using Sizes = std::map<std::pair<int, bool>, std::unique_ptr<Sized>>;
    std::mutex m_mutex;
    std::unordered_map<std::thread::id, std::unique_ptr<Sizes>> m_threads;
};

struct PlacedTextLine {
    QString text;     // as drawn (cut with an ellipsis when it did not fit)
    QFont font;       // pixel size in printer dots
    QPoint baseline;  // the start of its baseline in the cell
    bool cut = false;
    bool shrunk = false;
    // With LineGlyphs::Keep, a line of plain text that fits at its own size: its glyphs as
    // shaped to measure it, positioned from the top-left corner of a line whose baseline lies
    // `glyphAscent` below; empty otherwise (the line is shaped again where it is drawn).
    QList<QGlyphRun> glyphs;
    qreal glyphAscent = 0;
};

// What a layout keeps of its text lines: their measures only (the readiness check), or their
// glyphs as well, for the sheet's marks, which place them glyph by glyph: each line is then
// shaped once, for both.
enum class LineGlyphs { Measure, Keep };

// Text that lays out glyph by glyph as the painter draws it: printable ASCII only.
bool isPlainText(const QString& text);

struct LabelLayout {
    int modul = 1;       // the module the symbol is drawn with
    QRect symbolArea;    // the room for the symbol in the cell; it is centred there
    std::vector<PlacedTextLine> lines;
    bool textAcrossCell = false;  // the symbol's human-readable line spans the cell's width
};

// The layout of the label of `code` with the text lines `lines` (one per style of `st`) in a
// w × h cell. Raises the barcode component's Error for a code the symbology refuses when the
// module is fitted.
LabelLayout layoutLabel(const LabelStyle& st, int w, int h, const QString& code, const QStringList& lines,
                        LineGlyphs glyphs = LineGlyphs::Measure);

// Sets up `bc` for the label of `code` in a w × h cell, as the page image and the sheet's marks
// both draw it: a laid-out label takes its layout first (with the module "Fit to label" chose),
// and the human-readable line of a matrix or stacked symbol is laid out against the cell's
// width, not the symbol's, so it may reach past the symbol's sides. Returns the layout; for a
// centred label only its module, the style's, is set.
LabelLayout setUpLabelBarcode(Barcode& bc, const LabelStyle& st, int w, int h, const QString& code,
                              const QStringList& lines, LineGlyphs glyphs = LineGlyphs::Measure);

// Where the symbol set up by setUpLabelBarcode goes on a target whose label's w × h cell has its
// top-left corner at `at`: centred in the layout's room for it (truncating toward zero, never
// scaled).
struct SymbolPlace {
    QRect cell;       // the label's cell
    QSize canvas;     // the symbol's canvas, with the band for the symbology name
    QPoint origin;    // the canvas's top-left corner
    QRect box;        // what the symbol paints: its canvas, or a band across the cell when its
                      // human-readable line spans the cell's width
};
SymbolPlace placeSymbol(Barcode& bc, const LabelStyle& st, const LabelLayout& lay, QPoint at, int w, int h);

// The module "Fit to label" gives `code` in `area`: the largest whole number of dots (at most
// the drawing's largest) with which the symbol and its quiet zones fit; 1 when none does.
int fittedModule(const LabelStyle& st, const QString& code, QSize area);

// The room left and right of the text lines inside a label, in dots at `ppi` (about 1 mm).
int textPadding(int ppi);

} // namespace ostrilo
