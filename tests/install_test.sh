#!/usr/bin/env bash
# Installs the build into a scratch root as a package would, and checks what a desktop finds
# there: the program, a valid launcher, valid metainfo whose screenshots exist, and the icon in
# every size the launcher can ask for.
# Usage: install_test.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
id=io.github.velmora.Wordlooms
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

[ -x "$usr/bin/wordlooms" ] || fail "no program in /usr/bin"
desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no launcher $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"

desktop-file-validate "$desktop" || fail "launcher is invalid"
appstreamcli validate --no-net "$metainfo" || fail "metainfo is invalid"

# The launcher starts the installed program and shows the installed icon.
[ "$(sed -n 's/^Exec=//p' "$desktop")" = wordlooms ] || fail "launcher runs something else"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "launcher shows another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo launches another launcher"

# Each PNG sits in the folder of its own size (width and height from the PNG header).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 16 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$icon" ] || fail "no $size-pixel icon"
  [ "$(png_size "$icon")" = "${size}x$size" ] || fail "$icon is $(png_size "$icon")"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# The screenshots the metainfo points at are the ones in the repository.
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|.*/main/\(.*\)</image>|\1|')
[ -n "$shots" ] || fail "metainfo shows no screenshots"
for shot in $shots; do
  [ -f "$source/$shot" ] || fail "metainfo shows missing $shot"
done

# Nothing else is installed.
extra=$(cd "$root" && find . -type f | grep -v -e '^./usr/bin/wordlooms$' \
  -e "^./usr/share/applications/$id.desktop$" -e "^./usr/share/metainfo/$id.metainfo.xml$" \
  -e "^./usr/share/icons/hicolor/[0-9a-z]*/apps/$id.\(png\|svg\)$" || true)
[ -z "$extra" ] || fail "unexpected files: $extra"
echo "installed tree is complete and valid"
