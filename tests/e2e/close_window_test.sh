#!/bin/bash
# Runs the real program on a private X server, photographs its window and
# closes it like a window manager's close box: it must exit with 0 at once.
# Usage: close_window_test.sh TARNIB SEND-DELETE-WINDOW SCREENSHOT.png
set -u
tarnib=$1
send_delete=$2
screenshot=$3

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/tarnib.log ]] && sed 's/^/tarnib: /' "$work/tarnib.log" >&2
    exit 1
}

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb reported no display"
export DISPLAY=:$(head -n 1 "$work/display")
unset WAYLAND_DISPLAY

QT_QPA_PLATFORM=xcb "$tarnib" >"$work/tarnib.log" 2>&1 &
game_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tarnib1\.12$' | head -n 1)
[[ -n $window ]] || fail "no window titled Tarnib1.12 was mapped"
sleep 1  # let the first pieces fall into the picture
import -window root "$screenshot" || fail "no screenshot"
echo "screenshot: $screenshot"

"$send_delete" "$window" || fail "could not send WM_DELETE_WINDOW"
for _ in $(seq 20); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$game_pid" 2>/dev/null && fail "still running a second after the close request"
wait "$game_pid"
status=$?
game_pid=
[[ $status -eq 0 ]] || fail "exit code $status"
echo "closed with exit code 0"
