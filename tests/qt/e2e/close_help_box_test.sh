#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes the window while the help box holds it, which Qt alone would refuse.
# Usage: close_help_box_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"

start_game
press alt+h
# The open menu is the program's only other window; the help box bears the
# main window's title.
wait_for_window 30 --classname '^tarnib$'
press Return
wait_for_window 30 --name "$caption"
take_screenshot
close_window
