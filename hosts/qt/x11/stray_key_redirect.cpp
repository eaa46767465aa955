// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/x11/stray_key_redirect.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Asking a window without a native window for its id would create one.
bool IsShownWindow(std::uint32_t id) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [id](const QWindow* window) {
        // The handle test comes first, so winId() is asked only of windows that already have a
        // native one. A hidden window does not count as shown, so keys sent to it are redirected
        // too.
        return window->handle() != nullptr && window->isVisible() && window->winId() == id;
    });
}

}  // namespace

StrayKeyRedirect::StrayKeyRedirect(const QWidget& window)
    : window_(static_cast<std::uint32_t>(window.winId())) {
    qApp->installNativeEventFilter(this);
}

bool StrayKeyRedirect::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit marks an event that a client sent with SendEvent; with it masked off, such keys
    // match as well.
    const auto type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    // Presses and releases share one layout.
    auto* key = static_cast<xcb_key_press_event_t*>(message);
    if (key->event != window_ && !IsShownWindow(key->event)) {
        // The event is changed in place and false is returned, so Qt goes on to handle it as a key
        // of the main window.
        key->event = window_;
        key->child = XCB_NONE;
    }
    return false;
}
