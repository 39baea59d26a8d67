list(APPEND TROVEC_FAMILIES "half512_arith|-mavx512f|avx512f")
