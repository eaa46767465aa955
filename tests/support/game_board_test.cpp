// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_board_test.h"

#include "playfield/board.h"
#include "playfield/state.h"

// Sets both board dimensions before InitBoard runs, ahead of each test's body.
void GameBoardTest::SetUp() {
    BoardWidth = 12;
    BoardHeight = 19;
    InitBoard();
}
