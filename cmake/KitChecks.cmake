# Checks of the kit as a whole rather than of one deliverable.

# The README's tables of result codes list what the sources define. It reads
# only sources, so it runs in the native build alone.
if(NOT CMAKE_CROSSCOMPILING AND NOT KIT_SANITIZE)
  find_program(KIT_PYTHON3 python3 REQUIRED)
  add_test(NAME kit_readme_codes
    COMMAND ${KIT_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/tests/readme_codes.py ${PROJECT_SOURCE_DIR})
endif()

# libtrovec's and librhomallocmt's headers go into one source file together
# (both define the 100-byte version record). Compiling is the test.
if(KIT_AARCH64)
  add_test(NAME kit_version_headers
    COMMAND ${CMAKE_C_COMPILER} -fsyntax-only -Wall -Werror
            -I${PROJECT_SOURCE_DIR}/include/trovec -I${PROJECT_SOURCE_DIR}/include
            ${CMAKE_CURRENT_LIST_DIR}/tests/version_headers.c)
endif()

# Every public header in each C and C++ mode, as a program built with
# -Werror includes them: with the configured compilers, and with clang (for
# AArch64 at its default target; skipped where clang is not installed).
# Compiling is the test.
if(NOT KIT_SANITIZE)
  set(header_includes ${PROJECT_SOURCE_DIR}/include)
  set(clang clang)
  set(clangxx clang++)
  if(KIT_AARCH64)
    list(APPEND header_includes ${PROJECT_SOURCE_DIR}/include/trovec)
    list(APPEND clang --target=aarch64-linux-gnu)
    list(APPEND clangxx --target=aarch64-linux-gnu)
  endif()
  set(header_sources ${CMAKE_CURRENT_LIST_DIR}/tests/public_headers.c
                     ${CMAKE_CURRENT_LIST_DIR}/tests/public_headers_codara.c)
  foreach(name kit_header_modes kit_header_modes_clang)
    if(name STREQUAL "kit_header_modes")
      set(cc ${CMAKE_C_COMPILER})
      set(cxx ${CMAKE_CXX_COMPILER})
    else()
      set(cc ${clang})
      set(cxx ${clangxx})
    endif()
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} "-DCC=${cc}" "-DCXX=${cxx}" "-DINCLUDES=${header_includes}"
        "-DSOURCES=${header_sources}" -P ${CMAKE_CURRENT_LIST_DIR}/tests/check-header-modes.cmake)
  endforeach()
  set_tests_properties(kit_header_modes_clang PROPERTIES
    SKIP_REGULAR_EXPRESSION "skipped: clang is not installed")
endif()
