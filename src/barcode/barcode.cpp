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
#include <iterator>

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

// The types with encoders of our own, one row each in the order of Symbology: the symbology
// name (shown by TextShown::Type) and whether the text is digits only, the text of the window's
// list, the encoder (the Code 128 family share one, which reads the start set from the type),
// and the lowest ratio of wide to narrow elements the type is held to (its highest is
// kRatioCeiling; 0: the ratio is not held).
struct OwnType {
    Symbology typ;
    SymbologyInfo info;
    const char* item;
    encoders::Pattern (*encode)(encoders::Input&);
    double ratioFloor;
};
constexpr OwnType kOwnTypes[] = {
    {Symbology::Interleaved2of5, {"2_5_interleaved", true}, "Interleaved 2 of 5", encoders::encodeInterleaved25, 2.0},
    {Symbology::Industrial2of5, {"2_5_industrial", true}, "Industrial 2 of 5", encoders::encodeIndustrial25, 2.0},
    {Symbology::Matrix2of5, {"2_5_matrix", true}, "Matrix 2 of 5", encoders::encodeMatrix25, 2.25},
    {Symbology::Code39, {"Code39", false}, "Code 39", encoders::encodeCode39, 2.0},
    {Symbology::Code39Extended, {"Code39 Extended", false}, "Code 39 Extended", encoders::encodeCode39FullAscii, 2.0},
    {Symbology::Code128A, {"Code128A", false}, "Code 128A", encoders::encodeCode128, 0},
    {Symbology::Code128B, {"Code128B", false}, "Code 128B", encoders::encodeCode128, 0},
    {Symbology::Code128C, {"Code128C", true}, "Code 128C", encoders::encodeCode128, 0},
    {Symbology::Code93, {"Code93", false}, "Code 93", encoders::encodeCode93, 0},
    {Symbology::Code93Extended, {"Code93 Extended", false}, "Code 93 Extended", encoders::encodeCode93FullAscii, 0},
    {Symbology::MSI, {"MSI", true}, "MSI", encoders::encodeMsi, 0},
    {Symbology::PostNet, {"PostNet", true}, "PostNet", encoders::encodePostNet, 0},
    {Symbology::Codabar, {"Codebar", false}, "Codebar", encoders::encodeCodabar, 2.0},
    {Symbology::EAN8, {"EAN8", true}, "EAN-8", encoders::encodeEan8, 2.0},
    {Symbology::EAN13, {"EAN13", true}, "EAN-13", encoders::encodeEan13, 2.0},
    {Symbology::UPCA, {"UPC_A", true}, "UPC-A", encoders::encodeUpcA, 2.0},
    {Symbology::UPCE0, {"UPC_E0", true}, "UPC-E0", encoders::encodeUpcE0, 2.0},
    {Symbology::UPCE1, {"UPC_E1", true}, "UPC-E1", encoders::encodeUpcE1, 2.0},
    {Symbology::UPCSupp2, {"UPC Supp2", true}, "UPC Supp2", encoders::encodeUpcSupp2, 2.0},
    {Symbology::UPCSupp5, {"UPC Supp5", true}, "UPC Supp5", encoders::encodeUpcSupp5, 2.0},
    {Symbology::EAN128A, {"EAN128A", false}, "EAN-128A", encoders::encodeCode128, 0},
    {Symbology::EAN128B, {"EAN128B", false}, "EAN-128B", encoders::encodeCode128, 0},
    {Symbology::EAN128C, {"EAN128C", true}, "EAN-128C", encoders::encodeCode128, 0},
};
static_assert(std::size(kOwnTypes) == kOwnEncoderTypeCount);

constexpr bool ownTypesInOrder()
{
    for (size_t i = 0; i < std::size(kOwnTypes); ++i)
        if (int(kOwnTypes[i].typ) != int(i))
            return false;
    return true;
}
static_assert(ownTypesInOrder());

// One entry per type: `fromOwn` of each of our own types' rows, then `fromRow` of each libzint
// type's row.
template <class T, class Own, class Zint>
constexpr ByType<T> byType(Own fromOwn, Zint fromRow)
{
    ByType<T> all{};
    for (const OwnType& o : kOwnTypes)
        all[size_t(o.typ)] = fromOwn(o);
    for (const libzint::Row& r : libzint::kRows)
        all[size_t(r.typ)] = fromRow(r);
    return all;
}

} // namespace

// A libzint type has one name, shown in the list and as the symbology name; the digit-only
// ones (GS1 DataBar with a GTIN) are trimmed and checked like the 23.
constexpr ByType<SymbologyInfo> SymbologyTable = byType<SymbologyInfo>(
    [](const OwnType& o) { return o.info; },
    [](const libzint::Row& r) { return SymbologyInfo{r.name, r.input == libzint::Input::Digits}; });

constexpr ByType<const char*> SymbologyListItems =
    byType<const char*>([](const OwnType& o) { return o.item; }, [](const libzint::Row& r) { return r.name; });

