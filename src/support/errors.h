#pragma once
// Errors raised by the program's logic. Every message is shown to the user as it stands:
// by the standard error box in the windows, as "ostrilo: <message>" by the headless commands.
#include <stdexcept>
#include <string>

class QString;

namespace ostrilo {

// Any failure with a message for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    explicit Error(const QString& message);
};

// `text` as a message may quote it: control characters (a NUL, a tab, an escape, a line end)
// are written as \xHH, so that the message neither ends at them nor changes the terminal.
QString printableText(const QString& text);

// A text that was to be read as a number and is not one (the toolkit's conversion error).
class ConvertError : public Error {
public:
    using Error::Error;
};

} // namespace ostrilo
