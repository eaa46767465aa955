// SPDX-License-Identifier: GPL-3.0-or-later
// The grid with its walls, the placement tests and the turn with wall kicks.
#include "playfield/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "playfield/shapes.h"
#include "playfield/state.h"
#include "support/board_ascii.h"
#include "support/game_board_test.h"

namespace {

class BoardTest : public GameBoardTest {
protected:
    void Place(int shape, int turns, int x, int y) {
        MakeShape(shape);
        for (int i = 0; i < turns; ++i) TurnClockwise();
        PieceX = x;
        PieceY = y;
    }
};

TEST_F(BoardTest, InitBoardSurroundsAnEmptyPlayfieldWithWalls) {
    int empty = 0;
    int walls = 0;
    for (int y = 1; y <= 22; ++y) {
        for (int x = -1; x <= 14; ++x) {
            const bool inside = x >= 1 && x <= 12 && y <= 19;
            EXPECT_EQ(Board(x, y), inside ? 0 : WallCode) << x << "," << y;
            (inside ? empty : walls) += 1;
        }
    }
    EXPECT_EQ(empty, 228);
    EXPECT_EQ(walls, 124);
}

// The window gets a turn after each row: first of walls over the last game's
// board, then of empty cells.
TEST_F(BoardTest, InitBoardLetsTheWindowRunAfterEveryRow) {
    std::vector<int> emptyCells;
    host->onEvents = [&] {
        int count = 0;
        for (int y = 1; y <= 19; ++y) {
            for (int x = 1; x <= 12; ++x) count += Board(x, y) == 0;
        }
        emptyCells.push_back(count);
    };
    InitBoard();
    std::vector<int> expected;
    for (int row = 1; row <= 22; ++row) expected.push_back(std::max(0, 228 - 12 * row));
    for (int row = 1; row <= 19; ++row) expected.push_back(12 * row);
    EXPECT_EQ(emptyCells, expected);
}

TEST_F(BoardTest, InitBoardDiscardsThePreviousGame) {
    Board(3, 5) = 2;
    BoardHeight = 10;
    InitBoard();
    EXPECT_EQ(Board(3, 5), 0);
    EXPECT_EQ(Board(3, 11), WallCode);
}

TEST_F(BoardTest, EveryShapeFitsAtTheSpawnPlace) {
    for (int shape = 0; shape < ShapeCount; ++shape) {
        Place(shape, 0, 6, 1);
        EXPECT_TRUE(PieceFits()) << "shape " << shape;
    }
}

TEST_F(BoardTest, PiecesStopAtBothWallsAndTheFloor) {
    Place(0, 1, 0, 5);  // cells in box column 2 only
    EXPECT_TRUE(CanMoveLeft());
    PieceX = -1;  // cells in column 1
    EXPECT_TRUE(PieceFits());
    EXPECT_FALSE(CanMoveLeft());
    EXPECT_TRUE(CanMoveRight());

    Place(0, 3, 12, 5);  // cells in box column 0 only, in column 12
    EXPECT_TRUE(PieceFits());
    EXPECT_FALSE(CanMoveRight());
    EXPECT_TRUE(CanMoveLeft());

    Place(0, 0, 6, 19);
    EXPECT_TRUE(PieceFits());
    PieceY = 20;
    EXPECT_FALSE(PieceFits());
}

TEST_F(BoardTest, TestsSeeThePieceItselfWhileItIsDrawn) {
    Place(9, 0, 6, 1);
    DrawPiece(2);
    EXPECT_FALSE(PieceFits());
    DrawPiece(0);
    EXPECT_TRUE(PieceFits());
}

TEST_F(BoardTest, DrawPieceOverwritesWhateverItCovers) {
    Place(1, 0, 3, 4);  // single cell at (4, 4)
    Board(4, 4) = 3;
    DrawPiece(1);
    EXPECT_EQ(Board(4, 4), 1);
    DrawPiece(0);
    EXPECT_EQ(Board(4, 4), 0);
    // Only the piece's own cells are written.
    EXPECT_EQ(Board(3, 4), 0);
    EXPECT_EQ(Board(5, 4), 0);
}

// A stack block under the middle of shape 4's X-X row sits in its gap.
TEST_F(BoardTest, BlockInTheGapOfAnXXRowBlocksSidewaysMoves) {
    Place(4, 0, 5, 10);  // XXX at row 10, X-X at row 11, gap at (6, 11)
    Board(6, 11) = 3;
    EXPECT_TRUE(PieceFits());
    EXPECT_FALSE(CanMoveLeft());
    EXPECT_FALSE(CanMoveRight());

    Place(4, 2, 5, 10);  // X-X at row 11 with the gap at (6, 11), XXX at row 12
    EXPECT_TRUE(PieceFits());
    EXPECT_FALSE(CanMoveLeft());
    EXPECT_FALSE(CanMoveRight());

    Board(6, 11) = 0;
    EXPECT_TRUE(CanMoveLeft());
    EXPECT_TRUE(CanMoveRight());
}

TEST_F(BoardTest, SideTestsReadOnlyTheCellsBesideTheRowsOutermostCells) {
    Place(7, 0, 5, 10);  // -XX / XX-
    Board(5, 10) = 1;    // left of the top row's leftmost cell
    EXPECT_FALSE(CanMoveLeft());
    Board(5, 10) = 0;
    Board(4, 11) = 1;  // left of the middle row's leftmost cell
    EXPECT_FALSE(CanMoveLeft());
    Board(4, 11) = 0;
    Board(7, 11) = 1;  // right of the middle row, inside the box
    EXPECT_FALSE(CanMoveRight());
    Board(7, 11) = 0;
    Board(8, 12) = 1;  // an empty box row reads nothing
    EXPECT_TRUE(CanMoveLeft());
    EXPECT_TRUE(CanMoveRight());
}

// Shape 0 turned once is a column in box column 2. On a full board with
// rows 5..7 opened in some columns, the turn can fit only where those columns
// are; the column it ends in, or kNoFit, shows which tries come first.
constexpr int kNoFit = -99;
int TurnWithOpenColumns(int start, const std::vector<int>& boxColumns) {
    for (int y = 1; y <= 19; ++y) {
        for (int x = 1; x <= 12; ++x) Board(x, y) = 1;
    }
    for (int column : boxColumns) {
        for (int y = 5; y <= 7; ++y) Board(column + 2, y) = 0;
    }
    MakeShape(0);
    PieceX = start;
    PieceY = 5;
    RotatePiece();
    return PieceCells[RingMap(2, 1)] == 1 ? PieceX : kNoFit;
}

TEST_F(BoardTest, RotationTriesTheKickColumnsInOrder) {
    struct Case {
        int start;
        std::vector<int> tries;
    } cases[] = {
        {6, {6, 5, 4, 7, 8}}, {2, {2, 1, 3, 4}},     {1, {1, 2, 3}},     {0, {0, 1, 2}},
        {-1, {-1, 0, 1}},     {11, {11, 10, 9, 12}}, {12, {12, 11, 10}},
    };
    const auto inPlayfield = [](int boxColumn) {
        return boxColumn + 2 >= 1 && boxColumn + 2 <= 12;
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.tries.size(); ++i) {
            const int first = c.tries[i];
            if (!inPlayfield(first)) continue;
            EXPECT_EQ(TurnWithOpenColumns(c.start, {first}), first) << "from " << c.start;
            // Every later try that could fit loses to this one.
            for (std::size_t j = i + 1; j < c.tries.size(); ++j) {
                if (!inPlayfield(c.tries[j])) continue;
                EXPECT_EQ(TurnWithOpenColumns(c.start, {c.tries[j], first}), first)
                    << "from " << c.start;
            }
        }
        // Columns outside the tries are never taken.
        for (int column = -1; column <= 10; ++column) {
            if (std::find(c.tries.begin(), c.tries.end(), column) != c.tries.end()) continue;
            EXPECT_EQ(TurnWithOpenColumns(c.start, {column}), kNoFit)
                << "from " << c.start << " to " << column;
        }
    }
}

TEST_F(BoardTest, RotationThatFitsNowhereLeavesThePieceAsItWas) {
    for (int y = 1; y <= 19; ++y) {
        for (int x = 1; x <= 12; ++x) Board(x, y) = 1;
    }
    Place(7, 0, 6, 5);
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c <= 2; ++c) {
            if (BoxCellOccupied(c, r)) Board(6 + c, 5 + r) = 0;
        }
    }
    const PieceFlags before = PieceCells;
    RotatePiece();
    EXPECT_EQ(PieceCells, before);
    EXPECT_EQ(PieceX, 6);
}

TEST_F(BoardTest, RotationKicksAPieceOffTheWall) {
    Place(0, 1, -1, 5);  // right column of the box in column 1
    RotatePiece();       // bottom row would stand in columns -1..1: kicked right
    EXPECT_EQ(PieceX, 1);
    EXPECT_TRUE(PieceFits());
}

}  // namespace
