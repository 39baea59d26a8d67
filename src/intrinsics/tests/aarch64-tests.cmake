# AArch64 side: every family's test source against both libraries, each
# under the vector length its library is built for. A family's source is
# the same code for both libraries, so it is compiled once (an object
# library) and linked twice; the harness engine is compiled once for all.
add_library(trovec_harness STATIC ${TROVEC_HARNESS_DIR}/tv_harness.c)
target_include_directories(trovec_harness PUBLIC ${TROVEC_HARNESS_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/families)
target_compile_options(trovec_harness PUBLIC -O2 -frounding-math -ffp-contract=off -Werror=implicit-function-declaration)
target_link_libraries(trovec_harness PUBLIC m)

foreach(entry ${TROVEC_FAMILIES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 family)
  # A fourth field, comma-separated words: "static" - the family reaches
  # private kernels, so it links the library's static archive; "neon" (with "static", on a line named
  # <base>_neon after <base>'s own) - <base>'s objects linked once more,
  # against libtrovec's static archive, and run with "neon", so that its
  # TV_NEON calls reach the hidden <name>_neon forms no library exports
  # (tv_harness.h), against <base>'s vectors; the x86 side has no source of
  # that name.
  set(link_suffix "")
  set(builds trovec trovec512)
  set(neon_forms OFF)
  list(LENGTH parts nparts)
  if(nparts GREATER 3)
    list(GET parts 3 modes)
    string(REPLACE "," ";" modes "${modes}")
    foreach(mode ${modes})
      if(mode STREQUAL "static")
        set(link_suffix _static)
      elseif(mode STREQUAL "neon")
        set(neon_forms ON)
      else()
        message(FATAL_ERROR "family ${family}: unknown fourth field word '${mode}'")
      endif()
    endforeach()
  endif()
  if(neon_forms)
    string(REGEX REPLACE "_neon$" "" base ${family})
    if(base STREQUAL family OR NOT link_suffix STREQUAL "_static"
       OR NOT TARGET trovec_family_${base})
      message(FATAL_ERROR "family ${family}: \"neon\" needs \"static\" and a line <base>_neon after <base>'s")
    endif()
    # Each TV_NEON_DECL(name) of the source must resolve to <name>_neon.
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/tests/families/${base}.c decls REGEX "^TV_NEON_DECL\\(")
    set(required "")
    foreach(decl ${decls})
      string(REGEX REPLACE "^TV_NEON_DECL\\(([A-Za-z0-9_]+)\\).*$" "\\1" form "${decl}")
      list(APPEND required -Wl,--require-defined=${form}_neon)
    endforeach()
    set(name trovec_${family}_sve256)
    add_executable(${name} $<TARGET_OBJECTS:trovec_family_${base}>)
    target_link_libraries(${name} PRIVATE trovec_harness trovec_static m ${required})
    add_test(NAME ${name}
      COMMAND ${name} check ${TROVEC_VECTOR_DIR}/${base}.vec 32 neon)
    continue()
  endif()
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/tests/families/${family}.c)
  if(NOT EXISTS ${source})
    continue()
  endif()
  set(objects trovec_family_${family})
  add_library(${objects} OBJECT ${source})
  target_include_directories(${objects} PRIVATE ${CMAKE_SOURCE_DIR}/include/trovec)
  if(link_suffix STREQUAL "_static")
    target_include_directories(${objects} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_link_libraries(${objects} PRIVATE trovec_harness)
  foreach(build ${builds})
    if(build STREQUAL "trovec")
      set(name trovec_${family}_sve256)
      set(vl 32)
    else()
      set(name trovec_${family}_sve512)
      set(vl 64)
    endif()
    add_executable(${name} $<TARGET_OBJECTS:${objects}>)
    target_link_libraries(${name} PRIVATE trovec_harness ${build}${link_suffix} m)
    if(vl EQUAL 64)
      kit_use_sve512(${name})
      list(APPEND TROVEC_SVE512_RUNNERS $<TARGET_FILE:${name}>)
    endif()
    add_test(NAME ${name}
      COMMAND ${name} check ${TROVEC_VECTOR_DIR}/${family}.vec ${vl})
  endforeach()
endforeach()

# Unit tests of behaviour the x86 silicon cannot serve as a reference for
# (the library's own decisions, memory effects, ABI, exports).
file(GLOB TROVEC_UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/*_test.cc)
# C entry points to private inline helpers the tests exercise; compiled
# like the library's units.
file(GLOB TROVEC_UNIT_PROBES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/*_probe.c)
set_property(SOURCE ${TROVEC_UNIT_PROBES} APPEND PROPERTY COMPILE_OPTIONS
  -march=${TROVEC_ARCH_BASE} -msve-vector-bits=scalable)
list(APPEND TROVEC_UNIT_TESTS ${TROVEC_UNIT_PROBES})
# Tests that call SVE kernels directly need the SVE types, and those that
# name SVE registers in inline assembly the SVE instructions (no fixed
# length: they run on both builds' vector lengths).
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/cmp_sve_test.cc
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/move256_test.cc
  PROPERTIES COMPILE_OPTIONS "-march=armv8.2-a+fp16+sve")
# A source that names TROVEC_EXPECTED_VL differs per build (names one
# build lacks, the vector length it checks) and is compiled per build; the
# others are compiled once and linked into both programs.
set(TROVEC_UNIT_SHARED "")
set(TROVEC_UNIT_PER_BUILD "")
foreach(src ${TROVEC_UNIT_TESTS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  file(STRINGS ${src} uses_vl REGEX "TROVEC_EXPECTED_VL" LIMIT_COUNT 1)
  if(uses_vl)
    list(APPEND TROVEC_UNIT_PER_BUILD ${src})
  else()
    list(APPEND TROVEC_UNIT_SHARED ${src})
  endif()
endforeach()
add_library(trovec_unit_shared OBJECT ${TROVEC_UNIT_SHARED})
target_include_directories(trovec_unit_shared PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/unit)
# The static archives' usage requirements (public and private headers),
# the same for both builds.
target_include_directories(trovec_unit_shared PRIVATE
  $<TARGET_PROPERTY:trovec_static,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(trovec_unit_shared PRIVATE gtest gmock)
foreach(build trovec trovec512)
  if(build STREQUAL "trovec512")
    set(suffix sve512)
    set(opt SVE512)
    set(vl 64)
  else()
    set(suffix sve256)
    set(opt "")
    set(vl 32)
  endif()
  kit_add_gtest(trovec_unit_${suffix} SOURCES ${TROVEC_UNIT_PER_BUILD}
    $<TARGET_OBJECTS:trovec_unit_shared> LIBS ${build}_static ${opt})
  target_include_directories(trovec_unit_${suffix} PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/unit)
  target_compile_definitions(trovec_unit_${suffix} PRIVATE TROVEC_EXPECTED_VL=${vl})
endforeach()

# Both builds export exactly the names of tests/exports.txt, each in the
# form listed there, and the list is what the sources export.
find_program(TROVEC_PYTHON3 python3 REQUIRED)
add_test(NAME trovec_exports
  COMMAND ${TROVEC_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-exports.py
    --nm ${CMAKE_NM} --list ${CMAKE_CURRENT_SOURCE_DIR}/tests/exports.txt
    --headers ${CMAKE_SOURCE_DIR}/include/trovec/fam
    --lib256 $<TARGET_FILE:trovec> --lib512 $<TARGET_FILE:trovec512>)
add_test(NAME trovec_exports_list
  COMMAND ${TROVEC_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen-exports.py
    --build ${CMAKE_BINARY_DIR} --config $<CONFIG> --check --jobs 2)

# The 256-bit SVE unit is complete: libtrovec exports all its names,
# libtrovec512 too, and some harness family runs each SVE-only one there.
# The unit tests' libtrovec512 binary counts too (_mm256_undefined_ph has
# no x86 value to compare, only a footprint).
list(APPEND TROVEC_SVE512_RUNNERS $<TARGET_FILE:trovec_unit_sve512>)
string(REPLACE ";" "\n" runners "${TROVEC_SVE512_RUNNERS}")
# The programs' paths name the configuration under a multi-configuration
# generator, so each configuration has its own list.
set(runners_file ${CMAKE_CURRENT_BINARY_DIR}/trovec_sve512_runners_$<CONFIG>.txt)
file(GENERATE OUTPUT ${runners_file} CONTENT "${runners}\n")
add_test(NAME trovec_sve256_members
  COMMAND ${CMAKE_COMMAND}
    -DNM=${CMAKE_NM} -DLIB256=$<TARGET_FILE:trovec> -DLIB512=$<TARGET_FILE:trovec512>
    -DNAMES=${CMAKE_CURRENT_SOURCE_DIR}/tests/sve256-names.txt
    -DRUNNERS=${runners_file}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-members.cmake)

# The relocatable object links into a program together with libtrovec.
get_property(avx512_object TARGET trovec_avx512 PROPERTY TROVEC_OBJECT)
add_executable(trovec_avx512_link tests/unit/relocatable_link.c ${avx512_object})
set_source_files_properties(${avx512_object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
add_dependencies(trovec_avx512_link trovec_avx512)
target_link_libraries(trovec_avx512_link PRIVATE trovec ${CMAKE_DL_LIBS})
add_test(NAME trovec_avx512_link COMMAND trovec_avx512_link)
# Its symbols: each function under its plain name and its hidden _sve
# alias at the same address; nothing undefined but library functions (the
# tables it reads are its own copies), the C library calls of its
# start-up vector-length check and the memory functions the compiler
# calls for block copies (see the check).
add_test(NAME trovec_avx512_symbols
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJECT=${avx512_object}
    -DLIB=$<TARGET_FILE:trovec> -DALLOW=abort,getauxval,write
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-relocatable.cmake)
# At another vector length the object refuses to start with its own line.
# Linked against the static archive, whose load check is not pulled in, so
# the object's check is the one that speaks.
if(CMAKE_CROSSCOMPILING)
  add_executable(trovec_avx512_refuse tests/unit/relocatable_link.c ${avx512_object})
  add_dependencies(trovec_avx512_refuse trovec_avx512)
  target_link_libraries(trovec_avx512_refuse PRIVATE trovec_static ${CMAKE_DL_LIBS})
  add_test(NAME trovec_avx512_wrong_length
    COMMAND ${CMAKE_COMMAND} "-DRUN=${KIT_QEMU_SVE512};$<TARGET_FILE:trovec_avx512_refuse>"
      "-DEXPECT=^trovec_avx512: built for 256-bit SVE vectors, but this processor's are 512-bit"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-refused.cmake)
endif()

# The 512-bit unit calls itself through hidden names: a program's own
# definitions of the callees do not change its results.
# (One compile, linked against each library.)
add_library(trovec_binding512_obj OBJECT tests/unit/binding512.c)
target_include_directories(trovec_binding512_obj PRIVATE ${CMAKE_SOURCE_DIR}/include/trovec)
foreach(build trovec trovec512)
  add_executable(${build}_binding512 $<TARGET_OBJECTS:trovec_binding512_obj>)
  target_link_libraries(${build}_binding512 PRIVATE ${build})
  if(build STREQUAL "trovec512")
    kit_use_sve512(${build}_binding512)
  endif()
  add_test(NAME ${build}_binding512 COMMAND ${build}_binding512)
endforeach()

# Every public header compiles in strict ISO builds (-Wpedantic -Werror),
# as C and as C++; this is a build check only.
add_library(trovec_strict_headers_c OBJECT tests/unit/strict_headers.c)
add_library(trovec_strict_headers_cxx OBJECT tests/unit/strict_headers.cc)
# x86 code's enums, constants and macros, used as x86 code uses them (the
# same source compiles against the compiler's headers in the x86 build).
add_library(trovec_x86_spellings_c OBJECT tests/unit/x86_spellings.c)
add_library(trovec_x86_spellings_cxx OBJECT tests/unit/x86_spellings.cc)
# The spellings the compiler's x86 headers lack (converting loads, stores,
# gathers and scatters, swizzles): checked here only.
add_library(trovec_x86_spellings_ext_c OBJECT tests/unit/x86_spellings_ext.c)
add_library(trovec_x86_spellings_ext_cxx OBJECT tests/unit/x86_spellings_ext.cc)
foreach(t trovec_strict_headers_c trovec_strict_headers_cxx trovec_x86_spellings_c
          trovec_x86_spellings_cxx trovec_x86_spellings_ext_c trovec_x86_spellings_ext_cxx)
  target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/include/trovec)
  target_compile_options(${t} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endforeach()
# The same checks under clang, at its default target (no __bf16), plain
# Armv8-A and Armv8.6-A (__bf16), and a clang-built caller of the bfloat16
# scalar conversion run against the library.
set(header_checks "")
foreach(src strict_headers.c strict_headers.cc x86_spellings.c x86_spellings.cc
            x86_spellings_ext.c x86_spellings_ext.cc)
  list(APPEND header_checks ${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/${src})
endforeach()
set(header_caller_run "")
if(CMAKE_CROSSCOMPILING)
  set(header_caller_run ${KIT_QEMU_SVE256})
endif()
add_test(NAME trovec_headers_clang
  COMMAND ${CMAKE_COMMAND} -DINCLUDE=${CMAKE_SOURCE_DIR}/include/trovec
    "-DSOURCES=${header_checks}"
    -DCALLER=${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/bf16_scalar_call.c
    -DLIB=$<TARGET_FILE:trovec> "-DRUN=${header_caller_run}"
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/headers_clang
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-clang-headers.cmake)
set_tests_properties(trovec_headers_clang PROPERTIES
  SKIP_REGULAR_EXPRESSION "skipped: clang is not installed")

# trovec_vl128 carries the SVE masked 128-bit forms (all 131) for static
# linking. Its symbols: each function under its plain name and its hidden _sve alias,
# nothing undefined but library functions. Linked into a program with
# libtrovec (and trovec_avx512.o) it runs under 256-bit SVE, with
# libtrovec512 under 512-bit.
get_property(vl128_object TARGET trovec_vl128 PROPERTY TROVEC_OBJECT)
set_source_files_properties(${vl128_object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
add_test(NAME trovec_vl128_symbols
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJECT=${vl128_object}
    -DLIB=$<TARGET_FILE:trovec> -DMEMBERS=131
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-relocatable.cmake)
foreach(build trovec trovec512)
  add_executable(${build}_vl128_link tests/unit/vl128_link.c ${vl128_object})
  add_dependencies(${build}_vl128_link trovec_vl128)
  target_link_libraries(${build}_vl128_link PRIVATE ${build} ${CMAKE_DL_LIBS})
  if(build STREQUAL "trovec512")
    kit_use_sve512(${build}_vl128_link)
  else()
    # With trovec_avx512.o (made for 256-bit vectors) beside it: the two
    # objects' private copies must not clash.
    target_sources(${build}_vl128_link PRIVATE ${avx512_object})
    target_compile_definitions(${build}_vl128_link PRIVATE TV_WITH_AVX512_OBJECT=1)
    add_dependencies(${build}_vl128_link trovec_avx512)
  endif()
  add_test(NAME ${build}_vl128_link COMMAND ${build}_vl128_link)
endforeach()

# Each library loads only at its own vector length: started at the other
# one, it prints one line naming both lengths and exits non-zero.
# (One compile, linked against each library.)
add_library(trovec_load_check_obj OBJECT tests/unit/load_check.c)
target_include_directories(trovec_load_check_obj PRIVATE ${CMAKE_SOURCE_DIR}/include/trovec)
add_executable(trovec_load_check $<TARGET_OBJECTS:trovec_load_check_obj>)
target_link_libraries(trovec_load_check PRIVATE trovec)
add_executable(trovec512_load_check $<TARGET_OBJECTS:trovec_load_check_obj>)
target_link_libraries(trovec512_load_check PRIVATE trovec512)
kit_use_sve512(trovec512_load_check)
add_test(NAME trovec_load_check COMMAND trovec_load_check)
add_test(NAME trovec512_load_check COMMAND trovec512_load_check)
if(CMAKE_CROSSCOMPILING)
  foreach(wrong "trovec|512|256|${KIT_QEMU_SVE512}" "trovec512|256|512|${KIT_QEMU_SVE256}")
    string(REPLACE "|" ";" w "${wrong}")
    list(POP_FRONT w build found built)
    add_test(NAME ${build}_load_check_wrong_length
      COMMAND ${CMAKE_COMMAND} "-DRUN=${w};$<TARGET_FILE:${build}_load_check>"
        "-DEXPECT=^lib${build}: built for ${built}-bit SVE vectors, but this processor's are ${found}-bit"
        -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-refused.cmake)
  endforeach()
endif()

# The x86 samples of the intrinsics demo, built unchanged and run three ways.
include(${CMAKE_SOURCE_DIR}/samples/trovec/samples.cmake)
