#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server goes away under the running game: the program ends with
# status 1 and says so in one line with its own prefix.
# Usage: lost_display_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"

start_game
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
deadline=$(($(now_us) + 10000000))
while kill -0 "$game_pid" 2>/dev/null; do
    (($(now_us) < deadline)) || fail "still running 10 s after the X server went"
    sleep 0.05
done
wait "$game_pid"
status=$?
game_pid=
((status == 1)) || fail "exit code $status once the X server went"
[[ $(wc -l <"$work/game.log") -eq 1 ]] || fail "not one line once the X server went"
grep -qx 'tarnib: the connection to the X server broke (error [0-9]*)' "$work/game.log" ||
    fail "not the program's line once the X server went"
echo "ended with: $(cat "$work/game.log")"
