#!/usr/bin/env bash
# Builds the browser version and prints its load figures against a static page of the same menu.
# Usage: bench/run-web.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh build/bench-web >/dev/null
cp bench/web/static-menu.html build/bench-web/
echo "Chromium $(/usr/bin/chromium --version 2>/dev/null | awk '{print $2}'), emscripten $(dpkg-query -W -f='${Version}' emscripten)"
/usr/bin/python3 bench/web/load.py build/bench-web "$@"
