#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page and plays it in headless Chromium and Firefox, after
# installing the test tools when missing. Prints one summary line; the build's
# and the tests' output go to build-logs/, and a failure shows what failed.
# Usage: tests/web/run.sh [TEST-FILE...]   (TARNIB_BROWSERS picks the browsers)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
logs="$root/build-logs"
mkdir -p "$logs"

"$root/scripts/setup.sh" test

fail() {
    echo "$1" >&2
    echo "The whole output is in $2" >&2
    exit 1
}

build_log="$logs/web-build.log"
"$root/scripts/web.sh" build >"$build_log" 2>&1 || {
    tail -n 30 "$build_log" >&2
    fail "Building the page failed." "$build_log"
}

cd "$root/tests/web"
npm_log="$logs/web-npm.log"
npm ci --no-audit --no-fund >"$npm_log" 2>&1 || {
    tail -n 30 "$npm_log" >&2
    fail "npm ci could not install the test modules." "$npm_log"
}

# Two test files at a time, where node can be told: more browsers at once
# would stretch the game's timings on a loaded machine.
# The help is read whole: grep -q in a pipe would stop reading at the first
# match and leave node to die of EPIPE.
concurrency=()
node_help=$(node --help)
if [[ $node_help == *--test-concurrency* ]]; then concurrency=(--test-concurrency=2); fi
tests_log="$logs/web-tests.log"
if node --test "${concurrency[@]}" --test-reporter=tap "$@" >"$tests_log" 2>&1; then
    passed=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$tests_log")
    failed=$(sed -n 's/^# fail \([0-9]*\)$/\1/p' "$tests_log")
    echo "${passed:-0} passed, ${failed:-0} failed (${TARNIB_BROWSERS:-chromium firefox})"
else
    # Each failing test with the error that TAP reports under it.
    if grep -q '^ *not ok' "$tests_log"; then
        awk '/^ *not ok/ { shown = 1 } shown { print } /^ *\.\.\.$/ { shown = 0 }' "$tests_log" >&2
    else
        tail -n 60 "$tests_log" >&2
    fi
    fail "The browser tests failed." "$tests_log"
fi
