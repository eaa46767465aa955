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
#
# Usage: weston_test.sh headless|keys TARNIB SCREENSHOT.png
set -u
mode=$1
tarnib=$2
screenshot=$3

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
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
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
*)
    fail "unknown mode $mode"
    ;;
esac
