# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that keep a log. A run starts its log empty and keeps
# the last run's beside it as LOG.1, so a second run leaves the first one's
# apt output readable.
# Usage: start_log LOG
start_log() {
    mkdir -p "$(dirname "$1")"
    if [[ -e $1 ]]; then mv -f "$1" "$1.1"; fi
    : >"$1"
}
