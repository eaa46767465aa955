// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games with random keys: nothing is ever lost, whatever arrives when.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "game/commands.h"
#include "support/fake_platform.h"
#include "support/game_checks.h"

namespace {

// Arrows, other keys, bursts between two event processings, keys during
// pauses and long silences.
void ScriptRandomKeys(FakePlatform& platform, std::uint32_t seed) {
    std::mt19937 random(seed);
    const std::int16_t others[] = {32, 65, 13, 27, 9, 16, 112, 255, 36, 41};
    const auto key = [&]() -> std::int16_t {
        return random() % 5 ? static_cast<std::int16_t>(ArrowLeft + random() % 4)
                            : others[random() % std::size(others)];
    };
    double time = platform.now;
    for (int i = 0; i < 1500; ++i) {
        switch (random() % 10) {
            case 0:  // a long silence
                time += 2.0 + (random() % 3000) / 1000.0;
                break;
            case 1:  // a burst
                for (int k = 0; k < 2 + static_cast<int>(random() % 4); ++k) {
                    platform.PressKey(time + (random() % 3) / 1000.0, key());
                }
                break;
            default:
                time += (random() % 600) / 1000.0;
                platform.PressKey(time, key());
        }
    }
}

std::string PlaySeed(std::uint32_t seed) {
    FakeHost host;
    host->now = FakePlatform::StartTime + seed * 0.37;
    ScriptRandomKeys(*host, seed);
    return PlayCheckedGame();
}

class RandomGamesTest : public ::testing::TestWithParam<std::uint32_t> {};

// Shards of seeds, so the suite runs them side by side.
constexpr std::uint32_t SeedsPerShard = 500;

TEST_P(RandomGamesTest, NoGameLosesABlockOrBreaksAWall) {
    const std::uint32_t first = GetParam() * SeedsPerShard + 1;
    for (std::uint32_t seed = first; seed < first + SeedsPerShard; ++seed) {
        ASSERT_EQ(PlaySeed(seed), "")
            << "replay: TARNIB_SEED=" << seed << " core_tests --gtest_filter='*ReplaySeed*'";
    }
}

TEST(RandomGamesReplay, ReplaySeed) {
    const char* seed = std::getenv("TARNIB_SEED");
    if (seed == nullptr) GTEST_SKIP() << "set TARNIB_SEED to replay one seed";
    EXPECT_EQ(PlaySeed(static_cast<std::uint32_t>(std::stoul(seed))), "");
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomGamesTest, ::testing::Range<std::uint32_t>(0, 8));

}  // namespace
