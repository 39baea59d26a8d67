# The rcp14 table (kernels/rcp14_segments.c) is read off x86 silicon:
#   <native build>/src/intrinsics/trovec_rcp14_segments write src/intrinsics/kernels/rcp14_segments.c
# rewrites it; ctest's trovec_rcp14_segments derives it again, holds the
# kernel's model against every float and a dense grid of doubles, and
# checks the committed file (skipped, 77, without AVX-512F).
if(KIT_SANITIZE)
  return()
endif()
add_executable(trovec_rcp14_segments ${CMAKE_CURRENT_LIST_DIR}/rcp14_segments.c)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/rcp14_segments.c PROPERTIES COMPILE_OPTIONS "-mavx512f")
target_compile_options(trovec_rcp14_segments PRIVATE -O2 -Wall)
add_test(NAME trovec_rcp14_segments
  COMMAND trovec_rcp14_segments check ${CMAKE_CURRENT_SOURCE_DIR}/kernels/rcp14_segments.c)
set_tests_properties(trovec_rcp14_segments PROPERTIES SKIP_RETURN_CODE 77)
