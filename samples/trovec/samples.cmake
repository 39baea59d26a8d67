# The intrinsics demo's x86 samples (see demo.sh), in the AArch64
# configuration: each compiled once against include/trovec and linked three
# ways, with libtrovec (run at SVE 256), with libtrovec512 (SVE 512) and with
# trovec_avx512.o beside libtrovec (SVE 256). One test per sample runs the
# three and compares what each prints with the x86 build's output, recorded
# in <sample>.expected.
set(TROVEC_SAMPLE_DIR ${CMAKE_SOURCE_DIR}/samples/trovec)
get_property(trovec_sample_object TARGET trovec_avx512 PROPERTY TROVEC_OBJECT)
set(trovec_sample_run256 "")
set(trovec_sample_run512 "")
if(CMAKE_CROSSCOMPILING)
  set(trovec_sample_run256 ${KIT_QEMU_SVE256})
  set(trovec_sample_run512 ${KIT_QEMU_SVE512})
endif()
foreach(sample avx2_stats avx512_hash)
  set(t trovec_sample_${sample})
  add_library(${t} OBJECT ${TROVEC_SAMPLE_DIR}/${sample}.c)
  target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/include/trovec)
  add_executable(${t}_trovec $<TARGET_OBJECTS:${t}>)
  target_link_libraries(${t}_trovec PRIVATE trovec)
  add_executable(${t}_trovec512 $<TARGET_OBJECTS:${t}>)
  target_link_libraries(${t}_trovec512 PRIVATE trovec512)
  add_executable(${t}_object $<TARGET_OBJECTS:${t}> ${trovec_sample_object})
  add_dependencies(${t}_object trovec_avx512)
  target_link_libraries(${t}_object PRIVATE trovec ${CMAKE_DL_LIBS})
  add_test(NAME ${t}
    COMMAND ${CMAKE_COMMAND} -DEXPECTED=${TROVEC_SAMPLE_DIR}/${sample}.expected
      "-DRUN_libtrovec=${trovec_sample_run256};$<TARGET_FILE:${t}_trovec>"
      "-DRUN_libtrovec512=${trovec_sample_run512};$<TARGET_FILE:${t}_trovec512>"
      "-DRUN_object=${trovec_sample_run256};$<TARGET_FILE:${t}_object>"
      -P ${TROVEC_SAMPLE_DIR}/check-sample.cmake)
endforeach()

# The three samples (checksum.c too) compiled by clang at its default
# AArch64 target, as C and as C++, with warnings as errors, linked the same
# three ways with the libraries GCC built here; demo.sh compares each run
# with x86's output (the host's own run where it has the extensions, else
# <sample>.expected). Skipped where clang is not installed.
foreach(lang c c++)
  string(REPLACE "+" "x" suffix ${lang})
  set(driver clang)
  if(lang STREQUAL "c++")
    set(driver clang++)
  endif()
  add_test(NAME trovec_sample_clang_${suffix}
    COMMAND bash ${TROVEC_SAMPLE_DIR}/demo.sh - ${CMAKE_BINARY_DIR}
      "${driver} --target=aarch64-linux-gnu -Wall -Wextra -Werror" ${lang})
  set_tests_properties(trovec_sample_clang_${suffix} PROPERTIES SKIP_RETURN_CODE 77)
  kit_tests_read_build_tree(trovec_sample_clang_${suffix})
endforeach()
