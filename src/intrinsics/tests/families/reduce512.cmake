# The x86 reductions are C code in the compiler's header, not instructions:
# which NaN a sum of NaNs returns follows the order the optimiser picks, so
# the generator is compiled at -O2, as when the vectors were recorded.
list(APPEND TROVEC_FAMILIES "reduce512|-mavx512f -O2|avx512f")
# Its NEON forms no library exports, on the same objects and vectors.
list(APPEND TROVEC_FAMILIES "reduce512_neon|-mavx512f -O2|avx512f|static,neon")
# Clang's header orders the reductions otherwise, so only GCC's build
# reproduces the vectors.
set(TROVEC_GCC_ONLY_reduce512 "the reductions are C code in the compiler's header, whose order decides which NaN comes out")
