list(APPEND TROVEC_FAMILIES "nonly512|-mavx512f -mavx512dq|avx512f,avx512dq")
