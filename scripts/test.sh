#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite headless: the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a bounded
# time, then the suite as shipped.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/setup.sh" "$root/build-asan" -DTARNIB_SANITIZE=ON
(
    cd "$root/build-asan"
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
    ctest --output-on-failure -j"$jobs"
)

CC=clang CXX=clang++ "$root/scripts/setup.sh" "$root/build-fuzz" -DTARNIB_FUZZ=ON -DTARNIB_GUI=OFF
(cd "$root/build-fuzz" && ctest --output-on-failure -j"$jobs")

"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
ctest --output-on-failure -j"$jobs"

echo "== Browser build and tests"
"$root/tests/web/run.sh"
