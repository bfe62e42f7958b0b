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

#include <QCoreApplication>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Barcode)
};

constexpr SymbologyInfo kOwnEncoderTable[kOwnEncoderTypeCount] = {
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
constexpr ByType<T> withLibZintRows(const T (&own)[kOwnEncoderTypeCount], F fromRow)
{
    ByType<T> all{};
    for (int i = 0; i < kOwnEncoderTypeCount; ++i)
        all[size_t(i)] = own[i];
    for (const libzint::Row& r : libzint::kRows)
        all[size_t(r.typ)] = fromRow(r);
    return all;
}

} // namespace

// A libzint type has one name, shown in the list and as the symbology name; the digit-only
// ones (GS1 DataBar with a GTIN) are trimmed and checked like the 23.
constexpr ByType<SymbologyInfo> SymbologyTable =
    withLibZintRows(kOwnEncoderTable, [](const libzint::Row& r) {
        return SymbologyInfo{r.name, r.input == libzint::Input::Digits};
    });

constexpr ByType<const char*> SymbologyListItems =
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

Barcode::Barcode() = default;
Barcode::~Barcode() = default;

void Barcode::Assign(const Barcode& source)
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

void Barcode::NotifyChange()
{
    if (OnChange)
        OnChange(this);
}

void Barcode::setHeight(int v) { if (storeChanged(m_height, v)) NotifyChange(); }
void Barcode::setTop(int v) { if (storeChanged(m_top, v)) NotifyChange(); }
void Barcode::setLeft(int v) { if (storeChanged(m_left, v)) NotifyChange(); }
void Barcode::setRatio(double v) { if (storeChanged(m_ratio, v)) NotifyChange(); }
void Barcode::setTyp(Symbology v) { if (storeChanged(m_symbology, v)) NotifyChange(); }
void Barcode::setChecksum(bool v) { if (storeChanged(m_checksum, v)) NotifyChange(); }
void Barcode::setAngle(double v) { if (storeChanged(m_angle, v)) NotifyChange(); }
void Barcode::setShowText(TextShown v) { if (storeChanged(m_textShown, v)) NotifyChange(); }
void Barcode::setShowTextPosition(TextPosition v)
{
    if (storeChanged(m_textPosition, v))
        NotifyChange();
}

void Barcode::setText(const QString& v)
{
    if (m_text == v)
        return;
    m_text = v;
    m_checkDigitAdded = false;
    NotifyChange();
}

void Barcode::setModul(int v)
{
    if (v < 1 || v > 49)
        return;
    m_module = v;
    NotifyChange();
}

void Barcode::setOptions(const QMap<QString, QString>& v)
{
    if (storeChanged(m_options, v))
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

void Barcode::setShowTextFont(const QFont& f)
{
    m_textFont = cappedFont(f);
    NotifyChange();
}

QString Barcode::SymbologyName() const
{
    return int(m_symbology) < kBarcodeTypeCount ? QString::fromLatin1(SymbologyTable[m_symbology].Name) : QString();
}

QString Barcode::ApplyCheckMethod(const QString& text) const
{
    return encoders::ApplyCheckMethod(m_checksumMethod, text);
}

void Barcode::ComputeElementWidths()
{
    const double floor = int(m_symbology) < kOwnEncoderTypeCount ? kRatioFloor[size_t(m_symbology)] : 0.0;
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
    modules[0] = m_module;
    modules[1] = roundHalfEven(wide);
    modules[2] = modules[1] * 3 / 2;
    modules[3] = modules[1] * 2;
}

void Barcode::DecodeElement(QChar c, int& width, ElementKind& kind) const
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'3') {
        width = modules[u - u'0'];
        kind = ElementKind::Space;
    } else if (u >= u'5' && u <= u'8') {
        width = modules[u - u'5'];
        kind = ElementKind::Bar;
    } else if (u >= u'A' && u <= u'D') {
        width = modules[u - u'A'];
        kind = ElementKind::ShortBar;
    } else {
        throw Error(withClassName(": internal Error"));
    }
}

void Barcode::TrimNumericText()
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

