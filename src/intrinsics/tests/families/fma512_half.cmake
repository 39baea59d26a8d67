list(APPEND TROVEC_FAMILIES "fma512_half|-mavx512f|avx512f")
