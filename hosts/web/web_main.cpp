// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_loop.h"
#include "hosts/web/web_platform.h"
#include "platform/host.h"

// Main never returns: each of its waits unwinds to the browser and resumes
// where it stopped.
int main() {
    static WebPlatform platform;
    SetHost(platform);
    Main();
}
