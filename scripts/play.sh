#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing need (no test tools), builds the game
# alone and starts it. apt's and the build's output go to build-play/play.log,
# which a failure names; the last run's stays beside it as play.log.1.
# Arguments are passed on to the game.
# Usage: scripts/play.sh [tarnib options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-play"
log="$build/play.log"
source "$root/scripts/log.sh"
start_log "$log"

TARNIB_SETUP_LOG="$log" "$root/scripts/setup.sh" play

echo "Building the game in $build"
if ! {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build "$build" --target tarnib -j"$(nproc)"
} >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "The build failed; the whole output is in $log" >&2
    exit 1
fi

echo "Starting the game"
exec "$build/hosts/qt/tarnib" "$@"
