#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox: F1 opens the help box as 帮助 → 操作提示 does, and Ctrl+Q
# ends the program as 文件 → 退出 does.
# Usage: shortcuts_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
with_window_manager=1

start_game
press F1
# The help box bears the main window's title.
wait_for_window 30 --name '^Tarnib1\.12$'
take_screenshot
focus "$found"
press Return
wait_until 10 "the help box stayed" only_main_window '^Tarnib1\.12$'
focus "$window"
press ctrl+q
expect_clean_exit "$(now_us)" "Ctrl+Q"
