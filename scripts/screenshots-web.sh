#!/usr/bin/env bash
# Builds the browser version, plays through it in a headless Chromium and saves what a player sees
# into docs/screenshots (web-*.png), at 1x and at 2x.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
mkdir -p docs/screenshots
for scale in 1 2; do
  /usr/bin/python3 tests/web/screenshots.py build/web docs/screenshots "$scale"
done
