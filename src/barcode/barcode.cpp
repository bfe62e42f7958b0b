#include "barcode/barcode.h"

#include "barcode/bcchksum.h"
#include "barcode/encoders.h"
#include "barcode/libzint_symbol.h"
#include "barcode/libzint_types.h"
#include "barcode/symbol_geometry.h"
#include "support/errors.h"
#include "support/numeric.h"

#include <climits>
#include <cmath>

namespace ostrilo {

namespace {

constexpr TBCdata kOwnEncoderTable[kOwnEncoderTypeCount] = {
    {"2_5_interleaved", true}, {"2_5_industrial", true}, {"2_5_matrix", true},
    {"Code39", false},         {"Code39 Extended", false}, {"Code128A", false},
    {"Code128B", false},       {"Code128C", true},       {"Code93", false},
    {"Code93 Extended", false}, {"MSI", true},           {"PostNet", true},
    {"Codebar", false},        {"EAN8", true},           {"EAN13", true},
    {"UPC_A", true},           {"UPC_E0", true},         {"UPC_E1", true},
    {"UPC Supp2", true},       {"UPC Supp5", true},      {"EAN128A", false},
    {"EAN128B", false},        {"EAN128C", true},
};

constexpr const char* kOwnEncoderItems[kOwnEncoderTypeCount] = {
    "Interleaved 2 of 5", "Industrial 2 of 5", "Matrix 2 of 5", "Code 39", "Code 39 Extended",
    "Code 128A", "Code 128B", "Code 128C", "Code 93", "Code 93 Extended", "MSI", "PostNet",
    "Codebar", "EAN-8", "EAN-13", "UPC-A", "UPC-E0", "UPC-E1", "UPC Supp2", "UPC Supp5",
    "EAN-128A", "EAN-128B", "EAN-128C",
};

// The 23 rows of our own encoders followed by one per libzint type, made by `fromRow`.
template <class T, class F>
constexpr std::array<T, kBarcodeTypeCount> withLibZintRows(const T (&own)[kOwnEncoderTypeCount], F fromRow)
{
    std::array<T, kBarcodeTypeCount> all{};
    for (int i = 0; i < kOwnEncoderTypeCount; ++i)
        all[size_t(i)] = own[i];
    for (const libzint::Row& r : libzint::kRows)
        all[r.typ] = fromRow(r);
    return all;
}

} // namespace

// A libzint type has one name, shown in the list and as the symbology name; the digit-only
// ones (GS1 DataBar with a GTIN) are trimmed and checked like the 23.
constexpr std::array<TBCdata, kBarcodeTypeCount> SymbologyTable =
    withLibZintRows(kOwnEncoderTable, [](const libzint::Row& r) {
        return TBCdata{r.name, r.input == libzint::Input::Digits};
    });

constexpr std::array<const char*, kBarcodeTypeCount> SymbologyListItems =
    withLibZintRows(kOwnEncoderItems, [](const libzint::Row& r) { return r.name; });

namespace {

// Messages of the component start with what the user knows it as, not with the class's name.
constexpr const char* kClassName = "Barcode";

// The lowest ratio a symbology is held to (its highest is 3.0); 0 means the ratio is not held.
constexpr std::array<double, kOwnEncoderTypeCount> kRatioFloor = {
    2.0,  2.0, 2.25, 2.0, 2.0,  // 2 of 5 (matrix 2.25), Code 39
    0, 0, 0, 0, 0, 0, 0,        // Code 128, Code 93, MSI, PostNet
    2.0,                        // Codabar
    2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0,  // EAN, UPC, add-ons
    0, 0, 0,                    // EAN-128
};
constexpr double kRatioCeiling = 3.0;
// Widest element a build accepts, in dots: beyond it no printer page holds the symbol, and
// the sums of widths would leave the integer range.
constexpr long long kMaxElementWidth = 100000;

// Stores `value` into `field`; true when it differed.
template <class T>
bool storeChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

QString withClassName(const char* rest)
{
    return QLatin1String(kClassName) + QLatin1String(rest);
}

} // namespace

TKelBarcode::TKelBarcode() = default;
TKelBarcode::~TKelBarcode() = default;

void TKelBarcode::Assign(const TKelBarcode& source)
{
    if (&source == this)
        return;
    FHeight = source.FHeight;
    FText = source.FText;
    FCheckDigitAdded = source.FCheckDigitAdded;
    FTop = source.FTop;
    FLeft = source.FLeft;
    FModul = source.FModul;
    FRatio = source.FRatio;
    FTyp = source.FTyp;
    FCheckSum = source.FCheckSum;
    FShowText = source.FShowText;
    FShowTextPosition = source.FShowTextPosition;
    FAngle = source.FAngle;
    FColor = source.FColor;
    FColorBar = source.FColorBar;
    FCheckSumMethod = source.FCheckSumMethod;
    FOptions = source.FOptions;
    OnChange = source.OnChange;
}

void TKelBarcode::NotifyChange()
{
    if (OnChange)
        OnChange(this);
}

void TKelBarcode::setHeight(int v) { if (storeChanged(FHeight, v)) NotifyChange(); }
void TKelBarcode::setTop(int v) { if (storeChanged(FTop, v)) NotifyChange(); }
void TKelBarcode::setLeft(int v) { if (storeChanged(FLeft, v)) NotifyChange(); }
void TKelBarcode::setRatio(double v) { if (storeChanged(FRatio, v)) NotifyChange(); }
void TKelBarcode::setTyp(TBarcodeType v) { if (storeChanged(FTyp, v)) NotifyChange(); }
void TKelBarcode::setChecksum(bool v) { if (storeChanged(FCheckSum, v)) NotifyChange(); }
void TKelBarcode::setAngle(double v) { if (storeChanged(FAngle, v)) NotifyChange(); }
void TKelBarcode::setShowText(TBarcodeOption v) { if (storeChanged(FShowText, v)) NotifyChange(); }
void TKelBarcode::setShowTextPosition(TShowTextPosition v)
{
    if (storeChanged(FShowTextPosition, v))
        NotifyChange();
}

void TKelBarcode::setText(const QString& v)
{
    if (FText == v)
        return;
    FText = v;
    FCheckDigitAdded = false;
    NotifyChange();
}

void TKelBarcode::setModul(int v)
{
    if (v < 1 || v > 49)
        return;
    FModul = v;
    NotifyChange();
}

void TKelBarcode::setOptions(const QMap<QString, QString>& v)
{
    if (storeChanged(FOptions, v))
        NotifyChange();
}

QFont cappedFont(const QFont& f)
{
    QFont capped = f;
    if (f.pixelSize() > kMaxFontPixels)
        capped.setPixelSize(kMaxFontPixels);
    else if (f.pixelSize() <= 0 && f.pointSizeF() > kMaxFontPixels * 72.0 / 96)
        capped.setPointSizeF(kMaxFontPixels * 72.0 / 96);
    return capped;
}

void TKelBarcode::setShowTextFont(const QFont& f)
{
    FShowTextFont = cappedFont(f);
    NotifyChange();
}

QString TKelBarcode::SymbologyName() const
{
    return FTyp < kBarcodeTypeCount ? QString::fromLatin1(SymbologyTable[FTyp].Name) : QString();
}

QString TKelBarcode::ApplyCheckMethod(const QString& text) const
{
    return encoders::ApplyCheckMethod(FCheckSumMethod, text);
}

void TKelBarcode::ComputeElementWidths()
{
    const double floor = FTyp < kOwnEncoderTypeCount ? kRatioFloor[FTyp] : 0.0;
    if (floor > 0) {
        if (!(FRatio >= floor))
            setRatio(floor);
        if (FRatio > kRatioCeiling)
            setRatio(kRatioCeiling);
    }
    // A ratio that is not held can be anything; one that gives no usable wide element (not a
    // number, not positive, or wider than any page) cannot be drawn.
    const double wide = double(FModul) * FRatio;
    if (!(wide >= 0.5) || wide > double(kMaxElementWidth))
        throw Error(withClassName(": Ratio out of range (%1)").arg(FRatio));
    modules[0] = FModul;
    modules[1] = roundHalfEven(wide);
    modules[2] = modules[1] * 3 / 2;
    modules[3] = modules[1] * 2;
}

void TKelBarcode::DecodeElement(QChar c, int& width, TElementKind& kind) const
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'3') {
        width = modules[u - u'0'];
        kind = ekSpace;
    } else if (u >= u'5' && u <= u'8') {
        width = modules[u - u'5'];
        kind = ekBar;
    } else if (u >= u'A' && u <= u'D') {
        width = modules[u - u'A'];
        kind = ekShortBar;
    } else {
        throw Error(withClassName(": internal Error"));
    }
}

