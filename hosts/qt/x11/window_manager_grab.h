// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWidget;

// An X11 window manager moves a window, and shows its window menu, under a
// grab of the keyboard, and Qt tells the application nothing of it: the
// window stays active throughout. The grab shows only in the raw focus
// events, which say that the focus left the window for a grab and came back
// when the grab ended.
class WindowManagerGrab : public QAbstractNativeEventFilter {
public:
    // Needs the application on X11.
    explicit WindowManagerGrab(const QWidget& window);

    // Whether a grab holds the window's keyboard focus now: a move, a
    // keyboard move or the window menu, or a menu of the program's own.
    bool Held() const { return held_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t window_;
    bool held_ = false;
};
