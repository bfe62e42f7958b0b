#pragma once
// What each barcode type offers beside the settings every type shares: its own options (error
// correction, shape, columns), whether the bar height applies, and how much quiet zone the
// symbology's standard asks for. The types after the 23 with encoders of our own are encoded
// by libzint; their rows live in libzint_types.h and everything here derives from them.
#include "barcode/barcode.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <span>

namespace ostrilo {

// One value an option can take: the text given to --option and stored in job files, and the
// caption shown in the window.
struct OptionChoice {
    const char* value;
    const char* caption;
};

// A setting of one type beside the sheet's, such as the error correction level of QR Code.
struct TypeOption {
    const char* name;     // "ecc", "shape", "columns"
    const char* caption;  // "Error correction", as the window shows it
    std::span<const OptionChoice> values;
    int defaultIndex;
    QString defaultValue() const { return QLatin1String(values[size_t(defaultIndex)].value); }
};

// Option values by option name, as the sheet settings hold them ("ecc" -> "H").
using OptionValues = QMap<QString, QString>;

// The type is encoded by libzint (not one of the 23 with encoders of our own).
constexpr bool isLibZintType(Symbology t) { return int(t) >= kOwnEncoderTypeCount && int(t) < kBarcodeTypeCount; }

// The options of a type, in the order the window shows them (none for the 23).
std::span<const TypeOption> symbologyOptions(Symbology t);

// The bar height applies: false for matrix and stacked symbols, whose height follows from the
// module size.
bool usesBarHeight(Symbology t);

// "Add checksum" changes the symbol (false for the libzint types, which carry their checks
// themselves, and for the types without a check digit of their own).
bool offersChecksum(Symbology t);

// Light modules the symbology's standard asks for around a symbol of a libzint type (4 for
// QR Code, 1 for Data Matrix, 2 for PDF417...); 0 for the 23.
int quietZoneModules(Symbology t);

// Checks option values for `t`: an option the type does not have, or a value the option does
// not take, raises an Error naming it and listing what is possible. Options of other types
// are refused only when `strict` (the command line); the sheet settings may keep options of
// the types the user picked before.
void checkTypeOptions(Symbology t, const OptionValues& options, bool strict);

// "ecc=H" and the like into `options`; raises an Error for text without "=".
void parseTypeOption(const QString& nameValue, OptionValues& options);

} // namespace ostrilo
