#include "cli/commands.h"

#include "support/errors.h"

namespace ostrilo::cli {

int cmdRenderLabel(const QStringList&)
{
    throw Error(QStringLiteral("this command is not available yet"));
}

} // namespace ostrilo::cli
