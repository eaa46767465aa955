// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/x11/close_request_filter.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

// Catches the window manager's close request among the raw X11 events and runs onClose_ for it.
// The constructor looks up the two atoms that mark such a request and only then installs the
// filter, so the filter never compares against unset atoms. Everything else passes on to Qt.
xcb_intern_atom_cookie_t RequestAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

// Blocks until the reply arrives. A failed request gives XCB_ATOM_NONE, and free accepts the null
// reply.
xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

// Both requests go out before the first reply is awaited.
CloseRequestFilter::CloseRequestFilter(const QWidget& window, std::function<void()> onClose)
    : window_(static_cast<std::uint32_t>(window.winId())), onClose_(std::move(onClose)) {
    xcb_connection_t* connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto protocols = RequestAtom(connection, "WM_PROTOCOLS");
    const auto deleteWindow = RequestAtom(connection, "WM_DELETE_WINDOW");
    protocols_ = AtomOf(connection, protocols);
    deleteWindow_ = AtomOf(connection, deleteWindow);
    qApp->installNativeEventFilter(this);
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    // The high bit only marks an event sent by another client, as the window
    // manager's request is.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // WM_PROTOCOLS messages also carry other requests, such as pings, which Qt must still get; the
    // first data value tells them apart. Format 32 is what makes data32 the right view of the
    // data.
    if (request->window != window_ || request->type != protocols_ || request->format != 32 ||
        request->data.data32[0] != deleteWindow_) {
        return false;
    }
    // If onClose_ returns, the true below keeps Qt from handling the same request again.
    onClose_();
    return true;
}
