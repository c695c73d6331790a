#!/usr/bin/env bash
# Writes the faces of Liberation (SIL Open Font License) that the game uses as WOFF2 files into the
# given folder, each cut down to the characters the game shows and the player may type: printable
# ASCII, Latin-1's letters and signs, and typographic quotes and dashes; made to be drawn at their
# advances in whole pixels by an engine that draws with FreeType, as the page lays text out.
set -euo pipefail
tools=$(dirname "$0")/../tools/web
out=$1
mkdir -p "$out"
characters="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2026"
for face in LiberationSerif-Regular LiberationSerif-Bold LiberationSerif-BoldItalic \
  LiberationSans-Regular LiberationSans-Bold; do
  # Debian's own Python, which has Debian's fontTools and Brotli.
  /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/truetype/liberation/$face.ttf" \
    --unicodes="$characters" --flavor=woff2 --no-hinting --desubroutinize \
    --layout-features='' --name-IDs='*' --name-legacy --name-languages='*' --drop-tables+=FFTM \
    --output-file="$out/$face.woff2"
  /usr/bin/python3 "$tools/whole_pixel_advances.py" "$out/$face.woff2"
done
# The fonts' licence travels with them.
cp /usr/share/doc/fonts-liberation/copyright "$out/LICENSE.fonts-liberation"
