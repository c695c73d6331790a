#!/usr/bin/env bash
# Makes the Debian package from the build, checks its dependencies and contents, and starts the
# program unpacked from it.
# Usage: package_test.sh <build dir>
set -euo pipefail
build=$1
id=io.github.velmora.Wordlooms
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = wordlooms ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed from the program's libraries, plus the fonts the forms are drawn in.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation fonts-dejavu-core; do
  [[ ", $depends" == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
    fail "Depends lacks $needed"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/wordlooms ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$id.png \
  ./usr/share/icons/hicolor/scalable/apps/$id.svg; do
  grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done

# Unpacked, the program starts: its menu comes up on a screen of its own (within the tests'
# patience, so that a program that hangs before it shows fails), and it is still running when
# stopped.
dpkg-deb -x "$deb" "$scratch/root"
patience=$((${WORDLOOMS_TEST_PATIENCE_MS:-30000} / 1000))
status=0
XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb xvfb-run -a bash -c '
  "$1" & program=$!
  if ! timeout "$2" xdotool search --sync --name "$3" >/dev/null; then
    echo "FAIL: no menu came up within $2 s" >&2
    kill $program 2>/dev/null
    exit 1
  fi
  kill -TERM $program 2>/dev/null
  wait $program
' starter "$scratch/root/usr/bin/wordlooms" "$patience" "^Velmora's Wordlooms\$" || status=$?
[ "$status" -eq 143 ] ||
  fail "the unpacked program showed no menu or ended on its own (status $status)"
echo "package is complete and its program starts"