const libzint::Symbol& Barcode::LibZintSymbol()
{
    TrimNumericText();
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

QString Barcode::BuildPattern()
{
    if (isLibZintType(m_symbology)) {
        const libzint::Symbol& symbol = LibZintSymbol();
        QString rows;
        for (const std::string& row : symbol.rows)
            rows += QString::fromLatin1(row.data(), qsizetype(row.size())) + QLatin1Char('\n');
        rows.chop(1);
        return rows;
    }
    ComputeElementWidths();
    if (int(m_symbology) >= kBarcodeTypeCount)
        throw Error(withClassName(": wrong BarcodeType"));
    TrimNumericText();

    using namespace encoders;
    Input in{m_text, m_symbology, m_checksum, m_checksumMethod, m_checkDigitAdded};
    Pattern p;
    switch (m_symbology) {
    case Symbology::Interleaved2of5: p = encodeInterleaved25(in); break;
    case Symbology::Industrial2of5: p = encodeIndustrial25(in); break;
    case Symbology::Matrix2of5: p = encodeMatrix25(in); break;
    case Symbology::Code39: p = encodeCode39(in); break;
    case Symbology::Code39Extended: p = encodeCode39FullAscii(in); break;
    case Symbology::Code128A:
    case Symbology::Code128B:
    case Symbology::Code128C:
    case Symbology::EAN128A:
    case Symbology::EAN128B:
    case Symbology::EAN128C: p = encodeCode128(in); break;
    case Symbology::Code93: p = encodeCode93(in); break;
    case Symbology::Code93Extended: p = encodeCode93FullAscii(in); break;
    case Symbology::MSI: p = encodeMsi(in); break;
    case Symbology::PostNet: p = encodePostNet(in); break;
    case Symbology::Codabar: p = encodeCodabar(in); break;
    case Symbology::EAN8: p = encodeEan8(in); break;
    case Symbology::EAN13: p = encodeEan13(in); break;
    case Symbology::UPCA: p = encodeUpcA(in); break;
    case Symbology::UPCE0: p = encodeUpcE0(in); break;
    case Symbology::UPCE1: p = encodeUpcE1(in); break;
    case Symbology::UPCSupp2: p = encodeUpcSupp2(in); break;
    case Symbology::UPCSupp5: p = encodeUpcSupp5(in); break;
    default: break;  // the libzint types are encoded above
    }
    return QString::fromLatin1(p.data(), qsizetype(p.size()));
}

long long Barcode::PatternWidth(const QString& pattern, bool* hasShortBars) const
{
    long long sum = 0;
    bool shortBars = false;
    for (QChar c : pattern) {
        int w = 0;
        ElementKind kind = ElementKind::Space;
        DecodeElement(c, w, kind);
        sum += w;
        shortBars = shortBars || kind == ElementKind::ShortBar;
    }
    if (hasShortBars)
        *hasShortBars = shortBars;
    return sum;
}

SymbolGeometry Barcode::BuildGeometry()
{
    SymbolGeometry g;
    if (!isLibZintType(m_symbology)) {
        const QString pattern = BuildPattern();
        g.height = std::max(m_height, 0);
        g.elements.reserve(size_t(pattern.size()));
        for (QChar ch : pattern) {
            int w = 0;
            ElementKind kind = ElementKind::Space;
            DecodeElement(ch, w, kind);
            // A short bar stands on the baseline.
            const long long top = kind == ElementKind::ShortBar ? g.height - g.height * 2 / 5 : 0;
            g.elements.push_back({g.width, g.width + w, top, g.height, kind != ElementKind::Space});
            g.shortBars = g.shortBars || kind == ElementKind::ShortBar;
            g.width += w;
        }
        g.text = m_text;
        return g;
    }

    const libzint::Symbol& symbol = LibZintSymbol();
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

int Barcode::Width()
{
    const long long sum = isLibZintType(m_symbology) ? (long long)LibZintSymbol().width * m_module
                                              : PatternWidth(BuildPattern());
    if (sum > INT_MAX)
        throw Error(Say::tr("Barcode: symbol too wide (%1 dots)").arg(sum));
    return int(sum);
}

void Barcode::setWidth(int v)
{
    const int w = Width();
    if (w > 0) {
        const long long m = (long long)m_module * v / w;
        if (m >= 1 && m <= 49)
            setModul(int(m));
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

QString ApplyCheckMethod(ChecksumMethod method, const QString& text)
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
