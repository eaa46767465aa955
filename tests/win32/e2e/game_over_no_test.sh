#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end-of-game box shows the logic's question; Alt+F4 on it, which Wine
# turns into Cancel, asks again, and Tab then Return, which answer 否, end
# the program with exit code 0.
source "$(dirname "$0")/lib.sh"

start_game
play_to_game_over
wine "$box_text" question >"$work/box" 2>&1 ||
    fail "the end box is not the logic's: $(tr -d '\r' <"$work/box")"
echo "game over: the logic's question, buttons $(grep '^button' "$work/box" | tr -d '\r' | cut -d' ' -f2- | paste -sd,)"

focus "$box"
press alt+F4
wait_for_gone "$box"
# The question comes again in a box of its own.
wait_for_window 10 --name '^游戏结束$'
box=$found
expect_running "after Alt+F4 on the box"
echo "Alt+F4: asked again"

focus "$box"
press Tab
since=$(now_us)
press Return
# Wine takes some two seconds to take the box away.
expect_exit_zero "$since" "否 by Tab and Return" 5
echo "否: exit code 0"
