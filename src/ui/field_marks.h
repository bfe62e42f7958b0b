#pragma once
// Length fields that tell the user at once when their text is not a length: leaving such a
// field marks it (a tinted background) and shows, beside it, what is wrong in the user's words
// ("Label width: 'abc' is not a number of millimetres"); the mark goes as soon as the text reads.
// The standard error box still reports the field when its value is used.
#include "sheet/sheet_settings.h"

#include <functional>

class QWidget;

namespace ostrilo {

// Watches the eight length fields of `form` (found by their names, "HeightEdit" ... "MarginVEdit");
// `settings` gives the sheet as the controls hold it (for the unit and the field's text).
void watchLengthFields(QWidget* form, std::function<SheetSettings()> settings);

} // namespace ostrilo
