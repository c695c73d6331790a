#!/usr/bin/env bash
# Builds the browser version and its tests, and runs them in each browser engine (headless
# Chromium, Firefox ESR and WebKitGTK): the behaviour suite on the page's backend and the portable
# cases, then a player's session end to end on the page as it ships. Installs what is missing.
# Usage: scripts/test-web.sh [CTEST-OPTION...]; WORDLOOMS_WEB_ENGINES="firefox" (any of chromium,
# firefox, webkit) runs those engines alone.
set -euo pipefail
cd "$(dirname "$0")/.."

engines=${WORDLOOMS_WEB_ENGINES:-chromium firefox webkit}
scripts/install-web-deps.sh --tests
# Debian's emscripten looks for its JavaScript modules where Debian's node does not.
export NODE_PATH=/usr/share/nodejs
build=build/web-test
# The tests check that unknown names throw: their build catches exceptions.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-fexceptions >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -R "^web_(${engines// /|})\$" "$@"

scripts/build-web.sh
for engine in $engines; do
  /usr/bin/python3 tests/web/end_to_end.py "$engine" build/web
done
