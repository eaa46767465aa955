#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, cross-builds the Windows program twice, as a
# 32-bit program into build-windows/x86 and a 64-bit one into
# build-windows/x64, and writes build-windows/tarnib-VERSION-windows-x86.zip
# and ...-x64.zip, each with tarnib.exe, LICENSE and README.txt.
# Usage: scripts/windows.sh [--tests]   with --tests, the cross-built tests too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-windows"

"$root/scripts/setup.sh" windows

tests=OFF
[[ ${1:-} == --tests ]] && tests=ON
version="$(sed -n 's/^project(Tarnib VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"

# Usage: build_and_zip ARCH TOOLCHAIN
build_and_zip() {
    local arch=$1 toolchain=$2
    local dir="$build/$arch" zip="$build/tarnib-$version-windows-$arch.zip"
    cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING="$tests" >/dev/null
    cmake --build "$dir" -j"${JOBS:-$(nproc)}"
    local stage="$dir/zip"
    rm -rf "$stage" "$zip"
    mkdir -p "$stage"
    cp "$dir/hosts/win32/tarnib.exe" "$stage/"
    # Notepad on older Windows shows a bare line feed as no break at all.
    sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE"
    sed "s/@VERSION@/$version/g; s/\$/\r/" "$root/hosts/win32/README.txt.in" >"$stage/README.txt"
    (cd "$stage" && zip -q -X "$zip" tarnib.exe LICENSE README.txt)
    echo "$zip"
}

build_and_zip x86 mingw-w64-i686.cmake
build_and_zip x64 mingw-w64-x86_64.cmake
