#!/usr/bin/env bash
# Installs the Debian packages that building the browser version needs, where any is missing: the
# compiler to WebAssembly, this machine's compiler and CMake (for the writer of the menu into the
# page) and the font subsetter. With --tests, what testing it needs too: the browsers, their
# WebDriver and GoogleTest.
# Usage: scripts/install-web-deps.sh [--tests]
set -euo pipefail

packages=(emscripten g++ cmake python3-fonttools python3-brotli fonts-liberation)
[ "${1:-}" = --tests ] && packages+=(chromium chromium-driver python3-selenium googletest)
exec "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
