# Checks that the archive defines every public function with C linkage.
# Usage: cmake -DNM=<nm> -DARCHIVE=<libboundscheck.a> -P check_exports.cmake
set(required
  memcpy_s memcpy_sOptAsm memcpy_sOptTc memmove_s strcpy_s strcpy_error
  SecVsnprintfImpl vsnprintf_s snprintf_s vsnprintf_truncated_s snprintf_truncated_s)
execute_process(COMMAND ${NM} --defined-only -g ${ARCHIVE}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${ARCHIVE}")
endif()
set(missing "")
foreach(name IN LISTS required)
  if(NOT symbols MATCHES "[0-9a-f]+ T ${name}\n")
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not defined as global functions: ${missing}")
endif()
list(LENGTH required count)
message(STATUS "${count} public functions defined")
