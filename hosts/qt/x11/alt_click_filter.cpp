// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/x11/alt_click_filter.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace {

// The keysyms of Alt and of Meta, which some layouts put on the same key.
constexpr xcb_keysym_t AltKeys[] = {0xffe7, 0xffe8, 0xffe9, 0xffea};

}  // namespace

// Asking for winId creates the native window if there is none yet, so the id can be compared with
// those in raw events from here on.
AltClickFilter::AltClickFilter(const QWidget& window)
    : window_(static_cast<std::uint32_t>(window.winId())) {
    qApp->installNativeEventFilter(this);
}

// Returning true keeps an event from Qt, false passes it on. Press of keycode 64, leave by a grab,
// release of 64: dropped if 64 is an Alt key. Without the leave, or with another key pressed in
// between, the release goes through.
bool AltClickFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
            lastPressed_ = static_cast<const xcb_key_press_event_t*>(message)->detail;
            grabbedSincePress_ = false;
            return false;
        case XCB_LEAVE_NOTIFY: {
            const auto* leave = static_cast<const xcb_leave_notify_event_t*>(message);
            // A pointer that merely moves out of the window reports another mode and must not
            // count as a grab.
            if (leave->event == window_ && leave->mode == XCB_NOTIFY_MODE_GRAB) {
                grabbedSincePress_ = true;
            }
            return false;
        }
        case XCB_KEY_RELEASE: {
            const auto* release = static_cast<const xcb_key_release_event_t*>(message);
            // IsAlt stands last so that its round trip is skipped unless the two cheap tests hold.
            const bool drop =
                grabbedSincePress_ && release->detail == lastPressed_ && IsAlt(release->detail);
            // Cleared at the release of any key, so one grab drops one release at most.
            grabbedSincePress_ = false;
            return drop;
        }
        default:
            return false;
    }
}

// Asked only for such a release, which is rare: it costs a round trip.
bool AltClickFilter::IsAlt(std::uint8_t keycode) const {
    xcb_connection_t* connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // Asks for a single keycode, but the reply lists several keysyms for it, one for each modifier
    // level, so all are searched. Without a reply the key counts as no Alt and its release reaches
    // Qt.
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, keycode, 1), nullptr);
    if (mapping == nullptr) return false;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int count = xcb_get_keyboard_mapping_keysyms_length(mapping);
    bool alt = false;
    for (int i = 0; i < count; ++i) {
        for (const xcb_keysym_t key : AltKeys) alt = alt || symbols[i] == key;
    }
    std::free(mapping);
    return alt;
}
