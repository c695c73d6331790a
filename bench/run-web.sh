#!/usr/bin/env bash
# Builds the browser version and prints its load figures against a static page of the same menu,
# then how soon the page shows what a click on a puzzle button, Update and Next changed, and the
# same clicks' floor on a bare page, in each engine (WORDLOOMS_WEB_ENGINES, as the tests take it:
# all three unless told).
# Usage: bench/run-web.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."

rm -f build/bench-web/static-menu.html  # not the game's: kept out of its service worker's files
scripts/build-web.sh build/bench-web >/dev/null
cp bench/web/static-menu.html build/bench-web/
echo "Chromium $(/usr/bin/chromium --version 2>/dev/null | awk '{print $2}')," \
  "Firefox $(firefox-esr --version 2>/dev/null | awk '{print $3}')," \
  "WebKitGTK $(dpkg-query -W -f='${Version}' libwebkit2gtk-4.1-0 2>/dev/null)," \
  "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
/usr/bin/python3 bench/web/load.py build/bench-web "$@"
# shellcheck disable=SC2086  # one engine a word
/usr/bin/python3 bench/web/clicks.py build/bench-web 3 ${WORDLOOMS_WEB_ENGINES:-}
# What such clicks cost each engine on a bare page with no program, to read the figures against.
# shellcheck disable=SC2086  # one engine a word
/usr/bin/python3 bench/web/floor.py build/bench-web 15 ${WORDLOOMS_WEB_ENGINES:-}
