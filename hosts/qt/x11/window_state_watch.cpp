// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/x11/window_state_watch.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* Connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Only sends the request; AtomOf awaits the reply. With only_if_exists at 0 the server makes the
// atom if nobody has yet, so a window manager started later gets the same number.
xcb_intern_atom_cookie_t RequestAtom(const char* name) {
    return xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

// Blocks until the reply is in. xcb allocates the reply and leaves it to the caller to free; an
// error gives null, which becomes XCB_ATOM_NONE, and free accepts null.
xcb_atom_t AtomOf(xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(Connection(), cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

// The requests go out before the first reply is awaited. Qt asks for the
// window's property changes itself, to follow its own states.
WindowStateWatch::WindowStateWatch(const QWidget& window)
    : window_(static_cast<std::uint32_t>(window.winId())) {
    const auto state = RequestAtom("_NET_WM_STATE");
    const auto shaded = RequestAtom("_NET_WM_STATE_SHADED");
    const auto hidden = RequestAtom("_NET_WM_STATE_HIDDEN");
    state_ = AtomOf(state);
    shaded_ = AtomOf(shaded);
    hiddenState_ = AtomOf(hidden);
    qApp->installNativeEventFilter(this);
}

bool WindowStateWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    // The event tells which property changed but not its new value, so ReadState asks the server
    // for it.
    if (change->window == window_ && change->atom == state_) ReadState();
    return false;
}

void WindowStateWatch::ReadState() {
    // No window manager lists more than a few dozen states.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, window_, state_, XCB_ATOM_ATOM, 0, 64),
        nullptr);
    // Cleared before the reply is checked, so a failed read or a removed property counts as not
    // hidden.
    hidden_ = false;
    if (reply == nullptr) return;
    if (reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes and an atom takes four, so 8 bytes are 2 atoms. The request's
        // limit of 64 counts four-byte units, so no more than 64 atoms come back.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i) {
            if (atoms[i] == shaded_ || atoms[i] == hiddenState_) hidden_ = true;
        }
    }
    std::free(reply);
}
