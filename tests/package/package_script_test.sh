#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/package.sh installs what packaging needs before it builds, and names
# what is missing and the log when that fails. apt, dpkg and CMake are
# stand-ins on PATH that record their calls, so no package on the machine is
# installed or removed.
# Usage: package_script_test.sh SOURCE-DIR
set -u
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
calls=$work/calls

stand_in() {
    printf '#!/bin/bash\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
# Every package counts as installed but those in $MISSING.
stand_in dpkg-query '[[ " $MISSING " == *" ${!#} "* ]] && exit 1; printf "install ok installed"'
stand_in apt-get 'echo "apt-get $*" >>"'"$calls"'"; [[ $1 == update ]] || exit "$APT_STATUS"'
stand_in sudo 'exec "$@"'
stand_in dpkg-buildflags 'echo -O2'
# The build itself is not under test: it stops at the first step.
stand_in cmake 'echo "cmake $*" >>"'"$calls"'"; exit 1'

failures=0
fail() {
    echo "FAIL ($case): $*"
    echo "--- its output:"; cat "$work/out" "$work/err"
    echo "--- the calls:"; cat "$calls" 2>/dev/null
    failures=$((failures + 1))
}

# Runs package.sh with MISSING and APT_STATUS; its output lands in out and err.
run() {
    rm -f "$calls"
    MISSING=$1 APT_STATUS=$2 PATH="$work/bin:$PATH" \
        "$source_dir/scripts/package.sh" "$work/build" >"$work/out" 2>"$work/err"
}

case="apt-get fails"
run "dpkg-dev file" 1
status=$?
((status == 1)) || fail "exit status $status, not 1"
grep -qx "Installing what packaging needs: dpkg-dev file" "$work/err" || fail "the missing packages are not named"
grep -qx "apt-get could not install the packages; the whole output is in $work/build/package.log" "$work/err" ||
    fail "the failure is not said in one line with the log's name"
grep -q "apt-get install .* dpkg-dev file" "$calls" || fail "apt-get was not asked for them"
grep -q "^cmake" "$calls" && fail "it went on to build"
[[ -s $work/out ]] && fail "standard output, which carries the package's path, holds more"

case="packages missing"
run "g++ dpkg-dev" 0
grep -qx "Installing what packaging needs: g++ dpkg-dev" "$work/err" || fail "the missing packages are not named"
[[ $(grep -c . "$calls") -eq 3 && $(sed -n 2p "$calls") == "apt-get install"*" g++ dpkg-dev" &&
    $(sed -n 3p "$calls") == cmake* ]] || fail "not apt-get update, install, then the build"
grep -q "Packaging failed; the whole output is in $work/build/package.log" "$work/err" ||
    fail "the build's failure does not name the log"

case="nothing missing"
run "" 0
grep -q "^apt-get" "$calls" && fail "apt-get was called with nothing missing"
grep -q "^cmake" "$calls" || fail "it did not build"

((failures == 0)) || exit 1
echo "package.sh installs what packaging needs first and names what fails"
