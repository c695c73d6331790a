#!/usr/bin/env bash
# Installs the Debian packages that building the browser version needs, where any is missing: the
# compiler to WebAssembly, this machine's compiler and CMake (for the writer of the menu into the
# page) and the font subsetter. With --tests, what testing it needs too: the three browsers
# (Chromium with its WebDriver, Firefox ESR, which speaks WebDriver BiDi itself, through
# python3-websockets, and WebKitGTK's driver with its MiniBrowser on a virtual X screen) and
# GoogleTest.
# Usage: scripts/install-web-deps.sh [--tests]
set -euo pipefail

packages=(emscripten g++ cmake python3-fonttools python3-brotli fonts-liberation)
[ "${1:-}" = --tests ] && packages+=(chromium chromium-driver python3-selenium firefox-esr
  python3-websockets webkit2gtk-driver xvfb xauth googletest)
exec "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
