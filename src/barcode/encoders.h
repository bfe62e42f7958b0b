#pragma once
// The symbology encoders of Barcode and the helpers they share. Internal to the barcode
// layer: the component calls them from buildPattern; tests may call them directly.
//
// Every encoder returns a pattern in the element alphabet: "0".."3" spaces, "5".."8" bars and
// "A".."D" short bars, each naming one of the four element widths (narrow, wide, 1.5 x wide,
// 2 x wide). Tables written in module counts ("1".."4", bar first) go through
// widthsToElements.
#include "barcode/barcode.h"

#include <QString>
#include <string>
#include <string_view>

namespace ostrilo::encoders {

using Pattern = std::string;

// What an encoder reads from the component, and the two fields it may rewrite.
struct Input {
    QString& text;            // m_text; some encoders store a normalised form back
    Symbology typ;
    bool checksum;            // m_checksum
    ChecksumMethod method;   // m_checksumMethod
    bool& checkDigitAdded;    // m_text ends with a check digit the component appended itself
};

// 2 of 5 family (enc_2of5.cpp).
Pattern encodeInterleaved25(Input& in);
Pattern encodeIndustrial25(Input& in);
Pattern encodeMatrix25(Input& in);
// Code 39 and its full-ASCII form (enc_code39.cpp).
Pattern encodeCode39(Input& in);
Pattern encodeCode39FullAscii(Input& in);
// The one or two Code 39 characters that spell the ASCII character `c` (0..127) in full ASCII.
const char* code39FullAsciiSpelling(char16_t c);
// Code 93 and its full-ASCII form (enc_code93.cpp).
Pattern encodeCode93(Input& in);
Pattern encodeCode93FullAscii(Input& in);
// MSI, PostNet, Codabar (enc_msi.cpp, enc_postnet.cpp, enc_codabar.cpp).
Pattern encodeMsi(Input& in);
Pattern encodePostNet(Input& in);
Pattern encodeCodabar(Input& in);
// Code 128 and EAN-128 in the three start sets (enc_code128.cpp).
Pattern encodeCode128(Input& in);
// EAN and UPC (enc_ean_upc.cpp).
Pattern encodeEan8(Input& in);
Pattern encodeEan13(Input& in);
Pattern encodeUpcA(Input& in);
Pattern encodeUpcE0(Input& in);
Pattern encodeUpcE1(Input& in);
Pattern encodeUpcSupp2(Input& in);
Pattern encodeUpcSupp5(Input& in);

// True when every row of a constant table has a string of `length` characters (taken from
// the row by `get`): lets the tables be checked at compile time.
template <class Row, size_t N, class Get>
constexpr bool rowsHaveLength(const Row (&rows)[N], Get get, size_t length)
{
    for (const Row& r : rows)
        if (std::char_traits<char>::length(get(r)) != length)
            return false;
    return true;
}
constexpr auto itself = [](const char* s) { return s; };

// Module counts "1".."4", bar first and alternating, to elements: odd positions (1-based)
// become bars "5".."8", even positions spaces "0".."3".
Pattern widthsToElements(std::string_view counts);

// `text` preceded by as many "0" as it falls short of `n` characters; never shortened.
QString padLeftZeros(const QString& text, int n);

// `text` with the check digit of `method` appended (ChecksumMethod::Modulo10), or unchanged (ChecksumMethod::None).
QString applyCheckMethod(ChecksumMethod method, const QString& text);

// Sum of the decimal digits of a non-negative number (0 for 0).
int digitSum(unsigned long long n);

// Raises the error for a character that `symbology` cannot encode, naming the character and
// its 1-based position in `text`.
[[noreturn]] void raiseUnencodable(const char* symbology, const QString& text, qsizetype index);

// Raises "Barcode: <message>".
[[noreturn]] void raise(const QString& message);

} // namespace ostrilo::encoders
