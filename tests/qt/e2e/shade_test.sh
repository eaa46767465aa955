#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox: while a wheel turn over the title bar has rolled the window
# up the falling piece holds; once the window is let down it goes on falling.
# Usage: shade_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

shaded() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SHADED; }

start_game
wait_until 30 "no piece came into view" piece_shown before
before_began=$read_began
read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left [XY]/ { printf "%s ", $4 }')
# The title bar lies just above the client area.
xdotool mousemove $((left + 60)) $((top - 8)) click 4 || fail "no wheel turn on the title bar"
wait_until 10 "the window did not roll up" shaded
shaded_at=$(now_us)
sleep 3
unshading=$(now_us)
xdotool click 5 || fail "no wheel turn back on the title bar"
wait_until 10 "the window was not let down" eval '! shaded'
# Rolling up gave the focus away.
xdotool windowactivate --sync "$window" || fail "could not activate the window"
sleep 0.2  # the first paint after the expose
read_playfield 1 unshaded
# Three seconds of falling would be seven rows. Rows may fall from the first
# read until the window rolled up and from its return until the second read,
# and one when the wait that ran out meanwhile ends at once.
fallen=$(($(lowest_block unshaded) - $(lowest_block before)))
most=$(($(rows_in $((shaded_at - before_began))) + $(rows_in $((read_ended - unshading))) + 1))
((fallen <= most)) || fail "the piece fell $fallen rows while rolled up, more than $most"
wait_for_fall unshaded 2 10 later "once let down"
take_screenshot
close_window
