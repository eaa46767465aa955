// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/close_request_filter.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

// Turns a window manager's close message into a callback. Install asks the X server for two atoms,
// builds the filter with them and the window's id, and hooks it into the application. From then on
// nativeEventFilter compares raw events with those stored values and runs the callback on a match.
xcb_intern_atom_cookie_t RequestAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

// Waits for the reply, which the caller must free. A failed request gives a null reply and so
// XCB_ATOM_NONE; free accepts the null.
xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

std::unique_ptr<CloseRequestFilter> CloseRequestFilter::Install(const QWidget& window,
                                                                std::function<void()> onClose) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen host answers too, with no connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return nullptr;
    // Both requests go out before the first reply is awaited.
    const auto protocols = RequestAtom(connection, "WM_PROTOCOLS");
    const auto deleteWindow = RequestAtom(connection, "WM_DELETE_WINDOW");
    std::unique_ptr<CloseRequestFilter> filter(new CloseRequestFilter(
        static_cast<std::uint32_t>(window.winId()), AtomOf(connection, protocols),
        AtomOf(connection, deleteWindow), std::move(onClose)));
    // The application keeps a bare pointer, so the caller owns the filter and must hold on to it;
    // destroying it takes it out of the application again.
    qApp->installNativeEventFilter(filter.get());
    return filter;
}

CloseRequestFilter::CloseRequestFilter(std::uint32_t window, std::uint32_t protocols,
                                       std::uint32_t deleteWindow, std::function<void()> onClose)
    : window_(window),
      protocols_(protocols),
      deleteWindow_(deleteWindow),
      onClose_(std::move(onClose)) {}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    // The high bit only marks an event sent by another client, as the window
    // manager's request is.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Masking keeps the low seven bits: a sent client message arrives as 33 + 128 = 161 and
    // compares as 33.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // The format is checked before data32 is read, since only format 32 fills the data as 32-bit
    // words.
    if (request->window != window_ || request->type != protocols_ || request->format != 32 ||
        request->data.data32[0] != deleteWindow_) {
        return false;
    }
    // Returning true ends the event here, so Qt does not handle the same request again.
    onClose_();
    return true;
}
