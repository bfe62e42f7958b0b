#pragma once
// Asks the desktop's compositor to blur what lies behind part of a window.
#include <QRect>

class QWidget;

namespace ostrilo {

// Whether the running desktop offers blur behind windows. Looked up at run time: on X11 the
// compositor announces it in the root window's _NET_SUPPORTED (KWin's blur region); no other
// platform here offers it.
bool blurBehindOffered();

// Requests blur behind `region` (client coordinates) of the window. Returns 0 when the request
// was made and -1 when the desktop offers no blur, in which case nothing is changed.
int enableBlurBehind(QWidget* window, const QRect& region);

} // namespace ostrilo
