// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 window system's own events, which Qt does not pass on.
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "hosts/qt/window_system.h"
#include "hosts/qt/x11/alt_click_filter.h"
#include "hosts/qt/x11/close_request_filter.h"
#include "hosts/qt/x11/display_visual.h"
#include "hosts/qt/x11/lost_server_message.h"
#include "hosts/qt/x11/stray_key_redirect.h"
#include "hosts/qt/x11/window_manager_grab.h"
#include "hosts/qt/x11/window_state_watch.h"

namespace {

// Keeps the watchers alive together for as long as the host holds the watch. When it is destroyed,
// grab_, strayKeys_ and state_ take themselves off the application as native event filters, and
// lostServer_ puts the earlier message handler back.
class X11WindowWatch : public WindowSystemWatch {
public:
    X11WindowWatch(const QWidget& window, std::function<void()> onClose)
        : closeFilter_(window, std::move(onClose)),
          grab_(window),
          strayKeys_(window),
          state_(window),
          altClicks_(window) {}

    // Also true while a menu of the program's own holds the grab, not just during a move.
    bool Moving() const override { return grab_.Held(); }
    bool Hidden() const override { return state_.Hidden(); }

private:
    CloseRequestFilter closeFilter_;
    WindowManagerGrab grab_;
    StrayKeyRedirect strayKeys_;
    WindowStateWatch state_;
    LostServerMessage lostServer_;
    AltClickFilter altClicks_;
};

}  // namespace

// Gives null when there is no X connection to watch, so the caller must be ready to go without
// one. On a visual the panels cannot draw on it does not return at all.
std::unique_ptr<WindowSystemWatch> WindowSystemWatch::Install(QWidget& window,
                                                              std::function<void()> onClose) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen host answers too, with no connection.
    if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
    if (const auto visual = UnsupportedVisual(window)) {
        std::fprintf(stderr,
                     "tarnib: cannot draw on this display's %s visual; it needs TrueColor\n",
                     visual->c_str());
        std::fflush(stderr);
        // _Exit runs no destructors or atexit handlers and may leave stdio buffers unwritten,
        // hence the flush before it.
        std::_Exit(1);
    }
    return std::make_unique<X11WindowWatch>(window, std::move(onClose));
}
