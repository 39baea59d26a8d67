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
