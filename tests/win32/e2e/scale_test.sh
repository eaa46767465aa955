#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At 125, 150 and 200 % the window measures in device pixels: the client
# area and both panels' interiors scale with the DPI, and every cell has the
# same size and a frame one device pixel wide.
source "$(dirname "$0")/lib.sh"

set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1 || fail "could not set the DPI to $1"
    wineserver -w
}
# The run's prefix goes back to 96 DPI for the tests after this one.
trap 'set_dpi 96; cleanup' EXIT

scale() { echo $((($1 * $2 + 48) / 96)); }

stop_game() {
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
    window=
    wineserver -k 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

for dpi in 120 144 192; do
    set_dpi "$dpi"
    start_game
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH -eq $(scale 632 "$dpi") ]] || fail "at $dpi DPI the client is $WIDTH wide"
    expected="$(($(scale 538 "$dpi") - $(scale 248 "$dpi"))) $(scale 400 "$dpi")"
    [[ "$play_width $play_height" == "$expected" ]] ||
        fail "at $dpi DPI picPlay's interior is ${play_width}x$play_height, not ${expected/ /x}"
    expected="$(($(scale 168 "$dpi") - $(scale 63 "$dpi"))) $(($(scale 120 "$dpi") - $(scale 23 "$dpi")))"
    [[ "$next_width $next_height" == "$expected" ]] ||
        fail "at $dpi DPI picNext's interior is ${next_width}x$next_height, not ${expected/ /x}"
    # A few pieces landed, so the cells compared lie side by side.
    press --delay 100 Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
    shoot
    # shellcheck disable=SC2086
    count=$("$here/screen.py" frames "$work/shot.ppm" $play) || {
        cp "$work/shot.ppm" "${screenshot%.png}-$dpi.ppm"
        fail "at $dpi DPI: $count"
    }
    ((count > 0)) || fail "at $dpi DPI no block to look at"
    echo "$dpi DPI: client $WIDTH wide, panels ${play_width}x$play_height and ${next_width}x$next_height, $count cells framed alike"
    convert "$work/shot.ppm" "${screenshot%.png}-$dpi.png"
    stop_game
done
