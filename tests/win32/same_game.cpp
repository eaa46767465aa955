// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seeded whole games with scripted keys and prints, per game, what it
// came to: the score, the landings and a digest of the final board and of
// both panels' pixels. Built for Linux and for Windows, the two printouts
// must be the same.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "game/game_loop.h"
#include "playfield/state.h"
#include "support/board_ascii.h"
#include "support/fake_platform.h"

namespace {

// FNV-1a, the same on every system.
class Digest {
public:
    void Add(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
    void Add(const std::string& text) {
        for (const char c : text) Add(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

std::uint64_t PanelDigest(const FakePanel& panel) {
    Digest digest;
    for (std::int32_t y = 0; y < panel.InteriorHeight(); ++y) {
        for (std::int32_t x = 0; x < panel.InteriorWidth(); ++x) {
            digest.Add(static_cast<std::uint32_t>(panel.Pixel(x, y)));
        }
    }
    return digest.Value();
}

// One game from its first piece to the end-of-game question, with a key
// every few tenths of a second, arrows mostly; the clock's start varies with
// the seed, and the game reseeds from it.
void PlayGame(std::uint32_t seed) {
    FakeHost host;
    host->now = FakePlatform::StartTime + seed * 0.731;
    std::mt19937 keys(seed);
    double time = host->now;
    for (int i = 0; i < 3000; ++i) {
        time += (keys() % 500) / 1000.0;
        const auto key = static_cast<std::int16_t>(keys() % 6 ? 37 + keys() % 4 : 65);
        host->PressKey(time, key);
    }
    try {
        Main();
    } catch (const ProgramEnded&) {
    }
    Digest board;
    board.Add(BoardAscii());
    std::printf("seed %u score %d beeps %d questions %zu board %016llx play %016llx next %016llx\n",
                seed, Score, host->beeps, host->questions.size(),
                static_cast<unsigned long long>(board.Value()),
                static_cast<unsigned long long>(PanelDigest(host->play)),
                static_cast<unsigned long long>(PanelDigest(host->next)));
}

}  // namespace

int main(int argc, char* argv[]) {
    const int games = argc > 1 ? std::stoi(argv[1]) : 50;
    for (int seed = 1; seed <= games; ++seed) PlayGame(static_cast<std::uint32_t>(seed));
    return 0;
}
