#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures both Windows programs, 32-bit and 64-bit: the size of each
# tarnib.exe and zip, and, under Wine on one private Xvfb, the time from
# start to the window with its board drawn and the processor time over 20 s
# untouched, beside the Qt program on the same display in the same run. Wine's own server does part
# of the work of every window message, so its share is shown too.
# Usage: bench/windows.sh [runs]
set -euo pipefail
runs="${1:-3}"
seconds=20
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/windows.sh" >/dev/null
"$root/scripts/setup.sh" "$root/build" >/dev/null
"$root/scripts/setup.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DTARNIB_BENCH=ON \
    -DBUILD_TESTING=ON >/dev/null
architectures=(x86 x64)
qt="$root/build/hosts/qt/tarnib"
timer="$root/build-bench/bench/window_timer"
caption="$(cat "$root/build/caption.txt")"

export WINEPREFIX="$root/build-windows/wine-bench" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -d $WINEPREFIX ]]; then
    env -u DISPLAY wineboot -i >/dev/null 2>&1
    iconv -f UTF-8 -t UTF-16 "$root/tests/win32/fonts.reg" >"$root/build-windows/fonts.reg"
    env -u DISPLAY wine regedit /S "$(winepath -w "$root/build-windows/fonts.reg")" >/dev/null 2>&1
    wineserver -w
fi

work="$(mktemp -d)"
xvfb_pid=
server_pid=
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $server_pid ]] && wineserver -k 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$root/tests/win32/x_server.sh"
start_windows_x "$work" || { echo "Xvfb did not start" >&2; exit 1; }
# Wine's server in the foreground, kept between runs: its pid is known and
# its start is not counted in the program's.
wineserver -f -p &
server_pid=$!
sleep 1

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() {
    [[ -r /proc/$1/stat ]] || { echo "process $1 ended before it was measured" >&2; exit 1; }
    awk '{print $14 + $15}' "/proc/$1/stat"
}
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
percent() { awk -v t="$1" -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN {printf "%.3f", 100 * t / hz / s}'; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
for arch in "${architectures[@]}"; do
    exe="$root/build-windows/$arch/hosts/win32/tarnib.exe"
    zip="$(ls "$root"/build-windows/tarnib-*-windows-$arch.zip)"
    echo "$arch: tarnib.exe $(stat -c %s "$exe") bytes; $(basename "$zip") $(stat -c %s "$zip") bytes"
done
echo "$runs runs of ${seconds} s untouched each, Wine $(wine --version 2>/dev/null)"
# One start first: the first of a session loads Wine's libraries from disk.
read -r _ game_pid < <("$timer" "$caption" 300 400 wine "$root/build-windows/x64/hosts/win32/tarnib.exe" 2>/dev/null)
kill "$game_pid"
game_pid=
sleep 1

# Usage: measure NAME PROGRAM [ARGS...]; counts Wine's server beside a Wine program.
measure() {
    local name=$1 ms before after server_before server_after
    shift
    read -r ms game_pid < <("$timer" "$caption" 300 400 "$@" 2>/dev/null)
    sleep 2
    # wine hands a 64-bit program to a process of its own, which names the
    # program as Windows sees its path.
    local program_pid=$game_pid
    [[ $name != qt ]] &&
        program_pid=$(pgrep -n -f "build-windows.$name.hosts.win32.tarnib\.exe" || echo "$game_pid")
    before="$(cpu_ticks "$program_pid")"
    server_before="$(cpu_ticks "$server_pid")"
    sleep "$seconds"
    after="$(cpu_ticks "$program_pid")"
    server_after="$(cpu_ticks "$server_pid")"
    kill "$program_pid" "$game_pid" 2>/dev/null
    game_pid=
    local own=$((after - before)) server=$((server_after - server_before))
    if [[ $name != qt ]]; then
        echo "  $name: start ${ms} ms, processor $(percent "$own")% of one core, with Wine's server $(percent $((own + server)))%"
        echo "$ms" >>"$work/$name-start"
        percent $((own + server)) >>"$work/$name-cpu"
        echo >>"$work/$name-cpu"
    else
        echo "  qt:   start ${ms} ms, processor $(percent "$own")% of one core"
        echo "$ms" >>"$work/qt-start"
        percent "$own" >>"$work/qt-cpu"
        echo >>"$work/qt-cpu"
    fi
    sleep 1
}

for run in $(seq "$runs"); do
    echo "run $run:"
    for arch in "${architectures[@]}"; do
        measure "$arch" wine "$root/build-windows/$arch/hosts/win32/tarnib.exe"
    done
    measure qt "$qt"
done
for arch in "${architectures[@]}"; do
    echo "median $arch under Wine: start $(median <"$work/$arch-start") ms, processor $(median <"$work/$arch-cpu")% with its server"
done
echo "median Qt: start $(median <"$work/qt-start") ms, processor $(median <"$work/qt-cpu")%"
