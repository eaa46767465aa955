#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit are the same file: the program is built again in
# a directory of its own and compared byte for byte with the one given, and
# its header holds no time stamp.
# Usage: same_build_test.sh TARNIB.EXE TOOLCHAIN-FILE BUILD-TYPE DIRECTORY
set -u
exe=$1 toolchain=$2 type=$3 dir=$4
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
rm -rf "$dir"
if ! cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE="$type" \
    -DBUILD_TESTING=OFF >/dev/null ||
    ! cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target tarnib_win32 >/dev/null; then
    echo "FAIL: the second build failed"
    exit 1
fi
again="$dir/hosts/win32/tarnib.exe"
stamp=$(x86_64-w64-mingw32-objdump -p "$again" | sed -n 's/^Time\/Date[[:space:]]*//p')
[[ $stamp == *1970* ]] || { echo "FAIL: $again has the time stamp $stamp"; exit 1; }
cmp "$exe" "$again" || { echo "FAIL: two builds of one commit differ"; exit 1; }
echo "$exe: built again in $dir, the same $(stat -c %s "$exe") bytes"
