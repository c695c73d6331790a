#!/usr/bin/env bash
# Makes the two release forms of the Windows program, from Debian's packages alone:
#   wordlooms-VERSION-windows-x64.zip  the program, a short read-me and the licence
#   wordlooms-VERSION-setup.exe        an installer for the current user (no administrator
#                                      rights) with a Start-menu shortcut, an uninstall entry and
#                                      an uninstaller
# in build/windows, building the program first (scripts/build-windows.sh); or in the given build
# folder of the Windows program, from the program built there. Installs what is missing.
# Usage: scripts/package-windows.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/apt-install-missing.sh nsis zip binutils-mingw-w64-x86-64
out=${1:-}
if [ -z "$out" ]; then
  scripts/build-windows.sh >/dev/null
  out=build/windows
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
name=wordlooms-$version
stage=$out/release/$name
rm -rf "$out/release"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/wordlooms.exe" "$out/app/wordlooms.exe"
# Text files with Windows line ends, for the plainest of editors.
sed "s/@VERSION@/$version/g; s/\$/\r/" data/windows/README.txt >"$stage/README.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"

zip_file=$out/$name-windows-x64.zip
rm -f "$zip_file"
(cd "$out/release" && zip -q -X -r "../$name-windows-x64.zip" "$name")

setup=$out/$name-setup.exe
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$PWD/$stage" \
  -DICON="$PWD/data/icons/wordlooms.ico" -DOUTFILE="$PWD/$setup" -DSIZE_KB="$size_kb" \
  data/windows/installer.nsi

for made in "$zip_file" "$setup"; do echo "$made: $(stat -c %s "$made") bytes"; done
