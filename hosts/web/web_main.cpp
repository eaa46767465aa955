// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/web/web_main.h"

#include <csetjmp>

#include "hosts/web/web_platform.h"
#include "platform/host.h"
#include "platform/logic.h"

namespace {

std::jmp_buf top;

}  // namespace

// 退出 stops a game in the middle of its steps, and a page's module outlives
// it: the next game starts here again, past the frames of the one left.
// The next game builds its board anew; a game left inside a row removal
// leaves that removal's copy of the board behind, two kilobytes at most.
void StartAnew() { std::longjmp(top, 1); }

// Each of the game loop's waits unwinds to the browser and resumes where it
// stopped. After a game that the player declines to follow, the page waits
// for its new-game button and plays again in the same module.
int main() {
    static WebPlatform platform;
    SetHost(platform);
    setjmp(top);
    for (;;) {
        PlayUntilDeclined();
        platform.EndProgram();
    }
}
