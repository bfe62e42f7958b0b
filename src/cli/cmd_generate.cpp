#include "cli/commands.h"

#include "support/errors.h"

namespace ostrilo::cli {

int cmdGenerate(const QStringList&)
{
    throw Error(QStringLiteral("this command is not available yet"));
}

} // namespace ostrilo::cli
