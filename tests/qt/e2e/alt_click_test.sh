#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox, which takes Alt+click on a window for itself: a click with
# Alt held, and Alt let go after it, leaves the menu bar alone. The piece
# goes on falling and the arrow keys move it.
# Usage: alt_click_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

start_game
wait_until 30 "no piece came into view" piece_shown first
read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left [XY]/ { printf "%s ", $4 }')
xdotool mousemove $((left + 100)) $((top + 200)) || fail "the pointer did not move"
xdotool keydown alt click 1 keyup alt || fail "no Alt+click"
read_playfield 1 clicked
wait_for_fall clicked 2 10 fallen "after Alt+click"
press Left Left Left
moved_left() {
    read_playfield 1 moved && (($(leftmost_column moved) < $(leftmost_column fallen)))
}
wait_until 10 "the arrow keys did not move the piece after Alt+click" moved_left
take_screenshot
close_window
