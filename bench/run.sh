#!/usr/bin/env bash
# Builds the benchmark in Release and prints the game's figures against its hand-written floors.
# Options are passed on to the driver: --runs N (start-ups per program, default 30),
# --sessions N (puzzle sessions per program, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWORDLOOMS_BENCH=ON -DWORDLOOMS_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target wordlooms_bench wordlooms_bench_game \
  wordlooms_floor_blank wordlooms_floor_menu wordlooms_floor_board >/dev/null

args=("$@")
# Real windows too, on a private X server, when one can be started.
xvfb_pid=
if command -v Xvfb >/dev/null; then
  display=:90
  if [ ! -e /tmp/.X11-unix/X90 ]; then
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X90 ] && break; sleep 0.1; done
  fi
  if [ -e /tmp/.X11-unix/X90 ]; then
    args+=(--xvfb-display "$display")
    # The pointer rests on the board's Next button, where a player's is after clicking it.
    command -v xdotool >/dev/null && DISPLAY=$display xdotool mousemove 497 162 || true
  fi
fi
command -v valgrind >/dev/null && args+=(--valgrind "$(command -v valgrind)")

echo "Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?'), $(uname -sr)"
"$build/bench/wordlooms_bench" "${args[@]}"
