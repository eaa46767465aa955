// SPDX-License-Identifier: GPL-3.0-or-later
// Full rows vanish; loose groups then fall as rigid units, one at a time, and
// rows completed by the falls vanish in turn.
#include "playfield/rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "playfield/board.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "support/board_ascii.h"
#include "support/board_checks.h"
#include "support/game_board_test.h"

namespace {

using Picture = std::vector<std::string>;

std::string Joined(const Picture& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// Rows top to bottom on the 12 x 19 grid; rows not given are empty.
Picture Bottom(const Picture& lowest) {
    Picture rows(19 - lowest.size(), "............");
    rows.insert(rows.end(), lowest.begin(), lowest.end());
    return rows;
}

class RowsTest : public GameBoardTest {
protected:
    // Clears rows on the pictured board; returns the rows removed.
    int Clear(const Picture& before) {
        BoardFromAscii(before);
        host->now = FakePlatform::StartTime;
        std::int32_t rows = 0;
        ClearFullRows(rows);
        return rows;
    }
    void SetUp() override {
        GameBoardTest::SetUp();
        host->eventProcessings = 0;
        host->play.operations = 0;
    }
};

TEST_F(RowsTest, WithoutAFullRowNothingHappensAtAll) {
    const Picture board = Bottom({"...1........", "............", "11111111111."});
    EXPECT_EQ(Clear(board), 0);
    EXPECT_EQ(BoardAscii(), Joined(board));  // the loose block stays
    EXPECT_EQ(host->eventProcessings, 0);
    EXPECT_EQ(host->play.operations, 0);
}

// The window gets a turn after each removed row, and shows the board as it
// then stands.
TEST_F(RowsTest, RowBelowARemovedRowIsExaminedAgain) {
    std::vector<std::string> shown;
    host->onEvents = [&] { shown.push_back(BoardAscii()); };
    EXPECT_EQ(Clear(Bottom({"...2........", "111111111111", "333333333333"})), 2);
    EXPECT_EQ(BoardAscii(), Joined(Bottom({"...2........"})));
    EXPECT_EQ(shown, (std::vector<std::string>{Joined(Bottom({"...2........", "111111111111"})),
                                               Joined(Bottom({"...2........"}))}));
}

TEST_F(RowsTest, FullTopRowIsOnlyCleared) {
    Picture board(19, "1...........");
    board[0] = "222222222222";
    EXPECT_EQ(Clear(board), 1);
    Picture after(19, "1...........");
    after[0] = "............";
    EXPECT_EQ(BoardAscii(), Joined(after));
}

TEST_F(RowsTest, RowsCompletedByAFallAreRemovedInANestedCall) {
    std::vector<std::string> shown;
    host->onEvents = [&] { shown.push_back(BoardAscii()); };
    EXPECT_EQ(Clear(Bottom({"11111.......", "222222222222", ".....3333333"})), 2);
    EXPECT_EQ(BoardAscii(), Joined(Bottom({})));
    // A removed row, the group's fall, and the row the fall completed.
    EXPECT_EQ(shown,
              (std::vector<std::string>{Joined(Bottom({"11111.......", ".....3333333"})),
                                        Joined(Bottom({"111113333333"})), Joined(Bottom({}))}));
}

TEST_F(RowsTest, GroupsFallOneAtATimeAndFallOnTogetherOnceTheyTouch) {
    Picture board = Bottom({"111.........", "1...........", "1.2.........", "............",
                            "............", "............", "333333333333"});
    EXPECT_EQ(Clear(board), 1);
    EXPECT_EQ(BoardAscii(), Joined(Bottom({"111.........", "1.2.........", "1..........."})));
}

TEST_F(RowsTest, OfTwoLooseGroupsTheLeftmostLowestFallsFirst) {
    std::vector<std::string> seen;
    host->onEvents = [&] { seen.push_back(BoardAscii()); };
    Clear(Bottom({"2.........3.", "............", "............", "111111111111"}));
    // After the removal, the first moved group is the left one.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1], Joined(Bottom({"..........3.", "............", "2..........."})));
    EXPECT_EQ(BoardAscii(), Joined(Bottom({"2.........3."})));
}

// The group wraps around a block from the side. Measured under its lowest
// cells alone it would fall two rows and come down onto the block.
TEST_F(RowsTest, GroupWrappedAroundABlockFallsWithoutOverwritingIt) {
    const Picture before = {"111.", "..1.", "2.1.", "..1.", "111.", "....", "....", "3333"};
    EXPECT_EQ(Clear(before), 1);
    // It stops on the block, takes it along, and the two come to rest together.
    EXPECT_EQ(BoardAscii(),
              Joined({"....", "....", "....", "111.", "2.1.", "..1.", "..1.", "111."}));
}

TEST_F(RowsTest, MarkGroupMarksExactlyTheSeedsGroup) {
    BoardFromAscii({"1.1", ".1.", "11.", "..2"});
    struct Case {
        int x;
        int y;
        std::vector<std::pair<int, int>> marked;
    } cases[] = {
        {2, 1, {}},                        // empty seed
        {1, 1, {{1, 1}}},                  // lone block, touching (2, 2) at a corner only
        {2, 2, {{2, 2}, {1, 3}, {2, 3}}},  // a group of three
        {3, 4, {{3, 4}}},
    };
    for (const Case& c : cases) {
        Grid grid = Board;
        MarkGroup(grid, c.x, c.y, FallingMark);
        Grid expected = Board;
        for (auto [x, y] : c.marked) expected(x, y) = FallingMark;
        EXPECT_EQ(grid, expected) << c.x << "," << c.y;
        // A marked seed is not a block any more: nothing changes.
        MarkGroup(grid, c.x, c.y, GroundedMark);
        EXPECT_EQ(grid, expected) << c.x << "," << c.y;
    }
}

TEST_F(RowsTest, RandomBoardsEndWithNoFullRowNoLooseGroupAndNoBlockLost) {
    std::mt19937 random(12345);
    for (int trial = 0; trial < 3000; ++trial) {
        const int width = 3 + static_cast<int>(random() % 10);
        const int height = 4 + static_cast<int>(random() % 16);
        const double density = 0.3 + 0.65 * (random() % 100) / 100.0;
        Picture picture(static_cast<std::size_t>(height), std::string(width, '.'));
        for (auto& row : picture) {
            const bool full = random() % 4 == 0;
            for (char& cell : row) {
                if (full || (random() % 1000) / 1000.0 < density) {
                    cell = static_cast<char>('1' + random() % 3);
                }
            }
        }
        BoardFromAscii(picture);
        const int blocksBefore = BlockCount();
        std::int32_t rows = 0;
        ClearFullRows(rows);
        const std::string shown = Joined(picture);
        ASSERT_EQ(BlockCount(), blocksBefore - width * rows) << shown;
        ASSERT_FALSE(HasFullRow()) << shown;
        if (rows > 0) {
            ASSERT_FALSE(HasLooseBlock()) << shown;
        }
        ASSERT_TRUE(WallsIntact()) << shown;
    }
}

// Scoring around a landing: the piece lands at the top, full rows below it.
class LandingTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartGame();
        MakeShape(1);
        PieceX = 0;  // a single cell at (1, 1)
        PieceY = 1;
        PieceColor = 2;
    }
    void FillRows(int count) {
        for (int y = 20 - count; y <= 19; ++y) {
            for (int x = 1; x <= 12; ++x) Board(x, y) = 3;
        }
    }
    FakeHost host;
};

