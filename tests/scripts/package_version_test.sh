#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package's version: a commit tagged v1.12 and a tree outside git
# are the release 1.12, any other commit a snapshot after it that sorts by
# the commit's time, within one day too. The commits are made in a scratch
# repository with fixed dates.
# Usage: package_version_test.sh SOURCE-DIR
set -u
command -v git >/dev/null || { echo "SKIP: git is not installed"; exit 77; }
script=$(realpath "$1")/cmake/package_version.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.org GIT_COMMITTER_NAME=t \
    GIT_COMMITTER_EMAIL=t@example.org GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_SYSTEM=/dev/null

failures=0
version_of() { cmake -DSOURCE_DIR="$1" -DVERSION=1.12 -P "$script" 2>&1; }
expect() {
    local case=$1 dir=$2 want=$3 got
    got=$(version_of "$dir")
    [[ $got == "$want" ]] || {
        echo "FAIL ($case): $got, not $want"
        failures=$((failures + 1))
    }
}
commit() {
    GIT_COMMITTER_DATE="$2" git -C "$1" commit -q --allow-empty -m "$2"
    git -C "$1" rev-parse --short=7 HEAD
}

repo=$work/clone
git init -q "$repo"
# 23:30 at +0100 is 22:30 in UTC.
first=$(commit "$repo" "2026-12-31T23:30:00+01:00")
expect "snapshot" "$repo" "1.12+git20261231.223000.$first"
git -C "$repo" tag v1.11
expect "tag of another version" "$repo" "1.12+git20261231.223000.$first"
git -C "$repo" tag v1.12
expect "release" "$repo" "1.12"
second=$(commit "$repo" "2026-12-31T23:45:00+01:00")
later="1.12+git20261231.224500.$second"
expect "commit after the release" "$repo" "$later"
dpkg --compare-versions "$later" gt "1.12+git20261231.223000.$first" &&
    dpkg --compare-versions "$later" gt 1.12 || {
    echo "FAIL (order): $later does not sort after the release and the earlier snapshot"
    failures=$((failures + 1))
}

mkdir "$work/tarball"
expect "tree outside git" "$work/tarball" "1.12"
mkdir "$repo/tarnib-1.12"
expect "tarball unpacked in a clone" "$repo/tarnib-1.12" "1.12"

((failures == 0)) || exit 1
echo "a release is 1.12, a snapshot $later"
