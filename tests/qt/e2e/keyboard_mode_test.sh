#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox: Alt alone hands the keyboard to the menu bar, whose chosen
# title shows highlighted; the falling piece holds while arrows walk the
# menus, none of them moves it, and it goes on falling after Escape.
# Usage: keyboard_mode_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

# Columns that hold a block in a map, as one word.
block_columns() {
    awk '{ for (i = 1; i <= length($0); ++i) if (substr($0, i, 1) == "#") c[i] = 1 }
        END { for (i = 1; i <= 12; ++i) if (i in c) printf "%d,", i }' "$work/$1.cells"
}

start_game
sleep 0.3
import -window "$window" -crop 120x20+0+0 "$work/menus.png" || fail "no shot of the menus"
press alt
sleep 0.2
import -window "$window" -crop 120x20+0+0 "$work/menus-chosen.png" || fail "no shot of the menus"
read_playfield 1 held
press Right Left Right Left
sleep 2
take_screenshot
read_playfield 1 still
cmp -s "$work/held.cells" "$work/still.cells" ||
    fail "the playfield changed while the menu bar had the keys:
$(paste "$work/held.cells" "$work/still.cells")"
differing=$(compare -metric AE "$work/menus.png" "$work/menus-chosen.png" null: 2>&1)
((${differing%% *} > 0)) || fail "no menu title shows highlighted"
press Escape
sleep 1.5
read_playfield 1 moved
(($(lowest_block moved) - $(lowest_block held) >= 2)) ||
    fail "the piece did not go on falling after Escape"
[[ $(block_columns moved) == "$(block_columns held)" ]] ||
    fail "an arrow taken by the menu bar moved the piece"
close_window
