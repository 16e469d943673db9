#!/usr/bin/env bash
# Builds the engine and runs one example analysis; the report and the plot
# data file are written into the example's folder.
# Usage: scripts/run-example.sh [EXAMPLE]   (a folder under examples/)
set -euo pipefail
cd "$(dirname "$0")/.."
QUARN_WITH_ORACLE=0 bash scripts/ensure-tools.sh
example=${1:-pipe-pile-sand-clay}
# A build folder of its own, so that the test builds keep their tests.
cmake -S . -B build/example -DCMAKE_BUILD_TYPE=Release -DQUARN_TESTS=OFF >/dev/null
cmake --build build/example -j "$(nproc 2>/dev/null || echo 2)" --target quarn_cli >/dev/null
status=0
build/example/bin/quarn "examples/$example" || status=$?
echo "status $status; report and plot data file in examples/$example"
exit $status
