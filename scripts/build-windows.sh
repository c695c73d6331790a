#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows on Debian: build/windows/wordlooms.exe, one statically
# linked program that needs nothing but Windows' own DLLs. Installs the compiler if it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/apt-install-missing.sh cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DWORDLOOMS_TESTS=OFF
cmake --build build/windows --target wordlooms -j "$(nproc)"
x86_64-w64-mingw32-strip -o build/windows/wordlooms.exe build/windows/app/wordlooms.exe

echo "build/windows/wordlooms.exe: $(stat -c %s build/windows/wordlooms.exe) bytes, importing:"
x86_64-w64-mingw32-objdump -p build/windows/wordlooms.exe | grep 'DLL Name'
