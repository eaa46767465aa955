#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills the well under openbox until the end-of-game box asks for another
# game, then answers it. A close request to the main window, n, and Tab then
# Return must end the program at once with 0; Escape and a close request to
# the box must leave it open, after which n ends the program; y must start a
# new game.
# Usage: game_over_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png ANSWER
source "$(dirname "$0")/lib.sh"
answer=$1
with_window_manager=1

start_game
hold_key Down
wait_for_window 180 --name "$game_over_title"
box=$found
stop_keys
focus "$box"
sleep 0.5  # let the box take the Down presses still queued
take_screenshot

# The box must still be asking a second after the attempt, then n answers.
expect_box_stays() {
    sleep 1
    expect_running "after $1"
    xdotool search --onlyvisible --name "$game_over_title" | grep -qx "$box" || fail "$1 closed the box"
    focus "$box"
    press n
    expect_clean_exit "$(now_us)" "answering no after $1"
}

# The keys n and y are the buttons' mnemonics: the Down presses may have moved
# the focus from one button to the other.
case $answer in
    close) close_window ;;
    no)
        press n
        expect_clean_exit "$(now_us)" "answering no"
        ;;
    tab)
        # Yes has the focus when the box opens.
        press Tab Return
        expect_clean_exit "$(now_us)" "Tab and Return"
        ;;
    escape)
        press Escape
        expect_box_stays "pressing Escape"
        ;;
    close-box)
        "$send_delete" "$box" || fail "could not send WM_DELETE_WINDOW to the box"
        expect_box_stays "a close request to the box"
        ;;
    yes)
        press y
        box_gone() { ! xdotool search --onlyvisible --name "$game_over_title" | grep -q .; }
        wait_until 10 "the box stayed open" box_gone
        expect_running "after answering yes"
        close_window
        ;;
    *) fail "unknown answer $answer" ;;
esac
