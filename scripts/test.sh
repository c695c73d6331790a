#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test: once in a plain
# build, once built with AddressSanitizer and UndefinedBehaviorSanitizer, the behaviour suite once
# more on the Windows backend, cross-built and run under Wine, and once more in a browser, with a
# player's session end to end through WebDriver.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# Any report fails the run; leaks are checked at each test program's exit.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORDLOOMS_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

scripts/test-windows.sh
scripts/test-web.sh
