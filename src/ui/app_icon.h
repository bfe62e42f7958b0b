#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace ostrilo {
// The program's icon: a white label with a blue frame and black bars, drawn at the sizes a
// desktop asks for.
QIcon appIcon();
// The icon drawn at `size` × `size` pixels, on a transparent background.
QImage appIconImage(int size);
// The same design as a scalable picture (SVG), for the desktop's icon theme.
QByteArray appIconSvg();
} // namespace ostrilo
