#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a PulseAudio server of its own whose only sink is a null sink, the
# sink's monitor records silence before the game and sound after a landing.
# Usage: sound_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png
source "$(dirname "$0")/lib.sh"
sound_pid=
record_pid=
stop_sound() {
    [[ -n $record_pid ]] && kill "$record_pid" 2>/dev/null && wait "$record_pid" 2>/dev/null
    record_pid=
    [[ -n $sound_pid ]] && kill "$sound_pid" 2>/dev/null && wait "$sound_pid" 2>/dev/null
    sound_pid=
}
trap 'stop_sound; cleanup' EXIT

# The server and every client find each other through the runtime directory
# that start_game gives the program; HOME keeps the user's settings out.
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset PULSE_SERVER PULSE_SINK
# As root it warns that it is not meant for root, and runs all the same.
pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
    --load="module-native-protocol-unix auth-anonymous=1" \
    --load="module-null-sink sink_name=landing" >"$work/pulseaudio.log" 2>&1 &
sound_pid=$!
for _ in $(seq 100); do
    pactl list short sinks 2>/dev/null | grep -q landing && break
    kill -0 "$sound_pid" 2>/dev/null || fail "pulseaudio did not start: $(cat "$work/pulseaudio.log")"
    sleep 0.1
done
pactl list short sinks 2>/dev/null | grep -q landing || fail "the null sink did not appear"

# Peak amplitude, 0 to 1, of a recording of the sink's monitor.
record() { parec -d landing.monitor --latency-msec=20 --raw --format=s16le --rate=44100 --channels=1 >"$1" & record_pid=$!; }
peak() {
    kill "$record_pid" 2>/dev/null
    wait "$record_pid" 2>/dev/null
    record_pid=
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }'
}
is_silent() { awk -v p="$1" 'BEGIN { exit !(p < 0.001) }'; }

record "$work/before.raw"
sleep 1
quiet=$(peak "$work/before.raw")
is_silent "$quiet" || fail "the null sink is not silent without the game: $quiet"

record "$work/landing.raw"
game_environment=(HOME="$work/home")
start_game
# Down all the way: the first piece lands within a few seconds.
hold_key Down
sleep 4
stop_keys
level=$(peak "$work/landing.raw")
take_screenshot
is_silent "$level" && fail "no sound after a landing: peak $level"
echo "peak after a landing: $level"
close_window
