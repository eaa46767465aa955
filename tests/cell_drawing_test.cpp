// SPDX-License-Identifier: GPL-3.0-or-later
// Cells become pixels: a black frame around the colour, or the background.
#include "ui/cell_drawing.h"

#include <gtest/gtest.h>

#include "playfield/board.h"
#include "playfield/preview.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "support/game_board_test.h"

namespace {

// Draws cells and previews onto fake panels, then reads back single pixels and the number of
// drawing operations. The tests work out by hand which pixels a cell covers, from a cell size of
// 24 by 21 on the play panel and 21 by 19 on the preview. Pixels outside the expected area are
// read too, so drawing too much fails as well as drawing too little.
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Black = 0x000000;

using CellDrawingTest = GameBoardTest;

TEST_F(CellDrawingTest, GeometryFollowsThePanelsAtTheDesignSize) {
    EXPECT_EQ(CellWidth, 24);
    EXPECT_EQ(CellHeight, 21);
    EXPECT_EQ(NextCellWidth, 21);
    EXPECT_EQ(NextCellHeight, 19);
    EXPECT_EQ(PlayBackColor, Blue);
    EXPECT_EQ(NextBackColor, Blue);
}

TEST_F(CellDrawingTest, BlockIsAOnePixelBlackFrameAroundItsColour) {
    const struct {
        int code;
        // Blue is the high byte and red the low one, so these are magenta, yellow and green.
        std::int32_t inside;
    } cases[] = {{1, 0xFF00FF}, {2, 0x00FFFF}, {3, 0x00FF00}};
    for (const auto& c : cases) {
        // The count is cleared for each case so that the two operations expected below belong to
        // this block alone.
        host->play.operations = 0;
        DrawCell(2, 3, c.code);  // pixels 24..47 x 42..62, over the last case
        const FakePanel& p = host->play;
        EXPECT_EQ(p.operations, 2);
        EXPECT_EQ(p.Pixel(24, 42), Black);
        EXPECT_EQ(p.Pixel(47, 42), Black);
        EXPECT_EQ(p.Pixel(24, 62), Black);
        EXPECT_EQ(p.Pixel(47, 62), Black);
        EXPECT_EQ(p.Pixel(25, 43), c.inside);
        EXPECT_EQ(p.Pixel(46, 61), c.inside);
        // The neighbours' pixels are untouched: every cell has its own frame.
        EXPECT_EQ(p.Pixel(23, 50), Blue);
        EXPECT_EQ(p.Pixel(48, 50), Blue);
        EXPECT_EQ(p.Pixel(30, 63), Blue);
    }
}

// A block leaves a black frame on the cell's outermost pixels, so erasing has to fill all 24 by 21
// of them; filling the inside only would leave the frame standing.
TEST_F(CellDrawingTest, EmptyCellCoversTheWholeFrame) {
    DrawCell(1, 1, 2);
    host->play.operations = 0;
    DrawCell(1, 1, 0);
    EXPECT_EQ(host->play.operations, 1);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 24; ++x) ASSERT_EQ(host->play.Pixel(x, y), Blue) << x << "," << y;
    }
}

// Differs from the background, the frame and the block colours, so a pixel that still has it was
// not painted.
constexpr std::int32_t Untouched = 0x123456;

TEST_F(CellDrawingTest, PixelsBeyondTheLastCellAreNeverDrawn) {
    // Twelve columns of 24 end at pixel 287 and nineteen rows of 21 at pixel 398, which leaves two
    // columns and one row of this area over.
    host->play.FillRect(0, 0, 290, 400, Untouched);
    InitBoard();
    EXPECT_EQ(host->play.Pixel(287, 398), Blue);  // the last cell
    EXPECT_EQ(host->play.Pixel(288, 10), Untouched);
    EXPECT_EQ(host->play.Pixel(10, 399), Untouched);
}

TEST_F(CellDrawingTest, PreviewShowsThePieceInTheCentreOfItsGrid) {
    host->next.FillRect(0, 0, 105, 97, Untouched);
    // The square is drawn first so that the single cell after it also has to erase what the square
    // left behind.
    MakeShape(9);
    DrawNextPiece(3);
    MakeShape(1);
    DrawNextPiece(2);  // a single cell at preview cell (3, 2)
    const FakePanel& p = host->next;
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            // Samples the middle of each preview cell: column 3, row 2 is read at (52, 28).
            const int x = (column - 1) * 21 + 10;
            const int y = (row - 1) * 19 + 9;
            const bool margin = row == 1 || row == 5 || column == 1 || column == 5;
            const bool piece = column == 3 && row == 2;
            const std::int32_t expected = margin ? Untouched : piece ? 0x00FFFF : Blue;
            EXPECT_EQ(p.Pixel(x, y), expected) << column << "," << row;
        }
    }
}

}  // namespace
