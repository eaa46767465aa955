// SPDX-License-Identifier: GPL-3.0-or-later
// Panels that changed their pixel size mid-game get every cell redrawn at the
// new size from the game's state, which stays as it was.
#include "playfield/redraw.h"

#include <gtest/gtest.h>

#include "game/game_loop.h"
#include "platform/logic.h"
#include "playfield/board.h"
#include "playfield/rows.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "support/game_board_test.h"
#include "ui/cell_drawing.h"

namespace {

// Checks that redrawing after the panels changed their pixel size reproduces the board and the
// next shape at the new cell size, pixel by pixel. Each test swaps the fake panels for larger
// blank ones, so whatever is found there afterwards was drawn since the swap. The redraw is either
// called directly or requested through PanelsResized from the onEvents hook, in the middle of
// building a board or removing rows. The expected picture is always computed from Board itself.
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Black = 0x000000;

using RedrawTest = GameBoardTest;

// Every pixel of a cell: the background for 0, else a black frame around the
// code's colour.
void ExpectCell(const FakePanel& panel, int width, int height, int x, int y, int code) {
    // Mismatches are counted, so a wrong cell gives one failure instead of up to 2016 for a cell
    // of 48 by 42.
    int wrong = 0;
    // Cells count from 1: at width 48, cell 2 covers pixels 48 to 95.
    for (int py = (y - 1) * height; py < y * height; ++py) {
        for (int px = (x - 1) * width; px < x * width; ++px) {
            const bool frame = px == (x - 1) * width || px == x * width - 1 ||
                               py == (y - 1) * height || py == y * height - 1;
            const std::int32_t expected = code == 0 ? Blue : frame ? Black : BlockColor(code);
            wrong += panel.Pixel(px, py) != expected;
        }
    }
    EXPECT_EQ(wrong, 0) << "cell " << x << ", " << y << " of code " << code;
}

TEST_F(RedrawTest, EveryCellIsDrawnAtTheNewSizeFromTheUnchangedState) {
    StartGame();
    ASSERT_TRUE(SpawnPiece());
    // Turned, the piece can be told from a freshly made shape, so the comparison of PieceCells
    // below means something.
    RotatePiece();
    DrawPiece(PieceColor);
    Board(1, BoardHeight) = 2;
    Board(BoardWidth, BoardHeight) = 3;
    const Grid board = Board;
    const PieceFlags piece = PieceCells;
    // The scale doubled: the panels now measure twice as many device pixels.
    host->play = FakePanel(580, 800, Blue);
    host->next = FakePanel(210, 194, Blue);

    RedrawAllCells();

    // Whole pixels per cell, remainder dropped: 580 / 12 gives 48 and 800 / 19 gives 42.
    EXPECT_EQ(CellWidth, 48);
    EXPECT_EQ(CellHeight, 42);
    EXPECT_EQ(NextCellWidth, 42);
    EXPECT_EQ(NextCellHeight, 38);
    EXPECT_EQ(Board, board);
    EXPECT_EQ(PieceCells, piece) << "the falling piece lost its turn";
    for (int y = 1; y <= BoardHeight; ++y) {
        for (int x = 1; x <= BoardWidth; ++x) ExpectCell(host->play, 48, 42, x, y, Board(x, y));
    }
    // Must come after PieceCells was compared, since this makes the next shape in place of the
    // falling piece.
    MakeShape(NextShape);
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c <= 2; ++c) {
            // The 3 by 3 box sits at cells 2 to 4 of the next panel.
            ExpectCell(host->next, 42, 38, c + 2, r + 2, BoxCellOccupied(c, r) ? PieceColor : 0);
        }
    }
}

void ExpectBoardDrawn(const FakePanel& panel, int width, int height) {
    EXPECT_EQ(CellWidth, width);
    EXPECT_EQ(CellHeight, height);
    for (int y = 1; y <= BoardHeight; ++y) {
        for (int x = 1; x <= BoardWidth; ++x) ExpectCell(panel, width, height, x, y, Board(x, y));
    }
}

// Whatever is not the background or an outline is a block drawn.
bool BlockPixelOn(const FakePanel& panel) {
    for (int y = 0; y < panel.InteriorHeight(); ++y) {
        for (int x = 0; x < panel.InteriorWidth(); ++x) {
            const std::int32_t pixel = panel.Pixel(x, y);
            if (pixel != Blue && pixel != Black) return true;
        }
    }
    return false;
}

TEST(PanelsResizedTest, NoticeWhileTheBoardIsBuiltWaitsForIt) {
    FakeHost host;
    BoardWidth = 12;
    BoardHeight = 19;
    int processings = 0;
    bool blockWhileBuilding = false;
    host->onEvents = [&] {
        // Later processings must not swap again, or they would wipe what was drawn meanwhile.
        if (++processings == 3) {
            host->play = FakePanel(580, 800, Blue);
            host->next = FakePanel(210, 194, Blue);
            PanelsResized();
        }
        // Looks in the same processing as the notice too, so a redraw done at once is caught as
        // well.
        if (processings >= 3) blockWhileBuilding |= BlockPixelOn(host->play);
    };
    InitBoard();
    host->onEvents = nullptr;
    EXPECT_FALSE(blockWhileBuilding) << "a wall was drawn as a block";
    ExpectBoardDrawn(host->play, 48, 42);
}

TEST_F(RedrawTest, NoticeDuringARowRemovalDrawsTheBoardAsItStands) {
    for (int x = 1; x <= BoardWidth; ++x) Board(x, BoardHeight) = 1;
    // Only column 1 is open here. Once the bottom row goes, the two blocks above fall into the gap
    // and complete this row, which makes two rows removed.
    for (int x = 2; x <= BoardWidth; ++x) Board(x, BoardHeight - 1) = 2;
    Board(1, BoardHeight - 2) = 3;
    Board(1, BoardHeight - 3) = 3;
    // The cells above were set without drawing; this brings the old panel in line with them.
    RedrawAllCells();
    bool resized = false;
    host->onEvents = [&] {
        if (resized) return;
        resized = true;
        host->play = FakePanel(580, 800, Blue);
        host->next = FakePanel(210, 194, Blue);
        PanelsResized();
    };
    std::int32_t rows = 0;
    ClearFullRows(rows);
    host->onEvents = nullptr;
    ASSERT_TRUE(resized);
    EXPECT_EQ(rows, 2);
    ExpectBoardDrawn(host->play, 48, 42);
}

TEST_F(RedrawTest, BeforeTheFirstGameNothingIsDrawn) {
    CellWidth = 0;
    host->play = FakePanel(580, 800, Blue);
    // Read after the swap, because the new panel starts its own count.
    const int before = host->play.operations;
    RedrawAllCells();
    EXPECT_EQ(host->play.operations, before);
    EXPECT_EQ(CellWidth, 0);
}

}  // namespace
