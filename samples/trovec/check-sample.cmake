# Runs one sample built three ways and compares each run's standard output
# with the x86 build's, recorded in EXPECTED.
# Run as: cmake -DEXPECTED=<file> "-DRUN_libtrovec=<command;args>"
#   "-DRUN_libtrovec512=<command;args>" "-DRUN_object=<command;args>" -P this
file(READ ${EXPECTED} expected)
set(failed "")
foreach(run libtrovec libtrovec512 object)
  execute_process(COMMAND ${RUN_${run}} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${run}: exit ${rc}\n${err}")
    list(APPEND failed ${run})
  elseif(NOT out STREQUAL expected)
    message(SEND_ERROR "${run}: prints\n${out}but the x86 build prints\n${expected}")
    list(APPEND failed ${run})
  else()
    message(STATUS "${run}: same as x86")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "differs from x86: ${failed}")
endif()
