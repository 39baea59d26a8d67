# Build step of one end-to-end test: runs codaracli --values --testcases on
# the test module(s) and gathers its output in GEN with runner_ctx.h, which
# names the output's context for the runner. When codaracli fails, the step
# still succeeds (so one broken module never breaks the build): it writes
# empty sources and a runner_ctx.h that makes the runner report the failure.
#
#   cmake -DCODARACLI=<exe> [-DEMULATOR=<a|b|c>] -DRULE=<rule> -DINPUTS=<a|b>
#         [-DMERGE=<name>] [-DSTATIC=ON] -DWORK=<dir> -DGEN=<dir> -P generate_cases.cmake
string(REPLACE "|" ";" inputs "${INPUTS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(args -i ${inputs})
if(MERGE)
  list(APPEND args --merge ${MERGE})
  set(output ${MERGE})
else()
  list(GET inputs 0 first)
  get_filename_component(output ${first} NAME_WE)
endif()
list(APPEND args -m ${RULE} cc --values --testcases)
if(STATIC)
  list(APPEND args --static-array)
endif()

file(REMOVE_RECURSE ${WORK}/exports ${GEN})
file(MAKE_DIRECTORY ${WORK} ${GEN})
execute_process(COMMAND ${emulator} ${CODARACLI} ${args}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result
                OUTPUT_FILE ${WORK}/codaracli.log ERROR_FILE ${WORK}/codaracli.log)
set(made ${WORK}/exports/${output})
set(files codec_tables.c codec_values.c codec_values.h codec_testcases.h codec_index.h codec_interfaces.h)

set(complete TRUE)
foreach(f ${files})
  if(NOT EXISTS ${made}/${f})
    set(complete FALSE)
  endif()
endforeach()

if(result EQUAL 0 AND complete)
  file(READ ${made}/codec_index.h index)
  string(REGEX MATCH "#define (CODEC_GET_[A-Z0-9_]+_CTX)\\(\\)" found "${index}")
  foreach(f ${files})
    file(COPY ${made}/${f} DESTINATION ${GEN})
  endforeach()
  file(WRITE ${GEN}/runner_ctx.h "#define RUNNER_CTX ${CMAKE_MATCH_1}()\n")
else()
  foreach(f ${files})
    file(WRITE ${GEN}/${f} "")
  endforeach()
  file(WRITE ${GEN}/runner_ctx.h
       "#define RUNNER_GENERATION_FAILED 1\n#define RUNNER_GENERATION_LOG \"${WORK}/codaracli.log\"\n")
  message(WARNING "codaracli failed on ${INPUTS} (${RULE}); see ${WORK}/codaracli.log")
endif()
