// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seeded whole games with scripted keys and clears seeded crowded
// boards, and prints what each came to: the score or the rows cleared, and
// digests of the board and of the panels' pixels. Built for Linux and for
// Windows, the two printouts must be the same.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "platform/logic.h"
#include "playfield/rows.h"
#include "playfield/state.h"
#include "support/board_ascii.h"
#include "support/fake_platform.h"
#include "ui/cell_drawing.h"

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
// every tenth of a second or so, arrows mostly; the clock's start varies with
// the seed, and the game reseeds from it.
void PlayGame(std::uint32_t seed) {
    FakeHost host;
    host->now = FakePlatform::StartTime + seed * 0.731;
    std::mt19937 keys(seed);
    double time = host->now;
    // Pieces spread over the well, so that rows fill and clear.
    const std::int16_t choices[] = {37, 37, 37, 39, 39, 39, 38, 40, 40, 65};
    for (int i = 0; i < 20000; ++i) {
        time += (keys() % 150) / 1000.0;
        host->PressKey(time, choices[keys() % std::size(choices)]);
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

// Random play seldom fills a row, so the row clearing and its cascade get
// boards of their own: the lower rows crowded, many of them full.
void ClearCrowdedBoard(std::uint32_t seed) {
    FakeHost host;
    std::mt19937 cells(seed);
    std::vector<std::string> picture(19, std::string(12, '.'));
    for (std::size_t row = 6; row < picture.size(); ++row) {
        const bool full = cells() % 2 == 0;
        for (char& cell : picture[row]) {
            if (full || cells() % 100 < 70) cell = static_cast<char>('1' + cells() % 3);
        }
    }
    BoardFromAscii(picture);
    ComputeCellGeometry(BoardWidth, BoardHeight);
    std::int32_t rows = 0;
    ClearFullRows(rows);
    Digest board;
    board.Add(BoardAscii());
    std::printf("board %u rows %d board %016llx play %016llx\n", seed, rows,
                static_cast<unsigned long long>(board.Value()),
                static_cast<unsigned long long>(PanelDigest(host->play)));
}

}  // namespace

int main(int argc, char* argv[]) {
    const int games = argc > 1 ? std::stoi(argv[1]) : 50;
    for (int seed = 1; seed <= games; ++seed) {
        PlayGame(static_cast<std::uint32_t>(seed));
        ClearCrowdedBoard(static_cast<std::uint32_t>(seed));
    }
    return 0;
}