void TKelBarcode::TrimNumericText()
{
    if (!SymbologyTable[FTyp].num)
        return;
    // Blanks and control characters around the digits go; the trimmed text stays.
    qsizetype first = 0, last = FText.size();
    while (first < last && FText[first].unicode() <= 32)
        ++first;
    while (last > first && FText[last - 1].unicode() <= 32)
        --last;
    if (first > 0 || last < FText.size())
        FText = FText.mid(first, last - first);
    for (QChar c : std::as_const(FText))
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Error(QStringLiteral("Barcode must be numeric"));
}

const libzint::Symbol& TKelBarcode::LibZintSymbol()
{
    TrimNumericText();
    // Size queries and the drawing ask for the same symbol several times in a row.
    QString key = QStringLiteral("%1:%2:").arg(int(FTyp)).arg(FText.size()) + FText;
    for (auto it = FOptions.cbegin(); it != FOptions.cend(); ++it)
        key += QStringLiteral("\n%1:%2:").arg(it.key().size()).arg(it.value().size()) + it.key() + it.value();
    if (!m_zintSymbol || key != m_zintKey) {
        m_zintSymbol.reset();
        m_zintSymbol = std::make_shared<const libzint::Symbol>(libzint::Encode(FTyp, FText, FOptions));
        m_zintKey = key;
    }
    return *m_zintSymbol;
}

