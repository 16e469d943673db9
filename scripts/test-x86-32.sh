#!/usr/bin/env bash
# Builds the engine, the command-line host and the tests for 32-bit x86 Linux
# with the code generation of the 32-bit quarn.dll (cmake/x86-32-codegen.cmake,
# read by both toolchain files) and runs them under qemu-i386, which emulates
# the x87 and SSE arithmetic exactly: every example and every hard case
# (tests/hard-cases/) through the host, each report and plot data file
# compared with the kept one as the end-to-end test does, then the test
# suite, the twin analyses among it.  The host's own tests are left out: they
# start the host as a program of its own, which the kernel, not qemu, would
# then have to run.  Wine here runs no 32-bit program, so the DLL itself is
# not run; this build computes what its arithmetic computes.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
QUARN_WITH_ORACLE=0 QUARN_WITH_X86_32=1 bash scripts/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
dir=build/x86-32
toolchain=$PWD/cmake/linux-i686.cmake
# The loader and the libraries of the programs are the multilib packages'
# i386 ones in the host's own tree, whatever qemu's default prefix.
qemu=(qemu-i386 -L /)

# GoogleTest for 32 bits, from the sources Debian's libgtest-dev ships.
cmake -S /usr/src/googletest -B "$dir/googletest" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$PWD/$dir/gtest" >/dev/null
cmake --build "$dir/googletest" -j "$jobs" >/dev/null
cmake --install "$dir/googletest" >/dev/null

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUARN_TESTS=ON -DCMAKE_PREFIX_PATH="$PWD/$dir/gtest" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" >/dev/null
cmake --build "$dir" -j "$jobs" >/dev/null

# The comparison with the kept outputs, built natively.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs" --target quarn_compare_expected >/dev/null
compare=build/release/bin/quarn_compare_expected

failed=0
# A 64-bit program here would test nothing: the fifth byte of an ELF file is
# its class, 1 for 32-bit.
for program in "$dir/bin/quarn" "$dir/bin/quarn_tests" "$dir/lib/libquarn.so"; do
  [ "$(od -A n -t u1 -j 4 -N 1 "$program" | tr -d ' ')" = 1 ] || { echo "FAIL $program is not a 32-bit program"; exit 1; }
done
"${qemu[@]}" "$dir/bin/quarn" --version | grep -q -x "quarn [0-9.]*" || { echo "FAIL quarn --version"; failed=1; }

# Every example, and every hard case: an input on a rounding edge, which an
# 80-bit x87 intermediate moves where no example shows it.
for set in examples:examples:tests/expected hard-cases:tests/hard-cases/inputs:tests/hard-cases/expected; do
  IFS=: read -r name inputs expected <<<"$set"
  echo "== every folder of $inputs under qemu-i386"
  runs=$dir/runs/$name
  rm -rf "$runs"
  mkdir -p "$runs"
  for folder in "$inputs"/*/; do
    example=$(basename "$folder")
    cp -r "$folder" "$runs/$example"
    status=0
    "${qemu[@]}" "$dir/bin/quarn" "$runs/$example" >/dev/null || status=$?
    if [ "$status" != 0 ]; then
      echo "FAIL $inputs/$example: status $status"
      failed=1
    fi
  done
  "$compare" "$runs" "$inputs" "$expected" || failed=1
done

echo "== the test suite under qemu-i386, the host's own tests left out"
"${qemu[@]}" "$dir/bin/quarn_tests" --gtest_brief=1 --gtest_filter='-Host.*:Host/*' >"$dir/tests.log" 2>&1 || {
  grep -E '^\[  FAILED  \]|Failure|Expected|Which is|differs' "$dir/tests.log" | head -n 60
  failed=1
}
grep -E '^\[(==========|  PASSED  )\]' "$dir/tests.log" || true

echo "32-bit x86 build and tests under qemu-i386: $((SECONDS - started)) s"
if [ "$failed" != 0 ]; then
  echo "FAIL: the 32-bit x86 build differs from the 64-bit one (above)"
  exit 1
fi
echo "32-bit x86 tests passed"