namespace {

// Messages of the component start with what the user knows it as, not with the class's name.
constexpr const char* kClassName = "Barcode";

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

Barcode::Barcode() = default;
Barcode::~Barcode() = default;

void Barcode::assign(const Barcode& source)
{
    if (&source == this)
        return;
    m_height = source.m_height;
    m_text = source.m_text;
    m_checkDigitAdded = source.m_checkDigitAdded;
    m_top = source.m_top;
    m_left = source.m_left;
    m_module = source.m_module;
    m_ratio = source.m_ratio;
    m_symbology = source.m_symbology;
    m_checksum = source.m_checksum;
    m_textShown = source.m_textShown;
    m_textPosition = source.m_textPosition;
    m_angle = source.m_angle;
    m_color = source.m_color;
    m_barColor = source.m_barColor;
    m_checksumMethod = source.m_checksumMethod;
    m_options = source.m_options;
    OnChange = source.OnChange;
}

void Barcode::notifyChange()
{
    if (OnChange)
        OnChange(this);
}

void Barcode::setHeight(int v) { if (storeChanged(m_height, v)) notifyChange(); }
void Barcode::setTop(int v) { if (storeChanged(m_top, v)) notifyChange(); }
void Barcode::setLeft(int v) { if (storeChanged(m_left, v)) notifyChange(); }
void Barcode::setRatio(double v) { if (storeChanged(m_ratio, v)) notifyChange(); }
void Barcode::setSymbology(Symbology v) { if (storeChanged(m_symbology, v)) notifyChange(); }
void Barcode::setChecksum(bool v) { if (storeChanged(m_checksum, v)) notifyChange(); }
void Barcode::setAngle(double v) { if (storeChanged(m_angle, v)) notifyChange(); }
void Barcode::setShowText(TextShown v) { if (storeChanged(m_textShown, v)) notifyChange(); }
void Barcode::setShowTextPosition(TextPosition v)
{
    if (storeChanged(m_textPosition, v))
        notifyChange();
}

void Barcode::setText(const QString& v)
{
    if (m_text == v)
        return;
    m_text = v;
    m_checkDigitAdded = false;
    notifyChange();
}

void Barcode::setModuleWidth(int v)
{
    if (v < 1 || v > 49)
        return;
    m_module = v;
    notifyChange();
}

void Barcode::setOptions(const QMap<QString, QString>& v)
{
    if (storeChanged(m_options, v))
        notifyChange();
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

void Barcode::setShowTextFont(const QFont& f)
{
    m_textFont = cappedFont(f);
    notifyChange();
}

QString Barcode::symbologyName() const
{
    return int(m_symbology) < kBarcodeTypeCount ? QString::fromLatin1(SymbologyTable[m_symbology].Name) : QString();
}

QString Barcode::applyCheckMethod(const QString& text) const
{
    return encoders::applyCheckMethod(m_checksumMethod, text);
}

void Barcode::computeElementWidths()
{
    const double floor = int(m_symbology) < kOwnEncoderTypeCount ? kOwnTypes[size_t(m_symbology)].ratioFloor : 0.0;
    if (floor > 0) {
        if (!(m_ratio >= floor))
            setRatio(floor);
        if (m_ratio > kRatioCeiling)
            setRatio(kRatioCeiling);
    }
    // A ratio that is not held can be anything; one that gives no usable wide element (not a
    // number, not positive, or wider than any page) cannot be drawn.
    const double wide = double(m_module) * m_ratio;
    if (!(wide >= 0.5) || wide > double(kMaxElementWidth))
        throw Error(withClassName(": Ratio out of range (%1)").arg(m_ratio));
    m_elementWidths[0] = m_module;
    m_elementWidths[1] = roundHalfEven(wide);
    m_elementWidths[2] = m_elementWidths[1] * 3 / 2;
    m_elementWidths[3] = m_elementWidths[1] * 2;
}

void Barcode::decodeElement(QChar c, int& width, ElementKind& kind) const
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'3') {
        width = m_elementWidths[u - u'0'];
        kind = ElementKind::Space;
    } else if (u >= u'5' && u <= u'8') {
        width = m_elementWidths[u - u'5'];
        kind = ElementKind::Bar;
    } else if (u >= u'A' && u <= u'D') {
        width = m_elementWidths[u - u'A'];
        kind = ElementKind::ShortBar;
    } else {
        throw Error(withClassName(": internal Error"));
    }
}

void Barcode::trimNumericText()
{
    if (!SymbologyTable[m_symbology].num)
        return;
    // Blanks and control characters around the digits go; the trimmed text stays.
    qsizetype first = 0, last = m_text.size();
    while (first < last && m_text[first].unicode() <= 32)
        ++first;
    while (last > first && m_text[last - 1].unicode() <= 32)
        --last;
    if (first > 0 || last < m_text.size())
        m_text = m_text.mid(first, last - first);
    for (QChar c : std::as_const(m_text))
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Error(Say::tr("Barcode must be numeric"));
}

