#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/windows.sh prints one line for each build and each zip's path, and
# nothing of CMake's output, which goes to its log. It runs from a scratch
# copy of the tree with a CMake that succeeds and leaves an empty program.
# Usage: windows_script_test.sh SOURCE-DIR
set -u
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source_dir/tests/scripts/stand_ins.sh"
make_tree "$source_dir" "$work"
export CALLS=$work/calls
build=$tree/build-windows
version=$(sed -n 's/^project(Tarnib VERSION \([0-9.]*\).*/\1/p' "$tree/CMakeLists.txt")

CMAKE_STATUS=0 "$tree/scripts/windows.sh" >"$work/out" 2>"$work/err"
status=$?
expected="Building the 32-bit program in $build/x86
$build/tarnib-$version-windows-x86.zip
Building the 64-bit program in $build/x64
$build/tarnib-$version-windows-x64.zip"
if ((status != 0)) || [[ $(cat "$work/out") != "$expected" || -s $work/err ]]; then
    echo "FAIL: status $status, and not one line per step and the zips' paths:"
    cat "$work/out" "$work/err"
    exit 1
fi
grep -q "^cmake --build $build/x64" "$build/windows.log" || {
    echo "FAIL: CMake's output is not in $build/windows.log"
    exit 1
}
echo "windows.sh prints one line per step and the zips' paths"
