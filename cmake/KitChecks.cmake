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
# -Werror includes them: with the configured compilers, and in the AArch64
# build also with clang at its default target (skipped where clang is not
# installed; the headers other than libtrovec's are the same text natively).
# Compiling is the test.
if(NOT KIT_SANITIZE)
  set(header_includes ${PROJECT_SOURCE_DIR}/include)
  if(KIT_AARCH64)
    list(APPEND header_includes ${PROJECT_SOURCE_DIR}/include/trovec)
  endif()
  set(header_sources ${CMAKE_CURRENT_LIST_DIR}/tests/public_headers.c
                     ${CMAKE_CURRENT_LIST_DIR}/tests/public_headers_codara.c)
  function(kit_add_header_modes_test name cc cxx)
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} "-DCC=${cc}" "-DCXX=${cxx}" "-DINCLUDES=${header_includes}"
        "-DSOURCES=${header_sources}"
        -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tests/check-header-modes.cmake)
  endfunction()
  kit_add_header_modes_test(kit_header_modes "${CMAKE_C_COMPILER}" "${CMAKE_CXX_COMPILER}")
  if(KIT_AARCH64)
    kit_add_header_modes_test(kit_header_modes_clang "clang;--target=aarch64-linux-gnu"
                              "clang++;--target=aarch64-linux-gnu")
    set_tests_properties(kit_header_modes_clang PROPERTIES
      SKIP_REGULAR_EXPRESSION "skipped: clang is not installed")
  endif()
endif()

# The targets that gather other targets' files build alone with CMake's
# default generator too (a build graph check: the compiles are stubbed).
if(KIT_AARCH64 AND NOT KIT_SANITIZE)
  add_test(NAME kit_makefiles_alone
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tests/makefiles_alone.sh
      ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/makefiles_alone trovec_vl128 trovec_avx512
      -- "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}" "-DCMAKE_BUILD_TYPE=$<CONFIG>")
  set_tests_properties(kit_makefiles_alone PROPERTIES TIMEOUT 600)
  # The tree configures under the other generators users build it with, and
  # the exports check reads their compile databases (configuring only).
  add_test(NAME kit_generators
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tests/generators_test.sh
      ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generators ${CMAKE_BINARY_DIR} $<CONFIG>
      ${TROVEC_PYTHON3} ${PROJECT_SOURCE_DIR}/src/intrinsics/tools/gen-exports.py
      -- "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}")
  set_tests_properties(kit_generators PROPERTIES TIMEOUT 600)
endif()

# The scripts that run programs from the build, reached through a folder
# whose name holds a space, as a checkout can be. They preload the
# allocator, which AddressSanitizer's build does not make.
if(NOT KIT_SANITIZE)
  set(space_emulator)
  if(CMAKE_CROSSCOMPILING)
    set(space_emulator ${KIT_QEMU_SVE256})
  endif()
  add_test(NAME kit_space_in_path
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tests/space_in_path_test.sh
      ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${CMAKE_CXX_COMPILER} ${space_emulator})
  kit_tests_read_build_tree(kit_space_in_path)
endif()
