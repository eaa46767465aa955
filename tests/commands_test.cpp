// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys move, turn and lower the piece, each with its pause.
#include "game/commands.h"

#include <gtest/gtest.h>

#include "playfield/board.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "support/game_board_test.h"

namespace {

// Starts from a 2x2 square drawn at column 5, row 10, hands key codes to HandleKey and reads back
// the result, the position, the board and the simulated clock. A command takes the drawn piece off
// the board and does not put it back, so a test that sends several commands must draw the piece
// again in between. Pauses are measured as differences of the clock.
class CommandsTest : public GameBoardTest {
protected:
    void SetUp() override {
        GameBoardTest::SetUp();
        MakeShape(9);  // 2x2 square in the box's top-left quarter
        PieceX = 5;
        PieceY = 10;
        DrawPiece(2);
    }
};

TEST_F(CommandsTest, EachCommandMovesThePieceAndPausesItsOwnTime) {
    const struct {
        std::int16_t key;
        std::int16_t result;
        int dx;
        int dy;
        double pause;
    } cases[] = {
        {ArrowLeft, ArrowLeft, -1, 0, 0.05},
        {ArrowRight, ArrowRight, 1, 0, 0.05},
        {ArrowDown, ArrowDown, 0, 1, 0.125},
        {ArrowUp, ArrowUp, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        // Puts the square back at its starting place, drawn, so that no row depends on the move
        // before it.
        SetUp();
        const double start = host->now;
        EXPECT_EQ(HandleKey(c.key), c.result);
        EXPECT_EQ(PieceX, 5 + c.dx);
        EXPECT_EQ(PieceY, 10 + c.dy);
        EXPECT_NEAR(host->now - start, c.pause, 1e-9);
        // The piece is left taken out for the caller to test and draw.
        EXPECT_EQ(Board(6, 11), 0) << c.key;
    }
}

TEST_F(CommandsTest, BlockedSidewaysMovePausesLongerAndKeepsTheColumn) {
    // The square covers columns 5 and 6 in rows 10 and 11. Each side gets a block beside just one
    // of those rows, which is enough to stop the move.
    Board(4, 11) = 1;
    Board(7, 10) = 1;
    for (std::int16_t key : {ArrowLeft, ArrowRight}) {
        const double start = host->now;
        EXPECT_EQ(HandleKey(key), SideMoveBlocked);
        EXPECT_EQ(PieceX, 5);
        EXPECT_NEAR(host->now - start, 0.175, 1e-9);
        DrawPiece(2);
    }
}

TEST_F(CommandsTest, UpTurnsThePieceClockwise) {
    HandleKey(ArrowUp);
    // The square now fills the box's top-right quarter. The flags are not in row order, which
    // would read 0,1,1,0,1,1,0,0,0.
    EXPECT_EQ(PieceCells, (PieceFlags{0, 1, 1, 1, 0, 0, 0, 0, 1}));
}

TEST_F(CommandsTest, OtherKeysChangeAndEraseNothing) {
    const Grid before = Board;
    for (std::int16_t key : {32, 65, 13, 27, 255, 41, 36}) {
        EXPECT_EQ(HandleKey(key), NotACommand);
        EXPECT_EQ(Board, before);
        EXPECT_EQ(host->now, FakePlatform::StartTime);
    }
}

TEST_F(CommandsTest, DelayHandlesNoEvents) {
    // The key is due at once, so handling events during the delay would put it in LastKey.
    host->PressKeyNow(ArrowLeft);
    Delay(0.3);
    EXPECT_DOUBLE_EQ(host->now, FakePlatform::StartTime + 0.3);
    EXPECT_EQ(LastKey, 0);
}

}  // namespace
