#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes the window like a window manager's close box while a piece falls
# untouched: the program must end at once with 0.
# Usage: close_window_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"

start_game
sleep 1  # let the first piece fall into the picture
take_screenshot
close_window
