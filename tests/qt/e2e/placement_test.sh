#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox, which centres a new window on an empty screen, the window
# opens with its frame's top edge at the top of the screen and its left edge
# where openbox put it.
# Usage: placement_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

start_game
sleep 0.5
take_screenshot
info=$(xwininfo -id "$window")
field() { awk -v name="$1:" '{ $1 = $1 } index($0, name) == 1 { print $NF }' <<<"$info"; }
left=$(field "Absolute upper-left X")
top=$(field "Absolute upper-left Y")
title=$(field "Relative upper-left Y")
width=$(field "Width")
((top - title == 0)) || fail "the frame's top edge is at y = $((top - title)), not 0"
centre=$((left + width / 2))
((centre >= 630 && centre <= 650)) || fail "the window is at x = $left, not where openbox centres it"
close_window
