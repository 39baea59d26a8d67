list(APPEND TROVEC_FAMILIES "minmax512|-mavx512f -mavx512bw|avx512f,avx512bw")
