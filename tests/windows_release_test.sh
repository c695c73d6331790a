#!/usr/bin/env bash
# Checks the Windows release forms that scripts/package-windows.sh made, as a player gets them:
# the zip's contents, and the installer under Wine: installed silently for the current user, its
# Start-menu shortcut and uninstall entry found, the game started through the shortcut showing
# its menu, then uninstalled silently, leaving no folder, shortcut or registry entry behind.
# Usage: tests/windows_release_test.sh [build folder the forms were made in, build/windows if none]
# (an X display must be set in DISPLAY)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build/windows}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
zip_file=$out/wordlooms-$version-windows-x64.zip
setup=$out/wordlooms-$version-setup.exe
fail() { echo "FAIL: $*" >&2; exit 1; }

listed=$(unzip -Z1 "$zip_file" | sort | tr '\n' ' ')
expected="wordlooms-$version/ wordlooms-$version/LICENSE.txt wordlooms-$version/README.txt"
expected+=" wordlooms-$version/wordlooms.exe "
[ "$listed" = "$expected" ] || fail "the zip holds: $listed"

export WINEPREFIX=$PWD/$out/release-test-prefix WINEDEBUG=-all
# No menu entries on this machine for the shortcuts the installer makes inside Wine.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
scripts/wine-prefix.sh "$WINEPREFIX"
wine=/usr/lib/wine/wine64
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# The installer's processes have all ended (the uninstaller runs from a copy of itself).
wait_for_wine() {
  timeout 60 /usr/lib/wine/wineserver -w || fail "Wine's processes still running after 60 s ($1)"
}

user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/ | grep -v /Public/ | head -1)
folder=${user_dir}AppData/Local/Programs/Velmora\'s\ Wordlooms
shortcut=${user_dir}AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Velmora\'s\ Wordlooms.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VelmoraWordlooms'
value() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name {
  sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print }'; }
files_outside_temp() { find "$WINEPREFIX/drive_c/users" -path '*/Temp' -prune -o -print | sort; }
before=$(files_outside_temp)

timeout 120 "$wine" "$setup" /S || fail "the silent install ended with status $?"
wait_for_wine "install"
for file in wordlooms.exe README.txt LICENSE.txt uninstall.exe; do
  [ -f "$folder/$file" ] || fail "no $file in $folder"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
# The shortcut starts the installed program and shows its icon (the link holds both as paths).
link_strings=$(strings -el "$shortcut")
grep -qi 'Programs\\Velmora.s Wordlooms\\wordlooms.exe' <<<"$link_strings" ||
  fail "the shortcut points elsewhere: $link_strings"
[ "$(value DisplayName)" = "Velmora's Wordlooms" ] || fail "DisplayName: $(value DisplayName)"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion: $(value DisplayVersion)"
[ "$(value Publisher)" = "Velmora Brindlecott" ] || fail "Publisher: $(value Publisher)"
[[ "$(value DisplayIcon)" == *'\wordlooms.exe,0' ]] || fail "DisplayIcon: $(value DisplayIcon)"
quiet=$(value QuietUninstallString)
[[ "$quiet" == *'\uninstall.exe" /S' ]] || fail "QuietUninstallString: $quiet"

# Started through its shortcut, the game shows its main menu; Alt+X presses its Exit button.
"$wine" start "$("$wine" winepath -w "$shortcut" 2>/dev/null | tr -d '\r')" </dev/null \
  >/dev/null 2>&1
menu=$(timeout 30 xdotool search --sync --onlyvisible --name "^Velmora's Wordlooms\$" | head -1) ||
  fail "no main menu within 30 s of starting the shortcut"
xdotool windowactivate --sync "$menu" 2>/dev/null || xdotool windowfocus --sync "$menu"
# The press can end the game before the keys come up, and their release then finds its window
# gone (BadWindow): that is Exit at work. Whether it was is told by the game's processes ending.
xdotool key --window "$menu" alt+x 2>/dev/null || true
wait_for_wine "the game's Exit"
! xdotool search --onlyvisible --name "^Velmora's Wordlooms\$" >/dev/null ||
  fail "the menu is still up after Exit"

# The uninstall command the list of installed programs runs for a silent removal.
uninstaller=$(sed 's/^"\(.*\)" \/S$/\1/' <<<"$quiet")
timeout 120 "$wine" "$uninstaller" /S || fail "the silent uninstall ended with status $?"
wait_for_wine "uninstall"
[ ! -e "$folder" ] || fail "$folder is left: $(ls -A "$folder")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left"
after=$(files_outside_temp)
left=$(comm -13 <(echo "$before") <(echo "$after"))
[ -z "$left" ] || fail "left in the user's folders: $left"
echo "the zip is complete; installed, started from its shortcut and uninstalled without a trace"
