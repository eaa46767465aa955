#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dropped to its end, a game asks 游戏结束 in a Yes/No box that Escape does
# not answer; Yes starts a game on an empty board, and No ends the program
# with exit code 0.
source "$(dirname "$0")/lib.sh"

start_game
# Every piece straight down the middle: the well is full in a few dozen
# seconds.
xdotool key --repeat 100000 --delay 60 Down &
keys_pid=$!
for _ in $(seq 240); do
    xdotool search --onlyvisible --name '^游戏结束$' >/dev/null 2>&1 && break
    expect_running "before the end of the game"
    sleep 0.25
done
kill "$keys_pid" 2>/dev/null
wait "$keys_pid" 2>/dev/null
xdotool keyup Down
wait_for_window 5 --name '^游戏结束$'
box=$found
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
sleep 0.6
read_cells fresh
(($(blocks fresh) <= 5)) || fail "after Yes the board holds $(blocks fresh) blocks"
(($(lowest_row fresh) <= 5)) || fail "after Yes a block lies at row $(lowest_row fresh)"
echo "Yes: a new game on an empty board"
take_screenshot
