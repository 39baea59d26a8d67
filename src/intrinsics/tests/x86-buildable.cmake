# Which x86 reference sources this compiler can build.
#
# The sources are written against GCC's x86 headers and the vectors are
# recorded with GCC, so with GCC nothing is checked and everything is
# built. Another compiler's headers may lack what a source uses (clang 14:
# the half-precision types without AVX512-FP16, some spellings and
# __builtin_cpu_supports names) or refuse what GCC takes (immediates wider
# than the instruction's field), and one such source would stop the whole
# build. So each source is run once through the compiler's front end here,
# a few at a time, and a unit with a source it rejects is left out, the
# compiler's first error naming what is missing. Verdicts are cached, keyed
# on the command and on the text of the source and of the headers beside
# it, so a later configure checks only what changed. A multi-configuration
# tree has one set of targets for all its configurations: a source is
# checked with each configuration's flags (the same command once) and left
# out of all where one of them rejects it.
#
#   trovec_x86_check(<unit> <C|CXX> <source> <flags>)  queue a source of a unit
#   trovec_x86_run_checks()  sets TROVEC_X86_SKIP_<unit> to why the compiler
#                            cannot build the unit, for each such unit
#   trovec_x86_left_out(<out-var> <unit> <what>)  whether the unit is left
#                            out; configuring says so, with why, when it is

function(trovec_x86_check unit lang source flags)
  set_property(GLOBAL APPEND PROPERTY TROVEC_X86_CHECKS "${unit}|${lang}|${source}|${flags}")
endfunction()

# The first error in a compiler's output, as "<file>:<line>: <message>";
# where the message quotes nothing, the string literal it marks is added
# (clang's "invalid cpu feature string" names no feature).
function(trovec_x86_first_error out text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(found OFF)
  set(result "")
  foreach(line IN LISTS lines)
    if(found)
      if(NOT DEFINED code)
        set(code "${line}")
        continue()
      endif()
      string(FIND "${line}" "~" at)
      if(at GREATER -1)
        string(REGEX MATCH "~+" marks "${line}")
        string(LENGTH "${marks}" n)
        string(SUBSTRING "${code}" ${at} ${n} marked)
        if(marked MATCHES "^\".*\"$")
          string(APPEND result " (${marked})")
        endif()
      endif()
      break()
    endif()
    if(line MATCHES "^(.*):([0-9]+):[0-9]+: (fatal )?error: (.*)$")
      get_filename_component(file "${CMAKE_MATCH_1}" NAME)
      set(result "${file}:${CMAKE_MATCH_2}: ${CMAKE_MATCH_4}")
      set(found ON)
      if(CMAKE_MATCH_4 MATCHES "'")
        break()
      endif()
    endif()
  endforeach()
  if(result STREQUAL "")
    set(result "the compiler rejects it")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(trovec_x86_run_checks)
  if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set(include_dirs -I${TROVEC_HARNESS_DIR} -I${CMAKE_CURRENT_SOURCE_DIR}/tests/families)
  file(GLOB headers ${TROVEC_HARNESS_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/tests/families/*.h)
  set(header_sums "")
  foreach(h ${headers})
    file(SHA256 ${h} sum)
    string(APPEND header_sums "${sum}")
  endforeach()
  if(CMAKE_C_COMPILER_ID MATCHES "Clang")
    # clang holds an inlined intrinsic to the instruction sets enabled only
    # while it generates code: generate it, unoptimised, and discard it.
    set(stop -S -emit-llvm -Xclang -disable-llvm-passes -o /dev/null)
  else()
    set(stop -fsyntax-only)
  endif()
  if(KIT_MULTI_CONFIG)
    set(configs ${CMAKE_CONFIGURATION_TYPES})
  else()
    set(configs ${CMAKE_BUILD_TYPE})
  endif()
  set(std_C ${CMAKE_C11_EXTENSION_COMPILE_OPTION})
  set(std_CXX ${CMAKE_CXX17_STANDARD_COMPILE_OPTION})

  get_property(checks GLOBAL PROPERTY TROVEC_X86_CHECKS)
  set(n 0)
  set(pending "")
  foreach(check IN LISTS checks)
    string(REPLACE "|" ";" parts "${check}")
    list(GET parts 0 unit)
    list(GET parts 1 lang)
    list(GET parts 2 source)
    list(GET parts 3 flags)
    file(SHA256 ${source} sum)
    set(keys "")
    foreach(config IN LISTS configs)
      string(TOUPPER "${config}" upper)
      separate_arguments(flag_list UNIX_COMMAND
        "${CMAKE_${lang}_FLAGS} ${CMAKE_${lang}_FLAGS_${upper}} ${flags}")
      set(cmd ${CMAKE_${lang}_COMPILER} ${std_${lang}} ${include_dirs} ${flag_list} ${stop} ${source})
      string(SHA256 key "${CMAKE_${lang}_COMPILER_VERSION}|${cmd}|${sum}|${header_sums}")
      if(key IN_LIST keys)
        continue()
      endif()
      list(APPEND keys ${key})
      set(cmd_${n} ${cmd})
      set(verdict_${n} TROVEC_X86_VERDICT_${key})
      set(unit_${n} ${unit})
      set(lang_${n} ${lang})
      set(config_${n} "")
      if(KIT_MULTI_CONFIG)
        set(config_${n} " (${config})")
      endif()
      if(NOT DEFINED CACHE{${verdict_${n}}})
        list(APPEND pending ${n})
      endif()
      math(EXPR n "${n} + 1")
    endforeach()
  endforeach()

  # Three at a time (the sources are large), as concurrent processes of
  # one execute_process; only a rejected source is run again alone, for
  # its message.
  list(LENGTH pending npending)
  if(npending GREATER 0)
    message(STATUS "Checking which x86 reference sources ${CMAKE_C_COMPILER_ID} ${CMAKE_C_COMPILER_VERSION} builds (${npending})")
  endif()
  while(npending GREATER 0)
    list(SUBLIST pending 0 3 batch)
    list(REMOVE_ITEM pending ${batch})
    list(LENGTH pending npending)
    set(commands "")
    foreach(i IN LISTS batch)
      list(APPEND commands COMMAND ${cmd_${i}})
    endforeach()
    execute_process(${commands} RESULTS_VARIABLE results OUTPUT_QUIET ERROR_QUIET)
    foreach(i result IN ZIP_LISTS batch results)
      set(reason "")
      if(NOT result EQUAL 0)
        execute_process(COMMAND ${cmd_${i}} OUTPUT_QUIET ERROR_VARIABLE errors)
        trovec_x86_first_error(reason "${errors}")
      endif()
      set(${verdict_${i}} "${reason}" CACHE INTERNAL "")
    endforeach()
  endwhile()

  if(n EQUAL 0)
    return()
  endif()
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    set(reason "$CACHE{${verdict_${i}}}")
    if(NOT reason STREQUAL "" AND NOT DEFINED TROVEC_X86_SKIP_${unit_${i}})
      set(TROVEC_X86_SKIP_${unit_${i}}
        "${CMAKE_${lang_${i}}_COMPILER_ID} ${CMAKE_${lang_${i}}_COMPILER_VERSION}${config_${i}} cannot build it: ${reason}")
      set(TROVEC_X86_SKIP_${unit_${i}} "${TROVEC_X86_SKIP_${unit_${i}}}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(trovec_x86_left_out out unit what)
  if(DEFINED TROVEC_X86_SKIP_${unit})
    message(STATUS "trovec x86 reference ${what}: skipped, ${TROVEC_X86_SKIP_${unit}}")
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()
