#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the page into build-web/site and serves it
# on 127.0.0.1, port $PORT, or 8000 and the next free one when 8000 is taken.
# It prints a line for each step; apt's and the build's output go to
# build-web/web.log, which a failure names, and the last run's stays beside it
# as web.log.1.
# Usage: scripts/web.sh [build]   with "build", only builds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-web"
log="$build/web.log"
source "$root/scripts/log.sh"
start_log "$log"

TARNIB_SETUP_LOG="$log" "$root/scripts/setup.sh" web

# Debian's emcc runs its tools with the node on PATH; one that is not Debian's
# own finds Debian's JavaScript modules (acorn) only through NODE_PATH.
if ! node -e 'require("acorn")' >/dev/null 2>&1; then
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi

echo "Building the page in $build/site"
if ! {
    emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel &&
        cmake --build "$build" -j"$(nproc)"
} >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "The build failed; the whole output is in $log" >&2
    exit 1
fi

if [ "${1:-}" = build ]; then exit 0; fi

# The server binds the port itself, so no other program can take it between
# a check and the bind; it logs no request.
exec /usr/bin/python3 - "$build/site" "${PORT:-}" <<'PYTHON'
import functools, http.server, sys
site, asked = sys.argv[1], sys.argv[2]
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
handler = functools.partial(Quiet, directory=site)
if asked and not asked.isdigit():
    sys.exit(f"scripts/web.sh: PORT={asked} is not a port number")
ports = [int(asked)] if asked else range(8000, 8100)
for port in ports:
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        break
    except OSError as error:
        if asked:
            sys.exit(f"scripts/web.sh: port {port} is taken ({error.strerror}); set PORT to another")
else:
    sys.exit("scripts/web.sh: ports 8000 to 8099 are all taken; set PORT to a free one")
print(f"Tarnib: http://127.0.0.1:{port}/", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PYTHON