QString TKelBarcode::BuildPattern()
{
    if (IsLibZintType(FTyp)) {
        const libzint::Symbol& symbol = LibZintSymbol();
        QString rows;
        for (const std::string& row : symbol.rows)
            rows += QString::fromLatin1(row.data(), qsizetype(row.size())) + QLatin1Char('\n');
        rows.chop(1);
        return rows;
    }
    ComputeElementWidths();
    if (FTyp >= kBarcodeTypeCount)
        throw Error(withClassName(": wrong BarcodeType"));
    TrimNumericText();

    using namespace encoders;
    Input in{FText, FTyp, FCheckSum, FCheckSumMethod, FCheckDigitAdded};
    Pattern p;
    switch (FTyp) {
    case bcCode_2_5_interleaved: p = EncodeInterleaved25(in); break;
    case bcCode_2_5_industrial: p = EncodeIndustrial25(in); break;
    case bcCode_2_5_matrix: p = EncodeMatrix25(in); break;
    case bcCode39: p = EncodeCode39(in); break;
    case bcCode39Extended: p = EncodeCode39FullAscii(in); break;
    case bcCode128A:
    case bcCode128B:
    case bcCode128C:
    case bcCodeEAN128A:
    case bcCodeEAN128B:
    case bcCodeEAN128C: p = EncodeCode128(in); break;
    case bcCode93: p = EncodeCode93(in); break;
    case bcCode93Extended: p = EncodeCode93FullAscii(in); break;
    case bcCodeMSI: p = EncodeMsi(in); break;
    case bcCodePostNet: p = EncodePostNet(in); break;
    case bcCodeCodabar: p = EncodeCodabar(in); break;
    case bcCodeEAN8: p = EncodeEan8(in); break;
    case bcCodeEAN13: p = EncodeEan13(in); break;
    case bcCodeUPC_A: p = EncodeUpcA(in); break;
    case bcCodeUPC_E0: p = EncodeUpcE0(in); break;
    case bcCodeUPC_E1: p = EncodeUpcE1(in); break;
    case bcCodeUPC_Supp2: p = EncodeUpcSupp2(in); break;
    case bcCodeUPC_Supp5: p = EncodeUpcSupp5(in); break;
    default: break;  // the libzint types are encoded above
    }
    return QString::fromLatin1(p.data(), qsizetype(p.size()));
}

long long TKelBarcode::PatternWidth(const QString& pattern, bool* hasShortBars) const
{
    long long sum = 0;
    bool shortBars = false;
    for (QChar c : pattern) {
        int w = 0;
        TElementKind kind = ekSpace;
        DecodeElement(c, w, kind);
        sum += w;
        shortBars = shortBars || kind == ekShortBar;
    }
    if (hasShortBars)
        *hasShortBars = shortBars;
    return sum;
}

