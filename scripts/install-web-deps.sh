#!/usr/bin/env bash
# Installs the Debian packages that building the browser version and testing it need, where any is
# missing: the compiler to WebAssembly, a browser and its WebDriver, and the font subsetter.
set -euo pipefail

exec "$(dirname "$0")/apt-install-missing.sh" emscripten chromium chromium-driver \
  python3-selenium python3-fonttools python3-brotli fonts-liberation googletest
