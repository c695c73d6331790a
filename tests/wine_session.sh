#!/usr/bin/env bash
# Starts or stops the Wine session the Windows tests run in.
# Usage: tests/wine_session.sh start|stop PREFIX
set -euo pipefail

prefix=$2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
case $1 in
  start)
    "$(dirname "$0")/../scripts/wine-prefix.sh" "$prefix"
    # A server left by an earlier start (ctest --repeat runs this again) is stopped first.
    /usr/lib/wine/wineserver -k </dev/null >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w </dev/null >/dev/null 2>&1 || true
    # Detached from the caller's output, so that nothing waits for the server to close them.
    /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
    /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
    ;;
  stop)
    /usr/lib/wine/wineserver -k </dev/null >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w </dev/null >/dev/null 2>&1 || true
    ;;
esac
