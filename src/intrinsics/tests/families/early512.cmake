# The x86 reductions are C code in the compiler's header: which NaN or
# zero the minimum keeps follows the order the optimiser picks, so the
# generator is compiled at -O2, as reduce512's.
list(APPEND TROVEC_FAMILIES "early512|-mavx512f -mavx512dq -O2|avx512f,avx512dq")
# Clang's header orders the reductions otherwise, so only GCC's build
# reproduces the vectors.
set(TROVEC_GCC_ONLY_early512 "the reductions are C code in the compiler's header, whose order decides which NaN or zero comes out")
