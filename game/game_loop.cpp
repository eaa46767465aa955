// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_loop.h"

#include "game/commands.h"
#include "platform/host.h"
#include "platform/logic.h"
#include "playfield/board.h"
#include "playfield/event_processing.h"
#include "playfield/preview.h"
#include "playfield/rows.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "ui/boxes.h"
#include "ui/texts.h"

namespace {

// Plays games one after another until the player declines. Each game resets the score and board,
// then takes every piece through the same course: placed at the top, dropped step by step, and
// stamped into the stack. The steps hand the piece on through shared state such as PieceX, PieceY
// and PieceColor, so they depend on the order PlayUntilDeclined calls them in.
std::int32_t RandomBelow(std::int32_t count) {
    return static_cast<std::int32_t>(Host().Random() * count);
}

// One row gives 100, two give 600 and four give 1600. Zero would give -400, so callers need at
// least one row.
std::int32_t PointsFor(std::int32_t rows) { return 100 + (rows - 1) * 500; }

}  // namespace

void ShowScore() { Host().SetScoreText(ScoreText(Score)); }

void StartGame() {
    Score = 0;
    RowsCleared = 0;
    ShowScore();
    BoardWidth = 12;
    BoardHeight = 19;
    InitBoard();
    Host().Reseed(static_cast<float>(Host().Now()));
    NextShape = RandomBelow(ShapeCount);
}

bool SpawnPiece() {
    CurShape = NextShape;
    NextShape = RandomBelow(ShapeCount);
    PieceColor = RandomBelow(3) + 1;
    MakeShape(NextShape);
    DrawNextPiece(PieceColor);
    // The current shape is made last, after the preview's, because PieceFits and the fall work on
    // the shape made here.
    MakeShape(CurShape);
    PieceX = (BoardWidth + 1) / 2;
    PieceY = 1;
    if (!PieceFits()) return false;
    // Drops a key pressed before this piece appeared, so that it does not move the new piece.
    LastKey = 0;
    return true;
}

bool FallStep() {
    DrawPiece(PieceColor);
    // Set once per step, so keys that are no command do not prolong the wait.
    const double fallDeadline = Host().Now() + FallInterval;
    std::int16_t keyResult = 0;
    // Each pass handles the events that have come; between passes the wait
    // sleeps until the next event or the deadline instead of spinning.
    for (bool firstPass = true;; firstPass = false) {
        if (firstPass) {
            ProcessWindowEvents();
        } else {
            WaitForWindowEvents(fallDeadline);
        }
        keyResult = LastKey;
        if (keyResult != 0) {
            LastKey = 0;
            keyResult = HandleKey(keyResult);
            if (keyResult != NotACommand) break;
        }
        if (!(fallDeadline > Host().Now())) break;
    }
    if (keyResult == 0 || keyResult == NotACommand) DrawPiece(0);
    // A positive result is a command carried out, which takes the place of the drop; a timeout, a
    // blocked move or an unknown key still lowers the piece.
    if (keyResult <= 0 && PieceFits()) ++PieceY;
    return PieceFits();
}

bool Land() {
    // FallStep leaves the piece in the row where it did not fit, so it goes back up one.
    if (PieceY > 1) --PieceY;
    DrawPiece(PieceColor);
    Host().Beep();
    RowsCleared = 0;
    ClearFullRows(RowsCleared);
    if (RowsCleared > 0) {
        Score += PointsFor(RowsCleared);
        ShowScore();
    }
    return Score < ScoreLimit;
}

bool EndOfGame() {
    DrawPiece(PieceColor);
    Host().Beep();
    ProcessWindowEvents();
    const Box question = Score >= ScoreLimit ? ScoreLimitBox() : GameOverBox();
    return Host().ShowBox(question) == BoxButton::Yes;
}

void PlayUntilDeclined() {
    Host().ShowMainWindow();
    do {
        StartGame();
        while (SpawnPiece()) {
            while (FallStep()) {
            }
            if (!Land()) break;
        }
    } while (EndOfGame());
}

void Main() {
    // EndProgram never returns; the loop says so to the compiler, which
    // cannot see that through the virtual call.
    for (;;) {
        PlayUntilDeclined();
        Host().EndProgram();
    }
}
