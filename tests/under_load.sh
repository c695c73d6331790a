#!/usr/bin/env bash
# Runs a command on a busy machine: beside two loops that keep a core each busy and a parallel
# build of the game, started over and over, in a folder of its own. The load stops when the
# command ends; its status is the command's.
# Usage: tests/under_load.sh COMMAND...
set -uo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
  echo "usage: $0 COMMAND..." >&2
  exit 2
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wordlooms-load.XXXXXX")
loads=()
stop_load() {
  for pid in "${loads[@]}"; do kill -- "-$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap stop_load EXIT

# Each load in a process group of its own, so that stopping it stops the compilers it started.
for _ in 1 2; do
  setsid bash -c 'while :; do :; done' &
  loads+=($!)
done
setsid bash -c "cmake -S . -B '$scratch' -DCMAKE_BUILD_TYPE=Release -DWORDLOOMS_TESTS=OFF \
  >/dev/null && while :; do cmake --build '$scratch' -j \"\$(nproc)\" --clean-first; done" \
  >/dev/null 2>&1 &
loads+=($!)

"$@"
