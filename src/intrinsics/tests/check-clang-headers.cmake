# The public headers under clang, which has __bf16 only when the target has
# the BF16 extension: the header checks compiled at clang's default AArch64
# target, at plain Armv8-A and at Armv8.6-A (BF16), C and C++, with
# -Wall -Wextra -Wpedantic -Werror; then a clang-built caller of the
# bfloat16 scalar conversion (default target) runs against the GCC-built
# library. Skipped where clang is not installed.
# Run as: cmake -DINCLUDE=<include/trovec> -DSOURCES=<a.c;b.cc;...>
#   -DCALLER=<bf16_scalar_call.c> -DLIB=<libtrovec.so> "-DRUN=<emulator;args>"
#   -DWORK=<scratch dir> -P this
find_program(clang NAMES clang)
find_program(clangxx NAMES clang++)
if(NOT clang OR NOT clangxx)
  message(STATUS "skipped: clang is not installed")
  return()
endif()
file(MAKE_DIRECTORY ${WORK})
set(flags --target=aarch64-linux-gnu -Wall -Wextra -Wpedantic -Werror -I${INCLUDE})
set(failed "")
foreach(target "default" "-march=armv8-a" "-march=armv8.6-a")
  set(march ${target})
  if(target STREQUAL "default")
    set(march "")
  endif()
  foreach(src ${SOURCES})
    set(driver ${clang})
    if(src MATCHES "\\.cc$")
      set(driver ${clangxx})
    endif()
    execute_process(COMMAND ${driver} ${flags} ${march} -c ${src} -o ${WORK}/header-check.o
      RESULT_VARIABLE rc ERROR_VARIABLE err)
    get_filename_component(name ${src} NAME)
    if(rc EQUAL 0)
      message(STATUS "${target}: ${name} compiles")
    else()
      message(SEND_ERROR "${target}: ${name} does not compile cleanly:\n${err}")
      list(APPEND failed "${target}:${name}")
    endif()
  endforeach()
endforeach()
get_filename_component(libdir ${LIB} DIRECTORY)
execute_process(COMMAND ${clang} ${flags} -O2 ${CALLER} ${LIB} -Wl,-rpath,${libdir}
    -o ${WORK}/bf16_scalar_call
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bf16_scalar_call.c does not build:\n${err}")
endif()
execute_process(COMMAND ${RUN} ${WORK}/bf16_scalar_call
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "bf16_scalar_call: exit ${rc}\n${out}${err}")
  list(APPEND failed bf16_scalar_call)
else()
  message(STATUS "${out}")
endif()
if(failed)
  message(FATAL_ERROR "failed: ${failed}")
endif()
