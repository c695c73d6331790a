#!/usr/bin/env bash
# Builds the browser version and its tests, and runs them in a headless Chromium: the behaviour
# suite on the page's backend and the portable cases, then a player's session end to end through
# WebDriver on the page as it ships. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-web-deps.sh --tests
# Debian's emscripten looks for its JavaScript modules where Debian's node does not.
export NODE_PATH=/usr/share/nodejs
build=build/web-test
# The tests check that unknown names throw: their build catches exceptions.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-fexceptions >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

scripts/build-web.sh
/usr/bin/python3 tests/web/end_to_end.py build/web
