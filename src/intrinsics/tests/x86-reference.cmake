# x86 side of the reference harness: one generator per family, compiled
# against the compiler's own <immintrin.h>.
#   cmake --build <native build> --target trovec_vectors
# rewrites every committed vector file; ctest's trovec_vectors_<family>
# re-checks a file against this host's silicon, and skips (77) when the CPU
# lacks the family's instruction sets.
if(KIT_SANITIZE)
  return()   # the generators test x86 silicon, not our code
endif()

add_custom_target(trovec_vectors)
# The record/compare engine, compiled once for every generator (without
# any family's instruction-set flags, so that a host lacking them reaches
# the generator's CPU check instead of faulting).
add_library(trovec_harness_x86 STATIC ${TROVEC_HARNESS_DIR}/tv_harness.c)
target_include_directories(trovec_harness_x86 PUBLIC ${TROVEC_HARNESS_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/families)
target_compile_options(trovec_harness_x86 PUBLIC -frounding-math -ffp-contract=off -Werror=implicit-function-declaration)
target_compile_options(trovec_harness_x86 PRIVATE -O2)
target_link_libraries(trovec_harness_x86 PUBLIC m)
foreach(entry ${TROVEC_FAMILIES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 family)
  list(GET parts 1 flags)
  list(GET parts 2 features)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/tests/families/${family}.c)
  if(NOT EXISTS ${source})
    continue()
  endif()

  # __builtin_cpu_supports needs literal names, so generate the check.
  string(REPLACE "," "\") && __builtin_cpu_supports(\"" check "${features}")
  set(cpu_source ${CMAKE_CURRENT_BINARY_DIR}/tv_cpu_${family}.c)
  file(CONFIGURE OUTPUT ${cpu_source} CONTENT
    "int tv_cpu_supported(void) {\n  __builtin_cpu_init();\n  return __builtin_cpu_supports(\"${check}\");\n}\n")

  set(gen trovec_gen_${family})
  add_executable(${gen} ${source} ${cpu_source})
  # The instruction-set flags apply to the family's own source only: the
  # driver must run far enough to skip on a host without them.
  separate_arguments(flag_list UNIX_COMMAND "${flags}")
  set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "${flag_list}")
  target_link_libraries(${gen} PRIVATE trovec_harness_x86)
  # The family sources spell every immediate out as a constant, hundreds of
  # cases each, and optimising and describing them for a debugger costs
  # minutes a source. -Og still inlines the compiler's intrinsics, whose
  # immediates must be constants (at -O0 its header swaps in macro forms);
  # silicon computes the results, -frounding-math and -ffp-contract=off
  # keep the C models' arithmetic as written, and trovec_vectors_<family>
  # holds the output to the committed file bit for bit.
  target_compile_options(${gen} PRIVATE -Og -g0)

  set(vectors ${TROVEC_VECTOR_DIR}/${family}.vec)
  add_custom_command(TARGET trovec_vectors POST_BUILD
    COMMAND ${gen} write ${vectors}
    VERBATIM)
  add_dependencies(trovec_vectors ${gen})
  add_test(NAME trovec_vectors_${family} COMMAND ${gen} check ${vectors})
  set_tests_properties(trovec_vectors_${family} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()

# The half-precision reference model agrees with F16C silicon on every
# half pattern (skipped without F16C).
add_executable(trovec_half_reference ${TROVEC_HARNESS_DIR}/half_reference_check.c)
target_compile_options(trovec_half_reference PRIVATE -O2 -frounding-math)
target_link_libraries(trovec_half_reference PRIVATE m)
add_test(NAME trovec_half_reference COMMAND trovec_half_reference)
set_tests_properties(trovec_half_reference PROPERTIES SKIP_RETURN_CODE 77)

# The x86 spellings the library's headers must match: the check's source
# compiled against the compiler's own x86 headers (AArch64 builds it
# against trovec's).
add_library(trovec_x86_spellings_c OBJECT tests/unit/x86_spellings.c)
add_library(trovec_x86_spellings_cxx OBJECT tests/unit/x86_spellings.cc)
foreach(t trovec_x86_spellings_c trovec_x86_spellings_cxx)
  target_compile_options(${t} PRIVATE -mavx512f -mavx512bw -mavx512dq -mavx512vl -mavx512bf16
                                      -msse4.2 -Wpedantic -Werror)
endforeach()
