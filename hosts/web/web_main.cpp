// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/web/web_main.h"

#include "hosts/web/web_platform.h"
#include "platform/host.h"
#include "platform/logic.h"

namespace {

// Thrown from the page's event processing and caught only here, so that a
// game left where it stands runs its destructors on the way out.
struct GameLeft {};

}  // namespace

void StartAnew() { throw GameLeft{}; }

// Each of the game loop's waits unwinds to the browser and resumes where it
// stopped. After a game that the player declines to follow, or leaves by
// 退出, the page waits for its new-game button and plays again in the same
// module.
int main() {
    static WebPlatform platform;
    SetHost(platform);
    for (;;) {
        try {
            PlayUntilDeclined();
            platform.EndProgram();
        } catch (const GameLeft&) {
            // The next game builds its board anew.
        }
    }
}