const libzint::Symbol& Barcode::libZintSymbol()
{
    trimNumericText();
    // Size queries and the drawing ask for the same symbol several times in a row.
    QString key = QStringLiteral("%1:%2:").arg(int(m_symbology)).arg(m_text.size()) + m_text;
    for (auto it = m_options.cbegin(); it != m_options.cend(); ++it)
        key += QStringLiteral("\n%1:%2:").arg(it.key().size()).arg(it.value().size()) + it.key() + it.value();
    if (!m_zintSymbol || key != m_zintKey) {
        m_zintSymbol.reset();
        m_zintSymbol = std::make_shared<const libzint::Symbol>(libzint::encode(m_symbology, m_text, m_options));
        m_zintKey = key;
    }
    return *m_zintSymbol;
}

QString Barcode::buildPattern()
{
    if (isLibZintType(m_symbology)) {
        const libzint::Symbol& symbol = libZintSymbol();
        QString rows;
        for (const std::string& row : symbol.rows)
            rows += QString::fromLatin1(row.data(), qsizetype(row.size())) + QLatin1Char('\n');
        rows.chop(1);
        return rows;
    }
    computeElementWidths();
    if (int(m_symbology) >= kBarcodeTypeCount)
        throw Error(withClassName(": wrong BarcodeType"));
    trimNumericText();

    using namespace encoders;
    Input in{m_text, m_symbology, m_checksum, m_checksumMethod, m_checkDigitAdded};
    const Pattern p = kOwnTypes[size_t(m_symbology)].encode(in);
    return QString::fromLatin1(p.data(), qsizetype(p.size()));
}

long long Barcode::patternWidth(const QString& pattern, bool* hasShortBars) const
{
    long long sum = 0;
    bool shortBars = false;
    for (QChar c : pattern) {
        int w = 0;
        ElementKind kind = ElementKind::Space;
        decodeElement(c, w, kind);
        sum += w;
        shortBars = shortBars || kind == ElementKind::ShortBar;
    }
    if (hasShortBars)
        *hasShortBars = shortBars;
    return sum;
}

SymbolGeometry Barcode::buildGeometry()
{
    SymbolGeometry g;
    if (!isLibZintType(m_symbology)) {
        const QString pattern = buildPattern();
        g.height = std::max(m_height, 0);
        g.elements.reserve(size_t(pattern.size()));
        for (QChar ch : pattern) {
            int w = 0;
            ElementKind kind = ElementKind::Space;
            decodeElement(ch, w, kind);
            // A short bar stands on the baseline.
            const long long top = kind == ElementKind::ShortBar ? g.height - g.height * 2 / 5 : 0;
            g.elements.push_back({g.width, g.width + w, top, g.height, kind != ElementKind::Space});
            g.shortBars = g.shortBars || kind == ElementKind::ShortBar;
            g.width += w;
        }
        g.text = m_text;
        return g;
    }

    const libzint::Symbol& symbol = libZintSymbol();
    const long long modul = m_module;
    g.width = symbol.width * modul;
    g.text = symbol.humanReadable;
    g.textBeside = !symbol.rowHeights.empty();
    g.gap = int(std::max(1, quietZoneModules(m_symbology)) * modul);
    // Row edges at whole dots: each row ends where its cumulated height in modules does.
    double modules = 0;
    long long y = 0;
    for (size_t r = 0; r < symbol.rows.size(); ++r) {
        long long bottom = std::max(m_height, 0);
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

int Barcode::width()
{
    const long long sum = isLibZintType(m_symbology) ? (long long)libZintSymbol().width * m_module
                                              : patternWidth(buildPattern());
    if (sum > INT_MAX)
        throw Error(Say::tr("Barcode: symbol too wide (%1 dots)").arg(sum));
    return int(sum);
}

void Barcode::setWidth(int v)
{
    const int w = width();
    if (w > 0) {
        const long long m = (long long)m_module * v / w;
        if (m >= 1 && m <= 49)
            setModuleWidth(int(m));
    }
}

namespace encoders {

Pattern widthsToElements(std::string_view counts)
{
    Pattern out(counts.size(), '0');
    for (size_t i = 0; i < counts.size(); ++i) {
        const int w = counts[i] - '1';  // 0..3
        out[i] = char((i % 2 == 0 ? '5' : '0') + w);
    }
    return out;
}

QString padLeftZeros(const QString& text, int n)
{
    if (text.size() >= n)
        return text;
    return QString(n - text.size(), QLatin1Char('0')) + text;
}

QString applyCheckMethod(ChecksumMethod method, const QString& text)
{
    return method == ChecksumMethod::Modulo10 ? appendMod10CheckDigit(text) : text;
}

int digitSum(unsigned long long n)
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
    const bool printable = code > 32 && code != 127 && QChar::isPrint(code);
    throw Error((printable ? Say::tr("Barcode: %1 cannot encode the character \"%2\" at position %3")
                           : Say::tr("Barcode: %1 cannot encode the character with code %2 at position %3"))
                    .arg(QLatin1String(symbology), printable ? shown : QString::number(code), QString::number(position)));
}

void raise(const QString& message)
{
    throw Error(Say::tr("Barcode: %1").arg(message));
}

} // namespace encoders

} // namespace ostrilo
