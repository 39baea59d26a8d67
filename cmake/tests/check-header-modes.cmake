# The public headers in every language mode: the sources are compiled
# (syntax only) in each C mode GCC 12 and clang 14 accept and, with
# -x c++, each ISO C++ mode and gnu++98, with -Wall -Wextra -Wpedantic
# -Werror, the headers found through -I as pkg-config gives it. A project built that strictly
# stops at any diagnostic from the kit's headers; the compiler's own headers
# are spared such diagnostics as system headers, the kit's are not.
# Run as: cmake "-DCC=<driver;args>" "-DCXX=<driver;args>"
#   "-DINCLUDES=<dir;...>" "-DSOURCES=<a.c;...>" -P this
# Skipped where the C driver is not installed.
set(c_modes c89 gnu89 c99 gnu99 c11 gnu11 c17 gnu17 c2x gnu2x)
set(cxx_modes c++98 gnu++98 c++11 c++14 c++17 c++20 c++2b)

list(GET CC 0 driver)
find_program(found NAMES ${driver})
if(NOT found)
  message(STATUS "skipped: ${driver} is not installed")
  return()
endif()
set(flags -fsyntax-only -Wall -Wextra -Wpedantic -Werror)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()
set(clean "")
set(failed "")
foreach(mode ${c_modes} ${cxx_modes})
  if(mode MATCHES "\\+\\+")
    set(command ${CXX} -std=${mode} ${flags} -x c++ ${SOURCES})
  else()
    set(command ${CC} -std=${mode} ${flags} ${SOURCES})
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    list(APPEND clean ${mode})
  else()
    # One header fault repeats at every declaration: the start tells it.
    string(SUBSTRING "${out}${err}" 0 3000 start)
    message(SEND_ERROR "-std=${mode}: not clean:\n${start}")
    list(APPEND failed ${mode})
  endif()
endforeach()
list(JOIN clean " " clean)
message(STATUS "${driver}: clean in ${clean}")
if(failed)
  message(FATAL_ERROR "${driver}: not clean in ${failed}")
endif()
