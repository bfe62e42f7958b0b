#pragma once
// TKelBarcode: turns one text into a barcode and draws it onto a canvas (a QPainter, normally
// over a QImage) at any angle, with an optional human-readable line. The first 23 symbologies
// are linear and have encoders of our own, built as a pattern (see BuildPattern for its
// alphabet) anew at every size query and drawing; the types after them (QR Code, Data Matrix,
// PDF417, Aztec, GS1 DataBar, Code 128 with automatic code sets, GS1-128) are encoded by
// libzint into rows of modules.
#include <QColor>
#include <QFont>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace ostrilo {

// The symbologies, in the order of the symbology list the main window offers.
enum TBarcodeType : uint8_t {
    bcCode_2_5_interleaved, bcCode_2_5_industrial, bcCode_2_5_matrix, bcCode39, bcCode39Extended,
    bcCode128A, bcCode128B, bcCode128C, bcCode93, bcCode93Extended, bcCodeMSI, bcCodePostNet,
    bcCodeCodabar, bcCodeEAN8, bcCodeEAN13, bcCodeUPC_A, bcCodeUPC_E0, bcCodeUPC_E1,
    bcCodeUPC_Supp2, bcCodeUPC_Supp5, bcCodeEAN128A, bcCodeEAN128B, bcCodeEAN128C,
    // Encoded by libzint.
    bcCode128, bcCodeGS1_128, bcCodeQR, bcCodeMicroQR, bcCodeDataMatrix, bcCodeGS1DataMatrix,
    bcCodePDF417, bcCodeMicroPDF417, bcCodeAztec, bcCodeDataBar, bcCodeDataBarLimited,
    bcCodeDataBarExpanded, bcCodeDataBarStacked, bcCodeDataBarStackedOmni, bcCodeDataBarExpandedStacked,
};
// The linear types with encoders of our own come first.
constexpr int kOwnEncoderTypeCount = 23;
constexpr int kBarcodeTypeCount = 38;

enum TBarcodeOption : uint8_t { bcoNone, bcoCode, bcoTyp, bcoBoth };
enum TShowTextPosition : uint8_t {
    stpTopLeft, stpTopRight, stpTopCenter, stpBottomLeft, stpBottomRight, stpBottomCenter
};
enum TCheckSumMethod : uint8_t { csmNone, csmModulo10 };
enum TElementKind : uint8_t { ekSpace, ekBar, ekShortBar };

struct TBCdata {
    const char* Name;  // shown by bcoTyp and bcoBoth
    bool num;          // the text must be digits only
};
extern const std::array<TBCdata, kBarcodeTypeCount> SymbologyTable;

// The texts of the main window's symbology list ("Interleaved 2 of 5" ... "EAN-128C", then
// "Code 128", "QR Code" ...), index = TBarcodeType.
extern const std::array<const char*, kBarcodeTypeCount> SymbologyListItems;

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

class TKelBarcode {
public:
    TKelBarcode();
    virtual ~TKelBarcode();
    TKelBarcode(const TKelBarcode&) = delete;
    TKelBarcode& operator=(const TKelBarcode&) = delete;

    // Copies every property but the font, directly and without notification.
    void Assign(const TKelBarcode& source);

    // Properties. Setters that "notify" call NotifyChange when the value changes.
    int Height() const { return FHeight; }
    void setHeight(int v);
    QString Text() const { return FText; }
    void setText(const QString& v);
    int Top() const { return FTop; }
    void setTop(int v);
    int Left() const { return FLeft; }
    void setLeft(int v);
    int Modul() const { return FModul; }
    void setModul(int v);  // 1..49 stored and always notifies; anything else ignored
    double Ratio() const { return FRatio; }
    void setRatio(double v);
    TBarcodeType Typ() const { return FTyp; }
    void setTyp(TBarcodeType v);
    bool Checksum() const { return FCheckSum; }
    void setChecksum(bool v);
    TCheckSumMethod CheckSumMethod() const { return FCheckSumMethod; }
    void setCheckSumMethod(TCheckSumMethod v) { FCheckSumMethod = v; }
    double Angle() const { return FAngle; }
    void setAngle(double v);
    TBarcodeOption ShowText() const { return FShowText; }
    void setShowText(TBarcodeOption v);
    const QFont& ShowTextFont() const { return FShowTextFont; }
    // Copies, always notifies. A font above kMaxFontPixels (or its size in points on the 96 dpi
    // canvas) is drawn at that size.
    void setShowTextFont(const QFont& f);
    TShowTextPosition ShowTextPosition() const { return FShowTextPosition; }
    void setShowTextPosition(TShowTextPosition v);
    QColor Color() const { return FColor; }
    void setColor(const QColor& c) { FColor = c; }
    QColor ColorBar() const { return FColorBar; }
    void setColorBar(const QColor& c) { FColorBar = c; }
    // Settings of the libzint types by name ("ecc" -> "H"; see symbology.h); a type takes the
    // ones it has and leaves the others. Notifies.
    const QMap<QString, QString>& Options() const { return FOptions; }
    void setOptions(const QMap<QString, QString>& v);
    std::function<void(TKelBarcode*)> OnChange;

