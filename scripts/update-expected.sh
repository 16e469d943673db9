#!/usr/bin/env bash
# Builds the engine and rewrites the expected report and plot data file of
# every example under tests/expected/ and of every hard case under
# tests/hard-cases/expected/, then lists what changed.  Review the
# differences (git diff tests/expected tests/hard-cases) before committing
# them.
set -euo pipefail
cd "$(dirname "$0")/.."
QUARN_WITH_ORACLE=0 bash scripts/ensure-tools.sh
cmake -S . -B build/update-expected -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/update-expected -j "$(nproc 2>/dev/null || echo 2)" --target quarn_tests >/dev/null
QUARN_UPDATE_EXPECTED=1 build/update-expected/bin/quarn_tests --gtest_filter='EndToEnd.Every*MatchesItsExpectedOutput' \
  --gtest_brief=1
git status --short -- tests/expected tests/hard-cases/expected
