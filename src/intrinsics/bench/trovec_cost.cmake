# The cost benchmark as a build check in the native configuration: it
# compiles a few library sources for AArch64 and compares a handful of names
# with the peer header (it says "skipped" when the peer or the cross tools
# are missing). The full figure, on the real library:
#   python3 src/intrinsics/bench/trovec_cost.py \
#     --lib build/aarch64/src/intrinsics/libtrovec.so --headers include/trovec/fam
find_program(TROVEC_PYTHON3 python3)
if(TROVEC_PYTHON3)
  set(d ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME trovec_cost_bench_check
    COMMAND ${TROVEC_PYTHON3} ${d}/bench/trovec_cost.py
      --sources ${d}/neon128/fp_arith.c ${d}/neon128/int_logic_shift.c
                ${d}/neon128/shuffle_lanes.c ${d}/kernels/shuffle_picks.c
      --include ${CMAKE_SOURCE_DIR}/include/trovec --include ${d}/include
      --headers ${CMAKE_SOURCE_DIR}/include/trovec/fam
      --names _mm_add_ps,_mm_and_si128,_mm_srli_epi32,_mm_shuffle_epi32,_mm_shuffle_ps)
endif()
