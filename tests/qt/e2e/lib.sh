# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared steps of the end-to-end tests: a private X server (of the colour
# depth screen_depth, 24, and the size screen_size, 1280x1024, unless the
# script sets them), with openbox when the
# script sets with_window_manager=1 before start_game, the program on it, keys, the close request and the checks on how
# the program ended. A test script sources it with its own arguments:
#   PROGRAM SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png [test arguments...]
# and finds them as $program, $send_delete, $playfield_cells and $screenshot.
set -u
program=$1
send_delete=$2
playfield_cells=$3
screenshot=$4
shift 4
game_environment=()
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The windows' titles as search patterns, from the logic's texts: the main
# window's, which the help box bears too, and the end-of-game question's.
caption=$("$TARNIB_WINDOW_TEXTS" caption)
game_over_title=$("$TARNIB_WINDOW_TEXTS" game-over)
source "$here/../../support/private_x.sh"
source "$here/../../support/x_windows.sh"

work=$(mktemp -d)
xvfb_pid=
wm_pid=
game_pid=
keys_pid=
window=

cleanup() {
    stop_keys
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/game.log ]] && sed 's/^/program: /' "$work/game.log" >&2
    # The sound tests' server, whose last words may tell why.
    [[ -s $work/pulseaudio.log ]] && tail -n 20 "$work/pulseaudio.log" | sed 's/^/pulseaudio: /' >&2
    exit 1
}

start_x() {
    start_private_x "$work" "${screen_size:-1280x1024}x${screen_depth:-24}" ||
        fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    [[ ${with_window_manager:-0} == 1 ]] && start_window_manager
    return 0
}

# Openbox with its stock settings, which centre a new window on an empty
# screen; a configuration of the user's would change that.
start_window_manager() {
    XDG_CONFIG_HOME=$work/config openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"
        sleep 0.1
    done
    fail "openbox did not take the screen"
}

# Starts the program with any further arguments on a fresh X server and gives
# its main window the keyboard; $window is then that window. Variables in the
# array game_environment go to the program.
start_game() {
    start_x
    # A runtime directory as a desktop session has, so that any output at all
    # is worth a look.
    [[ -d $work/runtime ]] || mkdir -m 700 "$work/runtime"
    env XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "${game_environment[@]}" \
        "$program" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for_window 60 --name "$caption"
    window=$found
    focus "$window"
}

# Presses the key again and again, faster than the game takes it, until
# stop_keys.
hold_key() {
    xdotool key --repeat 100000 --repeat-delay 40 "$1" &
    keys_pid=$!
    held_key=$1
}

stop_keys() {
    [[ -n $keys_pid ]] || return 0
    kill "$keys_pid" 2>/dev/null
    wait "$keys_pid" 2>/dev/null
    keys_pid=
    # The kill may have come between a key's press and its release.
    xdotool keyup "$held_key" 2>/dev/null
}

# Reads the playfield off a shot of the main window into $work/NAME.cells as
# a map of its cells (see playfield_cells.cpp); fails on a damaged cell. The
# shot lies between $read_began and $read_ended (now_us), which on a loaded
# machine may be far apart.
# Usage: read_playfield SCALE NAME
read_playfield() {
    local shot=$work/$2.png
    read_began=$(now_us)
    import -window "$window" "$shot" || fail "no shot of the window"
    read_ended=$(now_us)
    "$playfield_cells" "$shot" "$1" >"$work/$2.cells" || {
        cp "$shot" "$screenshot"
        fail "the playfield at scale $1 is damaged; see $screenshot"
    }
}

# The row, counted from 1 at the top, of the lowest block in a map read by
# read_playfield.
# Usage: lowest_block NAME
lowest_block() { grep -n '#' "$work/$1.cells" | tail -n 1 | cut -d: -f1; }

# Columns that hold a block in a map, as one word, and the leftmost of them.
# Usage: block_columns NAME; leftmost_column NAME
block_columns() {
    awk '{ for (i = 1; i <= length($0); ++i) if (substr($0, i, 1) == "#") c[i] = 1 }
        END { for (i = 1; i <= 12; ++i) if (i in c) printf "%d,", i }' "$work/$1.cells"
}
leftmost_column() { block_columns "$1" | cut -d, -f1; }

# The most rows a piece can fall untouched in MICROSECONDS, one each 0.4 s,
# with one more for a step already due when the time began.
# Usage: rows_in MICROSECONDS
rows_in() { echo $(($1 / 400000 + 1)); }

# Runs COMMAND until it succeeds, for up to SECONDS; fails with WHY after that.
# Usage: wait_until SECONDS WHY COMMAND [ARGUMENTS...]
wait_until() {
    local deadline=$(($(now_us) + $1 * 1000000)) why=$2
    shift 2
    until "$@"; do
        (($(now_us) < deadline)) || fail "$why"
        sleep 0.05
    done
}

# Whether a piece shows in the playfield, read into NAME.
# Usage: piece_shown NAME
piece_shown() { read_playfield 1 "$1" && [[ -n $(lowest_block "$1") ]]; }

# The only visible window of the program's besides the main window, the
# help box say, is gone.
only_main_window() { ! xdotool search --onlyvisible --name "$1" | grep -vqx "$window"; }

# Reads the playfield into NAME until its lowest block lies at least ROWS
# below that of the map BASE, for up to SECONDS; fails after that.
# Usage: wait_for_fall BASE ROWS SECONDS NAME WHY
wait_for_fall() {
    local deadline=$(($(now_us) + $3 * 1000000))
    while :; do
        read_playfield 1 "$4"
        (($(lowest_block "$4") - $(lowest_block "$1") >= $2)) && return
        (($(now_us) < deadline)) || fail "the piece did not fall $2 rows in $3 s $5"
        sleep 0.1
    done
}

take_screenshot() {
    import -window root "$screenshot" || fail "no screenshot"
    echo "screenshot: $screenshot"
}

# Closes the main window the way a window manager's close box does; the
# program must then end.
close_window() {
    "$send_delete" "$window" || fail "could not send WM_DELETE_WINDOW"
    expect_clean_exit "$(now_us)" "the close request"
}

# The program must end, with exit code 0 and without printing anything. It
# ends at once; the deadline from the time given is one that only a program
# that goes on running misses, however loaded the machine.
expect_clean_exit() {
    expect_exit_zero "$1" "$2" 10
    [[ -s $work/game.log ]] && fail "the program printed something"
    echo "ended cleanly after $2"
}

expect_running() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended: $1"
}
