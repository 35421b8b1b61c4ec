/*
 * Asks the X server directly about windows, over the connection Qt already holds. Each query sends
 * a request and waits for its reply, which Owned frees. RootWindows reads window lists from
 * properties of the root window and serves both the window manager check and the stacking order.
 * Without an X connection or a reply, the functions return an empty or false result instead of
 * failing.
 */
#include "x_windows.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {
xcb_connection_t *Connection() {
    // The interface is null when Qt runs on another platform. The connection stays Qt's and must
    // not be closed here.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// xcb allocates replies with malloc and leaves them to the caller, hence free and not delete. A
// null reply is simply held.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply *reply) {
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    // The 1 asks for an existing atom only, so a name that no client has registered gives
    // XCB_ATOM_NONE and is not created.
    auto reply = Owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The windows held by a property of the root window.
std::vector<unsigned> RootWindows(const char *property) {
    xcb_connection_t *connection = Connection();
    if (!connection) return {};
    xcb_atom_t atom = Atom(connection, property);
    if (atom == XCB_ATOM_NONE) return {};
    // The length is counted in 32-bit units, so at most 4096 windows are read.
    auto cookie = xcb_get_property(connection, 0, Root(connection), atom, XCB_ATOM_WINDOW, 0, 4096);
    auto reply = Owned(xcb_get_property_reply(connection, cookie, nullptr));
    // A property that is not set comes back with format 0.
    if (!reply || reply->format != 32) return {};
    auto *windows = static_cast<xcb_window_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 12 bytes hold 3 windows. The ids are copied out before the
    // reply is freed.
    return std::vector<unsigned>(windows, windows + xcb_get_property_value_length(reply.get()) / 4);
}
}  // namespace

bool WindowManagerRunning() { return !RootWindows("_NET_SUPPORTING_WM_CHECK").empty(); }

QRect RealGeometry(const QWidget &window) {
    xcb_connection_t *connection = Connection();
    if (!connection) return {};
    // Translates the window's own corner (0, 0) into root coordinates. Only the position comes
    // from the server; the size below is Qt's.
    auto cookie = xcb_translate_coordinates(connection, window.window()->winId(), Root(connection), 0, 0);
    auto reply = Owned(xcb_translate_coordinates_reply(connection, cookie, nullptr));
    if (!reply) return {};
    return QRect(reply->dst_x, reply->dst_y, window.window()->width(), window.window()->height());
}

bool ManagedByWindowManager(const QWidget &window) {
    xcb_connection_t *connection = Connection();
    if (!connection) return false;
    auto reply = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window.window()->winId()), nullptr));
    // A window that was not put into a frame is still a direct child of the root.
    return reply && reply->parent != Root(connection);
}

std::vector<unsigned> StackingOrder() { return RootWindows("_NET_CLIENT_LIST_STACKING"); }