SymbolGeometry TKelBarcode::BuildGeometry()
{
    SymbolGeometry g;
    if (!IsLibZintType(FTyp)) {
        const QString pattern = BuildPattern();
        g.height = std::max(FHeight, 0);
        g.elements.reserve(size_t(pattern.size()));
        for (QChar ch : pattern) {
            int w = 0;
            TElementKind kind = ekSpace;
            DecodeElement(ch, w, kind);
            // A short bar stands on the baseline.
            const long long top = kind == ekShortBar ? g.height - g.height * 2 / 5 : 0;
            g.elements.push_back({g.width, g.width + w, top, g.height, kind != ekSpace});
            g.shortBars = g.shortBars || kind == ekShortBar;
            g.width += w;
        }
        g.text = FText;
        return g;
    }

    const libzint::Symbol& symbol = LibZintSymbol();
    const long long modul = FModul;
    g.width = symbol.width * modul;
    g.text = symbol.humanReadable;
    g.textBeside = !symbol.rowHeights.empty();
    g.gap = int(std::max(1, QuietZoneModules(FTyp)) * modul);
    // Row edges at whole dots: each row ends where its cumulated height in modules does.
    double modules = 0;
    long long y = 0;
    for (size_t r = 0; r < symbol.rows.size(); ++r) {
        long long bottom = std::max(FHeight, 0);
        if (!symbol.rowHeights.empty()) {
            modules += symbol.rowHeights[r];
            bottom = roundHalfEven(modules * double(modul));
        }
        const std::string& row = symbol.rows[r];
        for (size_t x = 0; x < row.size();) {
            size_t end = x;
            while (end < row.size() && row[end] == row[x])
                ++end;
            g.elements.push_back({(long long)x * modul, (long long)end * modul, y, bottom, row[x] == '1'});
            x = end;
        }
        y = bottom;
    }
    g.height = y;
    return g;
}

int TKelBarcode::Width()
{
    const long long sum = IsLibZintType(FTyp) ? (long long)LibZintSymbol().width * FModul
                                              : PatternWidth(BuildPattern());
    if (sum > INT_MAX)
        throw Error(withClassName(": symbol too wide (%1 dots)").arg(sum));
    return int(sum);
}

void TKelBarcode::setWidth(int v)
{
    const int w = Width();
    if (w > 0) {
        const long long m = (long long)FModul * v / w;
        if (m >= 1 && m <= 49)
            setModul(int(m));
    }
}

namespace encoders {

Pattern WidthsToElements(std::string_view counts)
{
    Pattern out(counts.size(), '0');
    for (size_t i = 0; i < counts.size(); ++i) {
        const int w = counts[i] - '1';  // 0..3
        out[i] = char((i % 2 == 0 ? '5' : '0') + w);
    }
    return out;
}

QString PadLeftZeros(const QString& text, int n)
{
    if (text.size() >= n)
        return text;
    return QString(n - text.size(), QLatin1Char('0')) + text;
}

QString ApplyCheckMethod(TCheckSumMethod method, const QString& text)
{
    return method == csmModulo10 ? AppendMod10CheckDigit(text) : text;
}

int DigitSum(unsigned long long n)
{
    int s = 0;
    for (; n > 0; n /= 10)
        s += int(n % 10);
    return s;
}

void raiseUnencodable(const char* symbology, const QString& text, qsizetype index)
{
    // Name the whole character (both halves of a surrogate pair) and count positions in
    // characters, as the user sees them.
    QString shown = text.mid(index, 1);
    if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        shown = text.mid(index, 2);
    const uint code = shown.toUcs4().value(0);
    const qsizetype position = text.left(index).toUcs4().size() + 1;
    const QString what = code > 32 && code != 127 && QChar::isPrint(code)
                             ? QStringLiteral("the character \"%1\"").arg(shown)
                             : QStringLiteral("the character with code %1").arg(code);
    throw Error(withClassName(": %1 cannot encode %2 at position %3")
                    .arg(QLatin1String(symbology), what)
                    .arg(position));
}

void raise(const QString& message)
{
    throw Error(withClassName(": ") + message);
}

} // namespace encoders

} // namespace ostrilo
