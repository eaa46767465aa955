// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes are nine ring flags; turns shift the border by two places.
#include "playfield/shapes.h"

#include <gtest/gtest.h>

#include <string>

#include "playfield/board.h"
#include "playfield/state.h"

namespace {

// The box as three rows of X and -, top first.
std::string BoxPicture() {
    std::string picture;
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c <= 2; ++c) picture += BoxCellOccupied(c, r) ? 'X' : '-';
        // Separators stand between rows only, so shape 2 reads XXX/X--/---.
        if (r < 2) picture += '/';
    }
    return picture;
}

class ShapesTest : public ::testing::Test {
protected:
    void SetUp() override { FillRingMap(); }
};

TEST_F(ShapesTest, EveryShapeHasItsStartingPicture) {
    const char* pictures[ShapeCount] = {
        "XXX/---/---", "-X-/---/---", "XXX/X--/---", "XXX/--X/---", "XXX/X-X/---",
        "XXX/-X-/---", "-X-/XX-/X--", "-XX/XX-/---", "-XX/--X/---", "XX-/XX-/---",
    };
    for (int shape = 0; shape < ShapeCount; ++shape) {
        MakeShape(shape);
        EXPECT_EQ(BoxPicture(), pictures[shape]) << "shape " << shape;
    }
}

TEST_F(ShapesTest, RingMapNumbersTheBorderClockwiseWithTheCentreLast) {
    // Laid out as seen, row first, whereas RingMap takes the column first. The numbers run along
    // the top, down the right side, back along the bottom and up the left.
    const int expected[3][3] = {{0, 1, 2}, {7, 8, 3}, {6, 5, 4}};
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c <= 2; ++c) EXPECT_EQ(RingMap(c, r), expected[r][c]);
    }
}

TEST_F(ShapesTest, ClockwiseTurnsMovePiecesAroundTheBoxCentre) {
    struct Case {
        int shape;
        const char* turned[4];
    } cases[] = {
        {1, {"---/--X/---", "---/---/-X-", "---/X--/---", "-X-/---/---"}},
        {9, {"-XX/-XX/---", "---/-XX/-XX", "---/XX-/XX-", "XX-/XX-/---"}},
        {0, {"--X/--X/--X", "---/---/XXX", "X--/X--/X--", "XXX/---/---"}},
        {4, {"-XX/--X/-XX", "---/X-X/XXX", "XX-/X--/XX-", "XXX/X-X/---"}},
    };
    for (const Case& c : cases) {
        MakeShape(c.shape);
        // Turns add up, since the shape is made once per case: each picture is the previous one
        // turned, and the fourth is the starting picture again.
        for (const char* picture : c.turned) {
            TurnClockwise();
            EXPECT_EQ(BoxPicture(), picture) << "shape " << c.shape;
        }
    }
}

TEST_F(ShapesTest, ReverseTurnUndoesEveryClockwiseTurn) {
    for (int shape = 0; shape < ShapeCount; ++shape) {
        MakeShape(shape);
        for (int turns = 0; turns < 4; ++turns) {
            const PieceFlags before = PieceCells;
            TurnClockwise();
            TurnCounterClockwise();
            EXPECT_EQ(PieceCells, before) << "shape " << shape;
            // Moves on to the next orientation, so the reverse turn is tried from all four.
            TurnClockwise();
        }
    }
}

TEST_F(ShapesTest, MakeShapeLeavesNoFlagOfThePreviousPiece) {
    // Five cells, turned, give way to a shape with one cell, so a flag that was not reset would
    // show.
    MakeShape(4);
    TurnClockwise();
    MakeShape(1);
    EXPECT_EQ(PieceCells, (PieceFlags{0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
