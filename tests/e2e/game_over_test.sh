#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills the well until the end-of-game box asks for another game, then
# answers it: close (a close request to the main window), no and escape must
# end the program at once with 0; yes must start a new game.
# Usage: game_over_test.sh TARNIB SEND-DELETE-WINDOW SCREENSHOT.png ANSWER
source "$(dirname "$0")/lib.sh"
answer=$4

start_game
hold_key Down
wait_for_window 180 --name '^游戏结束$'
box=$found
stop_keys
focus "$box"
sleep 0.5  # let the box take the Down presses still queued
take_screenshot
# The keys n and y are the buttons' mnemonics: the Down presses may have moved
# the focus from one button to the other.
case $answer in
    close) close_window ;;
    no)
        press n
        expect_clean_exit "$(now_us)" "answering no"
        ;;
    escape)
        press Escape
        expect_clean_exit "$(now_us)" "pressing Escape"
        ;;
    yes)
        press y
        sleep 1.5
        expect_running "after answering yes"
        xdotool search --onlyvisible --name '^游戏结束$' | grep -q . && fail "the box stayed open"
        close_window
        ;;
    *) fail "unknown answer $answer" ;;
esac
