# Cross-builds the engine for 32-bit Windows with Debian's mingw-w64 compilers.
set(QUARN_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/x86-32-codegen.cmake)
