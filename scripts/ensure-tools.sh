#!/usr/bin/env bash
# Installs from Debian's packages whatever the build and the tests need and
# this machine lacks.
set -euo pipefail

missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v make >/dev/null 2>&1 || missing+=(make)
command -v nm >/dev/null 2>&1 || missing+=(binutils)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
if [ "${QUARN_WITH_ORACLE:-1}" = 1 ]; then
  command -v gfortran >/dev/null 2>&1 || missing+=(gfortran)
fi
if [ "${QUARN_WITH_FUZZ:-0}" = 1 ]; then
  # libFuzzer's runtime comes with the compiler-rt package of the clang version.
  if ! command -v clang++ >/dev/null 2>&1; then
    missing+=(clang libclang-rt-dev)
  elif [ ! -f "$(clang++ --print-runtime-dir 2>/dev/null)/libclang_rt.fuzzer-$(uname -m).a" ]; then
    missing+=("libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev")
  fi
fi

# The packages of the Windows cross-build and its tests under Wine, and of the
# 32-bit x86 build run under qemu-i386, installed apart without the packages
# Debian merely recommends (Wine's would bring a display stack, qemu-user's
# would register its emulators with the kernel).
apart=()
if [ "${QUARN_WITH_WINDOWS:-0}" = 1 ]; then
  command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1 || apart+=(g++-mingw-w64-i686-posix)
  command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || apart+=(g++-mingw-w64-x86-64-posix)
  command -v wine64 >/dev/null 2>&1 || [ -x /usr/lib/wine/wine64 ] || apart+=(wine64)
fi

# The 32-bit x86 Linux build (-m32) and qemu-i386 that runs it; the tests'
# GoogleTest is built for it from the sources libgtest-dev ships.
if [ "${QUARN_WITH_X86_32:-0}" = 1 ]; then
  compgen -G "/usr/lib/gcc/x86_64-linux-gnu/*/32/libstdc++.so" >/dev/null || apart+=(g++-multilib)
  command -v qemu-i386 >/dev/null 2>&1 || apart+=(qemu-user)
  [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(libgtest-dev)
fi

if [ ${#missing[@]} -gt 0 ] || [ ${#apart[@]} -gt 0 ]; then
  echo "installing: ${missing[*]} ${apart[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
  if [ ${#apart[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${apart[@]}"
  fi
fi
