#!/usr/bin/env bash
# Cross-builds the game and its tests for Windows and runs them under Wine in a virtual screen:
# the behaviour suite on the Win32 backend, that backend's own cases and the portable ones; then
# makes the release forms from the program built and installs, starts and uninstalls them.
# Installs what is missing; leaves no Wine server or X server running.
set -euo pipefail
cd "$(dirname "$0")/.."

# Wine with its recommended packages: they bring the fonts its dialogs use.
scripts/apt-install-missing.sh cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  googletest wine wine64 xvfb xauth fonts-liberation nsis zip unzip xdotool
build=build/win32-test
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DWORDLOOMS_WINE_PREFIX="$PWD/$build/wine-prefix"
cmake --build "$build" -j "$(nproc)"

# The tests' fixture starts the Wine server and stops it after the last test; should the run be
# cut short, it is stopped here before the virtual screen goes.
stop_wine() { WINEPREFIX="$PWD/$build/wine-prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap stop_wine EXIT
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

# The zip and the installer, made from the program just built, checked under Wine.
scripts/package-windows.sh "$build"
xvfb-run -a -s "-screen 0 1024x768x24" tests/windows_release_test.sh "$build"
