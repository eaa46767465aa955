// SPDX-License-Identifier: GPL-3.0-or-later
// The game loop on a simulated clock: spawning, falling, keys, landing and the
// end of a game.
#include "game/game_loop.h"

#include <gtest/gtest.h>

#include "game/commands.h"
#include "platform/logic.h"
#include "playfield/board.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "support/board_ascii.h"
#include "support/fake_platform.h"
#include "ui/cell_drawing.h"
#include "ui/window.h"

namespace {

std::string EmptyBoard() {
    std::string picture;
    for (int y = 1; y <= 19; ++y) picture += "............\n";
    return picture;
}

class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartGame();
        ASSERT_TRUE(SpawnPiece());
    }
    // Seconds of simulated time that one fall step takes.
    double TimedFallStep(bool expectStillFalling = true) {
        const double start = host->now;
        EXPECT_EQ(FallStep(), expectStillFalling);
        return host->now - start;
    }
    FakeHost host;
};

TEST_F(GameLoopTest, GameStartsWithZeroScoreAndThePieceAtTheTop) {
    EXPECT_EQ(host->labels.front(), "得分: 0");
    EXPECT_EQ(PieceX, 6);
    EXPECT_EQ(PieceY, 1);
    EXPECT_EQ(BoardWidth, 12);
    EXPECT_EQ(BoardHeight, 19);
}

TEST_F(GameLoopTest, UntouchedPieceFallsOneRowEveryFallInterval) {
    for (int row = 2; row <= 6; ++row) {
        EXPECT_NEAR(TimedFallStep(), FallInterval, 1e-9);
        EXPECT_EQ(PieceY, row);
    }
}

// Waits run on a clock that never restarts: one that counted seconds since
// midnight would put this deadline before the reading and the step would never
// end, or end at once.
TEST_F(GameLoopTest, FallAndPauseAcrossMidnightEndOnTime) {
    host->now = 86'400.0 - 0.1;
    EXPECT_NEAR(TimedFallStep(), FallInterval, 1e-9);
    host->now = 86'400.0 - 0.01;
    host->PressKeyNow(ArrowLeft);
    EXPECT_NEAR(TimedFallStep(), SideMovePause, 1e-9);
}

TEST_F(GameLoopTest, OtherKeyNeitherShortensNorRestartsTheWaitNorMovesThePiece) {
    host->PressKey(host->now + 0.1, 65);
    host->PressKey(host->now + 0.3, 32);
    const PieceFlags cells = PieceCells;
    const Grid before = Board;
    EXPECT_NEAR(TimedFallStep(), FallInterval, 1e-9);
    EXPECT_EQ(PieceY, 2);
    EXPECT_EQ(PieceX, 6);
    EXPECT_EQ(PieceCells, cells);
    // The step leaves the piece taken out, over the stack as it was.
    EXPECT_EQ(Board, before);
}

// Whatever holds the window, the piece stands still and keys wait; once the
// hold ends, a fall whose wait ran out meanwhile steps at once.
TEST_F(GameLoopTest, HoldRunsNeitherAFallStepNorAKeyUntilItEnds) {
    const struct {
        const char* what;
        WindowHolds holds;
    } cases[] = {
        {"an open menu", {.menuOpen = true}},
        {"the menu bar's keyboard mode", {.menuBarKeyboardMode = true}},
        {"a move of the window", {.moving = true}},
        {"a minimised window", {.minimised = true}},
        {"a hidden window", {.hidden = true}},
    };
    for (const auto& c : cases) {
        StartGame();
        ASSERT_TRUE(SpawnPiece());
        const double start = host->now;
        host->Hold(start + 0.1, start + 2.1, c.holds);
        host->PressKey(start + 0.5, ArrowLeft);
        int drawnWhileHeld = 0;
        host->play.operations = 0;
        host->onEvents = [&] {
            if (HoldsGame(host->Holds())) drawnWhileHeld += host->play.operations;
            host->play.operations = 0;
        };
        EXPECT_TRUE(FallStep());
        EXPECT_NEAR(host->now - start, 2.1 + SideMovePause, 1e-9) << c.what;
        EXPECT_EQ(PieceX, 5) << c.what << ": the key was lost";
        EXPECT_EQ(PieceY, 1) << c.what;
        EXPECT_EQ(drawnWhileHeld, 0) << c.what;

        host->Hold(host->now + 0.1, host->now + 1.0, c.holds);
        const double second = host->now;
        EXPECT_TRUE(FallStep());
        EXPECT_NEAR(host->now - second, 1.0, 1e-9) << c.what << ": the fall came late";
        EXPECT_EQ(PieceY, 2) << c.what;
        host->onEvents = nullptr;
    }
}

