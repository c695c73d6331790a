#!/usr/bin/env bash
# Builds the browser version, plays through it in a headless Chromium and saves what a player sees
# into docs/screenshots (web-*.png), at 1x and at 2x, on a phone held upright and turned, and in a
# 320x480 window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
mkdir -p docs/screenshots
for scale in 1 2 views; do
  /usr/bin/python3 tests/web/screenshots.py build/web docs/screenshots "$scale"
done
