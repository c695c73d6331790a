#!/usr/bin/env bash
# Builds the browser version into build/web: the page (with the menu written in), its style sheet,
# the script and the WebAssembly module, the fonts, subset to the characters the game shows, and
# what makes it installable and playable offline (its manifest, icons and service worker).
# Any static file server can host the folder; scripts/play-web.sh serves it on this machine.
# Usage: scripts/build-web.sh [OUTPUT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-web-deps.sh
out=${1:-build/web}
# Debian's emscripten looks for its JavaScript modules where Debian's node does not.
export NODE_PATH=/usr/share/nodejs
# Optimised across the whole program: a quarter fewer bytes for the browser to fetch and compile.
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=MinSizeRel -DWORDLOOMS_TESTS=OFF \
  -DCMAKE_CXX_FLAGS=-flto -DCMAKE_EXE_LINKER_FLAGS=-flto >/dev/null
# The page comes with the menu written in (so that the browser paints it before the program has
# loaded), by the program's start built natively: no browser is needed here.
cmake --build build/web-cmake --target wordlooms wordlooms_page -j "$(nproc)"

# The fonts are made afresh: the service worker keeps whatever the folder holds.
rm -rf "$out/fonts"
mkdir -p "$out/fonts"
cp build/web-cmake/app/index.html web/wordlooms.css build/web-cmake/app/wordlooms.js \
  build/web-cmake/app/wordlooms.wasm "$out/"
cp web/wordlooms.webmanifest "$out/"
cp data/icons/io.github.velmora.Wordlooms.svg "$out/icon.svg"
for size in 32 128 256; do cp "data/icons/wordlooms-$size.png" "$out/icon-$size.png"; done
scripts/subset-web-fonts.sh "$out/fonts"
# The service worker that keeps these files for playing offline, named by their contents.
/usr/bin/python3 tools/web/service_worker.py "$out"
# Text and code written compressed beside each file too, for a server to send as they are.
/usr/bin/python3 tools/web/precompress.py "$out"
echo "Built $out"
