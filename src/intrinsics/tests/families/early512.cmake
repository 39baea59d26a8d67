# The x86 reductions are C code in the compiler's header: which NaN or
# zero the minimum keeps follows the order the optimiser picks, so the
# generator is compiled at -O2, as reduce512's.
list(APPEND TROVEC_FAMILIES "early512|-mavx512f -mavx512dq -O2|avx512f,avx512dq")
