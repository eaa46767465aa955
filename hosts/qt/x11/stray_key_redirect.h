// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWidget;

// A menu takes the keyboard while it is open, and the X server goes on
// sending keys to the menu's window until it learns that the grab ended. Qt
// destroys that window as the menu closes and drops a key sent to it: the
// second of two quick Escapes would be lost, and the menu bar would stay in
// its keyboard mode with the game held; a menu that Qt has only hidden yet
// takes the key itself and ends nothing either. Such a key goes to the main
// window instead, where it would have gone a moment later.
class StrayKeyRedirect : public QAbstractNativeEventFilter {
public:
    // Needs the application on X11.
    explicit StrayKeyRedirect(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t window_;
};
