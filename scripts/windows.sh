#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, cross-builds the Windows program twice, as a
# 32-bit program into build-windows/x86 and a 64-bit one into
# build-windows/x64, and writes build-windows/tarnib-VERSION-windows-x86.zip
# and ...-x64.zip, each with tarnib.exe, LICENSE and README.txt. It prints a
# line for each step and the zips' paths; apt's and the builds' output go to
# build-windows/windows.log, which a failure names, and the last run's stays
# beside it as windows.log.1.
# Usage: scripts/windows.sh [--tests]   with --tests, the cross-built tests too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-windows"
log="$build/windows.log"
source "$root/scripts/log.sh"
start_log "$log"

TARNIB_SETUP_LOG="$log" "$root/scripts/setup.sh" windows

tests=OFF
what="program"
if [[ ${1:-} == --tests ]]; then
    tests=ON
    what="program and its tests"
fi
version="$(sed -n 's/^project(Tarnib VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"

# Usage: build_and_zip ARCH BITS TOOLCHAIN
build_and_zip() {
    local arch=$1 bits=$2 toolchain=$3
    local dir="$build/$arch" zip="$build/tarnib-$version-windows-$arch.zip"
    echo "Building the $bits-bit $what in $dir"
    if ! {
        cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" \
            -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING="$tests" &&
            cmake --build "$dir" -j"${JOBS:-$(nproc)}"
    } >>"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "The $bits-bit build failed; the whole output is in $log" >&2
        exit 1
    fi
    local stage="$dir/zip"
    rm -rf "$stage" "$zip"
    mkdir -p "$stage"
    cp "$dir/hosts/win32/tarnib.exe" "$stage/"
    # Notepad on older Windows shows a bare line feed as no break at all.
    sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE"
    sed "s/@VERSION@/$version/g; s/\$/\r/" "$root/hosts/win32/README.txt.in" >"$stage/README.txt"
    (cd "$stage" && zip -q -X "$zip" tarnib.exe LICENSE README.txt) >>"$log" 2>&1 || {
        echo "Zipping $zip failed; the whole output is in $log" >&2
        exit 1
    }
    echo "$zip"
}

build_and_zip x86 32 mingw-w64-i686.cmake
build_and_zip x64 64 mingw-w64-x86_64.cmake
