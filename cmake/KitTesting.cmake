# Shared test helpers.
#
# GoogleTest is built from Debian's sources in /usr/src/googletest in both
# configurations, so the cross build gets an AArch64 copy.
set(KIT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT TARGET gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${KIT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/_googletest EXCLUDE_FROM_ALL)
endif()

set(KIT_QEMU_SVE256 qemu-aarch64 -cpu max,sve256=on -L /usr/aarch64-linux-gnu)
set(KIT_QEMU_SVE512 qemu-aarch64 -cpu max,sve512=on -L /usr/aarch64-linux-gnu)

# kit_add_gtest(<name> SOURCES ... [LIBS ...] [SVE512] [ARGS ...] [LABELS ...])
# One executable, one ctest entry (GoogleTest prints each case).
function(kit_add_gtest name)
  cmake_parse_arguments(T "SVE512" "" "SOURCES;LIBS;ARGS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gtest_main gmock)
  if(T_SVE512)
    kit_use_sve512(${name})
  endif()
  add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# kit_tests_read_build_tree(<test>...): the tests run scripts that find
# programs by their place in the build tree; in a multi-configuration tree
# KIT_BUILD_CONFIG tells them which configuration's folder holds them.
function(kit_tests_read_build_tree)
  if(KIT_MULTI_CONFIG)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "KIT_BUILD_CONFIG=$<CONFIG>")
  endif()
endfunction()

# Run a target's tests on a 512-bit SVE machine instead of the default 256.
function(kit_use_sve512 target)
  if(CMAKE_CROSSCOMPILING)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${KIT_QEMU_SVE512}")
  endif()
endfunction()

# The real-world ASN.1 modules that some tests compile live beside the
# repository, not in it. A checkout without them registers those tests all
# the same and ctest reports them as skipped, naming the missing file.
set(KIT_SHARED_ASN1_DIR ${CMAKE_SOURCE_DIR}/../shared/asn1 CACHE PATH
  "Directory of the shared real-world ASN.1 modules read by tests")

# kit_shared_asn1_missing(<out-var> <file>...): the files (relative to
# KIT_SHARED_ASN1_DIR) that are absent, each as a normalised path for
# messages; empty when all are there.
function(kit_shared_asn1_missing out)
  set(missing)
  foreach(f ${ARGN})
    if(NOT EXISTS ${KIT_SHARED_ASN1_DIR}/${f})
      cmake_path(SET shown NORMALIZE ${KIT_SHARED_ASN1_DIR}/${f})
      list(APPEND missing ${shown})
    endif()
  endforeach()
  set(${out} "${missing}" PARENT_SCOPE)
endfunction()

# kit_add_skipped_test(<name> <missing file>...): a stand-in for a test whose
# inputs are absent; it only prints why and is reported as skipped.
function(kit_add_skipped_test name)
  string(REPLACE ";" ", " files "${ARGN}")
  kit_add_test_skipped_because(${name} "${files} not found")
endfunction()

# kit_add_test_skipped_because(<name> <reason>): a stand-in for a test that
# cannot be built here, so that ctest still lists it, as skipped, with why.
function(kit_add_test_skipped_because name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()
