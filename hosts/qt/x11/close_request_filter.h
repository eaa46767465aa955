// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

// Qt drops a window manager's close request for a window that a modal box
// blocks, so the request is caught in the raw X11 events before Qt sees it.
class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    // Runs onClose whenever the window manager asks window to close. Needs
    // the application on X11.
    CloseRequestFilter(const QWidget& window, std::function<void()> onClose);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t window_;
    std::uint32_t protocols_;
    std::uint32_t deleteWindow_;
    std::function<void()> onClose_;
};
