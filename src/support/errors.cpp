#include "support/errors.h"

#include <QString>

namespace ostrilo {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

} // namespace ostrilo
