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

// Value captions are what the window's option list shows, so each says what it sets; the window
// shows them and the options' captions in the user's language (context "Symbology").
inline constexpr OptionChoice kQrEcc[] = {
    {"L", "ECC L (7 %)"}, {"M", "ECC M (15 %)"}, {"Q", "ECC Q (25 %)"}, {"H", "ECC H (30 %)"}};
inline constexpr int kQrEccZint[] = {1, 2, 3, 4};
inline constexpr OptionChoice kAztecEcc[] = {
    {"10", "ECC 10 %"}, {"23", "ECC 23 %"}, {"36", "ECC 36 %"}, {"50", "ECC 50 %"}};
inline constexpr int kAztecEccZint[] = {1, 2, 3, 4};
inline constexpr OptionChoice kDmShape[] = {
    {"square", QT_TRANSLATE_NOOP("Symbology", "Square")},
    {"rectangle", QT_TRANSLATE_NOOP("Symbology", "Rectangle")},
    {"any", QT_TRANSLATE_NOOP("Symbology", "Smallest shape")}};
inline constexpr int kDmShapeZint[] = {DM_SQUARE, 0, 0};
inline constexpr OptionChoice kPdfColumns[] = {
    {"auto", QT_TRANSLATE_NOOP("Symbology", "Columns: auto")},
    {"1", QT_TRANSLATE_NOOP("Symbology", "1 column")},
    {"2", QT_TRANSLATE_NOOP("Symbology", "2 columns")},
    {"3", QT_TRANSLATE_NOOP("Symbology", "3 columns")},
    {"4", QT_TRANSLATE_NOOP("Symbology", "4 columns")},
    {"5", QT_TRANSLATE_NOOP("Symbology", "5 columns")},
    {"6", QT_TRANSLATE_NOOP("Symbology", "6 columns")},
    {"7", QT_TRANSLATE_NOOP("Symbology", "7 columns")},
    {"8", QT_TRANSLATE_NOOP("Symbology", "8 columns")},
    {"9", QT_TRANSLATE_NOOP("Symbology", "9 columns")},
    {"10", QT_TRANSLATE_NOOP("Symbology", "10 columns")},
    {"11", QT_TRANSLATE_NOOP("Symbology", "11 columns")},
    {"12", QT_TRANSLATE_NOOP("Symbology", "12 columns")},
    {"13", QT_TRANSLATE_NOOP("Symbology", "13 columns")},
    {"14", QT_TRANSLATE_NOOP("Symbology", "14 columns")},
    {"15", QT_TRANSLATE_NOOP("Symbology", "15 columns")},
    {"16", QT_TRANSLATE_NOOP("Symbology", "16 columns")},
    {"17", QT_TRANSLATE_NOOP("Symbology", "17 columns")},
    {"18", QT_TRANSLATE_NOOP("Symbology", "18 columns")},
    {"19", QT_TRANSLATE_NOOP("Symbology", "19 columns")},
    {"20", QT_TRANSLATE_NOOP("Symbology", "20 columns")},
    {"21", QT_TRANSLATE_NOOP("Symbology", "21 columns")},
    {"22", QT_TRANSLATE_NOOP("Symbology", "22 columns")},
    {"23", QT_TRANSLATE_NOOP("Symbology", "23 columns")},
    {"24", QT_TRANSLATE_NOOP("Symbology", "24 columns")},
    {"25", QT_TRANSLATE_NOOP("Symbology", "25 columns")},
    {"26", QT_TRANSLATE_NOOP("Symbology", "26 columns")},
    {"27", QT_TRANSLATE_NOOP("Symbology", "27 columns")},
    {"28", QT_TRANSLATE_NOOP("Symbology", "28 columns")},
    {"29", QT_TRANSLATE_NOOP("Symbology", "29 columns")},
    {"30", QT_TRANSLATE_NOOP("Symbology", "30 columns")}};
inline constexpr int kPdfColumnsZint[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                          11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                          22, 23, 24, 25, 26, 27, 28, 29, 30};
static_assert(std::size(kPdfColumns) == std::size(kPdfColumnsZint));
// MicroPDF417 has 1 to 4 columns: the first five values of PDF417's.
inline constexpr std::span<const OptionChoice> kMicroPdfColumns(kPdfColumns, 5);

// A QR Code that carries a GS1 Digital Link address has it checked (gs1_digital_link.h).
inline constexpr OptionChoice kDigitalLink[] = {
    {"off", QT_TRANSLATE_NOOP("Symbology", "Any text")},
    {"on", QT_TRANSLATE_NOOP("Symbology", "GS1 Digital Link, checked")}};
inline constexpr int kDigitalLinkZint[] = {0, 1};
inline constexpr OptionRow kQrOptions[] = {
    {{"ecc", QT_TRANSLATE_NOOP("Symbology", "Error correction"), kQrEcc, 1}, Field::Option1, kQrEccZint},
    {{"gs1-digital-link", QT_TRANSLATE_NOOP("Symbology", "GS1 Digital Link"), kDigitalLink, 0}, Field::Check, kDigitalLinkZint}};
inline constexpr OptionRow kMicroQrOptions[] = {
    {{"ecc", QT_TRANSLATE_NOOP("Symbology", "Error correction"), std::span(kQrEcc, 3), 0}, Field::Option1, kQrEccZint}};
inline constexpr OptionRow kDmOptions[] = {
    {{"shape", QT_TRANSLATE_NOOP("Symbology", "Shape"), kDmShape, 0}, Field::DataMatrixShape, kDmShapeZint}};
inline constexpr OptionRow kPdfOptions[] = {
    {{"columns", QT_TRANSLATE_NOOP("Symbology", "Columns"), kPdfColumns, 0}, Field::Option2, kPdfColumnsZint}};
inline constexpr OptionRow kMicroPdfOptions[] = {
    {{"columns", QT_TRANSLATE_NOOP("Symbology", "Columns"), kMicroPdfColumns, 0}, Field::Option2, kPdfColumnsZint}};
inline constexpr OptionRow kAztecOptions[] = {
    {{"ecc", QT_TRANSLATE_NOOP("Symbology", "Error correction"), kAztecEcc, 1}, Field::Option1, kAztecEccZint}};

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
