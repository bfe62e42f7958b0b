#pragma once
// Barcode: turns one text into a barcode and draws it onto a canvas (a QPainter, normally
// over a QImage) at any angle, with an optional human-readable line. The first 23 symbologies
// are linear and have encoders of our own, built as a pattern (see buildPattern for its
// alphabet) anew at every size query and drawing; the types after them (QR Code, Data Matrix,
// PDF417, Aztec, GS1 DataBar, Code 128 with automatic code sets, GS1-128) are encoded by
// libzint into rows of modules.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace ostrilo {

// The symbologies, in the order of the symbology list the main window offers.
enum class Symbology : uint8_t {
    Interleaved2of5, Industrial2of5, Matrix2of5, Code39, Code39Extended,
    Code128A, Code128B, Code128C, Code93, Code93Extended, MSI, PostNet,
    Codabar, EAN8, EAN13, UPCA, UPCE0, UPCE1,
    UPCSupp2, UPCSupp5, EAN128A, EAN128B, EAN128C,
    // Encoded by libzint.
    Code128, GS1_128, QRCode, MicroQRCode, DataMatrix, GS1DataMatrix,
    PDF417, MicroPDF417, Aztec, DataBar, DataBarLimited,
    DataBarExpanded, DataBarStacked, DataBarStackedOmni, DataBarExpandedStacked,
};
// The linear types with encoders of our own come first.
constexpr int kOwnEncoderTypeCount = 23;
constexpr int kBarcodeTypeCount = 38;

enum class TextShown : uint8_t { None, Code, Type, Both };
enum class TextPosition : uint8_t {
    TopLeft, TopRight, TopCenter, BottomLeft, BottomRight, BottomCenter
};
enum class ChecksumMethod : uint8_t { None, Modulo10 };
enum class ElementKind : uint8_t { Space, Bar, ShortBar };

struct SymbologyInfo {
    const char* Name;  // shown by TextShown::Type and TextShown::Both
    bool num;          // the text must be digits only
};
// A table with one entry per type, indexed by the type (or by its place in the list).
template <class T>
struct ByType : std::array<T, kBarcodeTypeCount> {
    using std::array<T, kBarcodeTypeCount>::operator[];
    constexpr const T& operator[](Symbology t) const { return (*this)[size_t(t)]; }
};

extern const ByType<SymbologyInfo> SymbologyTable;

// The texts of the main window's symbology list ("Interleaved 2 of 5" ... "EAN-128C", then
// "Code 128", "QR Code" ...), index = Symbology.
extern const ByType<const char*> SymbologyListItems;

// Errors are raised as ostrilo::Error (support/errors.h) carrying the user's message.

struct SymbolGeometry;
namespace libzint {
struct Symbol;
}

// The largest font the human-readable line is drawn in, in pixels: a larger glyph alone
// outgrows any label, and drawing it takes gigabytes.
inline constexpr int kMaxFontPixels = 1000;
// `f` with its size lowered to kMaxFontPixels (a size in points counted on a 96 dpi canvas).
QFont cappedFont(const QFont& f);

// The paint device label text is measured on: an image of 96 dots per inch, as the label images
// (font sizes are in pixels, so the printer's resolution does not change them). One per thread.
const QImage& textMeasureDevice();

// Height of one human-readable line in `font`, measured as it is drawn: without anti-aliasing.
int textLineHeight(QFont font);

class Barcode {
public:
    Barcode();
    virtual ~Barcode();
    Barcode(const Barcode&) = delete;
    Barcode& operator=(const Barcode&) = delete;

    // Copies every property but the font, directly and without notification.
    void assign(const Barcode& source);

    // Properties. Setters that "notify" call notifyChange when the value changes.
    int height() const { return m_height; }
    void setHeight(int v);
    QString text() const { return m_text; }
    void setText(const QString& v);
    int top() const { return m_top; }
    void setTop(int v);
    int left() const { return m_left; }
    void setLeft(int v);
    int moduleWidth() const { return m_module; }
    void setModuleWidth(int v);  // 1..49 stored and always notifies; anything else ignored
    double ratio() const { return m_ratio; }
    void setRatio(double v);
    Symbology symbology() const { return m_symbology; }
    void setSymbology(Symbology v);
    bool checksum() const { return m_checksum; }
    void setChecksum(bool v);
    ChecksumMethod checksumMethod() const { return m_checksumMethod; }
    void setChecksumMethod(ChecksumMethod v) { m_checksumMethod = v; }
    double angle() const { return m_angle; }
    void setAngle(double v);
    TextShown showText() const { return m_textShown; }
    void setShowText(TextShown v);
    const QFont& showTextFont() const { return m_textFont; }
    // Copies, always notifies. A font above kMaxFontPixels (or its size in points on the 96 dpi
    // canvas) is drawn at that size.
    void setShowTextFont(const QFont& f);
    TextPosition showTextPosition() const { return m_textPosition; }
    void setShowTextPosition(TextPosition v);
    QColor color() const { return m_color; }
    void setColor(const QColor& c) { m_color = c; }
    QColor colorBar() const { return m_barColor; }
    void setColorBar(const QColor& c) { m_barColor = c; }
    // Settings of the libzint types by name ("ecc" -> "H"; see symbology.h); a type takes the
    // ones it has and leaves the others. Notifies.
    const QMap<QString, QString>& options() const { return m_options; }
    void setOptions(const QMap<QString, QString>& v);
    // The width the human-readable line of a matrix or stacked symbol may take, in dots (the
    // label's), centred on the symbol; 0: the symbol's own width. A line wider than it wraps to
    // two lines, then takes a smaller font until both fit (down to half the size).
    int textWidth() const { return m_textWidth; }
    // Whether the human-readable line stands beside the symbol (matrix and stacked symbols)
    // rather than over its bars.
    bool textBeside();
    void setTextWidth(int v) { m_textWidth = std::max(v, 0); }
    std::function<void(Barcode*)> OnChange;

