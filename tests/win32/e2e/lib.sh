# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared steps of the Windows end-to-end tests: a private X server, tarnib.exe
# under Wine on it in the run's own prefix ($WINEPREFIX, made once per run by
# tests/win32/run.sh), keys, and the game read from the screen's pixels. A
# test script sources it with its own arguments:
#   TARNIB.EXE SCREENSHOT.png
set -u
program=$1
screenshot=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../x_server.sh"
source "$here/../../support/x_windows.sh"
: "${WINEPREFIX:?no Wine prefix set}"
# The caption, and with it the help box's title, as the program's build
# directory gives it.
caption=$(cat "$(dirname "$program")/../../caption.txt") || { echo "FAIL: no caption.txt" >&2; exit 1; }
# The reader of the game's boxes, built beside the program.
box_text="$(dirname "$program")/../../tests/win32/box_text.exe"
# A plain box of the system's, to time the game's against.
plain_box="$(dirname "$program")/../../tests/win32/plain_box.exe"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}

work=$(mktemp -d)
xvfb_pid=
game_pid=
window=

cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    # Only this run's prefix: the next case starts with a fresh server.
    wineserver -k 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -n $window ]] && import -window root "$screenshot" 2>/dev/null &&
        echo "screen: $screenshot" >&2
    [[ -s $work/game.log ]] && sed 's/^/program: /' "$work/game.log" >&2
    exit 1
}

start_x() {
    start_windows_x "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# Starts the program on a fresh X server, gives its window the keyboard and
# finds both panels' interiors: $play holds "LEFT TOP WIDTH HEIGHT" of the
# playfield's ($play_left and so on, $next_left for the preview), and
# $window_us when the window was found.
start_game() {
    start_x
    wine "$program" >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for_window 60 --name "^${caption//./\\.}\$"
    window=$found
    window_us=$(now_us)
    focus "$window"
    wait_for_panels
}

# Waits until no window that xdotool finds with the arguments is visible.
wait_for_no_window() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible "$@" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "the window $* stayed"
}

# Waits until the window with the id given is no longer visible: Wine takes
# some two seconds to take a box away where no window manager runs.
wait_for_gone() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.05
    done
    fail "the window $1 stayed"
}

# Waits until COUNT windows are visible, the main window included: an open
# menu is a window of its own.
wait_for_windows() {
    for _ in $(seq 40); do
        (($(xdotool search --onlyvisible --classname . 2>/dev/null | wc -l) == $1)) && return 0
        sleep 0.05
    done
    fail "$(xdotool search --onlyvisible --classname . 2>/dev/null | wc -l) windows, never $1"
}

shoot() { import -window root -depth 8 "ppm:$work/shot.ppm" || fail "no screenshot"; }

wait_for_panels() {
    for _ in $(seq 40); do
        shoot
        if "$here/screen.py" panels "$work/shot.ppm" >"$work/panels" 2>/dev/null; then
            read -r _ play_left play_top play_width play_height < <(grep '^play' "$work/panels")
            read -r _ next_left next_top next_width next_height < <(grep '^next' "$work/panels")
            play="$play_left $play_top $play_width $play_height"
            return
        fi
        sleep 0.25
    done
    fail "the two blue panels never showed"
}

# Reads the playfield into $work/NAME.cells, one line per row; sets $shot_us
# to when the shot was taken.
read_cells() {
    shot_us=$(now_us)
    shoot
    # shellcheck disable=SC2086
    "$here/screen.py" cells "$work/shot.ppm" $play >"$work/$1.cells" || fail "cannot read the cells"
}

# Reads the playfield into $work/NAME.cells until a piece shows in it, for
# two seconds at most; the caller checks what it read.
wait_for_piece() {
    for _ in $(seq 40); do
        read_cells "$1"
        (($(blocks "$1") > 0)) && return
        sleep 0.05
    done
}

# Reads the playfield until it differs from the map NAME read before, for
# SECONDS at most; false when it never did.
# Usage: wait_for_change NAME SECONDS
wait_for_change() {
    local since=$(now_us)
    while (($(now_us) - since < $2 * 1000000)); do
        read_cells changed
        cmp -s "$work/$1.cells" "$work/changed.cells" || return 0
    done
    return 1
}

# Rows (from 1 at the top) and columns of the blocks in a read map.
top_row() { grep -n '#' "$work/$1.cells" | head -n 1 | cut -d: -f1; }
lowest_row() { grep -n '#' "$work/$1.cells" | tail -n 1 | cut -d: -f1; }
left_column() {
    awk '{ i = index($0, "#"); if (i && (!m || i < m)) m = i } END { print m + 0 }' "$work/$1.cells"
}
# The leftmost column of the falling piece: the topmost piece on the board,
# in the three rows of its box.
piece_column() {
    awk -v top="$(top_row "$1")" 'NR >= top && NR < top + 3 {
        i = index($0, "#"); if (i && (!m || i < m)) m = i } END { print m + 0 }' "$work/$1.cells"
}
blocks() { tr -cd '#' <"$work/$1.cells" | wc -c; }

# Drops every piece straight down the middle until the end-of-game box asks;
# sets $box to it. The well is full in a few dozen seconds.
play_to_game_over() {
    xdotool key --repeat 100000 --delay 60 Down &
    local keys_pid=$!
    for _ in $(seq 240); do
        xdotool search --onlyvisible --name '^游戏结束$' >/dev/null 2>&1 && break
        expect_running "before the end of the game"
        sleep 0.25
    done
    kill "$keys_pid" 2>/dev/null
    wait "$keys_pid" 2>/dev/null
    xdotool keyup Down
    wait_for_window 5 --name '^游戏结束$'
    box=$found
}

take_screenshot() {
    import -window root "$screenshot" || fail "no screenshot"
    echo "screenshot: $screenshot"
}

# The program must end within two seconds of the time given, with exit code 0.
expect_clean_exit() {
    expect_exit_zero "$1" "$2" 2
    echo "ended with exit code 0 after $2"
}

expect_running() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended: $1"
}
