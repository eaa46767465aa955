#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes the window right after a landing has cleared rows, on the scripted
# game whose first piece does so.
# Usage: close_after_clear_test.sh SCRIPTED-GAME SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"

marker=$work/cleared
start_game "$marker"
# The piece falls the whole well untouched, a few seconds.
for _ in $(seq 1200); do
    [[ -e $marker ]] && break
    expect_running "before any rows were cleared"
    sleep 0.05
done
[[ -e $marker ]] || fail "no rows were cleared"
take_screenshot
close_window
