#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A menu opened from the keyboard holds the game, and so does the menu bar's
# keyboard mode after Escape; the second Escape lets it go on. 文件 → 退出
# from the keyboard ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"

start_game
wait_for_piece start

# Nothing falls for 1.2 s, four fall steps' worth.
expect_held() {
    read_cells held_from
    sleep 1.2
    read_cells held_to
    cmp -s "$work/held_from.cells" "$work/held_to.cells" || fail "the game went on $1"
    echo "held $1"
}

press alt+f
wait_for_windows 2
expect_held "with the File menu open"
press Escape
wait_for_windows 1
expect_held "with the menu bar in keyboard mode"
press Escape
wait_for_change held_to 5 || fail "the game stayed held after the menu bar"
echo "going on after the menu bar"

press alt+f
wait_for_windows 2
press Return
expect_clean_exit "$(now_us)" "文件 → 退出 from the keyboard"
