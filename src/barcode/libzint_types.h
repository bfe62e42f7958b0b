#pragma once
// The types encoded by libzint, one row each, in the order the symbology list shows them after
// the 23 with encoders of our own. Internal to the barcode layer: the symbology tables, the
// options and the encoder derive from these rows.
#include "barcode/symbology.h"

#include <array>
#include <zint.h>

namespace ostrilo::libzint {

// How a symbol stands on the label.
enum class Shape : uint8_t {
    Linear,   // one row of bars as tall as the bar height
    Stacked,  // rows of bars whose heights follow from the module size (DataBar Stacked, PDF417)
    Matrix,   // square modules (QR Code, Data Matrix, Aztec)
};

// Which libzint field an option sets. Data Matrix's shape is special: "rectangle" tries the
// rectangular sizes in turn (libzint only has a "square only" switch).
// Check: no libzint field, the text is checked before it is encoded.
enum class Field : uint8_t { Option1, Option2, Option3, DataMatrixShape, Check };

struct OptionRow {
    TypeOption option;
    Field field;
    std::span<const int> zintValues;  // one per value of the option
};

// Value captions are what the window's option list shows, so each says what it sets.
inline constexpr OptionChoice kQrEcc[] = {
    {"L", "ECC L (7 %)"}, {"M", "ECC M (15 %)"}, {"Q", "ECC Q (25 %)"}, {"H", "ECC H (30 %)"}};
inline constexpr int kQrEccZint[] = {1, 2, 3, 4};
inline constexpr OptionChoice kAztecEcc[] = {
    {"10", "ECC 10 %"}, {"23", "ECC 23 %"}, {"36", "ECC 36 %"}, {"50", "ECC 50 %"}};
inline constexpr int kAztecEccZint[] = {1, 2, 3, 4};
inline constexpr OptionChoice kDmShape[] = {
    {"square", "Square"}, {"rectangle", "Rectangle"}, {"any", "Smallest shape"}};
inline constexpr int kDmShapeZint[] = {DM_SQUARE, 0, 0};
inline constexpr OptionChoice kPdfColumns[] = {
    {"auto", "Columns: auto"}, {"1", "1 column"}, {"2", "2 columns"}, {"3", "3 columns"},
    {"4", "4 columns"}, {"5", "5 columns"}, {"6", "6 columns"}, {"7", "7 columns"},
    {"8", "8 columns"}, {"9", "9 columns"}, {"10", "10 columns"}, {"11", "11 columns"},
    {"12", "12 columns"}, {"13", "13 columns"}, {"14", "14 columns"}, {"15", "15 columns"},
    {"16", "16 columns"}, {"17", "17 columns"}, {"18", "18 columns"}, {"19", "19 columns"},
    {"20", "20 columns"}, {"21", "21 columns"}, {"22", "22 columns"}, {"23", "23 columns"},
    {"24", "24 columns"}, {"25", "25 columns"}, {"26", "26 columns"}, {"27", "27 columns"},
    {"28", "28 columns"}, {"29", "29 columns"}, {"30", "30 columns"}};
inline constexpr int kPdfColumnsZint[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                          11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                          22, 23, 24, 25, 26, 27, 28, 29, 30};
static_assert(std::size(kPdfColumns) == std::size(kPdfColumnsZint));
// MicroPDF417 has 1 to 4 columns: the first five values of PDF417's.
inline constexpr std::span<const OptionChoice> kMicroPdfColumns(kPdfColumns, 5);

// A QR Code that carries a GS1 Digital Link address has it checked (gs1_digital_link.h).
inline constexpr OptionChoice kDigitalLink[] = {{"off", "Any text"}, {"on", "GS1 Digital Link, checked"}};
inline constexpr int kDigitalLinkZint[] = {0, 1};
inline constexpr OptionRow kQrOptions[] = {
    {{"ecc", "Error correction", kQrEcc, 1}, Field::Option1, kQrEccZint},
    {{"gs1-digital-link", "GS1 Digital Link", kDigitalLink, 0}, Field::Check, kDigitalLinkZint}};
inline constexpr OptionRow kMicroQrOptions[] = {
    {{"ecc", "Error correction", std::span(kQrEcc, 3), 0}, Field::Option1, kQrEccZint}};
inline constexpr OptionRow kDmOptions[] = {
    {{"shape", "Shape", kDmShape, 0}, Field::DataMatrixShape, kDmShapeZint}};
inline constexpr OptionRow kPdfOptions[] = {
    {{"columns", "Columns", kPdfColumns, 0}, Field::Option2, kPdfColumnsZint}};
inline constexpr OptionRow kMicroPdfOptions[] = {
    {{"columns", "Columns", kMicroPdfColumns, 0}, Field::Option2, kPdfColumnsZint}};
inline constexpr OptionRow kAztecOptions[] = {
    {{"ecc", "Error correction", kAztecEcc, 1}, Field::Option1, kAztecEccZint}};

// Input as it is typed: UTF-8 text, or GS1 element strings with the application identifiers
// in brackets, "(01)09501101530003(17)261231".
enum class Input : uint8_t { Text, Gs1, Digits };

struct Row {
    Symbology typ;
    const char* name;  // in the symbology list and as the symbology name
    int symbology;     // libzint's BARCODE_...
    Input input;
    Shape shape;
    int quietZone;     // light modules on every side the standard asks for
    bool eci;          // takes non-ASCII text as UTF-8 with the ECI that says so
    std::span<const OptionRow> options;
};

inline constexpr Row kRows[] = {
    {Symbology::Code128, "Code 128", BARCODE_CODE128, Input::Text, Shape::Linear, 10, false, {}},
    {Symbology::GS1_128, "GS1-128", BARCODE_GS1_128, Input::Gs1, Shape::Linear, 10, false, {}},
    {Symbology::QRCode, "QR Code", BARCODE_QRCODE, Input::Text, Shape::Matrix, 4, true, kQrOptions},
    {Symbology::MicroQRCode, "Micro QR", BARCODE_MICROQR, Input::Text, Shape::Matrix, 2, false, kMicroQrOptions},
    {Symbology::DataMatrix, "Data Matrix", BARCODE_DATAMATRIX, Input::Text, Shape::Matrix, 1, true, kDmOptions},
    {Symbology::GS1DataMatrix, "GS1 Data Matrix", BARCODE_DATAMATRIX, Input::Gs1, Shape::Matrix, 1, false, kDmOptions},
    {Symbology::PDF417, "PDF417", BARCODE_PDF417, Input::Text, Shape::Stacked, 2, true, kPdfOptions},
    {Symbology::MicroPDF417, "MicroPDF417", BARCODE_MICROPDF417, Input::Text, Shape::Stacked, 1, true, kMicroPdfOptions},
    {Symbology::Aztec, "Aztec", BARCODE_AZTEC, Input::Text, Shape::Matrix, 0, true, kAztecOptions},
    {Symbology::DataBar, "GS1 DataBar", BARCODE_DBAR_OMN, Input::Digits, Shape::Linear, 0, false, {}},
    {Symbology::DataBarLimited, "GS1 DataBar Limited", BARCODE_DBAR_LTD, Input::Digits, Shape::Linear, 0, false, {}},
    {Symbology::DataBarExpanded, "GS1 DataBar Expanded", BARCODE_DBAR_EXP, Input::Gs1, Shape::Linear, 0, false, {}},
    {Symbology::DataBarStacked, "GS1 DataBar Stacked", BARCODE_DBAR_STK, Input::Digits, Shape::Stacked, 0, false, {}},
    {Symbology::DataBarStackedOmni, "GS1 DataBar Stacked Omnidirectional", BARCODE_DBAR_OMNSTK, Input::Digits,
     Shape::Stacked, 0, false, {}},
    {Symbology::DataBarExpandedStacked, "GS1 DataBar Expanded Stacked", BARCODE_DBAR_EXPSTK, Input::Gs1,
     Shape::Stacked, 0, false, {}},
};
static_assert(std::size(kRows) == kBarcodeTypeCount - kOwnEncoderTypeCount);

constexpr bool rowsInTypeOrder()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (int(kRows[i].typ) != kOwnEncoderTypeCount + int(i))
            return false;
    return true;
}
static_assert(rowsInTypeOrder());

// The window shows the first option of each type, in place of "Add checksum"; a further one
// (QR Code's gs1-digital-link) is a switch that changes no module, given with --option and kept
// in job files.
constexpr bool furtherOptionsOnlyCheck()
{
    for (const Row& r : kRows)
        for (size_t i = 1; i < r.options.size(); ++i)
            if (r.options[i].field != Field::Check)
                return false;
    return true;
}
static_assert(furtherOptionsOnlyCheck());

// The row of a libzint type.
constexpr const Row& rowOf(Symbology t) { return kRows[int(t) - kOwnEncoderTypeCount]; }

} // namespace ostrilo::libzint
