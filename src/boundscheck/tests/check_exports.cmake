# Checks the archive's symbol table: every public function is defined with
# its C name, and (when readelf is given) no other function has default
# visibility, so a shared library that links the archive exports only these.
# Usage: cmake -DNM=<nm> [-DREADELF=<readelf>] -DARCHIVE=<lib.a> -P check_exports.cmake
cmake_minimum_required(VERSION 3.20)
set(public
  memcpy_s memcpy_sOptAsm memcpy_sOptTc memmove_s strcpy_s strcpy_error
  SecVsnprintfImpl vsnprintf_s snprintf_s vsnprintf_truncated_s snprintf_truncated_s)

execute_process(COMMAND ${NM} --defined-only -g ${ARCHIVE}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${ARCHIVE}")
endif()
set(missing "")
foreach(name IN LISTS public)
  if(NOT symbols MATCHES "[0-9a-f]+ T ${name}\n")
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not defined as global functions: ${missing}")
endif()

if(READELF)
  execute_process(COMMAND ${READELF} -sW ${ARCHIVE}
    OUTPUT_VARIABLE table RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} failed on ${ARCHIVE}")
  endif()
  string(REGEX MATCHALL "FUNC +GLOBAL +DEFAULT +[0-9]+ +[A-Za-z0-9_]+" visible "${table}")
  foreach(entry IN LISTS visible)
    string(REGEX REPLACE ".* " "" name "${entry}")
    if(NOT name IN_LIST public)
      message(FATAL_ERROR "internal function ${name} has default visibility")
    endif()
  endforeach()
endif()
list(LENGTH public count)
message(STATUS "${count} public functions defined")
