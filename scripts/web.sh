#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the page into build-web/site and serves it
# on 127.0.0.1 (port $PORT, 8000 unless set).
# Usage: scripts/web.sh [build]   with "build", only builds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-web"

"$root/scripts/setup.sh" web

# Debian's emcc runs its tools with the node on PATH; one that is not Debian's
# own finds Debian's JavaScript modules (acorn) only through NODE_PATH.
if ! node -e 'require("acorn")' >/dev/null 2>&1; then
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$build" -j"$(nproc)"

if [ "${1:-}" = build ]; then exit 0; fi

port="${PORT:-8000}"
echo "Tarnib: http://127.0.0.1:$port/"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$build/site" "$port"
