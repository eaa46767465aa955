#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dropped to its end, a game asks 游戏结束 in a Yes/No box that Escape does
# not answer, and that Return closes as fast as the system closes a box:
# Yes starts a game on an empty board.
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

# Arrows, still held from the game, leave Yes the button that Return
# presses, and the box goes as soon as a plain box of the system's would:
# where no window manager confirms that a window is gone, Wine takes two
# seconds over either.
press Down Right Up Left Down
since=$(now_us)
press Return
wait_for_no_window --onlyvisible --name '^游戏结束$'
game_ms=$((($(now_us) - since) / 1000))
expect_running "after Yes"
focus "$window"
# The old stack goes at once; the first piece may still be on its way.
since=$(now_us)
while read_cells fresh && (($(blocks fresh) > 5 && $(now_us) - since < 5000000)); do :; done
(($(blocks fresh) <= 5)) || fail "after Yes the board holds $(blocks fresh) blocks"
(($(lowest_row fresh) <= 5)) || fail "after Yes a block lies at row $(lowest_row fresh)"
echo "Yes: a new game on an empty board"

wine "$plain_box" plain >/dev/null 2>&1 &
plain_pid=$!
wait_for_window 30 --name '^plain$'
focus "$found"
since=$(now_us)
press Return
wait_for_no_window --onlyvisible --name '^plain$'
plain_ms=$((($(now_us) - since) / 1000))
wait "$plain_pid"
echo "Return took the box away in $game_ms ms, a plain box in $plain_ms ms"
((game_ms <= plain_ms * 3 / 2 + 1000)) || fail "the box took $game_ms ms to go, a plain one $plain_ms ms"
take_screenshot
