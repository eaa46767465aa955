#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1, the help item's shortcut, never reaches the latch, though the Windows
# program offers no shortcut: against the wall a blocked Left pauses the
# game without events, so Right and F1 wait for the same pass, and had F1
# reached the latch it would take Right's place there.
source "$(dirname "$0")/lib.sh"

start_game
wait_for_piece start
# Each try on a piece from the top; a slow machine may let it land first,
# and the next piece tries again.
for _ in 1 2 3; do
    since=$(now_us)
    while read_cells wall && (($(top_row wall) > 2 && $(now_us) - since < 10000000)); do :; done
    (($(top_row wall) <= 2)) || fail "no piece at the top for 10 s"
    # Six Lefts take any piece to the wall.
    press --delay 200 Left Left Left Left Left Left
    since=$(now_us)
    while read_cells wall && (($(piece_column wall) != 1 && $(now_us) - since < 5000000)); do :; done
    (($(piece_column wall) == 1)) || fail "the piece never reached the left wall"

    press --delay 30 Left Right F1
    since=$(now_us)
    while read_cells after && (($(piece_column after) == 1 && $(now_us) - since < 5000000)); do :; done
    (($(top_row after) >= $(top_row wall))) && break
done
(($(piece_column after) == 2)) ||
    fail "Right then F1 left the piece in column $(piece_column after): F1 reached the latch"
echo "F1: kept from the latch, and Right moved the piece"
