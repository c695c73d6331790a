#!/usr/bin/env bash
# Builds the browser version and serves it on this machine only, compressed as a web server sends
# it; open the address it prints.
# Usage: scripts/play-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh
port=${1:-8642}
echo "Velmora's Wordlooms: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
# Text and code sent compressed, as the build wrote them beside each file.
exec /usr/bin/python3 tools/web/serve.py build/web "$port"
