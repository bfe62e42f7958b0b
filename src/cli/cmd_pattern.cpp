#include "cli/commands.h"

#include "support/errors.h"

namespace ostrilo::cli {

int cmdPattern(const QStringList&)
{
    throw Error(QStringLiteral("this command is not available yet"));
}

} // namespace ostrilo::cli
