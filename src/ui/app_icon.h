#pragma once
#include <QIcon>

namespace ostrilo {
// The program's icon: a white label with black bars, drawn at the sizes a desktop asks for.
QIcon appIcon();
} // namespace ostrilo
