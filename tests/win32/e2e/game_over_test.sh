#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dropped to its end, a game asks 游戏结束 in a Yes/No box that Escape does
# not answer, and Yes starts a game on an empty board.
source "$(dirname "$0")/lib.sh"

start_game
play_to_game_over
read_cells full
(($(top_row full) <= 3)) || fail "the game ended with the stack at row $(top_row full)"
echo "game over: the box 游戏结束 is up"

focus "$box"
press Escape
sleep 0.5
xdotool search --onlyvisible --name '^游戏结束$' >/dev/null 2>&1 || fail "Escape answered the box"
echo "Escape leaves the box up"

# Arrows, still held from the game, leave Yes the button that Return presses.
press Down Right Up Left Down
press Return
wait_for_no_window --onlyvisible --name '^游戏结束$'
expect_running "after Yes"
focus "$window"
# The old stack goes at once; the first piece may still be on its way.
since=$(now_us)
while read_cells fresh && (($(blocks fresh) > 5 && $(now_us) - since < 5000000)); do :; done
(($(blocks fresh) <= 5)) || fail "after Yes the board holds $(blocks fresh) blocks"
(($(lowest_row fresh) <= 5)) || fail "after Yes a block lies at row $(lowest_row fresh)"
echo "Yes: a new game on an empty board"
take_screenshot
