#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox: Alt alone (F10 in the case f10) hands the keyboard to the
# menu bar, whose chosen title shows highlighted; the falling piece holds
# while arrows walk the menus, and none of them moves it. However the mode
# then ends, by CASE, the piece goes on falling and the arrow keys move it
# again:
#   escape   Escape;
#   f10      F10 again;
#   escapes  Down, which opens the menu, then two Escapes as fast as the
#            keyboard sends them;
#   choice   帮助 → 操作提示 chosen with the keys, the help box closed;
#   f1       F1, the help box closed with Escape;
#   ctrl-q   Ctrl+Q, which ends the program;
#   focus    another window takes the focus and the game's gets it back.
# Usage: keyboard_mode_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png CASE
source "$(dirname "$0")/lib.sh"
with_window_manager=1
case=$1
other_pid=
trap '[[ -n $other_pid ]] && kill "$other_pid" 2>/dev/null; cleanup' EXIT


# The help box bears the main window's title; Escape closes it.
close_help_box() {
    wait_for_window 30 --name "$caption"
    focus "$found"
    press Escape
    wait_until 10 "the help box stayed" only_main_window "$caption"
}
# Whether a title of the menu bar shows highlighted, against the shot before.
menu_chosen() {
    import -window "$window" -crop 120x20+0+0 "$work/menus-chosen.png" || fail "no shot of the menus"
    local differing
    differing=$(compare -metric AE "$work/menus.png" "$work/menus-chosen.png" null: 2>&1)
    ((${differing%% *} > 0))
}

start_game
wait_until 30 "no piece came into view" piece_shown first
import -window "$window" -crop 120x20+0+0 "$work/menus.png" || fail "no shot of the menus"
if [[ $case == f10 ]]; then press F10; else press alt; fi
wait_until 10 "no menu title shows highlighted" menu_chosen
read_playfield 1 held
press Right Left Right Left
sleep 2
read_playfield 1 still
cmp -s "$work/held.cells" "$work/still.cells" ||
    fail "the playfield changed while the menu bar had the keys:
$(paste "$work/held.cells" "$work/still.cells")"

case $case in
    escape) press Escape ;;
    f10) press F10 ;;
    escapes)
        press Down
        wait_for_window 10 --classname '^tarnib$'
        xdotool key --delay 0 Escape Escape ;;
    choice)
        press Right Return
        wait_for_window 10 --classname '^tarnib$'
        press Return
        close_help_box ;;
    f1)
        press F1
        close_help_box ;;
    ctrl-q)
        press ctrl+q
        expect_clean_exit "$(now_us)" "Ctrl+Q in the menu bar's keyboard mode"
        exit 0 ;;
    focus)
        xmessage -name other "another window" &
        other_pid=$!
        wait_for_window 30 --name '^other$'
        focus "$found"
        sleep 0.3
        focus "$window" ;;
    *) fail "unknown case $case" ;;
esac
[[ $case == escape ]] || take_screenshot
wait_for_fall held 2 10 moved "after the mode ended ($case)"
[[ $(block_columns moved) == "$(block_columns held)" ]] ||
    fail "an arrow taken by the menu bar moved the piece"
press Left Left
moved_left() { read_playfield 1 left && (($(leftmost_column moved) - $(leftmost_column left) >= 1)); }
wait_until 10 "the arrow keys did not reach the game after the mode ended ($case)" moved_left
[[ $case == escape ]] && take_screenshot
close_window
