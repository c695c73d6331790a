#!/usr/bin/env bash
# Renders the icon's PNG sizes from the SVG; run it after changing the SVG and commit the PNGs.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" io.github.velmora.Wordlooms.svg \
    --output "wordlooms-$size.png"
done
