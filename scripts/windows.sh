#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, cross-builds the Windows program into
# build-windows and writes build-windows/tarnib-VERSION-windows-x64.zip with
# tarnib.exe, LICENSE and README.txt.
# Usage: scripts/windows.sh [--tests]   with --tests, the cross-built tests too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-windows"

"$root/scripts/setup.sh" windows

tests=OFF
[[ ${1:-} == --tests ]] && tests=ON
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING="$tests" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"

version="$(sed -n 's/^project(Tarnib VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
zip="$build/tarnib-$version-windows-x64.zip"
stage="$build/zip"
rm -rf "$stage" "$zip"
mkdir -p "$stage"
cp "$build/hosts/win32/tarnib.exe" "$stage/"
# Notepad on older Windows shows a bare line feed as no break at all.
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE"
sed "s/@VERSION@/$version/g; s/\$/\r/" "$root/hosts/win32/README.txt.in" >"$stage/README.txt"
(cd "$stage" && zip -q -X "$zip" tarnib.exe LICENSE README.txt)
echo "$zip"
