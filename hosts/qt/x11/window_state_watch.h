// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWidget;

// A window manager that rolls a window up into its title bar (openbox does,
// at a wheel turn over it) leaves the window mapped, and Qt goes on thinking
// it shown; only the window's _NET_WM_STATE says so. Hidden there is taken
// as hidden too, whatever Qt made of it.
class WindowStateWatch : public QAbstractNativeEventFilter {
public:
    // Needs the application on X11.
    explicit WindowStateWatch(const QWidget& window);

    // Rolled up or hidden, as the window manager last said.
    bool Hidden() const { return hidden_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void ReadState();

    std::uint32_t window_;
    std::uint32_t state_;
    std::uint32_t shaded_;
    std::uint32_t hiddenState_;
    bool hidden_ = false;
};
