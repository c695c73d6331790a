#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWORDLOOMS_TESTS=OFF
cmake --build build/release --target wordlooms -j "$(nproc)"
exec build/release/app/wordlooms
