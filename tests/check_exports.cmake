# Fails unless the dynamic symbol table of LIBRARY defines IQUARN and no other
# function or object of the engine.
execute_process(COMMAND nm -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(exported "")
foreach(line IN LISTS lines)
  # Code (T) and data (D, B, R) symbols; versioning and weak run-time symbols aside.
  if(line MATCHES "^[0-9a-f]+ [TDBR] (.+)$")
    list(APPEND exported "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT exported STREQUAL "IQUARN")
  message(FATAL_ERROR "expected IQUARN alone, the library exports: ${exported}")
endif()
message(STATUS "exports: ${exported}")
