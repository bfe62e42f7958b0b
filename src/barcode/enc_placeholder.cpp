/*
 * Defines fifteen encoder functions, one per symbology, that ignore their Input and return an
 * empty Pattern, so they neither rewrite the text nor raise an error.
 */
#include "barcode/encoders.h"

namespace ostrilo::encoders {
Pattern EncodeCode39(Input&) { return {}; }
Pattern EncodeCode39FullAscii(Input&) { return {}; }
Pattern EncodeCode93(Input&) { return {}; }
Pattern EncodeCode93FullAscii(Input&) { return {}; }
Pattern EncodeMsi(Input&) { return {}; }
Pattern EncodePostNet(Input&) { return {}; }
Pattern EncodeCodabar(Input&) { return {}; }
Pattern EncodeCode128(Input&) { return {}; }
Pattern EncodeEan8(Input&) { return {}; }
Pattern EncodeEan13(Input&) { return {}; }
Pattern EncodeUpcA(Input&) { return {}; }
Pattern EncodeUpcE0(Input&) { return {}; }
Pattern EncodeUpcE1(Input&) { return {}; }
Pattern EncodeUpcSupp2(Input&) { return {}; }
Pattern EncodeUpcSupp5(Input&) { return {}; }
} // namespace ostrilo::encoders
