list(APPEND TROVEC_FAMILIES "reduce512|-mavx512f|avx512f")
