// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/commands.h"

#include "platform/host.h"
#include "playfield/board.h"
#include "playfield/state.h"

// Carries out the arrow keys on the falling piece, with a pause after each move made or blocked
// sideways.
void Delay(double seconds) {
    const double deadline = Host().Now() + seconds;
    Host().SleepUntil(deadline);
}

std::int16_t HandleKey(std::int16_t key) {
    switch (key) {
        case ArrowLeft:
        case ArrowRight: {
            DrawPiece(0);
            const bool left = key == ArrowLeft;
            if (left ? CanMoveLeft() : CanMoveRight()) {
                PieceX += left ? -1 : 1;
                Delay(SideMovePause);
                return key;
            }
            Delay(BlockedMovePause);
            return SideMoveBlocked;
        }
        case ArrowDown:
            DrawPiece(0);
            // This tests the row the piece stands on, not the one below. The step down may
            // therefore end in an overlap, which FallStep finds with its last PieceFits and Land
            // takes back.
            if (PieceFits()) {
                ++PieceY;
                Delay(StepDownPause);
            }
            return key;
        case ArrowUp:
            DrawPiece(0);
            RotatePiece();
            return key;
        default:
            return NotACommand;
    }
}
