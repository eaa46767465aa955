#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a PulseAudio server of its own whose only sink is a null sink, the
# sink's monitor records silence before the game and sound after a landing.
# Then, by CASE:
#   landing  nothing more;
#   stall    the server stops for 5 s: a landing meanwhile holds up nothing,
#            the pieces keep falling one row each 0.4 s and the keys work;
#            once it goes on, the next landing sounds; stopped again, the
#            server keeps 文件 → 退出 from nothing;
#   restart  the server is killed and a new one started: the next landing
#            sounds;
#   late     the game starts before any server: three landings load no sound
#            library at all, and once a server starts the next landing
#            sounds;
#   alsa     libcanberra has only the drivers that the package pulls in,
#            without its PulseAudio one, as on a desktop whose server came
#            without it: the landings sound all the same. The driver is
#            hidden in a mount namespace of the program's own, which takes
#            root; elsewhere the case is skipped.
# Usage: sound_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png CASE
source "$(dirname "$0")/lib.sh"
case=$1
sound_pid=
record_pid=
stop_sound() {
    [[ -n $record_pid ]] && kill "$record_pid" 2>/dev/null && wait "$record_pid" 2>/dev/null
    record_pid=
    [[ -n $sound_pid ]] && kill -CONT "$sound_pid" 2>/dev/null
    [[ -n $sound_pid ]] && kill "$sound_pid" 2>/dev/null && wait "$sound_pid" 2>/dev/null
    sound_pid=
}
trap 'stop_sound; cleanup' EXIT

# The server and every client find each other through the runtime directory
# that start_game gives the program; HOME keeps the user's settings out.
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset PULSE_SERVER PULSE_SINK
start_sound() {
    # As root it warns that it is not meant for root, and runs all the same.
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --load="module-native-protocol-unix auth-anonymous=1" \
        --load="module-null-sink sink_name=landing" >>"$work/pulseaudio.log" 2>&1 &
    sound_pid=$!
    for _ in $(seq 100); do
        pactl list short sinks 2>/dev/null | grep -q landing && return
        kill -0 "$sound_pid" 2>/dev/null || fail "pulseaudio did not start: $(cat "$work/pulseaudio.log")"
        sleep 0.1
    done
    fail "the null sink did not appear"
}

# Records the sink's monitor into FILE from the moment it returns: parec
# writes from the first sample it gets, which on a loaded machine may come
# late. Usage: record FILE
record() {
    parec -d landing.monitor --latency-msec=20 --raw --format=s16le --rate=44100 --channels=1 >"$1" &
    record_pid=$!
    wait_until 20 "parec recorded nothing" test -s "$1"
}
# Peak amplitude, 0 to 1, of what FILE holds so far.
level() { sox -t raw -r 44100 -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }'; }
stop_recording() {
    kill "$record_pid" 2>/dev/null
    wait "$record_pid" 2>/dev/null
    record_pid=
}
is_silent() { awk -v p="$1" 'BEGIN { exit !(p < 0.001) }'; }
sounded() { ! is_silent "$(level "$1")"; }

# The first row, counted from 1 at the top, that holds a block: the falling
# piece's top while the stack lies lower. Usage: top_block NAME
top_block() { grep -n '#' "$work/$1.cells" | head -n 1 | cut -d: -f1; }
# The leftmost column of a block in the three rows from the top block down.
left_block() {
    local top
    top=$(top_block "$1")
    sed -n "${top},$((top + 2))p" "$work/$1.cells" |
        awk '{ i = index($0, "#"); if (i && (!m || i < m)) m = i } END { print m }'
}

# Down until the piece has landed and the next one appears at the top, which
# tells by the top block moving up; one landing at a time keeps the well from
# filling. One press per read: a held key would leave presses queued that
# move the next piece on after the landing.
land() {
    local previous=0 top deadline=$(($(now_us) + 60000000))
    while :; do
        press Down
        read_playfield 1 landing
        top=$(top_block landing)
        ((top < previous)) && return
        previous=$top
        (($(now_us) < deadline)) || fail "no piece landed in 60 s"
    done
}
# The beep follows the landing; the next piece appears first.
expect_landing_heard() {
    record "$work/$1.raw"
    land
    wait_until 10 "no sound within 10 s of a landing ($1)" sounded "$work/$1.raw"
    echo "peak after a landing ($1): $(level "$work/$1.raw")"
    stop_recording
}

