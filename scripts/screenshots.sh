#!/usr/bin/env bash
# Plays through the game in a virtual screen and saves what a player sees into docs/screenshots.
# Usage: scripts/screenshots.sh [path to the wordlooms executable]
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:-build/release/app/wordlooms}
out=docs/screenshots
mkdir -p "$out"
export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill "$game_pid" "$xvfb" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
sleep 1

# Without a window manager the windows have no frames: each sits at its placement in pixels.
shot() { sleep 0.6; import -window root -crop "$2" +repage "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
key() { xdotool key "$1"; sleep 0.5; }
menu=455x327+33+33
board=519x375+33+10

"$game" &
game_pid=$!
sleep 1.5
shot main-menu "$menu"

click 110 70  # the instructions
shot instructions 433x273+60+33
key alt+o

click 110 118  # Wordloom #1
shot puzzle-1-opened "$board"
xdotool type --delay 50 V
for letter in I O L I N; do
  key Tab
  xdotool type --delay 50 "$letter"
done
key alt+u
shot puzzle-1-violin-updated "$board"
key alt+a
shot puzzle-1-answers "$board"
key alt+x

click 413 213  # Wordloom #24
key alt+a
shot puzzle-24-answers "$board"
key alt+x
