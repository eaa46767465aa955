// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "hosts/win32/win32_platform.h"
#include "platform/host.h"
#include "platform/logic.h"

// The game runs its own loop and pumps the window's messages from there.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    static Win32Platform platform(instance);
    SetHost(platform);
    Main();
}
