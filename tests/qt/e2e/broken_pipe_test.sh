#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a runtime directory the toolkit warns on stderr at start; with
# stderr a pipe whose reader has gone, that warning must not end the game.
# Usage: broken_pipe_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"

start_x
# The pause lets true end first, so every write meets a closed pipe.
(
    sleep 0.5
    env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb "$program" 2>&1
    echo $? >"$work/status"
) | true &
for _ in $(seq 120); do
    [[ -s $work/status ]] && fail "the program ended with $(cat "$work/status")"
    window=$(xdotool search --onlyvisible --name "$caption" 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.5
done
[[ -n $window ]] || fail "no window appeared"
sleep 1
take_screenshot
[[ -s $work/status ]] && fail "the program ended with $(cat "$work/status")"
"$send_delete" "$window" || fail "could not send WM_DELETE_WINDOW"
for _ in $(seq 50); do
    [[ -s $work/status ]] && break
    sleep 0.1
done
[[ $(cat "$work/status" 2>/dev/null) == 0 ]] ||
    fail "exit code $(cat "$work/status" 2>/dev/null) after the close request"
echo "ended cleanly after the close request"
