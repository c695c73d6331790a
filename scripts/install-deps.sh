#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing on Linux need, where any is
# missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libgtest-dev googletest
  fonts-liberation
  xvfb xauth xdotool imagemagick
  scowl wamerican unicode-data
  desktop-file-utils appstream dpkg-dev
)
exec "$(dirname "$0")/apt-install-missing.sh" --no-recommends "${packages[@]}"
