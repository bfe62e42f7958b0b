#pragma once
// Check digits shared by the EAN, UPC and EAN-128 encoders. Texts are strings of decimal
// digits; each routine returns the text with one digit "0".."9" appended.
#include <QString>

namespace ostrilo {

// The modulo-10 check digit of EAN, UPC and GS1 data: weights 3 and 1 alternating from the
// right end (the last character weighs 3). An empty text gives "0". A character that is not
// a decimal digit raises ConvertError naming it.
QString appendMod10CheckDigit(const QString& text);

// The check digit of the UPC add-ons: weights 3 and 9 alternating from the right end (the
// last character weighs 3); the digit is the weighted sum modulo 10 itself.
QString appendAddOnCheckDigit(const QString& text);

} // namespace ostrilo