    // Sum of the element widths of the current pattern (the module rows' width for the libzint
    // types), in dots.
    int width();
    // Rescales Modul so the symbol is about `v` dots wide (range check of setModul applies).
    void setWidth(int v);
    // Size of the rotated bounding box of the bars. A matrix or stacked symbol's human-readable
    // line and symbology name stand beside the symbol, not over it: its height includes them.
    int canvasWidth();
    int canvasHeight();
    // Both, the symbol built once.
    QSize canvasSize();

    // Draws the symbol and, unless showText is TextShown::None, the human-readable line.
    // Leaves the painter's pen, brush and font as it found them.
    void drawBarcode(QPainter& canvas);
    // Draws only the human-readable line and/or the symbology name.
    void drawText(QPainter& canvas);

    // The pattern string of the current properties (may normalise Text and hold Ratio). For the
    // libzint types: the module rows, top first, "1" dark and "0" light, one line each.
    QString buildPattern();
    QString symbologyName() const;
    // `text` with the check digit of checksumMethod appended (unchanged for ChecksumMethod::None).
    QString applyCheckMethod(const QString& text) const;

protected:
    virtual void notifyChange();

    // Lets the tests look at the element widths.
    friend struct BarcodeProbe;

private:
    // Widths of the four element classes, in dots (wide enough for any module of 1..49).
    void computeElementWidths();
    void decodeElement(QChar c, int& width, ElementKind& kind) const;
    // Sum of the element widths of `pattern`; `hasShortBars` tells whether any is a short bar.
    long long patternWidth(const QString& pattern, bool* hasShortBars = nullptr) const;
    // Digit-only types: blanks and control characters around the text go, and anything but
    // digits is refused.
    void trimNumericText();
    // The libzint symbol of the current type, text and options (kept while they stay).
    const libzint::Symbol& libZintSymbol();
    // The elements of the symbol in dots, unrotated, with its human-readable text.
    SymbolGeometry buildGeometry();
    // Height of the text line in the font of the human-readable line, on a label image.
    int textLineHeight() const;
    // Height of the human-readable line's one or two lines (textLineHeight without textWidth).
    int textBlockHeight(const SymbolGeometry& g) const;
    // canvasHeight of `g`, whose rotated box is `boxH` dots high.
    int canvasHeightOf(const SymbolGeometry& g, int boxH) const;
    // Paints every element of `g`, turned by Angle, into the box at (Left, top).
    void drawElements(const SymbolGeometry& g, int top, QPainter& canvas);
    // drawText for the symbol just built.
    void drawTextOf(const SymbolGeometry& g, QPainter& canvas);
    // The human-readable line of a matrix or stacked symbol laid out against textWidth: its
    // lines (each with the blank before and after it) and their font.
    struct HumanLines {
        QStringList lines;
        QFont font;
        int lineHeight = 0;
    };
    HumanLines layOutHumanLines(const SymbolGeometry& g) const;
    // Paints those lines centred on the symbol's turned box, `w` dots wide and `boxH` high.
    void drawHumanLines(const SymbolGeometry& g, long long w, int boxH, QPainter& canvas);

    int32_t m_height = 0;
    QString m_text;
    int32_t m_top = 0;
    int32_t m_left = 0;
    int32_t m_module = 1;
    double m_ratio = 2.0;
    Symbology m_symbology = Symbology::EAN13;
    bool m_checksum = false;
    TextShown m_textShown = TextShown::None;
    double m_angle = 0.0;
    QColor m_color = QColor(255, 255, 255);
    QColor m_barColor = QColor(0, 0, 0);
    ChecksumMethod m_checksumMethod = ChecksumMethod::Modulo10;
    std::array<int32_t, 4> m_elementWidths{};
    // m_text ends with a check digit this component appended itself (EAN-128, UPC add-ons
    // with Checksum); the next build takes it as such instead of as data. Cleared when
    // Text changes.
    bool m_checkDigitAdded = false;
    QFont m_textFont;
    TextPosition m_textPosition = TextPosition::TopLeft;
    int32_t m_textWidth = 0;
    QMap<QString, QString> m_options;
    // The last libzint symbol and what it was encoded from.
    std::shared_ptr<const libzint::Symbol> m_zintSymbol;
    QString m_zintKey;
};

} // namespace ostrilo
