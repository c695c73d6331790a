#!/usr/bin/env bash
# Plays through the game in a virtual screen and saves what a player sees into docs/screenshots.
# Usage: scripts/screenshots.sh [path to the wordlooms executable] [scale, e.g. 2]
# At a scale other than 1 the screen is scaled as on a high-density display, and the pictures are
# named with a "-<scale>x" suffix.
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:-build/release/app/wordlooms}
scale=${2:-1}
suffix=""
[ "$scale" = 1 ] || suffix="-${scale}x"
out=docs/screenshots
mkdir -p "$out"
export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1800x1300x24 >/dev/null 2>&1 &
xvfb=$!
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill "$game_pid" "$xvfb" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
sleep 1

# Without a window manager the windows have no frames: each sits at its placement in pixels,
# given here at scale 1.
px() { python3 -c "print(round($1 * $scale))"; }
shot() { sleep 0.6; import -window root -crop "$(px "$2")x$(px "$3")+$(px "$4")+$(px "$5")" +repage "$out/$1$suffix.png"; }
click() { xdotool mousemove "$(px "$1")" "$(px "$2")" click 1; sleep 0.5; }
key() { xdotool key "$1"; sleep 0.5; }
menu=(455 327 33 33)
board=(519 375 33 10)

QT_SCALE_FACTOR=$scale "$game" &
game_pid=$!
sleep 1.5
shot main-menu "${menu[@]}"

click 110 70  # the instructions
shot instructions 433 273 60 33
key alt+o

click 110 118  # Wordloom #1
shot puzzle-1-opened "${board[@]}"
xdotool type --delay 50 V
for letter in I O L I N; do
  key Tab
  xdotool type --delay 50 "$letter"
done
key alt+u
shot puzzle-1-violin-updated "${board[@]}"
key alt+a
shot puzzle-1-answers "${board[@]}"
key alt+x

click 413 213  # Wordloom #24
key alt+a
shot puzzle-24-answers "${board[@]}"
key alt+x
