// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/x11/window_manager_grab.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

WindowManagerGrab::WindowManagerGrab(const QWidget& window)
    : window_(static_cast<std::uint32_t>(window.winId())) {
    qApp->installNativeEventFilter(this);
}

// The last focus event decides: out for a grab holds, anything after it (the
// grab's end, or the focus moving on while grabbed) frees. Events of the
// pointer's window alone say nothing of the focus.
bool WindowManagerGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) return false;
    const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
    if (focus->event != window_ || focus->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
    held_ = type == XCB_FOCUS_OUT && focus->mode == XCB_NOTIFY_MODE_GRAB;
    return false;
}
