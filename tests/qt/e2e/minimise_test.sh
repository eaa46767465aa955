#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox: while the window is minimised the falling piece holds; once
# the window is restored it goes on falling.
# Usage: minimise_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

start_game
sleep 0.3
read_playfield 1 before
xdotool windowminimize --sync "$window" || fail "could not minimise the window"
sleep 3
xdotool windowactivate --sync "$window" || fail "could not restore the window"
for _ in $(seq 50); do
    xwininfo -id "$window" | grep -q IsViewable && break
    sleep 0.1
done
sleep 0.2  # the first paint after the expose
read_playfield 1 restored
# Three seconds of falling would be seven rows. A row may fall while the
# window goes, one when the wait that ran out meanwhile ends at once, and one
# while it comes back.
fallen=$(($(lowest_block restored) - $(lowest_block before)))
((fallen <= 3)) || fail "the piece fell $fallen rows while minimised"
sleep 1.5
take_screenshot
read_playfield 1 later
(($(lowest_block later) - $(lowest_block restored) >= 2)) || fail "the piece did not go on falling once restored"
close_window
