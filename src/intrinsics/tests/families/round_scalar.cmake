list(APPEND TROVEC_FAMILIES "round_scalar|-mavx512f|avx512f")
