#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program natively on Wayland, under a private Weston.
#
#   headless  Weston without any output device or seat: the window must show
#             its panels on the compositor's screen, the program must stay
#             quiet for a few seconds and end at once on SIGTERM.
#   keys      Weston nested in a private X server, whose keyboard it forwards:
#             a few game keys, then 文件 → 退出 by keyboard, must end the
#             program with exit code 0.
#   minimise  the same nested Weston: after the title bar's minimise button
#             the falling piece holds, and once the window switcher brings the
#             window back it goes on falling.
#
# Usage: weston_test.sh headless|keys|minimise TARNIB SCREENSHOT.png [PLAYFIELD-CELLS]
set -u
mode=$1
tarnib=$2
screenshot=$3
playfield_cells=${4:-}

source "$(dirname "${BASH_SOURCE[0]}")/../../support/private_x.sh"

work=$(mktemp -d)  # mode 0700, as Wayland wants of XDG_RUNTIME_DIR
pids=()
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/tarnib.log ]] && sed 's/^/tarnib: /' "$work/tarnib.log" >&2
    [[ -s $work/weston.log ]] && tail -n 20 "$work/weston.log" | sed 's/^/weston: /' >&2
    exit 1
}

start_xvfb() {
    start_private_x "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    pids+=("$xvfb_pid")
}

# --debug lets weston-screenshooter photograph the compositor's output.
start_weston() {
    export XDG_RUNTIME_DIR=$work
    export WAYLAND_DISPLAY=tarnib-test-$$
    weston --no-config --debug --socket="$WAYLAND_DISPLAY" --log="$work/weston.log" \
        --width=1024 --height=768 --use-pixman "$@" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -S $work/$WAYLAND_DISPLAY ]] && return
        kill -0 "${pids[-1]}" 2>/dev/null || fail "weston did not start"
        sleep 0.1
    done
    fail "weston opened no socket"
}

start_game() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland "$tarnib" >"$work/tarnib.log" 2>&1 &
    game_pid=$!
}

