// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct ca_context;

// The desktop's "bell" sound event, played by the sound server. The toolkit's
// own beep is the X bell, which Wayland lacks and most desktops switch off or
// show instead of sounding.
class DesktopBell {
public:
    // Connects to the sound server, if one runs.
    DesktopBell();
    ~DesktopBell();
    DesktopBell(const DesktopBell&) = delete;
    DesktopBell& operator=(const DesktopBell&) = delete;

    // False where no sound server took the sound.
    bool Ring();

private:
    ca_context* context_ = nullptr;
};
