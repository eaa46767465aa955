// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

inline constexpr std::int32_t ScoreLimit = 1'000'000;
inline constexpr double FallInterval = 0.4;

// Main and PlayUntilDeclined, the hosts' ways in, are in platform/logic.h.

// The steps of a game, apart so that tests can drive each one.
void StartGame();
// Takes the next shape and puts the new piece at the top; false when it does
// not fit there.
bool SpawnPiece();
// One fall step with its poll loop; false when the piece has to land.
bool FallStep();
// Stamps the piece into the stack, clears rows and scores; false when the
// score limit ends the game.
bool Land();
// Draws the last piece and asks for another game; true for Yes.
bool EndOfGame();

void ShowScore();
