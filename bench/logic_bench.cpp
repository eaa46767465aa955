// SPDX-License-Identifier: GPL-3.0-or-later
// The game logic on the fake host, in microseconds per piece and per call.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "game/commands.h"
#include "game/game_loop.h"
#include "playfield/rows.h"
#include "support/board_ascii.h"
#include "support/fake_platform.h"

namespace {

constexpr int PiecesPerGame = 1000;

// 1,000 pieces with a key every 150 ms, game after game as stacks fill.
void WholeGames(benchmark::State& state) {
    for (auto _ : state) {
        FakeHost host;
        host->play.keepPixels = host->next.keepPixels = false;
        std::mt19937 random(42);
        double time = host->now;
        for (int i = 0; i < PiecesPerGame * 40; ++i) {
            time += 0.15;
            host->PressKey(time, static_cast<std::int16_t>(ArrowLeft + random() % 4));
        }
        int pieces = 0;
        while (pieces < PiecesPerGame) {
            StartGame();
            while (pieces < PiecesPerGame && SpawnPiece()) {
                ++pieces;
                while (FallStep()) {
                }
                if (!Land()) break;
            }
        }
    }
    // Seconds per piece; the console shows it scaled, e.g. "12.3us".
    state.counters["per_piece"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PiecesPerGame,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeGames)->Unit(benchmark::kMillisecond);

std::vector<std::string> DenseBoard(const std::string& kind) {
    std::vector<std::string> rows(19, std::string(12, '1'));
    if (kind == "checkered") {
        // Every other row full, the rows between holding loose single blocks.
        for (int y = 0; y < 19; y += 2) {
            for (int x = 0; x < 12; ++x) rows[y][x] = (x + y / 2) % 2 ? '2' : '.';
        }
    } else if (kind == "columns") {
        // Full rows at the bottom under towers that come apart into groups.
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 12; ++x) rows[y][x] = x % 3 == 1 || y % 4 == 0 ? '.' : '3';
        }
    }
    return rows;
}

void ClearDenseBoard(benchmark::State& state, const std::string& kind) {
    FakeHost host;
    host->play.keepPixels = false;
    const std::vector<std::string> board = DenseBoard(kind);
    for (auto _ : state) {
        BoardFromAscii(board);
        std::int32_t rows = 0;
        ClearFullRows(rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK_CAPTURE(ClearDenseBoard, all_full, std::string("all_full"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClearDenseBoard, checkered, std::string("checkered"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClearDenseBoard, columns, std::string("columns"))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
