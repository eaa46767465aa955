#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At a scale factor, after a few pieces have landed, every cell on the screen
# is either empty blue or a block with a one-pixel black frame and an inside
# of the same size as every other block's, and no black pixel lies anywhere
# else on the playfield.
# Usage: scale_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png SCALE
source "$(dirname "$0")/lib.sh"
scale=$1
game_environment=(QT_SCALE_FACTOR="$scale")

start_game
hold_key Down
# Each piece takes a second or two down the well.
sleep 8
stop_keys
# Alt alone holds the game, so the shot catches no piece half drawn.
press alt
sleep 0.5
take_screenshot
read_playfield "$scale" landed
blocks=$(tr -cd '#' <"$work/landed.cells" | wc -c)
((blocks >= 8)) || fail "only $blocks blocks landed:
$(cat "$work/landed.cells")"
cat "$work/landed.cells"
close_window
