# Code generation of every 32-bit x86 build, the Windows quarn.dll
# (mingw-w64-i686.cmake) and the Linux build run under qemu-i386
# (linux-i686.cmake), kept here once so that the build that is run and the
# one that is shipped cannot drift apart.
#
# The i686 compilers default to -march=pentiumpro -mfpmath=387: every double
# and float intermediate then lives in an 80-bit x87 register, and depths,
# tolerances such as 1e-6f and constants such as 0.3048f round differently
# from the 64-bit builds, enough to move a t-z or load-settlement curve.
# SSE2 scalar arithmetic computes in IEEE double and float as x86-64 does.
# pentium4 is the first processor with SSE2 and has no FMA, so no product and
# sum is ever fused; tuning stays generic for today's processors.
#
# A host may call IQUARN with its stack aligned to 4 bytes only: with
# -mstackrealign a function that needs more realigns its stack at entry
# (mingw-w64 turns it on with SSE anyway; it is named so that it stays).
#
# CMake reads a toolchain file more than once, so the flags are set, not
# appended; a toolchain that needs a flag of its own before them (-m32) puts
# it in QUARN_X86_32_TARGET_FLAGS.
set(QUARN_X86_32_CODEGEN "-march=pentium4 -mtune=generic -msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_C_FLAGS_INIT "${QUARN_X86_32_TARGET_FLAGS} ${QUARN_X86_32_CODEGEN}")
set(CMAKE_CXX_FLAGS_INIT "${QUARN_X86_32_TARGET_FLAGS} ${QUARN_X86_32_CODEGEN}")
