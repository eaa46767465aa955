#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes the window while Down is pressed faster than the game takes it, so
# the request comes while the game sleeps in the pause after a step down.
# Usage: close_during_delay_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"

start_game
hold_key Down
sleep 1.5
take_screenshot
close_window
