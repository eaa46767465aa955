#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png: the game in its window frame, title bar included,
# under openbox on a private X server, after a few pieces dropped at random
# columns. Needs the test tools (scripts/setup.sh test) and a built program.
# Usage: scripts/screenshot.sh [program [output.png]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/hosts/qt/tarnib}"
output="${2:-$root/docs/screenshot.png}"
caption="$(cat "$root/build/caption.txt")"
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
xsetroot -solid '#3a4a5a'
QT_QPA_PLATFORM=xcb "$program" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(xdotool search --sync --name "^${caption//./\\.}\$" | head -1)
xdotool windowactivate --sync "$window"
sleep 0.5


# Each piece: a turn or none, a few steps to one side, then down to the
# floor; the columns spread the pieces over the well without filling it.
turns=(0 1 0 1 1 0 0 1 0)
steps=(-5 5 -3 3 -1 1 -4 4 0)
for i in "${!steps[@]}"; do
    ((turns[i])) && xdotool key Up && sleep 0.15
    key=Right
    ((steps[i] < 0)) && key=Left
    for _ in $(seq "${steps[i]#-}"); do xdotool key "$key"; sleep 0.15; done
    for _ in $(seq 22); do xdotool key Down; sleep 0.055; done
    sleep 0.8
done
sleep 0.5
import -window "$window" -frame "$output"
identify -format '%wx%h\n' "$output"
