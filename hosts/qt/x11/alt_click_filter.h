// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWidget;

// Alt and a click belong to the window manager on X11: openbox moves the
// window by them, takes the click, and the program sees Alt pressed and let
// go alone, which the menu bar takes for its keyboard mode, holding the
// game. The click shows only as the pointer leaving the window for the
// window manager's grab. The release of an Alt press that a pointer grab
// came between is dropped here, so the menu bar never sees it; any next key
// or click ends its wait for it.
class AltClickFilter : public QAbstractNativeEventFilter {
public:
    // Needs the application on X11.
    explicit AltClickFilter(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool IsAlt(std::uint8_t keycode) const;

    std::uint32_t window_;
    std::uint8_t lastPressed_ = 0;
    bool grabbedSincePress_ = false;
};