start_sound
record "$work/before.raw"
sleep 1
quiet=$(level "$work/before.raw")
stop_recording
is_silent "$quiet" || fail "the null sink is not silent without the game: $quiet"

# Whether the program has loaded libcanberra, which stays loaded once it is.
canberra_loaded() { grep -q 'libcanberra' "/proc/$game_pid/maps"; }

game_environment=(HOME="$work/home")
if [[ $case == late ]]; then
    stop_sound
    start_game
    land
    land
    land
    canberra_loaded && fail "three landings without a server loaded libcanberra"
    start_sound
fi
if [[ $case == alsa ]]; then
    [[ $(id -u) -eq 0 ]] || { echo "SKIP: hiding a driver takes root"; exit 77; }
    drivers=$(dirname "$(dpkg -L libcanberra0 | grep '/libcanberra-alsa\.so$')")
    mkdir "$work/drivers"
    cp "$drivers/libcanberra-alsa.so" "$work/drivers/"
    # unshare execs the shell and the shell the program: $game_pid stays its.
    printf '#!/bin/bash\nexec unshare --mount --propagation private bash -c %q %q "$@"\n' \
        "mount --bind '$work/drivers' '$drivers' && exec \"\$0\" \"\$@\"" "$program" \
        >"$work/without_pulse_driver"
    chmod +x "$work/without_pulse_driver"
    program=$work/without_pulse_driver
fi
[[ -n $game_pid ]] || start_game
expect_landing_heard first
case $case in
    landing | late) ;;
    alsa)
        grep -q 'libcanberra-pulse' "/proc/$game_pid/maps" &&
            fail "the program found libcanberra's PulseAudio driver"
        expect_landing_heard second ;;
    stall)
        kill -STOP "$sound_pid"
        stopped_at=$(now_us)
        # A landing rings the stopped server.
        land
        # The piece falls on, a row each 0.4 s of the time between the two
        # reads, give or take the step that was due as each read began and
        # the last press of the landing, which may not have been taken yet.
        read_playfield 1 falling
        falling_began=$read_began falling_ended=$read_ended
        sleep 1.2
        read_playfield 1 fallen
        rows=$(($(top_block fallen) - $(top_block falling)))
        least=$(($(rows_in $((read_began - falling_ended))) - 2))
        most=$(($(rows_in $((read_ended - falling_began))) + 1))
        ((rows >= least && rows <= most && rows >= 1)) ||
            fail "the piece fell $rows rows, not $least to $most, in the $(((read_ended - falling_began) / 1000)) ms of two reads with the server stopped"
        press Left Left Left
        moved_left() { read_playfield 1 moved && (($(left_block fallen) - $(left_block moved) >= 2)); }
        wait_until 10 "the arrow keys did not move the piece with the server stopped" moved_left
        # The stop lasts 5 s, or as long as the checks took.
        left_us=$((5000000 - ($(now_us) - stopped_at)))
        ((left_us > 0)) && sleep "$((left_us / 1000))e-3"
        kill -CONT "$sound_pid"
        # What the stopped server had been given before may sound now.
        sleep 1
        expect_landing_heard "after the stop"
        kill -STOP "$sound_pid"
        land
        take_screenshot
        press alt+f
        wait_for_window 10 --classname '^tarnib$'
        press Return
        expect_clean_exit "$(now_us)" "文件 → 退出 with the server stopped"
        exit 0 ;;
    restart)
        kill -KILL "$sound_pid"
        wait "$sound_pid" 2>/dev/null
        sound_pid=
        # A landing with no server at all, then a new one.
        land
        start_sound
        expect_landing_heard "after the restart" ;;
    *) fail "unknown case $case" ;;
esac
take_screenshot
close_window
