/*
 * Builds Error from a QString as UTF-8 text, and rewrites quoted text for messages.
 */
#include "support/errors.h"

#include <QString>

namespace ostrilo {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

QString printableText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Covers C0 controls, DEL and C1 controls, so a tab becomes \x09 and an escape becomes
        // \x1b.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace ostrilo