TEST_F(LandingTest, PointsGrowWithTheRowsOfOneLanding) {
    const struct {
        int rows;
        const char* label;
    } cases[] = {{1, "得分: 100"}, {2, "得分: 600"}, {3, "得分: 1100"}, {4, "得分: 1600"}};
    for (const auto& c : cases) {
        SetUp();
        FillRows(c.rows);
        EXPECT_TRUE(Land());
        EXPECT_EQ(host->labels.back(), c.label);
    }
}

TEST_F(LandingTest, RowsRemovedByTheCascadeCountForTheSameLanding) {
    BoardFromAscii(Bottom({"11111.......", "222222222222", ".....3333333"}));
    EXPECT_TRUE(Land());
    EXPECT_EQ(host->labels.back(), "得分: 600");
    EXPECT_EQ(Score, 600);
}

TEST_F(LandingTest, LandingWithoutRowsLeavesTheScoreAndLabelAlone) {
    const std::size_t labels = host->labels.size();
    EXPECT_TRUE(Land());
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(host->labels.size(), labels);
}

TEST_F(LandingTest, ReachingOrPassingTheScoreLimitEndsTheGame) {
    for (std::int32_t start : {999'900, 999'999}) {
        SetUp();
        Score = start;
        FillRows(1);
        const int beeps = host->beeps;
        EXPECT_FALSE(Land());
        EXPECT_EQ(Score, start + 100);  // never cut back to the limit
        EXPECT_EQ(host->labels.back(), "得分: " + std::to_string(start + 100));
        host->AnswerNext(BoxButton::No);
        EXPECT_FALSE(EndOfGame());
        EXPECT_EQ(host->beeps, beeps + 2);
        ASSERT_FALSE(host->questions.empty());
        EXPECT_EQ(host->questions.back().title, "令人惊叹的得分！");
        EXPECT_EQ(host->questions.back().text, "您是否重新开始玩游戏？");
    }
}

}  // namespace
