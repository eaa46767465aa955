// SPDX-License-Identifier: GPL-3.0-or-later
// Input: a 4-byte seed, then pairs of (gap in 4 ms steps, key) bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/commands.h"
#include "support/fake_platform.h"
#include "support/game_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || size > 4 + 2 * 4000) return -1;
    std::uint32_t seed = 0;
    std::memcpy(&seed, data, 4);
    FakeHost host;
    host->now = FakePlatform::StartTime + (seed % 86'400'000) / 1000.0;
    double time = host->now;
    for (std::size_t i = 4; i + 1 < size; i += 2) {
        time += data[i] * 0.004;
        const std::uint8_t k = data[i + 1];
        // Mostly arrows; any other byte stands for a key that is no command.
        const std::int16_t key = k < 160 ? static_cast<std::int16_t>(ArrowLeft + k % 4) : k;
        host->PressKey(time, key);
    }
    const std::string fault = PlayCheckedGame();
    if (!fault.empty()) {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
