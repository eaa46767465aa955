#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On an 8-bit PseudoColor screen the panels cannot be drawn: the program must
# say so in one line on stderr and end with 1.
# Usage: unsupported_visual_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
screen_depth=8

start_x
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb timeout 20 "$program" >"$work/out.log" 2>"$work/err.log"
status=$?
((status == 1)) || fail "exit code $status, not 1"
[[ -s $work/out.log ]] && fail "the program wrote to stdout: $(cat "$work/out.log")"
lines=$(wc -l <"$work/err.log")
((lines == 1)) || fail "$lines lines on stderr, not one: $(head -n 5 "$work/err.log")"
grep -q '8-bit PseudoColor' "$work/err.log" || fail "stderr does not name the visual: $(cat "$work/err.log")"
echo "said: $(cat "$work/err.log")"