    // Sum of the element widths of the current pattern (the module rows' width for the libzint
    // types), in dots.
    int Width();
    // Rescales Modul so the symbol is about `v` dots wide (range check of setModul applies).
    void setWidth(int v);
    // Size of the rotated bounding box of the bars. A matrix or stacked symbol's human-readable
    // line and symbology name stand beside the symbol, not over it: its height includes them.
    int CanvasWidth();
    int CanvasHeight();

    // Draws the symbol and, unless ShowText is bcoNone, the human-readable line.
    // Leaves the painter's pen, brush and font as it found them.
    void DrawBarcode(QPainter& canvas);
    // Draws only the human-readable line and/or the symbology name.
    void DrawText(QPainter& canvas);

    // The pattern string of the current properties (may normalise Text and hold Ratio). For the
    // libzint types: the module rows, top first, "1" dark and "0" light, one line each.
    QString BuildPattern();
    QString SymbologyName() const;
    // `text` with the check digit of CheckSumMethod appended (unchanged for csmNone).
    QString ApplyCheckMethod(const QString& text) const;

protected:
    virtual void NotifyChange();

    // Lets the tests look at the element widths.
    friend struct TKelBarcodeProbe;

private:
    // Widths of the four element classes, in dots (wide enough for any module of 1..49).
    void ComputeElementWidths();
    void DecodeElement(QChar c, int& width, TElementKind& kind) const;
    // Sum of the element widths of `pattern`; `hasShortBars` tells whether any is a short bar.
    long long PatternWidth(const QString& pattern, bool* hasShortBars = nullptr) const;
    // Digit-only types: blanks and control characters around the text go, and anything but
    // digits is refused.
    void TrimNumericText();
    // The libzint symbol of the current type, text and options (kept while they stay).
    const libzint::Symbol& LibZintSymbol();
    // The elements of the symbol in dots, unrotated, with its human-readable text.
    SymbolGeometry BuildGeometry();
    // Height of the text line in the font of the human-readable line, on a label image.
    int TextLineHeight() const;
    // Paints every element of `g`, turned by Angle, into the box at (Left, top).
    void DrawElements(const SymbolGeometry& g, int top, QPainter& canvas);
    // DrawText for the symbol just built.
    void DrawTextOf(const SymbolGeometry& g, QPainter& canvas);

    int32_t FHeight = 0;
    QString FText;
    int32_t FTop = 0;
    int32_t FLeft = 0;
    int32_t FModul = 1;
    double FRatio = 2.0;
    TBarcodeType FTyp = bcCodeEAN13;
    bool FCheckSum = false;
    TBarcodeOption FShowText = bcoNone;
    double FAngle = 0.0;
    QColor FColor = QColor(255, 255, 255);
    QColor FColorBar = QColor(0, 0, 0);
    TCheckSumMethod FCheckSumMethod = csmModulo10;
    std::array<int32_t, 4> modules{};
    // FText ends with a check digit this component appended itself (EAN-128, UPC add-ons
    // with Checksum); the next build takes it as such instead of as data. Cleared when
    // Text changes.
    bool FCheckDigitAdded = false;
    QFont FShowTextFont;
    TShowTextPosition FShowTextPosition = stpTopLeft;
    QMap<QString, QString> FOptions;
    // The last libzint symbol and what it was encoded from.
    std::shared_ptr<const libzint::Symbol> m_zintSymbol;
    QString m_zintKey;
};

} // namespace ostrilo
