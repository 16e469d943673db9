#!/usr/bin/env bash
# Builds the engine and runs every test: a Debug build under AddressSanitizer
# and UndefinedBehaviorSanitizer, then a Release build.
# Usage: scripts/test.sh [sanitize|release|all]   (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
which=${1:-all}

# The tests are configured on explicitly, whatever an earlier configuration of
# the folder chose, and a build in which ctest finds no test fails.
run_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DQUARN_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j "$jobs")
}

if [ "$which" = sanitize ] || [ "$which" = all ]; then
  echo "== Debug build with AddressSanitizer and UndefinedBehaviorSanitizer"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUARN_SANITIZE=ON
fi
if [ "$which" = release ] || [ "$which" = all ]; then
  echo "== Release build"
  run_build build/release -DCMAKE_BUILD_TYPE=Release
fi
