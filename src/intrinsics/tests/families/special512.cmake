list(APPEND TROVEC_FAMILIES "special512|-mavx512f -mavx512dq|avx512f,avx512dq")
