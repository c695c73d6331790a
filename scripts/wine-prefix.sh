#!/usr/bin/env bash
# Prepares a Wine prefix for running the Windows build: created once, then given the fonts the
# forms need. Usage: scripts/wine-prefix.sh PREFIX (an X display must be set in DISPLAY).
set -euo pipefail

prefix=$(realpath -m "$1")
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
stamp=$prefix/.wordlooms-ready
[ -f "$stamp" ] && exit 0

mkdir -p "$prefix"
"$wine" wineboot -i >/dev/null 2>&1 </dev/null

# Wine on Debian does not load its own fonts (title bars, Tahoma) unless they are in the prefix.
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf; do ln -sf "$font" "$fonts/"; done

# The forms are designed in Times New Roman; Liberation Serif has its metrics.
replacements='HKCU\Software\Wine\Fonts\Replacements'
"$wine" reg add "$replacements" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null 2>&1
"$wine" reg add "$replacements" /v "Arial" /d "Liberation Sans" /f >/dev/null 2>&1
# Without a window manager (as under Xvfb), Wine waits two seconds for one at every hidden
# window unless it manages the windows itself; it then draws their frames itself as well.
x11='HKCU\Software\Wine\X11 Driver'
"$wine" reg add "$x11" /v Managed /d N /f >/dev/null 2>&1
"$wine" reg add "$x11" /v Decorated /d N /f >/dev/null 2>&1
"/usr/lib/wine/wineserver" -w
touch "$stamp"
