# One failure row: codaracli on INPUT must end with EXPECT_RC, print a line
# holding EXPECT_MESSAGE, and (when it fails) leave no value file behind.
#   cmake -DCODARACLI=<exe> [-DEMULATOR=<a|b>] -DINPUT=<file> [-DFLAGS=<a|b>]
#         -DEXPECT_RC=<n> -DEXPECT_MESSAGE=<text> -DWORK=<dir> -P expect_failure.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" flags "${FLAGS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${emulator} ${CODARACLI} -i ${INPUT} -m ber cc --values ${flags}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit ${rc}, expected ${EXPECT_RC}; output:\n${out}")
endif()
string(FIND "${out}" "${EXPECT_MESSAGE}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no line \"${EXPECT_MESSAGE}\" in:\n${out}")
endif()
file(GLOB_RECURSE left ${WORK}/exports/*/codec_values.c)
if(NOT EXPECT_RC EQUAL 0 AND left)
  message(FATAL_ERROR "a failed compile left ${left}")
endif()
