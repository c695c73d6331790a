#!/usr/bin/env bash
# Builds the browser version and serves it on this machine only; open the address it prints.
# Usage: scripts/play-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh
port=${1:-8642}
echo "Velmora's Wordlooms: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
