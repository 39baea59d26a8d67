# Runs a program that must refuse to start: non-zero exit, and standard
# error beginning with the expected line.
# Run as: cmake "-DRUN=<command;args>" "-DEXPECT=<regex>" -P this
execute_process(COMMAND ${RUN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "started although it should not: ${out}${err}")
endif()
if(NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "exit ${rc}, but standard error does not match '${EXPECT}':\n${err}")
endif()
message(STATUS "refused (${rc}): ${err}")
