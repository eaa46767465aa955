// SPDX-License-Identifier: GPL-3.0-or-later
// The real game on a well prepared so that the first piece, a 2x2 square,
// clears the two bottom rows when it lands. It touches the file named by its
// argument after every landing that clears rows, for the test to act on.
#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "game/game_loop.h"
#include "hosts/qt/qt_platform.h"
#include "platform/host.h"
#include "playfield/state.h"
#include "ui/cell_drawing.h"

namespace {

constexpr std::int32_t Square = 9;

// Rows 16 to 19 are full but for the two columns the square falls down, the
// ones where SpawnPiece puts it.
void PrepareWell() {
    NextShape = Square;
    const std::int32_t gap = (BoardWidth + 1) / 2;
    for (std::int32_t y = BoardHeight - 3; y <= BoardHeight; ++y) {
        for (std::int32_t x = 1; x <= BoardWidth; ++x) {
            if (x == gap || x == gap + 1) continue;
            Board(x, y) = (x + y) % 3 + 1;
            DrawCell(x, y, Board(x, y));
        }
    }
}

void Announce(const char* marker) { std::ofstream touch(marker); }

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MARKER-FILE\n", argv[0]);
        return 2;
    }
    QtPlatform platform;
    SetHost(platform);
    // The loop of Main, with the well prepared for the first game.
    Host().ShowMainWindow();
    for (bool first = true;; first = false) {
        StartGame();
        if (first) PrepareWell();
        while (SpawnPiece()) {
            while (FallStep()) {
            }
            const bool goOn = Land();
            if (RowsCleared > 0) Announce(argv[1]);
            if (!goOn) break;
        }
        if (!EndOfGame()) Host().EndProgram();
    }
}
