# Builds the engine for 32-bit x86 Linux with the native compilers and -m32
# (Debian's g++-multilib), with the code generation of the 32-bit quarn.dll,
# so that the arithmetic the DLL ships can be run here under qemu-i386
# (scripts/test-x86-32.sh).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# -m32 from the first compiler check on, so that CMake finds the 32-bit
# libraries; the toolchain file is read more than once, so it is set, not
# appended.
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
include(${CMAKE_CURRENT_LIST_DIR}/x86-32-codegen.cmake)
# CTest and the test discovery run the programs through the emulator, with
# the i386 loader and libraries of the host's own tree (the multilib
# packages), whatever qemu's default prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /)
