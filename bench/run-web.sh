#!/usr/bin/env bash
# Builds the browser version and prints its load figures against a static page of the same menu,
# then how soon the page shows what a click on a puzzle button, Update and Next changed.
# Usage: bench/run-web.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh build/bench-web >/dev/null
cp bench/web/static-menu.html build/bench-web/
echo "Chromium $(/usr/bin/chromium --version 2>/dev/null | awk '{print $2}'), emscripten $(dpkg-query -W -f='${Version}' emscripten)"
/usr/bin/python3 bench/web/load.py build/bench-web "$@"
/usr/bin/python3 bench/web/clicks.py build/bench-web
