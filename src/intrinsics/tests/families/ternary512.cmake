list(APPEND TROVEC_FAMILIES "ternary512|-mavx512f|avx512f")
