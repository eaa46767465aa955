#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each script that keeps a log starts it anew and keeps the last run's beside
# it as LOG.1, and a failure names the log on the terminal. The scripts run
# from a scratch copy of the tree, with a CMake that fails at once.
# Usage: logs_test.sh SOURCE-DIR
set -u
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source_dir/tests/scripts/stand_ins.sh"
make_tree "$source_dir" "$work"
export CALLS=$work/calls

failures=0
fail() {
    echo "FAIL ($script): $*"
    echo "--- its standard error:"; cat "$work/err"
    failures=$((failures + 1))
}

# script, its log
cases=(
    "play.sh build-play/play.log"
    "web.sh build-web/web.log"
    "package.sh build-deb/package.log"
    "windows.sh build-windows/windows.log"
    "test.sh build-logs/setup.log"
)
for entry in "${cases[@]}"; do
    read -r script log <<<"$entry"
    log=$tree/$log
    for run in 1 2 3; do
        RUN=$run "$tree/scripts/$script" >/dev/null 2>"$work/err" && fail "run $run did not fail"
        [[ $(tail -n 1 "$work/err") == *"; the whole output is in $log" ]] ||
            fail "run $run's failure does not name $log on its last line"
    done
    grep -q "(run 3)" "$log" && ! grep -q "(run 2)" "$log" || fail "the log is not the last run's alone"
    grep -q "(run 2)" "$log.1" && ! grep -q "(run 1)" "$log.1" || fail "$log.1 is not the run before's"
done

((failures == 0)) || exit 1
echo "play, web, package, windows and test keep the last run's log beside the new one"
