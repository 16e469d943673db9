# Code generation of every 32-bit x86 build, the Windows quarn.dll
# (mingw-w64-i686.cmake) and the Linux build run under qemu-i386
# (linux-i686.cmake), kept here once so that the build that is run and the
# one that is shipped cannot drift apart.  The top-level CMakeLists.txt gives
# the list to every target of the project, after CMAKE_CXX_FLAGS, so that
# flags of a user's own or a build folder's cache neither drop nor outlive it.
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
set(QUARN_X86_32_CODEGEN -march=pentium4 -mtune=generic -msse2 -mfpmath=sse -mstackrealign)
