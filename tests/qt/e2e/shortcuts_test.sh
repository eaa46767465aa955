#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox: Alt+Left moves the piece as Left does, the menu bar taking
# none of it; F1 opens the help box as 帮助 → 操作提示 does, and Ctrl+Q ends
# the program as 文件 → 退出 does.
# Usage: shortcuts_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

start_game
wait_until 30 "no piece came into view" piece_shown first
press alt+Left
moved_left() { read_playfield 1 left && (($(leftmost_column first) - $(leftmost_column left) >= 1)); }
wait_until 10 "Alt+Left did not move the piece" moved_left
press F1
# The help box bears the main window's title.
wait_for_window 30 --name "$caption"
take_screenshot
focus "$found"
press Return
wait_until 10 "the help box stayed" only_main_window "$caption"
focus "$window"
press ctrl+q
expect_clean_exit "$(now_us)" "Ctrl+Q"
