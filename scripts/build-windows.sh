#!/usr/bin/env bash
# Cross-builds the engine for Windows in Release with mingw-w64: the 32-bit
# and the 64-bit quarn.dll, each with the command-line host quarn.exe and the
# test host beside it, in build/windows/win32 and build/windows/win64.
set -euo pipefail
cd "$(dirname "$0")/.."
QUARN_WITH_ORACLE=0 QUARN_WITH_WINDOWS=1 bash scripts/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
for target in win32:i686 win64:x86_64; do
  dir=build/windows/${target%%:*}
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUARN_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-${target##*:}.cmake" >/dev/null
  cmake --build "$dir" -j "$jobs"
done
ls -l build/windows/win32/quarn.dll build/windows/win64/quarn.dll build/windows/win64/quarn.exe