# The playfield and the preview are pure blue, 126185 pixels between them;
# most of that on screen means the window's surface is mapped and painted.
wait_for_panels() {
    mkdir -p "$work/shots"
    for _ in $(seq 40); do
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended by itself"
        rm -f "$work"/shots/*.png
        (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1)
        local shot=("$work"/shots/*.png)
        if [[ -f ${shot[0]} ]]; then
            local blue
            blue=$(convert "${shot[0]}" -alpha off -fill black +opaque '#0000ff' \
                -fill white -opaque '#0000ff' -format '%[fx:int(mean*w*h+0.5)]' info:)
            if ((blue > 100000)); then
                cp "${shot[0]}" "$screenshot"
                echo "screenshot: $screenshot"
                return
            fi
        fi
        sleep 0.25
    done
    fail "the window's panels never appeared on the compositor's screen"
}

# Reads the playfield off the compositor's screen into $work/NAME.cells (see
# playfield_cells.cpp), sets $lowest to the row of its lowest block, and
# finds the minimise button from the playfield's place.
read_playfield() {
    rm -f "$work"/shots/*.png
    read_began=${EPOCHREALTIME//[!0-9]/}
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1)
    read_ended=${EPOCHREALTIME//[!0-9]/}
    local shot=("$work"/shots/*.png)
    [[ -f ${shot[0]} ]] || fail "no shot of the compositor's screen"
    # Both panels' blue; the playfield is its right-hand part, and the cell
    # reader looks for it right of the preview, 200 pixels in.
    read -r width _ left top < <(convert "${shot[0]}" -alpha off -fill black \
        +opaque '#0000ff' -fill white -opaque '#0000ff' -trim -format '%w %h %X %Y\n' info:)
    local right=$((left + width))
    convert "${shot[0]}" -crop "$((210 + 300))x430+$((right - 290 - 210))+$((top - 5))" +repage \
        "$work/$1.png"
    "$playfield_cells" "$work/$1.png" 1 >"$work/$1.cells" || {
        cp "${shot[0]}" "$screenshot"
        fail "cannot read the playfield ($1); see $screenshot"
    }
    lowest=$(grep -n '#' "$work/$1.cells" | tail -n 1 | cut -d: -f1)
    title_bar_y=$((top - 34))
    minimise_x=$((right + 34))
}

expect_quiet() {
    [[ -s $work/tarnib.log ]] && fail "the program wrote output"
}

case $mode in
headless)
    unset DISPLAY
    start_weston --backend=headless-backend.so
    start_game
    wait_for_panels
    sleep 3
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended by itself"
    expect_quiet
    kill -TERM "$game_pid"
    for _ in $(seq 20); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$game_pid" 2>/dev/null && fail "still running a second after SIGTERM"
    wait "$game_pid"
    status=$?
    game_pid=
    # 143 is the signal's default end; a handler that exits with 0 is as clean.
    [[ $status -eq 143 || $status -eq 0 ]] || fail "exit code $status after SIGTERM"
    expect_quiet
    echo "ran quietly and ended on SIGTERM (exit code $status)"
    ;;
keys)
    start_xvfb
    start_weston --backend=x11-backend.so
    start_game
    wait_for_panels
    # Weston's own window, at the top left, takes the X keyboard.
    xdotool mousemove 512 384
    for key in Left Right Up Down Down; do
        xdotool key "$key"
        sleep 0.1
    done
    # The menu opens as a popup; a Return sent before it has the keyboard
    # would go to the game, so the whole gesture is tried again.
    for _ in $(seq 5); do
        xdotool key alt+f
        sleep 0.5
        xdotool key Return
        for _ in $(seq 20); do
            kill -0 "$game_pid" 2>/dev/null || break 2
            sleep 0.1
        done
        xdotool key Escape
    done
    kill -0 "$game_pid" 2>/dev/null && fail "文件 → 退出 by keyboard did not end the program"
    wait "$game_pid"
    status=$?
    game_pid=
    [[ $status -eq 0 ]] || fail "exit code $status"
    expect_quiet
    echo "keys reached the program and its menu ended it with exit code 0"
    ;;
minimise)
    start_xvfb
    start_weston --backend=x11-backend.so
    start_game
    wait_for_panels
    # Weston moves its pointer by the X pointer's steps, stopping at the
    # screen's edges: from the top-left corner on, both agree.
    xdotool mousemove 1000 700 sleep 0.2 mousemove 0 0 sleep 0.2
    read_playfield before
    before_began=$read_began
    # The minimise button on the title bar that Qt draws.
    xdotool mousemove "$minimise_x" "$title_bar_y" sleep 0.3 click 1
    clicked=${EPOCHREALTIME//[!0-9]/}
    sleep 8
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended while minimised"
    rm -f "$work"/shots/*.png
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1)
    shot=("$work"/shots/*.png)
    blue=$(convert "${shot[0]}" -alpha off -fill black +opaque '#0000ff' -fill white \
        -opaque '#0000ff' -format '%[fx:int(mean*w*h+0.5)]' info:)
    ((blue < 1000)) || fail "the minimise button left the window on the screen"
    restoring=${EPOCHREALTIME//[!0-9]/}
    xdotool keydown super key Tab sleep 0.3 keyup super
    sleep 0.5
    from=$lowest
    read_playfield restored
    # Eight seconds of falling would take the piece to the bottom. Rows may
    # fall from the first read until the click and from the restoring until
    # the second read, a row each 0.4 s and one more each time; the toolkit
    # learns only at its next paint, a tenth of a second on, that the window
    # is gone, and the wait that ran out meanwhile ends at once.
    most=$(((clicked - before_began) / 400000 + (read_ended - restoring) / 400000 + 4))
    ((lowest - from <= most)) || fail "the piece fell $((lowest - from)) rows, more than $most, while minimised:
$(paste "$work/before.cells" "$work/restored.cells")"
    from=$lowest
    deadline=$((${EPOCHREALTIME//[!0-9]/} + 10000000))
    while read_playfield later && ((lowest - from < 2)); do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || fail "the piece did not go on falling once restored"
        sleep 0.1
    done
    cp "$work/later.png" "$screenshot"
    echo "the piece held while minimised and fell on once restored"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
