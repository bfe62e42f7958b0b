#pragma once
// TKelBarcode: turns one text into a linear barcode of one of 23 symbologies and draws it
// onto a canvas (a QPainter, normally over a QImage) at any angle, with an optional
// human-readable line. Every size query and every drawing builds the pattern anew from the
// properties; see BuildPattern for the pattern alphabet.
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QPainter;

namespace ostrilo {

// The symbologies, in the order of the symbology list the main window offers.
enum TBarcodeType : uint8_t {
    bcCode_2_5_interleaved, bcCode_2_5_industrial, bcCode_2_5_matrix, bcCode39, bcCode39Extended,
    bcCode128A, bcCode128B, bcCode128C, bcCode93, bcCode93Extended, bcCodeMSI, bcCodePostNet,
    bcCodeCodabar, bcCodeEAN8, bcCodeEAN13, bcCodeUPC_A, bcCodeUPC_E0, bcCodeUPC_E1,
    bcCodeUPC_Supp2, bcCodeUPC_Supp5, bcCodeEAN128A, bcCodeEAN128B, bcCodeEAN128C,
};
constexpr int kBarcodeTypeCount = 23;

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

// The texts of the main window's symbology list ("Interleaved 2 of 5" ... "EAN-128C"),
// index = TBarcodeType.
extern const std::array<const char*, kBarcodeTypeCount> SymbologyListItems;

// Errors are raised as ostrilo::Error (support/errors.h) carrying the user's message.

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
    void setShowTextFont(const QFont& f);  // copies, always notifies
    TShowTextPosition ShowTextPosition() const { return FShowTextPosition; }
    void setShowTextPosition(TShowTextPosition v);
    QColor Color() const { return FColor; }
    void setColor(const QColor& c) { FColor = c; }
    QColor ColorBar() const { return FColorBar; }
    void setColorBar(const QColor& c) { FColorBar = c; }
    std::function<void(TKelBarcode*)> OnChange;

    // Sum of the element widths of the current pattern, in dots.
    int Width();
    // Rescales Modul so the symbol is about `v` dots wide (range check of setModul applies).
    void setWidth(int v);
    // Size of the rotated bounding box of the bars.
    int CanvasWidth();
    int CanvasHeight();

    // Draws the symbol and, unless ShowText is bcoNone, the human-readable line.
    // Leaves the painter's pen, brush and font as it found them.
    void DrawBarcode(QPainter& canvas);
    // Draws only the human-readable line and/or the symbology name.
    void DrawText(QPainter& canvas);

    // The pattern string of the current properties (may normalise Text and hold Ratio).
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
    // Paints every element of `pattern`, turned by Angle, into the box at (Left, Top).
    void DrawElements(const QString& pattern, QPainter& canvas);
    // DrawText for the pattern just built.
    void DrawTextOf(const QString& pattern, QPainter& canvas);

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
};

} // namespace ostrilo
