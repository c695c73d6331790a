#!/usr/bin/env bash
# Plays the Windows build under Wine in a virtual screen and saves what a player sees into
# docs/screenshots: the main menu, puzzle 1 with its answers shown, and the instructions.
# Usage: scripts/screenshots-windows.sh [path to wordlooms.exe] (built by scripts/build-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/apt-install-missing.sh wine wine64 xvfb xauth fonts-liberation imagemagick xdotool
game=${1:-build/windows/wordlooms.exe}
out=docs/screenshots
mkdir -p "$out"
export DISPLAY=:96 WINEPREFIX=$PWD/build/windows/wine-prefix WINEDEBUG=-all
Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
scripts/wine-prefix.sh "$WINEPREFIX"

# Each window as Wine draws it, frame and title bar included.
shot() {
  sleep 0.8
  import -window "$(xdotool search --onlyvisible --name "^$2\$" | head -1)" "$out/$1.png"
}

/usr/lib/wine/wine64 "$game" </dev/null >/dev/null 2>&1 &
xdotool search --sync --onlyvisible --name "^Velmora's Wordlooms\$" >/dev/null
shot win32-main-menu "Velmora's Wordlooms"

# Wordloom #1: the menu stands at 500 twips from the screen's corner, the button 1080 twips down.
xdotool mousemove 113 140 click 1
xdotool search --sync --onlyvisible --name "Wordloom #1\$" >/dev/null
xdotool key alt+a
shot win32-puzzle-1-answers "Velmora's Wordlooms - Wordloom #1"
xdotool key alt+x
sleep 0.8

# The instructions, opened with their access key.
xdotool key alt+i
xdotool search --sync --onlyvisible --name "Instructions\$" >/dev/null
shot win32-instructions "Velmora's Wordlooms - Instructions"
xdotool key alt+o
