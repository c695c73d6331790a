#!/usr/bin/env bash
# Writes the faces of Debian's fonts-liberation that the game uses as WOFF2 files into the given
# folder, each cut down to the characters the game shows and the player may type: printable ASCII,
# Latin-1's letters and signs, and typographic quotes and dashes; made to be drawn at their advances
# in whole pixels by an engine that draws with FreeType, as the page lays text out. So changed,
# they are modified versions, which their licence lets be passed on only under names free of the
# original's trademark: the files and the faces are renamed.
set -euo pipefail
tools=$(dirname "$0")/../tools/web
out=$1
mkdir -p "$out"
characters="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2026"
# Each face: the file it is made from, the file it is served as, and the family it is renamed to.
while read -r face served family; do
  # Debian's own Python, which has Debian's fontTools and Brotli.
  /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/truetype/liberation/$face.ttf" \
    --unicodes="$characters" --flavor=woff2 --no-hinting --desubroutinize \
    --layout-features='' --name-IDs='*' --name-legacy --name-languages='*' --drop-tables+=FFTM \
    --output-file="$out/$served.woff2"
  /usr/bin/python3 "$tools/whole_pixel_advances.py" "$out/$served.woff2"
  /usr/bin/python3 "$tools/served_face_names.py" "$out/$served.woff2" "$family"
done <<'FACES'
LiberationSerif-Regular serif-regular Wordlooms Serif
LiberationSerif-Bold serif-bold Wordlooms Serif
LiberationSerif-BoldItalic serif-bold-italic Wordlooms Serif
LiberationSans-Regular sans-regular Wordlooms Sans
LiberationSans-Bold sans-bold Wordlooms Sans
FACES
# The fonts' licence travels with them, with where they come from.
{
  echo "The faces in this folder are modified versions of the fonts of Debian's fonts-liberation"
  echo "$(dpkg-query -W -f='${Version}' fonts-liberation): cut down to the characters the game uses, with their"
  echo "hinting replaced, and renamed as their licence asks. Its terms follow."
  echo
  cat /usr/share/doc/fonts-liberation/copyright
} >"$out/LICENSE"