TEST_F(GameLoopTest, MadeMoveRestartsTheWaitWithoutDescending) {
    host->PressKey(host->now + 0.1, ArrowLeft);
    EXPECT_NEAR(TimedFallStep(), 0.1 + SideMovePause, 1e-9);
    EXPECT_EQ(PieceX, 5);
    EXPECT_EQ(PieceY, 1);
    EXPECT_NEAR(TimedFallStep(), FallInterval, 1e-9);
    EXPECT_EQ(PieceY, 2);
}

TEST_F(GameLoopTest, BlockedMoveLowersThePieceAtOnce) {
    MakeShape(9);  // square in columns 6 and 7
    for (int y = 1; y <= 4; ++y) Board(8, y) = 1;
    host->PressKey(host->now + 0.1, ArrowRight);
    EXPECT_NEAR(TimedFallStep(), 0.1 + BlockedMovePause, 1e-9);
    EXPECT_EQ(PieceX, 6);
    EXPECT_EQ(PieceY, 2);
    EXPECT_NEAR(TimedFallStep(), FallInterval, 1e-9);
}

TEST_F(GameLoopTest, TwoKeysBetweenTwoEventProcessingsCountOnce) {
    host->PressKey(host->now + 0.1, ArrowLeft);
    host->PressKey(host->now + 0.1, ArrowLeft);
    TimedFallStep();
    EXPECT_EQ(PieceX, 5);
    EXPECT_NEAR(TimedFallStep(), FallInterval, 1e-9);
    EXPECT_EQ(PieceX, 5);
}

TEST_F(GameLoopTest, KeyPressedDuringAPauseIsCarriedOutAfterIt) {
    host->PressKey(host->now + 0.1, ArrowLeft);
    host->PressKey(host->now + 0.12, ArrowLeft);  // during the 0.05 s pause
    TimedFallStep();
    EXPECT_EQ(PieceX, 5);
    EXPECT_NEAR(TimedFallStep(), SideMovePause, 1e-9);
    EXPECT_EQ(PieceX, 4);
}

TEST_F(GameLoopTest, DownOnTheStackLandsThePieceAtItsRowAfterThePause) {
    MakeShape(0);  // a row of three
    PieceY = 19;
    DrawPiece(PieceColor);
    host->PressKey(host->now + 0.1, ArrowDown);
    EXPECT_NEAR(TimedFallStep(false), 0.1 + StepDownPause, 1e-9);
    EXPECT_TRUE(Land());
    for (int x = 6; x <= 8; ++x) EXPECT_EQ(Board(x, 19), PieceColor);
}

TEST_F(GameLoopTest, UntouchedPieceLandsOneIntervalAfterReachingItsLastRow) {
    MakeShape(0);
    PieceY = 18;
    EXPECT_NEAR(TimedFallStep(true), FallInterval, 1e-9);
    EXPECT_EQ(PieceY, 19);
    EXPECT_NEAR(TimedFallStep(false), FallInterval, 1e-9);
    const int beeps = host->beeps;
    EXPECT_TRUE(Land());
    EXPECT_EQ(PieceY, 19);
    EXPECT_EQ(host->beeps, beeps + 1);
}

TEST_F(GameLoopTest, KeyLatchedBeforeThePieceAppearsIsDropped) {
    LastKey = ArrowLeft;
    ASSERT_TRUE(SpawnPiece());
    EXPECT_EQ(LastKey, 0);
}

