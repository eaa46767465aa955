#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox, a move of the window holds the game as an open menu does:
# for 2 s not a cell of the playfield changes, and once the move ends the
# piece falls again. By CASE:
#   drag      the title bar dragged with the mouse, the button held;
#   menu      the window menu (Alt+Space) open;
#   keyboard  the window menu's Move, the window walked with the arrow keys,
#             which go to the window manager and never to the piece.
# Usage: move_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png CASE
source "$(dirname "$0")/lib.sh"
with_window_manager=1
case=$1

position() { xwininfo -id "$window" | awk '/Absolute upper-left [XY]/ { printf "%s ", $4 }'; }

moved_from() { [[ $(position) != "$1" ]]; }

# Openbox's menus are its own nameless windows on the root.
menu_shown() {
    local id
    for id in $(xwininfo -root -children | awk '$2 == "(has" && $5 == "()" { print $1 }'); do
        xwininfo -id "$id" | grep -q 'IsViewable' && return 0
    done
    return 1
}
open_window_menu() {
    press alt+space
    wait_until 10 "the window menu did not open" menu_shown
}

start_game
wait_until 30 "no piece came into view" piece_shown first

start=$(position)
read -r left top <<<"$start"
case $case in
    drag)
        # The title bar lies just above the client area.
        xdotool mousemove $((left + 60)) $((top - 8)) mousedown 1 || fail "no press on the title bar"
        for _ in $(seq 40); do
            xdotool mousemove_relative 4 3
            [[ $(position) != "$start" ]] && break
            sleep 0.05
        done
        wait_until 10 "the window did not move ($case)" moved_from "$start" ;;
    menu) open_window_menu ;;
    keyboard)
        open_window_menu
        press m
        press Right Right Right
        wait_until 10 "the window did not move ($case)" moved_from "$start" ;;
    *) fail "unknown case $case" ;;
esac
read_playfield 1 held
sleep 2
read_playfield 1 still
take_screenshot
cmp -s "$work/held.cells" "$work/still.cells" ||
    fail "the playfield changed during the move ($case):
$(paste "$work/held.cells" "$work/still.cells")"
case $case in
    drag) xdotool mouseup 1 ;;
    menu) press Escape ;;
    keyboard)
        press Down Down
        press Return ;;
esac
wait_for_fall held 2 10 fallen "once the move ended ($case)"
# The arrows of the keyboard move were the window manager's.
[[ $(block_columns fallen) == "$(block_columns held)" ]] || fail "a key of the move moved the piece"
focus "$window"
close_window
