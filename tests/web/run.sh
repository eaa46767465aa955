#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page and plays it in a headless Chromium, reading the board from
# the canvas pixels, after installing the test tools when missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

"$root/scripts/setup.sh" test

"$root/scripts/web.sh" build
# Debian's Python, which has Debian's Selenium.
cd "$root/tests/web"
exec /usr/bin/python3 -m unittest -v test_page
