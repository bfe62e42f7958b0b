/*
 * Asks the X11 window manager to blur a region behind a window by setting that region as a window
 * property, with libxcb's calls looked up at run time. Each entry point builds a fresh Xcb helper.
 * Its load finds the application's X connection and the library functions, atom looks up a
 * property name without creating it, and supported checks the root window's list of supported
 * hints. blurBehindOffered only asks; enableBlurBehind also writes the rectangle, returning -1
 * when anything is missing and 0 otherwise.
 */
#include "ui/blur_behind.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace ostrilo {
namespace {

constexpr char kBlurAtom[] = "_KDE_NET_WM_BLUR_BEHIND_REGION";

// The few X protocol calls needed, taken from libxcb at run time so that the program neither
// links it nor fails where it is missing.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_get_setup) getSetup = nullptr;
    decltype(&xcb_setup_roots_iterator) rootsIterator = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) propertyValue = nullptr;
    decltype(&xcb_get_property_value_length) propertyValueLength = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    xcb_connection_t* connection = nullptr;

    // Fails when the application is not on X11 or has no connection, when major version 1 of
    // libxcb cannot be loaded, or when any of the ten functions is missing.
    bool load()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return false;
        connection = x11->connection();
        QLibrary lib(QStringLiteral("xcb"), 1);
        if (!lib.load())
            return false;
        // libxcb stays loaded: the toolkit's own X11 support already uses it.
        internAtom = reinterpret_cast<decltype(internAtom)>(lib.resolve("xcb_intern_atom"));
        internAtomReply = reinterpret_cast<decltype(internAtomReply)>(lib.resolve("xcb_intern_atom_reply"));
        getSetup = reinterpret_cast<decltype(getSetup)>(lib.resolve("xcb_get_setup"));
        rootsIterator = reinterpret_cast<decltype(rootsIterator)>(lib.resolve("xcb_setup_roots_iterator"));
        getProperty = reinterpret_cast<decltype(getProperty)>(lib.resolve("xcb_get_property"));
        getPropertyReply = reinterpret_cast<decltype(getPropertyReply)>(lib.resolve("xcb_get_property_reply"));
        propertyValue = reinterpret_cast<decltype(propertyValue)>(lib.resolve("xcb_get_property_value"));
        propertyValueLength =
            reinterpret_cast<decltype(propertyValueLength)>(lib.resolve("xcb_get_property_value_length"));
        changeProperty = reinterpret_cast<decltype(changeProperty)>(lib.resolve("xcb_change_property"));
        flush = reinterpret_cast<decltype(flush)>(lib.resolve("xcb_flush"));
        return internAtom && internAtomReply && getSetup && rootsIterator && getProperty && getPropertyReply
            && propertyValue && propertyValueLength && changeProperty && flush;
    }

    // With onlyIfExists true the server does not create the atom and answers XCB_ATOM_NONE when
    // the name is unknown; a failed reply also gives NONE. libxcb allocates the reply and it is
    // released with free, which does nothing on null.
    xcb_atom_t atom(const char* name, bool onlyIfExists)
    {
        auto cookie = internAtom(connection, onlyIfExists, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = internAtomReply(connection, cookie, nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    // Whether the window manager lists `wanted` among the hints it supports.
    bool supported(xcb_atom_t wanted)
    {
        const xcb_atom_t netSupported = atom("_NET_SUPPORTED", true);
        if (netSupported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
            return false;
        const xcb_window_t root = rootsIterator(getSetup(connection)).data->root;
        // Reads the list from the first screen's root window, up to 4096 32-bit units. Only
        // format-32 replies are scanned, and the byte length divided by 4 gives the atom count.
        auto cookie = getProperty(connection, 0, root, netSupported, XCB_ATOM_ATOM, 0, 4096);
        xcb_get_property_reply_t* reply = getPropertyReply(connection, cookie, nullptr);
        bool found = false;
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(propertyValue(reply));
            const int count = propertyValueLength(reply) / 4;
            for (int i = 0; i < count && !found; ++i)
                found = atoms[i] == wanted;
        }
        std::free(reply);
        return found;
    }
};

} // namespace

bool blurBehindOffered()
{
    Xcb x;
    return x.load() && x.supported(x.atom(kBlurAtom, true));
}

int enableBlurBehind(QWidget* window, const QRect& region)
{
    Xcb x;
    if (!x.load())
        return -1;
    const xcb_atom_t blur = x.atom(kBlurAtom, true);
    if (!x.supported(blur))
        return -1;
    // Four 32-bit cardinals: x, y, width, height. For a 400-wide window these are 50, 0, 300, 50.
    const uint32_t rect[4] = {uint32_t(region.x()), uint32_t(region.y()), uint32_t(region.width()),
                              uint32_t(region.height())};
    // Replace mode overwrites any earlier region. The flush sends the request without waiting for
    // an answer, so a return of 0 means only that it was sent.
    x.changeProperty(x.connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), blur,
                     XCB_ATOM_CARDINAL, 32, 4, rect);
    x.flush(x.connection);
    return 0;
}

} // namespace ostrilo
