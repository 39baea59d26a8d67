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
set(harness_options -frounding-math -ffp-contract=off -Werror=implicit-function-declaration)
target_compile_options(trovec_harness_x86 PUBLIC ${harness_options})
target_compile_options(trovec_harness_x86 PRIVATE -O2)
target_link_libraries(trovec_harness_x86 PUBLIC m)
include(${CMAKE_CURRENT_LIST_DIR}/x86-buildable.cmake)
# A generator's options as its build orders them, the family's
# instruction-set flags last, for the compiler's checks.
string(JOIN " " gen_options -Og -g0 ${harness_options})
set(families "")
foreach(entry ${TROVEC_FAMILIES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 family)
  list(GET parts 1 flags_${family})
  list(GET parts 2 features)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/tests/families/${family}.c)
  if(NOT EXISTS ${source})
    continue()
  endif()
  list(APPEND families ${family})

  # __builtin_cpu_supports needs literal names, so generate the check.
  string(REPLACE "," "\") && __builtin_cpu_supports(\"" check "${features}")
  set(cpu_source ${CMAKE_CURRENT_BINARY_DIR}/tv_cpu_${family}.c)
  file(CONFIGURE OUTPUT ${cpu_source} CONTENT
    "int tv_cpu_supported(void) {\n  __builtin_cpu_init();\n  return __builtin_cpu_supports(\"${check}\");\n}\n")

  # A family whose vectors only GCC's build of it reproduces declares why
  # in TROVEC_GCC_ONLY_<family>; other compilers leave it out unchecked.
  if(NOT CMAKE_C_COMPILER_ID STREQUAL "GNU" AND DEFINED TROVEC_GCC_ONLY_${family})
    set(TROVEC_X86_SKIP_${family} "its vectors hold GCC's build of it: ${TROVEC_GCC_ONLY_${family}}")
    continue()
  endif()
  trovec_x86_check(${family} C ${cpu_source} "${gen_options}")
  trovec_x86_check(${family} C ${source} "${gen_options} ${flags_${family}}")
endforeach()
set(half_reference_options -O2 -frounding-math)
string(JOIN " " options ${half_reference_options})
trovec_x86_check(half_reference_check.c C ${TROVEC_HARNESS_DIR}/half_reference_check.c "${options}")
set(spelling_options -mavx512f -mavx512bw -mavx512dq -mavx512vl -mavx512bf16 -msse4.2 -Wpedantic -Werror)
string(JOIN " " options ${spelling_options})
set(spelling_langs C CXX)
set(spelling_exts c cc)
foreach(lang ext IN ZIP_LISTS spelling_langs spelling_exts)
  trovec_x86_check(x86_spellings.${ext} ${lang} ${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/x86_spellings.${ext} "${options}")
endforeach()
trovec_x86_run_checks()

foreach(family ${families})
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/tests/families/${family}.c)
  set(cpu_source ${CMAKE_CURRENT_BINARY_DIR}/tv_cpu_${family}.c)
  set(flags "${flags_${family}}")
  trovec_x86_left_out(left_out ${family} "family ${family}")
  if(left_out)
    kit_add_test_skipped_because(trovec_vectors_${family}
      "trovec_gen_${family} left out: ${TROVEC_X86_SKIP_${family}}")
    continue()
  endif()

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
trovec_x86_left_out(left_out half_reference_check.c half_reference_check.c)
if(left_out)
  kit_add_test_skipped_because(trovec_half_reference
    "trovec_half_reference left out: ${TROVEC_X86_SKIP_half_reference_check.c}")
else()
  add_executable(trovec_half_reference ${TROVEC_HARNESS_DIR}/half_reference_check.c)
  target_compile_options(trovec_half_reference PRIVATE ${half_reference_options})
  target_link_libraries(trovec_half_reference PRIVATE m)
  add_test(NAME trovec_half_reference COMMAND trovec_half_reference)
  set_tests_properties(trovec_half_reference PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The x86 spellings the library's headers must match: the check's source
# compiled against the compiler's own x86 headers (AArch64 builds it
# against trovec's). Compiling is the check, so a left-out one has no test.
foreach(lang ext IN ZIP_LISTS spelling_langs spelling_exts)
  trovec_x86_left_out(left_out x86_spellings.${ext} x86_spellings.${ext})
  if(left_out)
    continue()
  endif()
  string(TOLOWER "trovec_x86_spellings_${lang}" t)
  add_library(${t} OBJECT tests/unit/x86_spellings.${ext})
  target_compile_options(${t} PRIVATE ${spelling_options})
endforeach()
