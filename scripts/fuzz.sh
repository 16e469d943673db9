#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for a fixed number of runs with a
# fixed seed, seeded from the files of examples/.  A crash, a hang, a leak or
# a sanitizer report fails the script.
# Usage: scripts/fuzz.sh [RUNS]   (default: 20000 runs per target)
set -euo pipefail
cd "$(dirname "$0")/.."
QUARN_WITH_ORACLE=0 QUARN_WITH_FUZZ=1 bash scripts/ensure-tools.sh

runs=${1:-20000}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQUARN_FUZZ=ON -DQUARN_SANITIZE=ON \
  -DQUARN_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target fuzz_value_reader fuzz_input_files >/dev/null

# The seed corpus: every input file of the examples, read-only; what the
# fuzzer finds goes to a fresh directory per target.
seeds="$build/seeds"
rm -rf "$seeds" && mkdir -p "$seeds"
find examples -type f -name '*.dat' | sort | while read -r f; do cp "$f" "$seeds/$(echo "$f" | tr '/' '_')"; done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in value_reader input_files; do
  corpus="$build/corpus-$target"
  rm -rf "$corpus" && mkdir -p "$corpus"
  echo "== fuzz_$target: $runs runs"
  "$build/bin/fuzz_$target" -seed=1 -runs="$runs" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/crash-$target-" "$corpus" "$seeds"
done
