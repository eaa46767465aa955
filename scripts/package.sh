#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian builds its own: the flags dpkg-buildflags
# gives with all hardening on, the prefix /usr and no tests. Installs what
# that needs first: the build dependencies, dpkg-dev and file. apt's and the
# build's output go to BUILD-DIR/package.log, which a failure names; the last
# run's stays beside it as package.log.1. Prints the package's path.
# Usage: scripts/package.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-deb}"

log="$build/package.log"
# The flags are read on the first configure only, so the build starts afresh,
# but for its logs.
if [[ -d $build ]]; then
    find "$build" -mindepth 1 -maxdepth 1 ! -name package.log -exec rm -rf {} +
fi
source "$root/scripts/log.sh"
start_log "$log"

# Standard output carries only the package's path.
TARNIB_SETUP_LOG="$log" "$root/scripts/setup.sh" package >&2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads CXXFLAGS and LDFLAGS but not CPPFLAGS, which carries the fortify level.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

echo "Building the package in $build" >&2
if ! {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
        -DBUILD_TESTING=OFF &&
        cmake --build "$build" -j"$(nproc)" &&
        (cd "$build" && cpack -G DEB)
} >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "Packaging failed; the whole output is in $log" >&2
    exit 1
fi
ls "$build"/tarnib_*.deb
