#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On Wayland the program names its window by the installed desktop entry's
# id, so that a compositor finds the entry (and its icon) for the window.
# Usage: wayland_app_id_test.sh PROGRAM SHARE-DIR
set -u
program=$1
share=$2
entries=("$share"/applications/*.desktop)
[[ ${#entries[@]} -eq 1 && -f ${entries[0]} ]] || { echo "FAIL: not one desktop entry"; exit 1; }
id=$(basename "${entries[0]}" .desktop)

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work
export WAYLAND_DISPLAY=tarnib-app-id-$$
weston --no-config --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" \
    --log="$work/weston.log" --idle-time=0 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -S $work/$WAYLAND_DISPLAY ]] && break; sleep 0.1; done
[[ -S $work/$WAYLAND_DISPLAY ]] || { echo "FAIL: weston opened no socket"; exit 1; }

# The client's protocol log shows the id as the toolkit sends it.
env -u DISPLAY WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$program" 2>"$work/protocol.log" &
pids+=($!)
sent=""
for _ in $(seq 200); do
    sent=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)").*/\1/p' "$work/protocol.log" | head -1)
    [[ -n $sent ]] && break
    sleep 0.1
done
if [[ $sent != "$id" ]]; then
    echo "FAIL: the window's app id is '${sent:-none}', the desktop entry's id is '$id'"
    exit 1
fi
echo "app id $sent is the desktop entry's id"
