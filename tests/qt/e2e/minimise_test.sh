#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox: while the window is minimised the falling piece holds; once
# the window is restored it goes on falling.
# Usage: minimise_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

start_game
wait_until 30 "no piece came into view" piece_shown before
before_began=$read_began
xdotool windowminimize --sync "$window" || fail "could not minimise the window"
minimised=$(now_us)
sleep 3
restoring=$(now_us)
xdotool windowactivate --sync "$window" || fail "could not restore the window"
viewable() { xwininfo -id "$window" | grep -q IsViewable; }
wait_until 10 "the window did not come back" viewable
sleep 0.2  # the first paint after the expose
read_playfield 1 restored
# Three seconds of falling would be seven rows. Rows may fall from the first
# read until the window went and from its return until the second read, and
# one when the wait that ran out meanwhile ends at once.
fallen=$(($(lowest_block restored) - $(lowest_block before)))
most=$(($(rows_in $((minimised - before_began))) + $(rows_in $((read_ended - restoring))) + 1))
((fallen <= most)) || fail "the piece fell $fallen rows while minimised, more than $most"
wait_for_fall restored 2 10 later "once restored"
take_screenshot
close_window
