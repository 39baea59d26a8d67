# The README's tables of what the libraries provide are generated from the
# export list and the compiler's x86 headers:
#   src/intrinsics/tools/export-tables.py --write README.md
# rewrites them; ctest's trovec_readme_tables fails when they are out of
# date (skipped, 77, without x86 headers of the GCC version they were
# written from).
if(KIT_SANITIZE)
  return()
endif()
find_program(TROVEC_PYTHON3 python3)
if(NOT TROVEC_PYTHON3)
  return()
endif()
add_test(NAME trovec_readme_tables
  COMMAND ${TROVEC_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/export-tables.py
          --cc ${CMAKE_C_COMPILER} --check ${PROJECT_SOURCE_DIR}/README.md)
set_tests_properties(trovec_readme_tables PROPERTIES SKIP_RETURN_CODE 77)
