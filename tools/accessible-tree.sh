#!/usr/bin/env bash
# Starts the game in a virtual screen with its own session bus and the accessibility bridge on,
# opens Wordloom #1 from the main menu and lists the board as a screen reader sees it (AT-SPI).
# A manual check, not part of the tests.
# Needs: xvfb xdotool at-spi2-core dbus-x11 python3-gi gir1.2-atspi-2.0
# Usage: tools/accessible-tree.sh [path to the wordlooms executable]
set -euo pipefail
cd "$(dirname "$0")/.."

game=$(realpath "${1:-build/release/app/wordlooms}")
# Everything below runs inside a private session bus, which starts the accessibility bus on demand.
if [ -z "${WORDLOOMS_SESSION_BUS:-}" ]; then
  exec env WORDLOOMS_SESSION_BUS=1 dbus-run-session -- "$0" "$game"
fi

export DISPLAY=:96
Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill "$game_pid" "$xvfb" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
sleep 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" &
game_pid=$!
sleep 2
# Without a window manager the main menu sits at (33,33); Wordloom #1's button is at (110,118).
xdotool mousemove 110 118 click 1
sleep 1.5
/usr/bin/python3 tools/accessible-tree.py "Wordloom #1"
