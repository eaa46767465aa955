#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real program under its own Xvfb: processor use while a piece
# falls untouched (or while an arrow key is held), peak memory, start-up time,
# fall-step punctuality and key latency; then the logic benchmark.
# Usage: bench/run.sh [idle|hold] [runs]
set -euo pipefail
mode="${1:-idle}"
runs="${2:-3}"
seconds=20
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The program as shipped, and the benchmarks with the probed program.
"$root/scripts/setup.sh" "$root/build" >/dev/null
"$root/scripts/setup.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DTARNIB_BENCH=ON \
    -DBUILD_TESTING=ON >/dev/null
shipped="$root/build/hosts/qt/tarnib"
probe="$root/build-bench/bench/probed_tarnib"
timer="$root/build-bench/bench/window_timer"
caption="$(cat "$root/build/caption.txt")"

work="$(mktemp -d)"
xvfb_pid=
cleanup() {
    pkill -P $$ -f "$shipped|$probe" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$root/tests/support/private_x.sh"
start_private_x "$work" || { echo "bench: Xvfb did not start" >&2; exit 1; }

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
no_window() { echo "bench: $1 showed no window within 10 s" >&2; exit 1; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
focus() { xdotool windowfocus "$(xdotool search --name "^${caption//./\\.}\$" | head -n 1)" 2>/dev/null; }
# The exit item of the file menu: the way a player leaves.
leave() { xdotool key alt+f 2>/dev/null; sleep 0.3; xdotool key Return 2>/dev/null; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
echo "mode: $mode, $runs runs of ${seconds} s"
: >"$work/start" >"$work/cpu" >"$work/rss"
for run in $(seq "$runs"); do
    # A pixel of the playfield: the window is there and its board drawn.
    read -r ms pid < <("$timer" "$caption" 300 400 "$shipped" 2>/dev/null) || no_window tarnib
    [[ $mode == hold ]] && { focus; xdotool keydown Left 2>/dev/null; }
    # The first piece is drawn; let start-up's last work settle before counting.
    sleep 2
    before="$(cpu_ticks "$pid")"
    sleep "$seconds"
    after="$(cpu_ticks "$pid")"
    [[ $mode == hold ]] && xdotool keyup Left 2>/dev/null
    rss="$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
    kill "$pid"
    percent="$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
        'BEGIN {printf "%.3f", 100 * t / hz / s}')"
    echo "run $run: start ${ms} ms, processor ${percent}% of one core ($((after - before)) ticks), peak ${rss} KiB"
    echo "$ms" >>"$work/start"
    echo "$percent" >>"$work/cpu"
    echo "$rss" >>"$work/rss"
    sleep 0.5
done
echo "median: start $(median <"$work/start") ms, processor $(median <"$work/cpu")% of one core, peak $(( $(median <"$work/rss") / 1024 )) MiB"

# Exec to the window mapped, side by side with Qt's tetrix example (Qt 5's,
# the one Debian packages), taking turns so that both see the same machine.
tetrix=/usr/lib/x86_64-linux-gnu/qt5/examples/widgets/widgets/tetrix/tetrix
if [[ -x $tetrix ]]; then
    : >"$work/ours" >"$work/tetrix"
    for _ in $(seq $((runs * 3))); do
        read -r ms pid < <("$timer" "$caption" -1 -1 "$shipped" 2>/dev/null) || no_window tarnib
        echo "$ms" >>"$work/ours"
        kill "$pid"
        read -r ms pid < <("$timer" Tetrix -1 -1 "$tetrix" 2>/dev/null) || no_window tetrix
        echo "$ms" >>"$work/tetrix"
        kill "$pid"
        sleep 0.3
    done
    ours="$(median <"$work/ours")"
    theirs="$(median <"$work/tetrix")"
    echo "exec to window mapped, median of $((runs * 3)): tarnib ${ours} ms, tetrix ${theirs} ms," \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN {printf "%.2f", a / b}') x"
else
    echo "tetrix: not installed (Debian's qtbase5-examples has it)"
fi

# Punctuality: a run of the probed program with a turn every 0.7 s, so that some
# waits end by a key and some by their deadline.
"$timer" "$caption" 300 400 "$probe" >/dev/null 2>"$work/probe" || no_window "the probed program"
focus
for _ in $(seq $((seconds * 10 / 7))); do
    xdotool key Up 2>/dev/null
    sleep 0.7
done
leave
sleep 1
grep -E 'lateness|key to game' "$work/probe"

"$root/build-bench/bench/logic_bench" --benchmark_min_time=0.5 2>/dev/null | grep -vE '^\*\*\*|^$'
