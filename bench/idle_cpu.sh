#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Processor use at rest, side by side: the game, Qt 5's tetrix example (a
# game started and left alone) and a bare Qt 6 widget drawing the same
# falling piece, each counted over the run times of all its threads
# (schedstat) while nobody touches it. They take turns in every round, first
# with no sound server, then with a PulseAudio of the bench's own on a null
# sink, whose own processor time is given beside.
# Usage: bench/idle_cpu.sh [rounds] [seconds]
set -euo pipefail
rounds="${1:-4}"
seconds="${2:-30}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh" "$root/build" >/dev/null
"$root/scripts/setup.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DTARNIB_BENCH=ON \
    -DBUILD_TESTING=ON >/dev/null
tarnib="$root/build/hosts/qt/tarnib"
caption="$(cat "$root/build/caption.txt")"
bare="$root/build-bench/bench/bare_widget"
timer="$root/build-bench/bench/window_timer"
tetrix=/usr/lib/x86_64-linux-gnu/qt5/examples/widgets/widgets/tetrix/tetrix
[[ -x $tetrix ]] || { echo "bench: tetrix is missing (Debian's qtbase5-examples has it)" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=
sound_pid=
program_pid=
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    [[ -n $sound_pid ]] && kill "$sound_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$root/tests/support/private_x.sh"
start_private_x "$work" || { echo "bench: Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" QT_QPA_PLATFORM=xcb
unset PULSE_SERVER PULSE_SINK PULSE_RUNTIME_PATH

# Nanoseconds on the processor of every thread of a process.
run_time() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
percent() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.3f\n", ns / 1e7 / s }'; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

start_sound() {
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --load="module-native-protocol-unix auth-anonymous=1" \
        --load="module-null-sink sink_name=bench" >"$work/pulseaudio.log" 2>&1 &
    sound_pid=$!
    for _ in $(seq 100); do
        pactl list short sinks 2>/dev/null | grep -q bench && return
        sleep 0.1
    done
    echo "bench: the null sink did not appear" >&2
    exit 1
}
stop_sound() {
    kill "$sound_pid"
    wait "$sound_pid" 2>/dev/null || true
    sound_pid=
}

# Starts one program, lets its start settle for 2 s and counts SECONDS;
# appends the program's percentage, and the server's, to the named files.
# Usage: measure NAME TITLE PROGRAM
measure() {
    local name=$1 title=$2 program=$3 before after server_before=0 server_after=0
    read -r _ program_pid < <("$timer" "$title" -1 -1 "$program" 2>/dev/null) ||
        { echo "bench: $name showed no window" >&2; exit 1; }
    # Tetrix waits for its Start button, whose access key is Alt+S.
    if [[ $name == tetrix ]]; then
        xdotool windowfocus --sync "$(xdotool search --name "^$title\$" | head -n 1)" key alt+s
    fi
    sleep 2
    before=$(run_time "$program_pid")
    [[ -n $sound_pid ]] && server_before=$(run_time "$sound_pid")
    sleep "$seconds"
    after=$(run_time "$program_pid")
    [[ -n $sound_pid ]] && server_after=$(run_time "$sound_pid")
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    percent $((after - before)) >>"$work/$condition-$name"
    percent $((server_after - server_before)) >>"$work/$condition-$name-server"
    sleep 0.5
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
echo "$rounds rounds of ${seconds} s each, every thread counted, % of one core"
for condition in no-server server; do
    [[ $condition == server ]] && start_sound
    for round in $(seq "$rounds"); do
        measure tarnib "$caption" "$tarnib"
        measure tetrix Tetrix "$tetrix"
        measure bare Bare "$bare"
        echo "$condition round $round: tarnib $(tail -n 1 "$work/$condition-tarnib")," \
            "tetrix $(tail -n 1 "$work/$condition-tetrix"), bare $(tail -n 1 "$work/$condition-bare")" \
            "(server: $(tail -n 1 "$work/$condition-tarnib-server"), $(tail -n 1 "$work/$condition-tetrix-server")," \
            "$(tail -n 1 "$work/$condition-bare-server"))"
    done
    [[ $condition == server ]] && stop_sound
    ours=$(median <"$work/$condition-tarnib")
    theirs=$(median <"$work/$condition-tetrix")
    plain=$(median <"$work/$condition-bare")
    echo "$condition medians: tarnib $ours, tetrix $theirs, bare $plain;" \
        "tarnib / tetrix $(awk -v a="$ours" -v b="$theirs" 'BEGIN {printf "%.2f", a / b}'),"\
        "tarnib / bare $(awk -v a="$ours" -v b="$plain" 'BEGIN {printf "%.2f", a / b}');" \
        "server beside tarnib $(median <"$work/$condition-tarnib-server")"
done
