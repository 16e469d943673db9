# Fails unless the dynamic symbol table of LIBRARY defines IQUARN and nothing
# else: every defined dynamic symbol of any kind counts (code, data, weak,
# unique, versioned), the linker's own start and end markers aside.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND nm -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
set(linker_own _init _fini _edata _end __bss_start)
string(REPLACE "\n" ";" lines "${symbols}")
set(exported "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^[0-9a-fA-F]* *[A-Za-z?] (.+)$")
    message(FATAL_ERROR "cannot read this line of nm: ${line}")
  endif()
  # A versioned name (IQUARN@@V1) counts under its plain name.
  string(REGEX REPLACE "@.*$" "" name "${CMAKE_MATCH_1}")
  if(NOT name IN_LIST linker_own)
    list(APPEND exported "${name}")
  endif()
endforeach()
if(NOT exported STREQUAL "IQUARN")
  message(FATAL_ERROR "expected IQUARN alone, the library exports: ${exported}")
endif()
message(STATUS "exports: ${exported}")
