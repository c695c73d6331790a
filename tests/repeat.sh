#!/usr/bin/env bash
# Runs a command N times and tallies the runs, to see whether a suite is steady. Every run goes
# on whatever the last one did; the output of each failed run is kept in a file named in the tally.
# Usage: tests/repeat.sh N COMMAND...
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 N COMMAND..." >&2
  exit 2
fi
runs=$1
shift
logs=$(mktemp -d "${TMPDIR:-/tmp}/wordlooms-repeat.XXXXXX")
failed=0
for run in $(seq "$runs"); do
  started=$(date +%s)
  if "$@" >"$logs/run-$run.log" 2>&1; then
    rm "$logs/run-$run.log"
    verdict=passed
  else
    failed=$((failed + 1))
    verdict="FAILED (output in $logs/run-$run.log)"
  fi
  echo "run $run of $runs: $verdict in $(($(date +%s) - started)) s" >&2
done
echo "$((runs - failed)) of $runs runs passed: $*" >&2
[ "$failed" -eq 0 ] && rmdir "$logs"
[ "$failed" -eq 0 ]
