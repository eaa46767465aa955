// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

// What the portable host cannot learn through Qt: some window systems tell
// it only in their own events. x11/ reads them on X11. A build without it
// (TARNIB_X11=OFF) has none of this, and on X11 there a window manager's
// move or roll-up holds nothing, its close request is lost under a modal
// box, an Alt+click that openbox takes leaves the menu bar in its keyboard
// mode, and a lost X server is told in Qt's words.
class WindowSystemWatch {
public:
    virtual ~WindowSystemWatch() = default;

    // The watch for the window system the application runs on, on its main
    // window; nullptr where this build has none for it. onClose runs when the
    // window manager asks the window to close. Ends the program with one line
    // where the window system cannot show the window's colours.
    static std::unique_ptr<WindowSystemWatch> Install(QWidget& window,
                                                      std::function<void()> onClose);

    // The window manager moves the window, or shows its window menu.
    virtual bool Moving() const = 0;
    // Rolled up into its title bar, or hidden where Qt thinks it shown.
    virtual bool Hidden() const = 0;
};

// Why the X server of a DISPLAY value does not answer; nothing where it
// answers or this build cannot ask it.
std::optional<std::string> XServerFailure(const std::string& display);