TEST_F(GameLoopTest, PreviewShowsTheNextShapeInTheFallingPiecesColour) {
    const PieceFlags falling = PieceCells;
    MakeShape(CurShape);
    EXPECT_EQ(PieceCells, falling);
    MakeShape(NextShape);
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c <= 2; ++c) {
            const std::int32_t pixel = host->next.Pixel((c + 1) * 21 + 10, (r + 1) * 19 + 9);
            EXPECT_EQ(pixel, BoxCellOccupied(c, r) ? BlockColor(PieceColor) : 0xFF0000);
        }
    }
    const std::int32_t shown = NextShape;
    ASSERT_TRUE(SpawnPiece());
    EXPECT_EQ(CurShape, shown);
}

TEST_F(GameLoopTest, PieceThatDoesNotFitAtTheTopEndsTheGameDrawnOverTheStack) {
    Board(7, 1) = 3;
    Board(7, 2) = 3;
    Board(7, 3) = 3;
    EXPECT_FALSE(SpawnPiece());
    const std::int32_t colour = PieceColor;
    const int beeps = host->beeps;
    host->AnswerNext(BoxButton::Yes);
    EXPECT_TRUE(EndOfGame());
    EXPECT_EQ(host->beeps, beeps + 1);
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0].title, "游戏结束");
    EXPECT_EQ(host->questions[0].text, "您是否继续玩游戏？");
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c <= 2; ++c) {
            if (BoxCellOccupied(c, r)) {
                EXPECT_EQ(Board(6 + c, 1 + r), colour);
            }
        }
    }
}

TEST_F(GameLoopTest, NewGameRebuildsTheBoardAndReseedsFromTheClock) {
    for (int step = 0; step < 30 && FallStep(); ++step) {
    }
    Land();
    const double clock = host->now;
    std::vector<std::int32_t> shapes;
    for (int game = 0; game < 2; ++game) {
        host->now = clock;
        StartGame();
        EXPECT_EQ(BoardAscii(), EmptyBoard());
        EXPECT_EQ(host->labels.back(), "得分: 0");
        shapes.push_back(NextShape);
        ASSERT_TRUE(SpawnPiece());
        shapes.push_back(NextShape);
        shapes.push_back(PieceColor);
    }
    // The same clock reading gives the same pieces: the generator was re-seeded.
    EXPECT_EQ(std::vector<std::int32_t>(shapes.begin(), shapes.begin() + 3),
              std::vector<std::int32_t>(shapes.begin() + 3, shapes.end()));
}

// Games until the player declines, in a host that goes on after them: the
// same entry plays again.
TEST(WholeGameTest, PlaysUntilDeclinedThenReturnsAndCanPlayAgain) {
    FakeHost host;
    host->AnswerNext(BoxButton::Yes);
    PlayUntilDeclined();
    EXPECT_EQ(host->questions.size(), 2u);
    const double firstEnd = host->now;
    PlayUntilDeclined();
    EXPECT_EQ(host->questions.size(), 3u);
    EXPECT_EQ(host->labels.back().rfind("得分:", 0), 0u);
    EXPECT_GT(host->now, firstEnd + 10.0);
}

// A whole run of Main: games end when the stack reaches the top; Yes starts a
// fresh game and No ends the program.
TEST(WholeGameTest, PlaysUntilTheStackIsFullThenAsksAgainAfterYesAndEndsOnNo) {
    FakeHost host;
    host->AnswerNext(BoxButton::Yes);
    EXPECT_THROW(Main(), ProgramEnded);
    EXPECT_EQ(host->windowsShown, 1);
    ASSERT_EQ(host->questions.size(), 2u);
    for (const auto& question : host->questions) {
        EXPECT_EQ(question.title, "游戏结束");
        EXPECT_EQ(question.text, "您是否继续玩游戏？");
    }
    EXPECT_EQ(host->labels.front(), "得分: 0");
    // Pieces fell for a while: every landing beeps, and so does each end.
    EXPECT_GT(host->beeps, 10);
    EXPECT_GT(host->now - FakePlatform::StartTime, 10.0);
}

}  // namespace
