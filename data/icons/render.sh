#!/usr/bin/env bash
# Renders the icon's PNG sizes from the SVG, and the Windows program's icon from them; run it
# after changing the SVG and commit what it writes. Needs rsvg-convert (Debian package
# librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" io.github.velmora.Wordlooms.svg \
    --output "wordlooms-$size.png"
done
convert wordlooms-16.png wordlooms-32.png wordlooms-48.png wordlooms-256.png wordlooms.ico
